#include "engine/gfx/Coverage.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Linear filtering spreads a pixel into its neighbours.
constexpr int kMargin = 1;
// More bands fit better, but every edge costs the rasteriser some pixels of its own.
constexpr int kBandHeight = 32;
constexpr float kSmallestOutlined = 128 * 128;
constexpr float kWorthwhileShare = 0.85f;
constexpr int kCellSide = 8;
// A region that changes every frame must not fill the memory.
constexpr std::size_t kMostRegions = 256;

// Columns from `left` up to, but not including, `right`.
struct Run {
    int left = std::numeric_limits<int>::max();
    int right = 0;

    bool isEmpty() const { return left >= right; }
};

Run shownIn(std::span<const Color> row) {
    const auto shows = [](Color pixel) { return pixel.a != 0; };
    const auto first = std::find_if(row.begin(), row.end(), shows);
    if (first == row.end()) return {};
    const auto last = std::find_if(row.rbegin(), row.rend(), shows).base();
    return {std::max(0, static_cast<int>(first - row.begin()) - kMargin),
            std::min(static_cast<int>(row.size()), static_cast<int>(last - row.begin()) + kMargin)};
}

Run unite(const std::vector<Run>& rows, int from, int to) {
    Run all;
    for (int y = std::max(from, 0); y < std::min(to, static_cast<int>(rows.size())); ++y) {
        all = {std::min(all.left, rows[y].left), std::max(all.right, rows[y].right)};
    }
    return all;
}

Rect boundsOf(const std::vector<Run>& rows) {
    const int height = static_cast<int>(rows.size());
    const Run columns = unite(rows, 0, height);
    if (columns.isEmpty()) return {};
    int top = 0;
    int bottom = height;
    while (rows[top].isEmpty()) ++top;
    while (rows[bottom - 1].isEmpty()) --bottom;
    top = std::max(0, top - kMargin);
    bottom = std::min(height, bottom + kMargin);
    return {columns.left, top, columns.right - columns.left, bottom - top};
}

// A rung spans the bands on both its sides. Neighbours then share whole edges, which no rotation can crack open.
std::vector<Silhouette::Rung> outlineOf(const std::vector<Run>& rows, const Rect& bounds) {
    constexpr int kReach = kBandHeight + kMargin;
    const auto across = [&](int x) { return std::clamp(static_cast<float>(x), bounds.x, bounds.right()); };
    const auto end = static_cast<int>(std::ceil(bounds.top()));
    std::vector<Silhouette::Rung> rungs;
    for (auto y = static_cast<int>(bounds.y); y < end + kBandHeight; y += kBandHeight) {
        Run run = unite(rows, y - kReach, y + kReach);
        if (run.isEmpty()) run.left = run.right = static_cast<int>(bounds.center().x);
        rungs.push_back(
            {std::clamp(static_cast<float>(y), bounds.y, bounds.top()), across(run.left), across(run.right)});
    }
    return rungs;
}

float areaOf(const std::vector<Silhouette::Rung>& rungs) {
    float area = 0;
    for (std::size_t i = 1; i < rungs.size(); ++i) {
        const Silhouette::Rung& upper = rungs[i - 1];
        const Silhouette::Rung& lower = rungs[i];
        area += (lower.y - upper.y) * (upper.right - upper.left + lower.right - lower.left) / 2;
    }
    return area;
}

bool isLarge(const Rect& rect) {
    return rect.width * rect.height >= kSmallestOutlined;
}

Silhouette silhouetteOf(const std::vector<Run>& rows, const Rect& within) {
    const Rect bounds = boundsOf(rows).intersection(within);
    if (!isLarge(bounds)) return {bounds};
    std::vector<Silhouette::Rung> outline = outlineOf(rows, bounds);
    if (areaOf(outline) > bounds.width * bounds.height * kWorthwhileShare) outline.clear();
    return {bounds, std::move(outline)};
}

// The cells, of `count` in a line, that filtering reads from between two coordinates.
Run cellsBetween(float from, float to, int count) {
    return {std::max(0, (static_cast<int>(from) - kMargin) / kCellSide),
            std::min(count, (static_cast<int>(to) + kMargin) / kCellSide + 1)};
}

}  // namespace

Coverage::Coverage(const Image& image)
    : m_solid(std::ranges::all_of(image.pixels(), [](Color pixel) { return pixel.a == 255; })) {
    if (m_solid) {
        m_whole.bounds = {0, 0, image.width(), image.height()};
        return;
    }
    m_columns = (image.width() + kCellSide - 1) / kCellSide;
    m_rows = (image.height() + kCellSide - 1) / kCellSide;
    m_cells.resize(static_cast<std::size_t>(m_columns) * m_rows);
    std::vector<Run> rows;
    for (int y = 0; y < image.height(); ++y) {
        const auto pixels = image.pixels().subspan(static_cast<std::size_t>(y) * image.width(), image.width());
        const Run run = rows.emplace_back(shownIn(pixels));
        const auto cells = std::span(m_cells).subspan(static_cast<std::size_t>(y / kCellSide) * m_columns);
        for (int x = run.left; x < run.right; ++x) cells[x / kCellSide] |= pixels[x].a;
    }
    m_whole = silhouetteOf(rows, {0, 0, image.width(), image.height()});
}

bool Coverage::mayShow(const Rect& area) const {
    if (bounds().isEmpty() || !bounds().intersects(area)) return false;
    const Run columns = cellsBetween(area.x, area.right(), m_columns);
    const Run rows = cellsBetween(area.y, area.top(), m_rows);
    for (int row = rows.left; row < rows.right; ++row) {
        for (int column = columns.left; column < columns.right; ++column) {
            if (cellShows(column, row)) return true;
        }
    }
    return m_cells.empty();
}

const Silhouette* Coverage::silhouetteIn(const Rect& region) const {
    if (m_cells.empty() || !isLarge(region)) return nullptr;
    if (region.intersection(bounds()) == bounds()) return &m_whole;
    if (m_regions.size() >= kMostRegions) m_regions.clear();
    const auto [entry, isNew] = m_regions.try_emplace({region.x, region.y, region.width, region.height});
    if (isNew) entry->second = trace(region.intersection(bounds()));
    return &entry->second;
}

Silhouette Coverage::trace(const Rect& region) const {
    const Run columns = cellsBetween(region.x, region.right(), m_columns);
    const Run cellRows = cellsBetween(region.y, region.top(), m_rows);
    std::vector<Run> rows(static_cast<std::size_t>(m_rows) * kCellSide);
    for (int row = cellRows.left; row < cellRows.right; ++row) {
        Run run;
        for (int column = columns.left; column < columns.right; ++column) {
            if (!cellShows(column, row)) continue;
            run = {std::min(run.left, column * kCellSide - kMargin), (column + 1) * kCellSide + kMargin};
        }
        std::ranges::fill(std::span(rows).subspan(static_cast<std::size_t>(row) * kCellSide, kCellSide), run);
    }
    return silhouetteOf(rows, region);
}

}  // namespace engine

#include "engine/gfx/Coverage.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Linear filtering spreads a pixel into its neighbours.
constexpr int kMargin = 1;
// More bands fit better, but every edge costs the rasteriser some pixels of its own.
constexpr int kBandHeight = 32;
constexpr float kSmallestOutlined = 128 * 128;
constexpr float kWorthwhileShare = 0.85f;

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
std::vector<Coverage::Rung> outlineOf(const std::vector<Run>& rows, const Rect& bounds) {
    constexpr int kReach = kBandHeight + kMargin;
    const auto end = static_cast<int>(bounds.top());
    std::vector<Coverage::Rung> rungs;
    for (auto y = static_cast<int>(bounds.y); y < end + kBandHeight; y += kBandHeight) {
        Run run = unite(rows, y - kReach, y + kReach);
        if (run.isEmpty()) run.left = run.right = static_cast<int>(bounds.center().x);
        rungs.push_back(
            {static_cast<float>(std::min(y, end)), static_cast<float>(run.left), static_cast<float>(run.right)});
    }
    return rungs;
}

float areaOf(const std::vector<Coverage::Rung>& rungs) {
    float area = 0;
    for (std::size_t i = 1; i < rungs.size(); ++i) {
        const Coverage::Rung& upper = rungs[i - 1];
        const Coverage::Rung& lower = rungs[i];
        area += (lower.y - upper.y) * (upper.right - upper.left + lower.right - lower.left) / 2;
    }
    return area;
}

}  // namespace

Coverage Coverage::of(const Image& image) {
    const std::span<const Color> pixels = image.pixels();
    std::vector<Run> rows(image.height());
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = shownIn(pixels.subspan(y * image.width(), image.width()));

    Coverage coverage{.bounds = boundsOf(rows)};
    coverage.solid = std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    const float boxArea = coverage.bounds.width * coverage.bounds.height;
    if (boxArea < kSmallestOutlined) return coverage;
    std::vector<Rung> outline = outlineOf(rows, coverage.bounds);
    if (areaOf(outline) < boxArea * kWorthwhileShare) coverage.outline = std::move(outline);
    return coverage;
}

}  // namespace engine

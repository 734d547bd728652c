/*
 * Boils a picture's alpha down to a solid flag, a box around what shows and a grid of cells that
 * each hold `Opacity` bits. The constructor reads every pixel once; `opacityIn` looks only at
 * these results. It tries the flag and the box first, then ORs the bits of the cells under the
 * area, so that an opaque cell beside a transparent one gives `Mixed`.
 */
#include "engine/gfx/Coverage.h"

#include <algorithm>

namespace engine {
namespace {

// Linear filtering spreads a pixel into its neighbours.
constexpr int kMargin = 1;
constexpr int kCellSide = 8;
constexpr auto kOpaque = static_cast<std::uint8_t>(Opacity::Opaque);
constexpr auto kTransparentBit = static_cast<std::uint8_t>(Opacity::Transparent);

// From `first` up to, but not including, `end`.
struct Run {
    int first;
    int end;
};

std::span<const Color> rowOf(const Image& image, int y) {
    return image.pixels().subspan(static_cast<std::size_t>(y) * image.width(), image.width());
}

// An alpha between the extremes sets both bits: a lone 128 leaves `any` above 0 and `all` below
// 255, which gives 2 | 1 = 3, `Mixed`.
std::uint8_t opacityOf(std::span<const Color> pixels) {
    unsigned any = 0;
    unsigned all = 255;
    for (const Color& pixel : pixels) {
        any |= pixel.a;
        all &= pixel.a;
    }
    return (any != 0 ? kOpaque : 0) | (all != 255 ? kTransparentBit : 0);
}

// The cells, of `count` in a line, that filtering reads from between two coordinates.
Run cellsBetween(float from, float to, int count) {
    // From 20 to 30 the margin reaches 19 and 31, so the run is {2, 4}, cells 2 and 3. The clamps
    // leave one cell at the rim for coordinates beyond it.
    return {std::clamp((static_cast<int>(from) - kMargin) / kCellSide, 0, count - 1),
            std::clamp((static_cast<int>(to) + kMargin) / kCellSide + 1, 1, count)};
}

}  // namespace

Coverage::Coverage(const Image& image, Vec2 origin, Size picture)
    : m_origin(origin),
      m_columns((image.width() + kCellSide - 1) / kCellSide),
      m_rows((image.height() + kCellSide - 1) / kCellSide) {
    m_cells.resize(static_cast<std::size_t>(m_columns) * m_rows);
    // Both runs start inside out, so the first pixel that shows sets both ends, and a picture
    // without one is still recognised below.
    Run across{image.width(), 0};
    Run down{image.height(), 0};
    for (int y = 0; y < image.height(); ++y) {
        for (int left = 0; left < image.width(); left += kCellSide) {
            const auto pixels = rowOf(image, y).subspan(left, std::min(kCellSide, image.width() - left));
            const std::uint8_t opacity = opacityOf(pixels);
            m_cells[y / kCellSide * m_columns + left / kCellSide] |= opacity;
            if (opacity == kTransparentBit) continue;
            down = {std::min(down.first, y), y + 1};
            // Pixels within the columns found so far cannot widen them.
            if (left >= across.first && left + kCellSide <= across.end) continue;
            for (int x = left; const Color& pixel : pixels) {
                if (pixel.a != 0) across = {std::min(across.first, x), std::max(across.end, x + 1)};
                ++x;
            }
        }
    }
    // A part smaller than its picture is not solid, since the rest is transparent.
    m_solid =
        Size(image.width(), image.height()) == picture && std::ranges::count(m_cells, kOpaque) == std::ssize(m_cells);
    if (down.first >= down.end) return;
    m_bounds = Rect(across.first - kMargin, down.first - kMargin, across.end - across.first + 2 * kMargin,
                    down.end - down.first + 2 * kMargin)
                   .intersection({0, 0, image.width(), image.height()});
    m_bounds = Rect(m_bounds.origin() + origin, m_bounds.size());
}

Opacity Coverage::opacityIn(const Rect& area) const {
    if (m_solid) return Opacity::Opaque;
    if (m_bounds.isEmpty() || !m_bounds.intersects(area)) return Opacity::Transparent;
    // Built from bounds alone, without a map.
    if (m_cells.empty()) return Opacity::Mixed;
    const Run columns = cellsBetween(area.x - m_origin.x, area.right() - m_origin.x, m_columns);
    const Run rows = cellsBetween(area.y - m_origin.y, area.top() - m_origin.y, m_rows);
    std::uint8_t seen = 0;
    // Once both bits are seen, no further cell can change the answer.
    for (int row = rows.first; row < rows.end && Opacity{seen} != Opacity::Mixed; ++row) {
        for (int column = columns.first; column < columns.end; ++column) seen |= m_cells[row * m_columns + column];
    }
    return Opacity{seen};
}

}  // namespace engine

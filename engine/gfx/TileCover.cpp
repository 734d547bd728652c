/*
 * Keeps one flag for each tile and sets it once something opaque covers that tile. Boxes have to
 * come from the front layer to the back: layBehind asks for the opacity of tiles not hidden yet,
 * flags the opaque ones and answers where the box shows. A flag is never cleared, so later boxes
 * stay out of that tile.
 */
#include "engine/gfx/TileCover.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int tilesIn(float length, float side) {
    return static_cast<int>(std::ceil(length / side));
}

Rect rectOf(int column, int row, int columns) {
    constexpr Size kTile = TileCover::kTile;
    return {Vec2(column, row) * kTile.vec(), Size(kTile.width * static_cast<float>(columns), kTile.height)};
}

// Heightens the rectangle that ends just below the strip, if one is as wide.
void join(std::vector<Rect>& rects, const Rect& strip) {
    // Rows come from the bottom up, so the search starts at the latest rectangles. Exact
    // comparison works because the edges are whole multiples of a tile's sides.
    const auto below = std::find_if(rects.rbegin(), rects.rend(), [&](const Rect& rect) {
        return rect.top() == strip.y && rect.x == strip.x && rect.width == strip.width;
    });
    if (below == rects.rend()) return rects.push_back(strip);
    below->height += strip.height;
}

}  // namespace

TileCover::TileCover(Size surface)
    : m_area({}, surface),
      m_columns(tilesIn(surface.width, kTile.width)),
      m_rows(tilesIn(surface.height, kTile.height)) {}

bool TileCover::hides(const Rect& box) const {
    const Range tiles = tilesUnder(box);
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        for (int column = tiles.left; column < tiles.right; ++column) {
            if (!isHidden(column, row)) return false;
        }
    }
    return true;
}

std::vector<Rect> TileCover::layBehind(const Rect& box, const std::function<Opacity(const Rect&)>& opacityOf) {
    // To be called once for each tile: an opaque one is flagged here yet still counts as showing.
    const auto shows = [&](int column, int row) {
        if (isHidden(column, row)) return false;
        const Opacity opacity = opacityOf(rectOf(column, row, 1));
        if (opacity == Opacity::Opaque) hide(column, row);
        return opacity != Opacity::Transparent;
    };
    const Range tiles = tilesUnder(box);
    std::vector<Rect> rects;
    for (int row = tiles.bottom; row < tiles.top; ++row) {
        // Runs one column past the last to close a strip that reaches the edge: with columns 0 to
        // 4 and 2 hidden, column 2 closes 0 to 1 and column 5 closes 3 to 4.
        for (int first = tiles.left, column = first; column <= tiles.right; ++column) {
            if (column < tiles.right && shows(column, row)) continue;
            if (column > first) join(rects, rectOf(first, row, column - first));
            first = column + 1;
        }
    }
    return rects;
}

TileCover::Range TileCover::tilesUnder(const Rect& box) const {
    const Rect within = box.intersection(m_area);
    // An empty range runs no loop, so a box outside the surface counts as hidden.
    if (within.isEmpty()) return {};
    return {static_cast<int>(within.x / kTile.width), static_cast<int>(within.y / kTile.height),
            std::min(m_columns, tilesIn(within.right(), kTile.width)),
            std::min(m_rows, tilesIn(within.top(), kTile.height))};
}

void TileCover::hide(int column, int row) {
    m_hidden.resize(static_cast<std::size_t>(m_columns) * m_rows);
    m_hidden[row * m_columns + column] = true;
}

}  // namespace engine

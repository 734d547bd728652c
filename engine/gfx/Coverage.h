// Where a picture has anything to show. Fill is what a frame costs, so the renderer draws only that part.
// All in pixels from the picture's top-left corner, with a margin for filtering.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/Image.h"

namespace engine {

// A shape around every pixel that is not wholly transparent.
struct Silhouette {
    // A horizontal edge of the outline.
    struct Rung {
        float y;
        float left;
        float right;
    };

    Rect bounds;
    // Top to bottom; neighbours enclose a trapezium. Empty unless that is a good deal less to fill than `bounds`.
    std::vector<Rung> outline;
};

class Coverage {
public:
    // Of a picture of which nothing more is known than that it is transparent outside `bounds`.
    explicit Coverage(const Rect& bounds = {}) : m_whole{bounds} {}
    explicit Coverage(const Image& image);

    const Rect& bounds() const { return m_whole.bounds; }
    // No pixel lets anything through.
    bool isSolid() const { return m_solid; }
    // False only when the area is certain to be transparent. Its edges count, and it must lie in the picture.
    bool mayShow(const Rect& area) const;
    // Of a part of the picture, such as a region of an atlas page; null when `bounds` is as good.
    // Valid until the next call.
    const Silhouette* silhouetteIn(const Rect& region) const;

private:
    bool cellShows(int column, int row) const { return m_cells[row * m_columns + column] != 0; }
    Silhouette trace(const Rect& region) const;

    Silhouette m_whole;
    bool m_solid = false;
    // A coarse map of the picture: whether each small square shows anything.
    std::vector<std::uint8_t> m_cells;
    int m_columns = 0;
    int m_rows = 0;
    mutable std::map<std::array<float, 4>, Silhouette> m_regions;
};

}  // namespace engine

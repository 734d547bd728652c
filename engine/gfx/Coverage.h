// Where a picture has anything to show, and where it hides what lies behind it. Fill is what a frame costs, so the
// renderer leaves out the rest. All in pixels from the picture's top-left corner, with a margin for filtering.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/Image.h"

namespace engine {

// `Mixed` is also the answer when it is not known.
enum class Opacity : std::uint8_t { Transparent = 1, Opaque = 2, Mixed = Transparent | Opaque };

class Coverage {
public:
    // Of a picture of which nothing more is known than that it is transparent outside `bounds`.
    explicit Coverage(const Rect& bounds = {}) : m_bounds(bounds) {}
    explicit Coverage(const Image& image) : Coverage(image, {}, {image.width(), image.height()}) {}
    // Of a picture that is transparent but for `part`, whose top-left corner lies at `origin`.
    Coverage(const Image& part, Vec2 origin, Size picture);

    const Rect& bounds() const { return m_bounds; }
    // No pixel lets anything through.
    bool isSolid() const { return m_solid; }
    // The area's edges count, and it must meet the picture.
    Opacity opacityIn(const Rect& area) const;

private:
    Rect m_bounds;
    bool m_solid = false;
    // A coarse map of the picture: the `Opacity` of each small square.
    std::vector<std::uint8_t> m_cells;
    Vec2 m_origin{0, 0};  // Of the first cell.
    int m_columns = 0;
    int m_rows = 0;
};

}  // namespace engine

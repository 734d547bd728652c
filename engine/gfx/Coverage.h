// Where a picture has anything to show. Fill is what a frame costs, so the renderer draws only that part.
// All in pixels from the picture's top-left corner, with a margin for filtering.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/Image.h"

namespace engine {

struct Coverage {
    // A horizontal edge of the outline.
    struct Rung {
        float y;
        float left;
        float right;
    };

    static Coverage of(const Image& image);

    // Around every pixel that is not wholly transparent.
    Rect bounds;
    // Top to bottom; neighbours enclose a trapezium. Empty unless that is a good deal less to fill than `bounds`.
    std::vector<Rung> outline;
    // No pixel lets anything through.
    bool solid = false;
};

}  // namespace engine

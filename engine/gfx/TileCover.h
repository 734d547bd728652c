// Which tiles of a surface are hidden already, while its layers are gone through from the front to the back.
#pragma once

#include <functional>
#include <vector>

#include "engine/gfx/Coverage.h"

namespace engine {

class TileCover {
public:
    // Tall, because every row of tiles can mean two more triangles, whose shared edge is shaded twice.
    static constexpr Size kTile{16, 32};

    explicit TileCover(Size surface);

    const Rect& area() const { return m_area; }
    bool isClear() const { return m_hidden.empty(); }
    // Whether nothing can be seen of what lies in the box.
    bool hides(const Rect& box) const;
    // Lays what lies in the box behind all that came before. Answers the tiles in which it shows, joined to rectangles.
    std::vector<Rect> layBehind(const Rect& box, const std::function<Opacity(const Rect& tile)>& opacityOf);

private:
    // The ends are not included.
    struct Range {
        int left;
        int bottom;
        int right;
        int top;
    };

    Range tilesUnder(const Rect& box) const;
    bool isHidden(int column, int row) const { return !isClear() && m_hidden[row * m_columns + column]; }
    void hide(int column, int row);

    Rect m_area;
    int m_columns;
    int m_rows;
    std::vector<std::uint8_t> m_hidden;  // Empty until the first tile is.
};

}  // namespace engine

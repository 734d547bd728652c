/*
 * Puts a rectangle on the lowest shelf with room, or opens a new shelf under the last one.
 */
#include "engine/gfx/ShelfPacker.h"

#include <utility>

namespace engine {

std::optional<glm::ivec2> ShelfPacker::place(glm::ivec2 size) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        const bool fits = size.y <= shelf.height && shelf.filled + size.x <= m_page.x;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    const int top = m_shelves.empty() ? 0 : m_shelves.back().top + m_shelves.back().height;
    // Snug means at most 1.5 times the height: a 30 shelf suits 20 (60 <= 60), not 19 (60 > 57). A
    // loose shelf is still used when no new one fits.
    const bool isSnug = best && 2 * best->height <= 3 * size.y;
    if (!isSnug && size.x <= m_page.x && top + size.y <= m_page.y) best = &m_shelves.emplace_back(top, size.y);
    if (!best) return std::nullopt;
    return glm::ivec2(std::exchange(best->filled, best->filled + size.x), best->top);
}

}  // namespace engine

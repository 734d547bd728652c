// Finds room for rectangles on a page, one at a time and for good. Those of about one height share a shelf.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

namespace engine {

class ShelfPacker {
public:
    ShelfPacker() = default;
    explicit ShelfPacker(glm::ivec2 page) : m_page(page) {}

    // The top-left corner; nothing when the page is too full.
    std::optional<glm::ivec2> place(glm::ivec2 size);

private:
    struct Shelf {
        int top;
        int height;
        int filled = 0;
    };

    glm::ivec2 m_page{0, 0};
    std::vector<Shelf> m_shelves;
};

}  // namespace engine

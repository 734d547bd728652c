/*
 * Lays out a string as a row of equal cells cut from one texture. `create` refuses a picture that
 * did not load or a cell without area, since `draw` divides by the cell size. `setText` changes
 * the text and the node's size together, one cell width for each byte.
 */
#include "engine/scene/CharMapLabel.h"

#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"

namespace engine {

CharMapLabel* CharMapLabel::create(std::string text, const std::string& path, Size cell, char first) {
    Texture* texture = TextureCache::instance().load(path);
    if (!texture || !expect(cell.width > 0 && cell.height > 0, "A character map needs a cell size")) return nullptr;
    auto* label = make<CharMapLabel>(*texture, cell, first);
    label->setText(std::move(text));
    return label;
}

CharMapLabel::CharMapLabel(Texture& texture, Size cell, char first)
    : m_texture(&texture), m_cell(cell), m_first(first) {
    setAnchor(kAnchorCenter);
}

void CharMapLabel::setText(std::string text) {
    m_text = std::move(text);
    setSize({m_cell.width * static_cast<float>(m_text.size()), m_cell.height});
}

void CharMapLabel::draw(const DrawState& state) {
    const auto columns = static_cast<int>(m_texture->size().width / m_cell.width);
    const auto rows = static_cast<int>(m_texture->size().height / m_cell.height);
    Rect destination{{}, m_cell};
    for (const char character : m_text) {
        if (const int index = character - m_first; index >= 0 && index < columns * rows) {
            // With 16 columns and a space (32) as the first character, 'A' (65) has index 33 and
            // so comes from column 1 of row 2, both counted from 0.
            const Rect source{Vec2(index % columns, index / columns) * m_cell.vec(), m_cell};
            Renderer::instance().drawPicture({m_texture}, {source, destination}, state.transform, state.tint);
        }
        destination.x += m_cell.width;
    }
}

}  // namespace engine

// One line of text from a picture of equal cells, which hold consecutive characters row by row.
// It is anchored at its centre. A character that the picture lacks leaves a gap.
#pragma once

#include <string>

#include "engine/gfx/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class CharMapLabel : public Node {
public:
    // Null for a missing picture or an empty cell.
    static CharMapLabel* create(std::string text, const std::string& path, Size cell, char first);
    CharMapLabel(Texture& texture, Size cell, char first);

    const std::string& text() const { return m_text; }
    void setText(std::string text);

protected:
    void draw(const DrawState& state) override;

private:
    Ref<Texture> m_texture;
    Size m_cell;
    char m_first;
    std::string m_text;
};

}  // namespace engine

// Text in a font file, anchored at its centre. Its size is that of its box, or else of the text.
// Characters that the font lacks come from the fallback font, which also stands in for a missing file.
#pragma once

#include <string>
#include <vector>

#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine {

class Label : public Node {
public:
    static Label* create(std::string text, const std::string& fontPath, float fontSize) {
        return make<Label>(std::move(text), fontPath, fontSize);
    }
    Label(std::string text, const std::string& fontPath, float fontSize);

    const std::string& text() const { return m_text; }
    void setText(std::string text);
    void setFont(const std::string& fontPath, float fontSize);
    // Lines wrap at the box's width. A side of 0 fits the text.
    void setBox(Size box);
    void setAlignment(HAlign horizontal, VAlign vertical);
    int lineCount() const { return m_layout.lineCount; }

    // The node's own colour tints the text and its outline alike.
    void setTextColor(Color color) { m_textColor = color; }
    // The outline lies around the letters and does not count for the size.
    void setOutline(Color color, float width);

protected:
    void draw(const DrawState& state) override;

private:
    void layOut();
    std::vector<Glyph> placeGlyphs(float outlineWidth) const;

    std::string m_text;
    const Font* m_font = nullptr;  // Fonts are never unloaded.
    TextStyle m_style;
    TextLayout m_layout;
    Color m_textColor = kWhite;
    Color m_outlineColor = kTransparent;
    float m_outlineWidth = 0;
    float m_density = 0;  // The pixels to a point that the glyphs were made for; 0 when they are stale.
    std::vector<Glyph> m_letters;
    std::vector<Glyph> m_outlines;
};

}  // namespace engine

/*
 * Lays text out as soon as its wording, font or style changes, but fetches glyphs only when
 * drawing. Setting m_density to 0 marks the glyphs as stale, and draw rebuilds them whenever
 * m_density differs from the renderer's pixel scale, so a new scale refreshes them too. Outlines
 * are a second set of glyphs, drawn first so that the letters lie on top.
 */
#include "engine/scene/Label.h"

#include <glm/common.hpp>

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// Rounds to whole pixels and goes back to points: at density 2, 10.3 becomes 20.6, then 21, then
// 10.5.
Vec2 onPixelGrid(Vec2 point, float density) {
    return glm::round(point * density) / density;
}

// Text that is neither turned nor scaled is sharpest when its pixels meet the screen's.
Affine sharpened(const Affine& transform, float density) {
    const Vec2 offset(transform.tx, transform.ty);
    // The transform equals a translation by its own offset only if it neither turns nor scales;
    // any other is passed on untouched.
    return transform == Affine::translation(offset) ? Affine::translation(onPixelGrid(offset, density)) : transform;
}

}  // namespace

Label::Label(std::string text, const std::string& fontPath, float fontSize) : m_text(std::move(text)) {
    setAnchor(kAnchorCenter);
    setFont(fontPath, fontSize);
}

void Label::setText(std::string text) {
    if (text == m_text) return;
    m_text = std::move(text);
    layOut();
}

void Label::setFont(const std::string& fontPath, float fontSize) {
    m_font = Font::named(fontPath);
    m_style.fontSize = fontSize;
    layOut();
}

void Label::setBox(Size box) {
    m_style.box = box;
    layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    m_style.horizontal = horizontal;
    m_style.vertical = vertical;
    layOut();
}

void Label::setOutline(Color color, float width) {
    m_outlineColor = color;
    m_outlineWidth = width;
    // The outline has no part in the size, so the layout stands and only the glyphs are made
    // again.
    m_density = 0;
}

void Label::draw(const DrawState& state) {
    Renderer& renderer = Renderer::instance();
    if (m_density != renderer.pixelScale()) {
        m_density = renderer.pixelScale();
        m_letters = placeGlyphs(0);
        m_outlines = m_outlineWidth > 0 && m_outlineColor.a > 0 ? placeGlyphs(m_outlineWidth) : std::vector<Glyph>{};
    }
    const Affine transform = sharpened(state.transform, m_density);
    const auto drawAll = [&](const std::vector<Glyph>& glyphs, Color color) {
        for (const Glyph& glyph : glyphs)
            renderer.drawPicture({glyph.page}, {glyph.source, glyph.box}, transform, color);
    };
    drawAll(m_outlines, m_outlineColor * state.tint);
    drawAll(m_letters, m_textColor * state.tint);
}

void Label::layOut() {
    // Without a font the label has no characters to place, but still takes the size of its box.
    m_layout = m_font ? TextLayout::of(m_text, *m_font, m_style) : TextLayout{.size = m_style.box};
    m_density = 0;
    setSize(m_layout.size);
}

std::vector<Glyph> Label::placeGlyphs(float outlineWidth) const {
    std::vector<Glyph> placed;
    for (const TextLayout::Character& character : m_layout.characters) {
        Glyph glyph = GlyphAtlas::instance().glyph(*m_font, character.code, m_style.fontSize, outlineWidth, m_density);
        // Only the pen is rounded; the glyph's own offset from the pen is added unchanged.
        glyph.box = {glyph.box.origin() + onPixelGrid(character.pen, m_density), glyph.box.size()};
        if (glyph.page) placed.push_back(std::move(glyph));
    }
    return placed;
}

}  // namespace engine

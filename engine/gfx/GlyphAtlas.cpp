#include "engine/gfx/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
// A glyph is drawn with a transparent rim, so that its edges filter softly; a second pixel keeps neighbours out.
constexpr int kRim = 1;
constexpr int kPadding = 2;

}  // namespace

const Glyph& GlyphAtlas::glyph(const Font& font, char32_t code, float size, float outlineWidth, float density) {
    if (density != m_density) {
        clear();
        m_density = density;
    }
    const auto [entry, isNew] = m_glyphs.try_emplace({&font, code, size, outlineWidth});
    if (isNew) entry->second = pack(font.render(code, size * density, outlineWidth * density));
    return entry->second;
}

Glyph GlyphAtlas::pack(GlyphPicture picture) {
    const int width = picture.image.width();
    const int height = picture.image.height();
    if (width == 0 || height == 0 || !makeRoom(width + 2 * kPadding, height + 2 * kPadding)) return {};
    const int x = m_shelfFilled + kPadding;
    const int y = m_shelfTop + kPadding;
    m_shelfFilled += width + kPadding;
    m_shelfHeight = std::max(m_shelfHeight, height + kPadding);
    m_page->write(x, y, std::move(picture.image));

    const Rect source{x - kRim, y - kRim, width + 2 * kRim, height + 2 * kRim};
    const Vec2 corner(picture.left - kRim, picture.top - height - kRim);
    return {m_page, source, {corner / m_density, source.size() / m_density}};
}

bool GlyphAtlas::makeRoom(int width, int height) {
    if (m_page && m_shelfFilled + width > m_page->width()) {
        m_shelfTop += m_shelfHeight;
        m_shelfHeight = m_shelfFilled = 0;
    }
    if (!m_page || width > m_page->width() || m_shelfTop + height > m_page->height()) {
        m_page = Texture::transparent(std::max(kPageSide, width), std::max(kPageSide, height));
        m_shelfTop = m_shelfHeight = m_shelfFilled = 0;
    }
    return m_page != nullptr;
}

}  // namespace engine

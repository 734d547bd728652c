/*
 * Renders each character once for its font, size and outline, and keeps where it lies on a page. A
 * new density empties everything first, since the pictures are in pixels while the keys are in
 * points.
 */
#include "engine/gfx/GlyphAtlas.h"

#include <glm/common.hpp>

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
    // Blank results are kept too, so a space is rendered only once. The reference holds until the
    // next clearing.
    const auto [entry, isNew] = m_glyphs.try_emplace({&font, code, size, outlineWidth});
    if (isNew) entry->second = pack(font.render(code, size * density, outlineWidth * density));
    return entry->second;
}

Glyph GlyphAtlas::pack(GlyphPicture picture) {
    const int width = picture.image.width();
    const int height = picture.image.height();
    if (width == 0 || height == 0) return {};
    const auto room = makeRoom(glm::ivec2(width, height) + 2 * kPadding);
    if (!room) return {};
    const int x = room->x + kPadding;
    const int y = room->y + kPadding;
    m_page->write(x, y, std::move(picture.image));

    // A 10 by 12 picture takes 14 by 16; placed at 0, 0 it is written at 2, 2 and its source is 1,
    // 1, 12, 14.
    const Rect source{x - kRim, y - kRim, width + 2 * kRim, height + 2 * kRim};
    const Vec2 corner(picture.left - kRim, picture.top - height - kRim);
    return {m_page, source, {corner / m_density, source.size() / m_density}};
}

std::optional<glm::ivec2> GlyphAtlas::makeRoom(glm::ivec2 size) {
    if (const auto room = m_packer.place(size)) return room;
    // A glyph larger than a usual page gets a page of its own size.
    const glm::ivec2 page = glm::max(size, kPageSide);
    m_page = Texture::transparent(page.x, page.y);
    m_packer = m_page ? ShelfPacker(page) : ShelfPacker();
    return m_packer.place(size);
}

}  // namespace engine

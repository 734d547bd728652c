// The pictures of the characters in use, of all fonts and sizes, packed into shared pages so that text batches.
// They are rendered for the screen's density, and anew when that changes.
#pragma once

#include <map>
#include <tuple>

#include "engine/gfx/Font.h"
#include "engine/gfx/ShelfPacker.h"
#include "engine/gfx/Texture.h"

namespace engine {

struct Glyph {
    Ref<Texture> page;  // Null for a character that shows nothing.
    Rect source;
    Rect box;  // In points from the pen.
};

class GlyphAtlas {
public:
    static GlyphAtlas& instance() { return immortal<GlyphAtlas>(); }

    // Sizes are points; `density` is pixels to a point.
    const Glyph& glyph(const Font& font, char32_t code, float size, float outlineWidth, float density);
    // A page lives on while somebody holds one of its glyphs.
    void clear() { *this = {}; }

private:
    Glyph pack(GlyphPicture picture);
    std::optional<glm::ivec2> makeRoom(glm::ivec2 size);

    std::map<std::tuple<const Font*, char32_t, float, float>, Glyph> m_glyphs;
    float m_density = 0;
    Ref<Texture> m_page;
    ShelfPacker m_packer;
};

}  // namespace engine

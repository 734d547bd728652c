/*
 * Reads font files through FreeType and answers with measures in ems and pictures in pixels. A
 * path goes through `loaded`, which keeps one `Font` for each file, to `open`, which turns away
 * what cannot be scaled or was cut short. Measures come from the face in font units, while
 * `render` has `draw` set the pixel size on the shared face, load the outline, grow it if asked
 * and make an image of it. `advance` and `render` pick the face through the same `faceFor`.
 */
#include "engine/gfx/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

// Gives 0 where four bytes are not left, so that a very short file reads as one without tables.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    if (at + 4 > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
    return value;
}

// A file that was cut short still opens, measures every character and draws those it has kept; the others come out
// blank, with no error, as the library shortens the tables to what the file holds. So the file's own table
// directory is held against its size.
bool isWhole(const std::string& file) {
    std::ifstream stream(file, std::ios::binary);
    std::string head(4096, '\0');
    stream.read(head.data(), std::ssize(head));
    head.resize(static_cast<std::size_t>(stream.gcount()));
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file, unknown);
    if (unknown) return false;

    // A collection lists its faces first; the game uses the first.
    const std::size_t directory = head.starts_with("ttcf") ? bigEndian(head, 12) : 0;
    // The count is the upper half of these four bytes: 00 0C 00 80 gives 12.
    const std::uint32_t tables = bigEndian(head, directory + 4) >> 16;
    for (std::uint32_t i = 0; i < tables; ++i) {
        // A header of 12 bytes precedes entries of 16, so entry 2 of a plain file starts at 44,
        // with its table's offset at 52 and length at 56.
        const std::size_t entry = directory + 12 + std::size_t{16} * i;
        if (entry + 16 > head.size()) break;
        // Added in the wider type, as a sum of two large 32-bit values would wrap round and seem
        // to fit.
        if (std::uintmax_t{bigEndian(head, entry + 8)} + bigEndian(head, entry + 12) > size) return false;
    }
    return true;
}

std::unique_ptr<Font> open(const std::string& path) {
    const std::optional<std::string> file = requireFile(path);
    if (!file) return nullptr;
    FT_Face face = nullptr;
    std::unique_ptr<Font> font;
    // From here the `Font` owns the face, so that returning null below closes it as well.
    if (FT_New_Face(library(), file->c_str(), 0, &face) == 0) font = std::make_unique<Font>(face, path);
    if (!font || !FT_IS_SCALABLE(face)) {
        logError("Not a scalable font: %s", path.c_str());
    } else if (!isWhole(*file)) {
        logError("The font %s is cut short", path.c_str());
    } else {
        return font;
    }
    return nullptr;
}

const Font* loaded(const std::string& path) {
    auto& fonts = immortal<std::map<std::string, std::unique_ptr<Font>>>();
    // The key is the file that was found, so that two paths to one file share a font. A failure
    // stays in the map as null, and is neither tried nor logged again.
    const auto [entry, isNew] = fonts.try_emplace(findFile(path).value_or(path));
    if (isNew) entry->second = open(path);
    return entry->second.get();
}

float inEms(FT_Face face, long units) {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

// FreeType takes sizes in 26.6 fixed point: 12.5 pixels become 800.
long inSixtyFourths(float pixels) {
    return std::lround(pixels * 64);
}

void grow(FT_Glyph& glyph, float width) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, inSixtyFourths(width), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border and frees the old one, so the caller's handle changes
    // here.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/0, /*destroy=*/1);
    FT_Stroker_Done(stroker);
}

GlyphPicture pictureOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), kWhite);
    for (int y = 0; y < image.height(); ++y) {
        // Rows lie `pitch` bytes apart, which can be more than the width. Each byte is the
        // coverage of one pixel.
        for (int x = 0; x < image.width(); ++x) image.at(x, y).a = bitmap.buffer[y * bitmap.pitch + x];
    }
    return {std::move(image), glyph.left, glyph.top};
}

}  // namespace

const Font* Font::named(const std::string& path) {
    const Font* font = path.empty() ? nullptr : loaded(path);
    return font ? font : loaded(kFallbackFontPath);
}

Font::Font(FT_Face face, std::string path) : m_face(face, FT_Done_Face), m_path(std::move(path)) {}

float Font::ascent() const {
    // The descender is negative, so the difference is the whole extent. With 1900, -500 and a
    // height of 2500 the gap is 100; half of it goes above, and the baseline lies 1950 units down.
    const int gap = m_face->height - (m_face->ascender - m_face->descender);
    return inEms(m_face.get(), m_face->ascender + gap / 2);
}

float Font::lineHeight() const {
    return inEms(m_face.get(), m_face->height);
}

float Font::advance(char32_t code) const {
    FT_Face face = faceFor(code);
    FT_Fixed units = 0;
    // A glyph index means something only in its own face, so index, units and em all come from
    // one. Unscaled units do not depend on the size that the last `draw` set.
    FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units);
    return inEms(face, units);
}

float Font::kerning(char32_t left, char32_t right) const {
    FT_Face face = m_face.get();
    FT_Vector units{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &units);
    return inEms(face, units.x);
}

GlyphPicture Font::render(char32_t code, float size, float outlineWidth) const {
    const Font* fallback = loaded(kFallbackFontPath);
    const bool isOwn = faceFor(code) == m_face.get();
    if (isOwn) {
        if (std::optional<GlyphPicture> picture = draw(m_face.get(), code, size, outlineWidth))
            return std::move(*picture);
        // The exchange lets only the first failure reach the log.
        if (!m_failureLogged.exchange(true)) logError("The font %s cannot draw its characters", m_path.c_str());
    }
    // The fallback never passes a character on to itself, which ends the recursion with an empty
    // picture.
    return fallback && fallback != this ? fallback->render(code, size, outlineWidth) : GlyphPicture{};
}

std::optional<GlyphPicture> Font::draw(FT_Face face, char32_t code, float size, float outlineWidth) {
    FT_Glyph glyph = nullptr;
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face, 0, inSixtyFourths(size), 0, 0) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return std::nullopt;
    }
    // Growing works on the outline, so it comes before the rendering to pixels.
    if (outlineWidth > 0) grow(glyph, outlineWidth);
    GlyphPicture picture;
    // Success puts a bitmap in place of the outline and frees that; failure leaves the outline.
    // Either way one glyph remains to be released below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/1) == 0) {
        picture = pictureOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return picture;
}

FT_Face Font::faceFor(char32_t code) const {
    if (FT_Get_Char_Index(m_face.get(), code) != 0) return m_face.get();
    const Font* fallback = loaded(kFallbackFontPath);
    // Without a fallback the font's own face answers, with its glyph 0 for the missing character.
    return (fallback ? fallback : this)->m_face.get();
}

}  // namespace engine

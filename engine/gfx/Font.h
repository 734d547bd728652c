// A font file: the measures of its characters and their pictures. Measures are fractions of the font size.
// What it lacks comes from the fallback font.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/Image.h"

struct FT_FaceRec_;

namespace engine {

// The content puts a face with Chinese characters here.
inline constexpr const char* kFallbackFontPath = "fonts/fallback.ttf";

struct GlyphPicture {
    Image image;   // White, with the shape in its alpha.
    int left = 0;  // Of the image, in pixels from the pen, y up.
    int top = 0;
};

class Font {
public:
    // The fallback font for an empty path and, after a log line, for a missing or broken file. Null when that one
    // cannot be had either. A font stays loaded.
    static const Font* named(const std::string& path);
    // The path names the font in the log.
    Font(FT_FaceRec_* face, std::string path);

    // From the top of a line to its baseline.
    float ascent() const;
    float lineHeight() const;
    float advance(char32_t code) const;
    float kerning(char32_t left, char32_t right) const;

    // With an outline width, the character grown by it all round. Both sizes are pixels. A character that the file
    // cannot draw, as a damaged file may measure its characters and fail to draw them, comes from the fallback.
    GlyphPicture render(char32_t code, float size, float outlineWidth) const;

private:
    FT_FaceRec_* faceFor(char32_t code) const;
    // Nothing when the file fails to draw it.
    static std::optional<GlyphPicture> draw(FT_FaceRec_* face, char32_t code, float size, float outlineWidth);

    std::unique_ptr<FT_FaceRec_, int (*)(FT_FaceRec_*)> m_face;
    std::string m_path;
    mutable std::atomic<bool> m_failureLogged = false;
};

}  // namespace engine

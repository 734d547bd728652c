// Breaks UTF-8 text into lines and places its characters, in points. Lines break at spaces, between Chinese
// characters, and inside a word only when it is wider than the box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
    float fontSize = 0;
    Size box;  // A side of 0 fits the text.
    HAlign horizontal = HAlign::Left;
    VAlign vertical = VAlign::Top;
};

struct TextLayout {
    struct Character {
        char32_t code;
        Vec2 pen;  // On the baseline, from the bottom-left corner of the box.
    };

    static TextLayout of(std::string_view text, const Font& font, const TextStyle& style);

    std::vector<Character> characters;
    Size size;
    int lineCount = 0;
};

// A malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace engine

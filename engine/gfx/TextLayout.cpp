/*
 * Decodes text to code points, splits it at newlines, wraps each paragraph to the box, then gives
 * each character a pen position. Measuring and placing advance by the same step, kerning included,
 * so alignment matches what is placed. The y axis points up, so the pen drops by a line height
 * after each line.
 */
#include "engine/gfx/TextLayout.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/gfx/Font.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xfffd;
constexpr char32_t kLastCode = 0x10ffff;
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr std::u32string_view kNeverStartsLine = U" ,.!?:;)，。！？：；、）》」…";

using Line = std::u32string_view;

bool canBreakBetween(char32_t before, char32_t after) {
    if (kNeverStartsLine.find(after) != Line::npos) return false;
    return before == ' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

Line withoutTrailingSpaces(Line line) {
    // With nothing but spaces the search gives npos, which wraps to 0 when 1 is added, so the
    // result is empty.
    return line.substr(0, line.find_last_not_of(U' ') + 1);
}

class Typesetter {
public:
    Typesetter(const Font& font, const TextStyle& style) : m_font(font), m_style(style) {}

    std::vector<Line> lines(Line text) const {
        std::vector<Line> result;
        // Running while start equals the size gives a trailing newline its own empty line: "a\n"
        // makes two lines. Empty text makes none.
        for (std::size_t start = 0; !text.empty() && start <= text.size();) {
            const std::size_t end = std::min(text.find(U'\n', start), text.size());
            wrap(text.substr(start, end - start), result);
            start = end + 1;
        }
        return result;
    }

    // How far the pen moves from this character to the next.
    float step(Line line, std::size_t index) const {
        const float kerning = index + 1 < line.size() ? m_font.kerning(line[index], line[index + 1]) : 0;
        return (m_font.advance(line[index]) + kerning) * m_style.fontSize;
    }

    float width(Line line) const {
        float sum = 0;
        for (std::size_t i = 0; i < line.size(); ++i) sum += step(line, i);
        return sum;
    }

private:
    void wrap(Line paragraph, std::vector<Line>& result) const {
        // The body runs once even for an empty paragraph, so blank lines keep their height.
        do {
            const std::size_t length = fitting(paragraph);
            const Line line = paragraph.substr(0, length);
            // Only a wrapped line loses its trailing spaces; the last line of a paragraph keeps
            // them, and they count in its width.
            result.push_back(length < paragraph.size() ? withoutTrailingSpaces(line) : line);
            paragraph.remove_prefix(length);
        } while (!paragraph.empty());
    }

    // How many characters go on the first line: at least one. Spaces may hang over the edge.
    std::size_t fitting(Line text) const {
        if (m_style.box.width <= 0) return text.size();
        std::size_t lastBreak = 0;
        float pen = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (i > 0 && canBreakBetween(text[i - 1], text[i])) lastBreak = i;
            pen += step(text, i);
            // Requiring i > 0 keeps the length above zero, without which wrap would never finish.
            // With room for four equal characters, "ab cd" overflows at 'd' and returns 3, the
            // break before 'c'.
            if (i > 0 && text[i] != ' ' && pen > m_style.box.width) return lastBreak > 0 ? lastBreak : i;
        }
        return text.size();
    }

    const Font& m_font;
    const TextStyle& m_style;
};

// The share of the spare room that goes before the text; both alignments count start, centre, end.
template <class Align>
float leadingShare(Align align) {
    return static_cast<float>(align) / 2;
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, const Font& font, const TextStyle& style) {
    std::u32string codes = decodeUtf8(text);
    std::erase(codes, U'\r');
    const Typesetter typesetter(font, style);
    // The lines are views into codes, so it must stay unchanged from here on.
    const std::vector<Line> lines = typesetter.lines(codes);

    float widest = 0;
    for (const Line line : lines) widest = std::max(widest, typesetter.width(line));
    const float lineHeight = font.lineHeight() * style.fontSize;
    const float height = lineHeight * static_cast<float>(lines.size());
    TextLayout layout{.size = {style.box.width > 0 ? style.box.width : std::ceil(widest),
                               style.box.height > 0 ? style.box.height : std::ceil(height)},
                      .lineCount = static_cast<int>(lines.size())};

    // Centred text 40 high in a box of 100 has its top at 100 - 60 / 2 = 70.
    const float top = layout.size.height - (layout.size.height - height) * leadingShare(style.vertical);
    Vec2 pen(0, top - font.ascent() * style.fontSize);
    for (const Line line : lines) {
        pen.x = (layout.size.width - typesetter.width(line)) * leadingShare(style.horizontal);
        for (std::size_t i = 0; i < line.size(); ++i) {
            layout.characters.push_back({line[i], pen});
            pen.x += typesetter.step(line, i);
        }
        pen.y -= lineHeight;
    }
    return layout;
}

std::u32string decodeUtf8(std::string_view text) {
    const auto byteAt = [text](std::size_t i) { return static_cast<unsigned char>(i < text.size() ? text[i] : 0); };
    std::u32string codes;
    for (std::size_t i = 0; i < text.size();) {
        // The leading ones of the first byte give the sequence length: 0 for ASCII, 1 for a stray
        // continuation byte.
        const int length = std::countl_one(byteAt(i));
        char32_t code = byteAt(i++) & (0x7f >> length);
        int read = 1;
        // Stops before a byte that is no continuation, which is then decoded afresh; past the end
        // byteAt gives 0, which stops it too. E4 B8 AD goes 4, 0x138, 0x4E2D.
        for (; read < length && std::countl_one(byteAt(i)) == 1; ++read) code = code << 6 | (byteAt(i++) & 0x3f);
        const bool isWhole = length == 0 || (length >= 2 && length <= 4 && read == length && code <= kLastCode);
        codes.push_back(isWhole ? code : kReplacement);
    }
    return codes;
}

}  // namespace engine

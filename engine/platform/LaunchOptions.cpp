/*
 * Splits the text at its first `x`; each half must be a whole number from 1 to 8192 with nothing
 * after it.
 */
#include "engine/platform/LaunchOptions.h"

#include <charconv>

namespace engine {
namespace {

constexpr int kLongestSide = 8192;

std::optional<int> parseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Without digits, or with a number beyond an int, `side` stays 0 and fails the range.
    if (std::from_chars(text.data(), end, side).ptr != end || side < 1 || side > kLongestSide) return std::nullopt;
    return side;
}

}  // namespace

std::optional<Size> parseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return Size(*width, *height);
}

}  // namespace engine

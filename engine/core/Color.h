// A colour of four bytes. Its alpha is not premultiplied.
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Channel by channel, with 255 standing for 1.
    constexpr Color operator*(Color other) const {
        return {scale(r, other.r), scale(g, other.g), scale(b, other.b), scale(a, other.a)};
    }
    constexpr Color premultiplied() const { return *this * Color{a, a, a, 255}; }
    bool operator==(const Color&) const = default;

private:
    static constexpr std::uint8_t scale(int value, int factor) {
        return static_cast<std::uint8_t>((value * factor + 127) / 255);
    }
};

inline constexpr Color kWhite{255, 255, 255, 255};
inline constexpr Color kBlack{0, 0, 0, 255};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace engine

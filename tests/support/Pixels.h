// For tests that look at pixels: colours to draw with, and a comparison that forgives rounding.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/io/Image.h"
#include "support/Sandbox.h"

inline constexpr engine::Color kRed{255, 0, 0};
inline constexpr engine::Color kGreen{0, 255, 0};
inline constexpr engine::Color kBlue{0, 0, 255};

MATCHER_P(LooksLike, expected, "") {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, expected.r) && near(arg.g, expected.g) && near(arg.b, expected.b) && near(arg.a, expected.a);
}

// Red above and green below in the left half, blue above and nothing below in the right half.
inline engine::Image quarters(int side) {
    engine::Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool upper = y < side / 2;
            image.at(x, y) = x < side / 2 ? (upper ? kRed : kGreen) : (upper ? kBlue : engine::kTransparent);
        }
    }
    return image;
}

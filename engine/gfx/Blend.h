// How a drawn pixel is combined with the one under it: source x its factor + destination x its factor.
#pragma once

#include <compare>

namespace engine {

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha };

struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    // Whether a transparent pixel leaves the picture as it was, and so need not be drawn.
    constexpr bool ignoresTransparent() const {
        return destination == BlendFactor::One || destination == BlendFactor::OneMinusSourceAlpha;
    }
    auto operator<=>(const Blend&) const = default;
};

inline constexpr Blend kBlendPremultiplied{BlendFactor::One, BlendFactor::OneMinusSourceAlpha};
inline constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};
inline constexpr Blend kBlendAdd{BlendFactor::One, BlendFactor::One};

}  // namespace engine

/*
 * Provides the curves that reshape progress and the blends that turn it into a value. `easeIn` and
 * `easeOut` return closures, because they carry a rate; the named curves are plain functions in a
 * constant table that `curveNamed` searches from the top. Blending numbers or points does not
 * clamp, so an overshooting curve carries them past the target.
 */
#include "engine/scene/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four parabolas, each lower and shorter than the one before.
float bounceOut(float t) {
    // This is 2.75 squared, so an arc is the squared distance from its middle, in units, plus
    // `top`. Neighbouring arcs meet at 1: after one unit the first gives 1 + 0 and the second 0.25
    // + 0.75.
    constexpr float kSteepness = 7.5625f;
    constexpr float kUnit = 1 / 2.75f;
    const auto arc = [t](float middle, float top) {
        return kSteepness * (t - middle * kUnit) * (t - middle * kUnit) + top;
    };
    if (t < kUnit) return arc(0, 0);
    if (t < 2 * kUnit) return arc(1.5f, 0.75f);
    if (t < 2.5f * kUnit) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

float elasticOut(float t) {
    constexpr float kPeriod = 0.3f;
    // Without the test for the end, the curve would stop at about 1.0005 instead of exactly 1.
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

constexpr std::pair<std::string_view, Curve> kCurves[] = {
    {"linear", [](float t) { return t; }},
    {"step", [](float t) { return t >= 1 ? 1.0f : 0.0f; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"inOut", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    {"backIn", backIn},
    {"backOut", [](float t) { return 1 - backIn(1 - t); }},
    {"bounceOut", bounceOut},
    {"elasticOut", elasticOut},
};

}  // namespace

float blend(float from, float to, float progress) {
    return std::lerp(from, to, progress);
}

Vec2 blend(Vec2 from, Vec2 to, float progress) {
    return {blend(from.x, to.x, progress), blend(from.y, to.y, progress)};
}

Color blend(Color from, Color to, float progress) {
    // Clamped, because some curves overshoot.
    const auto channel = [progress](float a, float b) {
        return static_cast<std::uint8_t>(std::clamp(std::round(blend(a, b, progress)), 0.f, 255.f));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

Easing easeIn(float rate) {
    return [rate](float t) { return std::pow(t, rate); };
}

Easing easeOut(float rate) {
    // At a rate of 2, a quarter of the time already covers half of the way.
    return easeIn(1 / rate);
}

float backIn(float progress) {
    constexpr float kOvershoot = 1.70158f;  // Pulls back by a tenth of the way.
    // Negative until the progress reaches about 0.63, which is 1.70158 / 2.70158.
    return progress * progress * ((kOvershoot + 1) * progress - kOvershoot);
}

Curve curveNamed(std::string_view name) {
    for (const auto& [known, curve] : kCurves) {
        if (known == name) return curve;
    }
    return nullptr;
}

}  // namespace engine

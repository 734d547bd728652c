// Values on the way from one to another, and curves that reshape the progress along it.
// Each curve maps 0 to 0 and 1 to 1; some overshoot in between.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// Exactly `to` at a progress of 1.
float blend(float from, float to, float progress);
Vec2 blend(Vec2 from, Vec2 to, float progress);
Color blend(Color from, Color to, float progress);

using Easing = std::function<float(float)>;

// Progress raised to `rate`, and to its reciprocal.
Easing easeIn(float rate);
Easing easeOut(float rate);
// Pulls back before it sets off.
float backIn(float progress);

// The curve that a content file names, or null: "linear", "step", "in", "out", "inOut", "backIn", "backOut",
// "bounceOut" or "elasticOut".
using Curve = float (*)(float);
Curve curveNamed(std::string_view name);

}  // namespace engine

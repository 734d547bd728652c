// Curves that reshape progress. Each maps 0 to 0 and 1 to 1; some overshoot in between.
#pragma once

#include <functional>
#include <string_view>

namespace engine {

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

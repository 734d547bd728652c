// Turns a movement of the finger into the places where the brush is stamped.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace smearMath {

// Points a whole number of points apart, at least 1, beginning with `from`. `to` is left to the next movement.
std::vector<engine::Vec2> interpolate(engine::Vec2 from, engine::Vec2 to, float step);

}  // namespace smearMath

/*
 * Spaces stamps evenly along a straight movement by walking its length in whole strides.
 */
#include "depends/component/smearnode/support/SmearMath.h"

#include <algorithm>

using namespace engine;

std::vector<Vec2> smearMath::interpolate(Vec2 from, Vec2 to, float step) {
    const float distance = glm::distance(from, to);
    const int stride = std::max(1, static_cast<int>(step));
    std::vector<Vec2> points;
    // From (0,0) to (10,0) with step 4.9 the stride is 4, giving x = 0, 4, 8. A distance below 1
    // gives no points, so zero is never a divisor.
    for (int travelled = 0; travelled < static_cast<int>(distance); travelled += stride)
        points.push_back(from + (to - from) * (static_cast<float>(travelled) / distance));
    return points;
}

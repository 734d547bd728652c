/*
 * Works out how rectangles overlap and how transforms are built, applied to boxes and inverted.
 */
#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool Rect::contains(Vec2 point) const {
    return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
}

bool Rect::intersects(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
}

Rect Rect::intersection(const Rect& other) const {
    const Vec2 low = glm::max(origin(), other.origin());
    // Spans 0 to 10 and 20 to 30 give low 20 and a width of 10 - 20, which the clamp raises to 0.
    // Rectangles that only share an edge intersect, yet their intersection is empty.
    return {low.x, low.y, std::max(0.0f, std::min(right(), other.right()) - low.x),
            std::max(0.0f, std::min(top(), other.top()) - low.y)};
}

Affine Affine::compose(Vec2 position, Vec2 rotation, Vec2 scale) {
    if (rotation == Vec2{}) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const Vec2 angle = glm::radians(rotation);
    return {std::cos(angle.y) * scale.x,
            -std::sin(angle.y) * scale.x,
            std::sin(angle.x) * scale.y,
            std::cos(angle.x) * scale.y,
            position.x,
            position.y};
}

Rect Affine::apply(const Rect& rect) const {
    const Vec2 across = Vec2{a, b} * rect.width;
    const Vec2 up = Vec2{c, d} * rect.height;
    const Vec2 extent = glm::abs(across) + glm::abs(up);
    // A side that points left or down moves the low corner by its negative part: a width vector of
    // (-4, 0) puts the box 4 to the left of the mapped origin.
    return {apply(rect.origin()) + glm::min(across, 0.0f) + glm::min(up, 0.0f), Size(extent)};
}

Affine Affine::inverse() const {
    constexpr float kFarAway = -1e9f;
    const float det = a * d - b * c;
    // Dividing by zero would spread infinities or NaN through later sums.
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine

// Points, sizes, rectangles and 2D transforms. Units are points with y up; angles are degrees, clockwise.
#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

namespace engine {

using Vec2 = glm::vec2;

inline constexpr Vec2 kAnchorCenter{0.5f, 0.5f};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    template <class W, class H>
    constexpr Size(W w, H h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}
    constexpr explicit Size(Vec2 extent) : width(extent.x), height(extent.y) {}

    constexpr Vec2 vec() const { return {width, height}; }
    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Size operator/(float divisor) const { return {width / divisor, height / divisor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    template <class X, class Y, class W, class H>
    constexpr Rect(X left, Y bottom, W w, H h) : Rect(Vec2(left, bottom), Size(w, h)) {}
    constexpr Rect(Vec2 origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr Vec2 origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // Edges count as inside.
    bool contains(Vec2 point) const;
    bool intersects(const Rect& other) const;
    // Empty when the two do not meet.
    Rect intersection(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

// The upright box around points that are added one by one.
class Extent {
public:
    void add(Vec2 point) {
        m_low = glm::min(m_low, point);
        m_high = glm::max(m_high, point);
    }
    Rect box() const { return m_low.x > m_high.x ? Rect{} : Rect(m_low, Size(m_high - m_low)); }

private:
    Vec2 m_low{std::numeric_limits<float>::max()};
    Vec2 m_high{std::numeric_limits<float>::lowest()};
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    static Affine translation(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    // Scales, turns, then moves. `rotation.y` turns the x axis and `rotation.x` the y axis: unequal angles skew.
    static Affine compose(Vec2 position, Vec2 rotation, Vec2 scale);

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The upright box around the transformed rectangle.
    Rect apply(const Rect& rect) const;
    // A transform that flattens the plane has no inverse; it answers one that maps every point far away.
    Affine inverse() const;

    // The transform that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace engine

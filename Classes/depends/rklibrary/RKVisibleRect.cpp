/*
 * Computes a canvas size that fills the window and turns design coordinates into positions on it.
 * setupVisibleRect has to run first, because the design offset comes from the static sizes it
 * stores. setPosition and getPosition measure from a border or add that offset, while the Adapted
 * methods add it zero, one or two times on each axis. Nodes placed earlier are not moved when the
 * sizes change.
 */
#include "depends/rklibrary/RKVisibleRect.h"

#include <algorithm>

#include "engine/platform/Window.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

using enum BorderType;

// Adding a flag that is already set changes nothing. For Left | Top, which is 10, 10 | 2 stays 10,
// so Left is set, but 10 | 4 is 14, so Right is not.
bool has(BorderType flags, BorderType flag) {
    return (flags | flag) == flags;
}

}  // namespace

void RKVisibleRect::setupVisibleRect(float width, float height) {
    designSize = {width, height};
    frameSize = Window::instance().frameSize();
    // The smaller ratio keeps the whole design on the screen. A 960x640 design in a 1920x1080
    // frame has ratios 2 and 1.6875; dividing the frame by 1.6875 gives about 1138x640, so only
    // the width grows.
    const float fit = std::min(frameSize.width / width, frameSize.height / height);
    realDesignScale = 1 / fit;
    realDesignSize = frameSize / fit;
    Window::instance().setDesignSize(realDesignSize);
}

void RKVisibleRect::setPosition(Node* node, float x, float y, BorderType bx, BorderType by) {
    if (!node) return;
    const Rect range = getMoveRect(node);
    const Vec2 offset = getDesignOffset();
    // Design wins over the borders, Left over Right and Bottom over Top; without a matching flag
    // the value is used as it is. In a visible width of 1000, a node of size 100 with anchor 0.5
    // has a highest x of 950, so Right with 20 gives 930.
    node->setPosition({has(bx, Design)  ? x + offset.x
                       : has(bx, Left)  ? range.x + x
                       : has(bx, Right) ? range.width - x
                                        : x,
                       has(by, Design)   ? y + offset.y
                       : has(by, Bottom) ? range.y + y
                       : has(by, Top)    ? range.height - y
                                         : y});
}

void RKVisibleRect::setPosition(Node* node, Vec2 point, BorderType bx, BorderType by) {
    setPosition(node, point.x, point.y, bx, by);
}

Vec2 RKVisibleRect::getPosition(float x, float y, BorderType bx, BorderType by) {
    const Vec2 offset = getDesignOffset();
    // Here the distance is that of the point itself, so Left and Bottom need no case of their own.
    return {has(bx, Design)  ? x + offset.x
            : has(bx, Right) ? visibleSize().width - x
                             : x,
            has(by, Design) ? y + offset.y
            : has(by, Top)  ? visibleSize().height - y
                            : y};
}

void RKVisibleRect::getPosition(std::vector<Vec2>& points, BorderType bx, BorderType by) {
    for (Vec2& point : points) point = getPosition(point.x, point.y, bx, by);
}

Vec2 RKVisibleRect::getPositionAdapted(Vec2 point, BorderType bx, BorderType by) {
    // The offset is half the surplus size, so 2 shifts by all of it. With a design width of 1000
    // on a canvas of 1200 the offset is 100, and x = 950 becomes 950 for Left, 1150 for Right and
    // 1050 otherwise. Top wins over Bottom here, unlike in setPosition.
    const Vec2 offsets{has(bx, Left) ? 0 : has(bx, Right) ? 2 : 1, has(by, Top) ? 2 : has(by, Bottom) ? 0 : 1};
    return point + getDesignOffset() * offsets;
}

void RKVisibleRect::getPositionAdapted(std::vector<Vec2>& points, BorderType bx, BorderType by) {
    for (Vec2& point : points) point = getPositionAdapted(point, bx, by);
}

void RKVisibleRect::setPositionAdapted(Node* node, float x, float y, BorderType bx, BorderType by) {
    setPositionAdapted(node, {x, y}, bx, by);
}

void RKVisibleRect::setPositionAdapted(Node* node, Vec2 point, BorderType bx, BorderType by) {
    if (node) node->setPosition(getPositionAdapted(point, bx, by));
}

Rect RKVisibleRect::getRectAdapted(float x, float y, float width, float height, BorderType bx, BorderType by) {
    return getRectAdapted({x, y, width, height}, bx, by);
}

Rect RKVisibleRect::getRectAdapted(const Rect& rect, BorderType bx, BorderType by) {
    // Only the origin moves; the size is never stretched.
    return {getPositionAdapted(rect.origin(), bx, by), rect.size()};
}

void RKVisibleRect::getRectAdapted(std::vector<Rect>& rects, BorderType bx, BorderType by) {
    for (Rect& rect : rects) rect = getRectAdapted(rect, bx, by);
}

Vec2 RKVisibleRect::getCenterOfScene() {
    return visibleSize().center();
}

Rect RKVisibleRect::getMoveRect(const Node* node) {
    const Vec2 lowest = node->size().vec() * node->anchor();
    // For a node larger than the visible area the highest position falls below the lowest.
    const Vec2 highest = visibleSize().vec() - node->size().vec() + lowest;
    return {lowest.x, lowest.y, highest.x, highest.y};
}

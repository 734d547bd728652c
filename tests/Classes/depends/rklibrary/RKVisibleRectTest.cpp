/*
 * Checks how design coordinates for a 640 by 960 canvas land on screens of another shape. One
 * screen is taller, the other wider, and the canvas grows along the axis that has room to spare.
 * Each border pair goes through the calls that place a node, convert a point and adapt a point.
 */
#include "depends/rklibrary/RKVisibleRect.h"

#include <gmock/gmock.h>

#include "support/Stage.h"

using namespace engine;
using enum BorderType;

namespace {

MATCHER_P2(IsAt, x, y, "") {
    return glm::distance(arg, Vec2(x, y)) < 0.01f;
}

TEST(RKVisibleRect, PlacesByCanvasOrBorderOnATallScreen) {
    const Stage stage({720, 1280});
    RKVisibleRect::setupVisibleRect(640, 960);
    // The width sets the scale: 720 / 640 = 1.125, and 1280 / 1.125 = 1137.78.
    EXPECT_THAT(visibleSize().vec(), IsAt(640, 1137.78));

    Node* node = Node::create();
    node->setSize({100, 50});
    node->setAnchor(kAnchorCenter);
    node->setScale(3);
    const struct {
        BorderType bx, by;
        Vec2 placed, converted, adapted;
    } cases[] = {
        {Design, Design, {10, 108.89}, {10, 108.89}, {10, 108.89}},
        {Right, Top, {580, 1092.78}, {630, 1117.78}, {10, 197.78}},
        {Left | Right, Bottom, {60, 45}, {630, 20}, {10, 20}},
        {None, None, {10, 20}, {10, 20}, {10, 108.89}},
    };
    for (const auto& [bx, by, placed, converted, adapted] : cases) {
        RKVisibleRect::setPosition(node, 10, 20, bx, by);
        EXPECT_THAT(node->position(), IsAt(placed.x, placed.y));
        EXPECT_THAT(RKVisibleRect::getPosition(10, 20, bx, by), IsAt(converted.x, converted.y));
        EXPECT_THAT(RKVisibleRect::getPositionAdapted({10, 20}, bx, by), IsAt(adapted.x, adapted.y));
    }
}

TEST(RKVisibleRect, WidensTheCanvasOnAWideScreen) {
    const Stage stage({384, 512});
    RKVisibleRect::setupVisibleRect(640, 960);
    EXPECT_THAT(visibleSize().vec(), IsAt(720, 960));
    // The canvas is 80 wider than the design, so 600 becomes 680.
    EXPECT_THAT(RKVisibleRect::getPositionAdapted({600, 0}, Right, Design), IsAt(680, 0));
}

}  // namespace

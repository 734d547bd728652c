#include "component/helper/NodeHelper.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/WallClock.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

NodeHelper& helper = *NodeHelper::getInstance();

TEST(NodeHelper, ATapNeedsAShownNodeAnUnlockedScreenAndAReleaseInside) {
    Stage stage({200, 200});
    Node* parent = stage.add(Node::create());
    parent->setPosition({100, 0});
    ColorLayer* pad = helper.createLayerColor({50, 50, 40, 40}, kWhite);
    parent->addChild(pad);
    int taps = 0;
    helper.addNodeEvent(pad, [&](NodeHelper::_EventParams event) { taps += event.isTouchEndedInSide(); });

    stage.tap(Vec2{50, 50});
    stage.drag({150, 50}, {150, 150});
    parent->hide();
    stage.tap(pad);
    parent->show();
    helper.lockScreen();
    helper.lockScreen();
    stage.tap(pad);
    EXPECT_EQ(taps, 0);
    helper.unlockScreen();
    stage.tap(pad);
    EXPECT_EQ(taps, 1);
}

TEST(NodeHelper, ADelayedCallGoesWithItsNode) {
    Stage stage({64, 64});
    Node* owner = stage.add(Node::create());
    std::string calls;
    helper.delayInvoked(0, [&] { calls += "scene"; });
    helper.delayInvoked(0.1f, [&] { calls += "owner"; }, owner);
    EXPECT_EQ(calls, "");
    owner->removeFromParent();
    stage.wait(0.2f);
    EXPECT_EQ(calls, "scene");
    EXPECT_TRUE(stage.scene()->children().empty());
}

TEST(NodeHelper, CapturesTheMiddleOfTheScreenAndPutsTheLayersBack) {
    Stage stage({100, 200});
    Layer* layer = stage.add(Layer::create());
    layer->addChild(helper.createLayerColor({5, 145, 10, 10}, {255, 0, 0}));
    const Affine before = layer->localTransform();

    const Image photo = helper.captureScreenWithSize({layer}, {30, 30})->toImage();
    EXPECT_EQ(Size(photo.width(), photo.height()), Size(100, 100));
    EXPECT_EQ(photo.at(5, 5), (Color{255, 0, 0}));
    EXPECT_EQ(photo.at(5, 15).a, 0);
    EXPECT_EQ(layer->localTransform(), before);
    EXPECT_FALSE(layer->isPositionedByAnchor());
}

TEST(NodeHelper, RandomRangesIncludeBothEndsAndSurviveBeingEmpty) {
    const Sandbox sandbox;
    std::set<int> whole, tenths;
    for (int i = 0; i < 500; ++i) {
        whole.insert(helper.randomI(5, 10));
        tenths.insert(static_cast<int>(std::lround(helper.randomF(0.5f, 0.8f, 1) * 10)));
    }
    EXPECT_THAT(whole, ElementsAre(5, 6, 7, 8, 9, 10));
    EXPECT_THAT(tenths, ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(helper.randomUUID(true), testing::MatchesRegex("[a-z]{8}(-[a-z]{4}){3}-[a-z]{12}"));

    EXPECT_EQ(helper.randomI(4, 3), 4);
    EXPECT_EQ(helper.randomF(2, 1, 0), 2);
    EXPECT_EQ(sandbox.traced(TraceKind::Assert).size(), 2u);
}

TEST(NodeHelper, Dates) {
    const Sandbox sandbox;
    const auto text = [](std::int64_t millis, int zone) {
        return helper.convertToDateFormat(helper.convertToDate(millis, zone), "%d-%02d-%02d %02d:%02d:%02d");
    };
    EXPECT_EQ(text(0, 8), "1970-01-01 08:00:00");
    EXPECT_EQ(text(951'868'799'000, 0), "2000-02-29 23:59:59");
    EXPECT_EQ(helper.absDay({2000, 3, 1}), 730179);

    EXPECT_FALSE(helper.isNewDay());
    pinWallClock(wallClockMillis() + 365LL * 86'400'000);
    sandbox.reloadStore();
    EXPECT_TRUE(helper.isNewDay());
    EXPECT_FALSE(helper.isNewDay());

    EXPECT_TRUE(helper.isFirstTimeToDo("hello"));
    sandbox.reloadStore();
    EXPECT_FALSE(helper.isFirstTimeToDo("hello"));
}

TEST(NodeHelper, SplitsText) {
    EXPECT_THAT(helper.split("a,,b,", ","), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(helper.split("", ","), ElementsAre(""));
    EXPECT_THAT(helper.split("a,b", ""), ElementsAre("a,b"));
    EXPECT_EQ(helper.splitEdges("res/ui/logo.png", "/\\", "."), "logo");
    EXPECT_EQ(helper.splitEdges("res/logo", "/", "."), "");
}

}  // namespace

/*
 * Drives the scene helper on a simulated stage: taps and drags, delayed calls, screen capture,
 * armature bones, layouts, debug overlays, and the small random, date and text functions. Tests
 * build nodes, act through the stage's input or clock, then read back pixels, positions or log
 * lines. The helper is one shared instance, so a test that locks the screen or switches on
 * debugging has to undo that before it ends.
 */
#include "component/helper/NodeHelper.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/core/WallClock.h"
#include "engine/rig/Armature.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Bound once for the whole program: state left in the helper by one test is still there in the
// next.
NodeHelper& helper = *NodeHelper::getInstance();

TEST(NodeHelper, ATapNeedsAShownNodeAnUnlockedScreenAndAReleaseInside) {
    Stage stage({200, 200});
    Node* parent = stage.add(Node::create());
    parent->setPosition({100, 0});
    ColorLayer* pad = helper.createLayerColor({50, 50, 40, 40}, kWhite);
    parent->addChild(pad);
    int taps = 0;
    // The handler runs for touches that end outside too, so adding the flag counts releases inside
    // and ignores the rest.
    helper.addNodeEvent(pad, [&](NodeHelper::_EventParams event) { taps += event.isTouchEndedInSide(); });

    // The pad's position is relative to a parent at x = 100, so this point, taken as a screen
    // position, misses it. The drag then starts on the pad at 150, 50 but lets go 100 higher,
    // outside.
    stage.tap(Vec2{50, 50});
    stage.drag({150, 50}, {150, 150});
    // Hiding the parent leaves the pad's own visible flag alone, so the check has to look at the
    // ancestors as well.
    parent->hide();
    stage.tap(pad);
    parent->show();
    helper.lockScreen();
    // Locking twice and unlocking once must open the screen again: the lock is a switch, not a
    // counter.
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
    helper.delayInvoked(
        0.1f, [&] { calls += "owner"; }, owner);
    // Even a delay of 0 waits for the stage to step, so nothing has run yet.
    EXPECT_EQ(calls, "");
    owner->removeFromParent();
    stage.wait(0.2f);
    EXPECT_EQ(calls, "scene");
    // The scene must end up with no children, so a finished delayed call may not leave a node
    // behind in it.
    EXPECT_TRUE(stage.scene()->children().empty());
}

TEST(NodeHelper, CapturesTheMiddleOfTheScreenAndPutsTheLayersBack) {
    Stage stage({100, 200});
    Layer* layer = stage.add(Layer::create());
    layer->addChild(helper.createLayerColor({5, 145, 10, 10}, {255, 0, 0}));
    const Affine before = layer->localTransform();

    // The stage is 100 by 200, so its middle square covers heights 50 to 150. The red patch at
    // height 145 lies 5 below the top of that square and appears in row 5, since image rows count
    // from the top; row 15 is already empty.
    const Image photo = helper.captureScreenWithSize({layer}, {30, 30})->toImage();
    EXPECT_EQ(Size(photo.width(), photo.height()), Size(100, 100));
    EXPECT_EQ(photo.at(5, 5), (Color{255, 0, 0}));
    EXPECT_EQ(photo.at(5, 15).a, 0);
    // Capturing may move the layer while it draws, so its transform and its anchor setting must
    // both be as they were.
    EXPECT_EQ(layer->localTransform(), before);
    EXPECT_FALSE(layer->isPositionedByAnchor());
}

TEST(NodeHelper, AScaledCopyIsUpright) {
    Stage stage({64, 64});
    ASSERT_TRUE(quarters(16).save(stage.assetFolder() / "quarters.png"));
    Sprite* copy = stage.add(helper.getScaleSprite(Sprite::create("quarters.png"), 2));
    copy->setPosition({16, 16});
    // The copy is really 32 by 32 and not a 16 by 16 sprite with a scale of 2. Red must be at the
    // upper left and green at the lower left; a copy flipped upside down would swap them.
    EXPECT_EQ(copy->size(), Size(32, 32));
    EXPECT_EQ(stage.pixel({8, 24}), kRed);
    EXPECT_EQ(stage.pixel({8, 8}), kGreen);
}

class NodeHelperBones : public testing::Test, public Stage {
protected:
    // Must match the bone's "at" in the JSON below. The doll is left at its default position, so
    // bone coordinates serve as screen coordinates.
    static constexpr Vec2 kHand{40, 30};

    NodeHelperBones() : Stage({100, 100}) {
        writePicture("red.png", {20, 20}, kRed);
        writePicture("green.png", {20, 20}, kGreen);
        writeFile("doll.ExportJson", R"({
          "armature": "doll",
          "bones": [{"name": "hand", "at": [40, 30], "displays": ["red.png"]}],
          "animations": {
            "up": {"bones": {"hand": {"move": [[0, [0, 0]], [0.5, [0, 20]]]}}},
            "right": {"bones": {"hand": {"move": [[0, [0, 0]], [0.5, [20, 0]]]}}},
            "down": {"bones": {"hand": {"move": [[0, [0, 0]], [0.5, [0, -20]]]}}}
          }})");
        // The armature is created by name, so its description has to be in the cache first.
        ArmatureCache::instance().add("doll.ExportJson");
        doll = add(Armature::create("doll"));
    }

    Armature* doll;
};

TEST_F(NodeHelperBones, ABoneIsHiddenShownAndReskinned) {
    helper.hideBone(doll, "hand");
    EXPECT_EQ(pixel(kHand), kBlack);
    helper.showBone(doll, "hand");
    EXPECT_EQ(pixel(kHand), kRed);
    helper.changeBoneSkin(doll, "hand", "green.png");
    // A missing picture keeps the skin set just before, and a bone the doll does not have is
    // ignored, so green remains.
    helper.changeBoneSkin(doll, "hand", "missing.png");
    helper.hideBone(doll, "foot");
    EXPECT_EQ(pixel(kHand), kGreen);

    helper.hideBone(nullptr, "hand");
    helper.changeBoneSkin(nullptr, "hand", "red.png");
    // The two functions report a null armature in different words, so each text is expected once.
    EXPECT_EQ(logged("Armature can not be nullptr!"), 1);
    EXPECT_EQ(logged("The Armature is nullptr"), 1);
}

TEST_F(NodeHelperBones, ABoneTakesTapsOnItsPicture) {
    int taps = 0;
    for (const char* bone : {"hand", "foot"}) {
        helper.addBoneEvent(scene(), doll, bone, [&](auto event) { taps += event.isTouchEndedInSide(); });
    }
    // The picture is 20 by 20 around the hand, reaching 10 each way: an offset of 8 hits and one
    // of 12 misses. The bone "foot" does not exist, which accounts for the one log line.
    tap(kHand + Vec2(8, -8));
    tap(kHand + Vec2(12, 0));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(logged("The Bone is nullptr"), 1);
}

TEST_F(NodeHelperBones, MovementsPlayInTurnUpToTheEndMark) {
    // Each movement lasts 0.5 s, so at 0.4 s the hand is still rising with "up". By 2.4 s there
    // was time for three movements, yet the hand rests at the end of "right": the mark ends the
    // sequence and "down" is not played.
    helper.sequenceAniamtions(doll, {"up", "right", "SequenceEnd", "down"});
    wait(0.4f);
    EXPECT_GT(doll->bone("hand")->position().y, kHand.y + 10);
    wait(2);
    EXPECT_EQ(doll->bone("hand")->position(), kHand + Vec2(20, 0));
}

TEST(NodeHelper, ALoopingLayoutReportsOnlyItsFirstPass) {
    Stage stage({64, 64});
    stage.writeFile("wave.csb", R"({"children": [{"name": "hand"}],
                                    "animations": {"wave": {"hand": {"rotation": [[0, 0], [0.2, 90]]}}}})");
    int passes = 0;
    Node* root = stage.add(helper.loadRunCSBAction("wave.csb", "wave", true, [&](auto*, auto*) { ++passes; }));
    // A pass takes 0.2 s, so 0.7 s is three passes and a half, which puts the hand near 45 of its
    // 90 degrees. One 16 ms step turns it by about 7 degrees, hence the wide tolerance.
    stage.wait(0.7f);
    EXPECT_EQ(passes, 1);
    EXPECT_NEAR(root->find("hand")->rotation(), 45, 20);
}

TEST(NodeHelper, AMovedWidgetKeepsItsPlaceThroughALayoutPass) {
    Stage stage({200, 200});
    stage.writeFile("pinned.csb", R"({"size": [100, 100], "children": [
        {"type": "panel", "name": "card", "size": 10, "pin": "top left", "margin": [1, 2, 3, 4]}]})");
    Node* root = stage.add(helper.loadCSB("pinned.csb"));
    Widget* card = NodeHelper::findViewByName(root, "card");
    // A marker that leaves a side as it is. Sides run left, top, right, bottom: from 1, 2, 3, 4
    // the first call sets the top to 10, and the second adds 5 to the left and -4 to the bottom,
    // giving 6, 10, 3, 0.
    constexpr float keep = NodeHelper::kKeepMargin;
    helper.widgetMarginTo(card, keep, 10, keep, keep);
    helper.widgetMarginBy(card, 5, keep, keep, -4);
    EXPECT_EQ(card->margin(), (Margin{6, 10, 3, 0}));

    for (const float duration : {0.0f, 0.25f}) {
        // Restores the height before each round, since the round before left it at 250. The start
        // is read after this layout pass.
        root->setSize({100, 200});
        const Vec2 start = card->position();
        card->run(helper.widgetMoveBy(card, duration, {20, -30}));
        stage.wait(0.3f);
        EXPECT_EQ(card->position(), start + Vec2(20, -30));
        // The card is pinned to the top, so 50 more of height lifts it by 50: -30 + 50 = 20. If
        // the move changed only the position and not the margins, this pass would undo it.
        root->setSize({100, 250});
        EXPECT_EQ(card->position(), start + Vec2(20, 20));
    }
}

TEST(NodeHelper, DebugOverlaysWorkOnlyWhenSwitchedOn) {
    Stage stage({300, 300});
    ColorLayer* subject = helper.createLayerColor({200, 200, 120, 60}, kWhite);
    stage.add(subject);
    const auto addOverlays = [&] {
        helper.debugRect({10, 10, 40, 20});
        helper.debugPosition(subject, {200, 200});
        helper.debugScale(subject, 0.5f);
    };
    addOverlays();
    // Only the subject itself is in the scene: while debugging is off the three calls add no
    // nodes.
    EXPECT_EQ(stage.scene()->children().size(), 1u);
    EXPECT_TRUE(subject->children().empty());

    helper.setDebugEnable(true);
    addOverlays();
    // The drag moves by 30, 40, so the rectangle at 10, 10 is logged at 40, 50. The second drag
    // moves the subject, whose log line is the offset from the given 200, 200. The tap then falls
    // to the right of the subject's new x of 190 and raises the scale by one step of 0.5.
    stage.drag({20, 20}, {50, 60});
    stage.drag({200, 200}, {190, 180});
    stage.tap(Vec2{225, 180});
    EXPECT_EQ(stage.logged("Rect(40.0, 50.0, 40.0, 20.0);"), 1);
    EXPECT_EQ(stage.logged("Vec2(-10.00f, -20.00f)"), 1);
    EXPECT_EQ(subject->scale(), Vec2(1.5f, 1.5f));
    helper.setDebugEnable(false);
}

TEST(NodeHelper, RandomRangesIncludeBothEndsAndSurviveBeingEmpty) {
    const Sandbox sandbox;
    std::set<int> whole, tenths;
    // With evenly spread draws, the chance that 500 of them miss one of six values is far below
    // any that matters, so the sets can be compared exactly.
    for (int i = 0; i < 500; ++i) {
        whole.insert(helper.randomI(5, 10));
        // Rounded and not cut, because a tenth such as 0.7 has no exact float and could land just
        // under 7.
        tenths.insert(static_cast<int>(std::lround(helper.randomF(0.5f, 0.8f, 1) * 10)));
    }
    EXPECT_THAT(whole, ElementsAre(5, 6, 7, 8, 9, 10));
    EXPECT_THAT(tenths, ElementsAre(5, 6, 7, 8));
    EXPECT_THAT(helper.randomUUID(true), testing::MatchesRegex("[a-z]{8}(-[a-z]{4}){3}-[a-z]{12}"));

    // With the ends the wrong way round the first one is returned, and each of the two calls
    // raises one assertion.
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
    // Counts from 0 at 1 January of year 1: 1999 years of 365 days, 484 leap days, then 60 days of
    // January and February 2000 make 730179.
    EXPECT_EQ(helper.absDay({2000, 3, 1}), 730179);

    EXPECT_FALSE(helper.isNewDay());
    // The LL matters, since a year in milliseconds is about 31.5 billion and overflows 32 bits.
    // Reloading the store shows that the answer rests on what was saved. The first call on the new
    // day records it, so the second says no.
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
    // Splitting gives one more part than there are delimiters, so an empty text is one empty part.
    // An empty delimiter leaves the text whole.
    EXPECT_THAT(helper.split("", ","), ElementsAre(""));
    EXPECT_THAT(helper.split("a,b", ""), ElementsAre("a,b"));
    // Takes what lies between the last separator and the dot after it; with no dot the result is
    // empty, not the rest of the text.
    EXPECT_EQ(helper.splitEdges("res/ui/logo.png", "/\\", "."), "logo");
    EXPECT_EQ(helper.splitEdges("res/logo", "/", "."), "");
}

}  // namespace

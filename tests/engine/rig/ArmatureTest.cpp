/*
 * Plays a small two-bone rig and checks it through bone positions, world boxes and pixels read
 * back from the stage. The fixture writes pictures and a rig file, loads the file into
 * ArmatureCache, and creates the armature from there by name. Tests then start a movement, let
 * time pass with step or wait, and compare. The cache is shared by the whole program, which is why
 * some tests look at how long its entries live.
 */
#include "engine/rig/Armature.h"

#include <gmock/gmock.h>

#include "engine/rig/Skin.h"
#include "engine/scene/RenderTexture.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Being a Stage itself, the fixture has its files, scene and pixels ready before the constructor
// body runs.
class ArmatureTest : public testing::Test, public Stage {
protected:
    ArmatureTest() {
        writePicture("red.png", {40, 20}, kRed);
        writePicture("green.png", {40, 20}, kGreen);
        // The hand is listed before its parent, so order in the file does not matter. Each "at" is
        // measured from the armature's origin, not from the parent: the hand rests at (100, 50),
        // though the arm is at (0, 50).
        writeFile("doll.ExportJson", R"({
          "armature": "doll",
          "bones": [
            {"name": "hand", "parent": "arm", "at": [100, 50], "z": 2, "displays": ["red.png", "green.png"]},
            {"name": "arm", "at": [0, 50]}
          ],
          "animations": {
            "raise": {"bones": {"arm": {"rotate": [[0, 0, "in"], [1, -90]]}}},
            "blink": {"loop": true, "duration": 1, "bones": {"hand": {"display": [[0, 0], [0.5, 1]], "alpha": [[0, 0.5]]}}},
            "both": {"with": "blink", "bones": {"arm": {"move": [[0, [0, 0]], [2, [0, 100]]]}}}
          }})");
        // Must come before create, which looks the armature up by its name in the cache and not by
        // its file.
        ArmatureCache::instance().add("doll.ExportJson");
        doll = add(Armature::create("doll"));
        doll->setPosition({200, 300});
        hand = doll->bone("hand");
    }

    Armature* doll;
    Bone* hand;
};

TEST_F(ArmatureTest, ASkinKnowsItsPlaceInTheWorldBeforeTheFirstFrame) {
    doll->setScale(2);
    ASSERT_TRUE(hand->display<Skin>());
    // At scale 2 the hand's centre is at (200 + 2 * 100, 300 + 2 * 50) = (400, 400), and its
    // picture of 40 by 20 covers 80 by 40 around it.
    EXPECT_EQ(hand->display()->worldBox(), Rect(360, 380, 80, 40));
    EXPECT_EQ(hand->worldBox(), Rect(360, 380, 80, 40));
    EXPECT_EQ(pixel({362, 382}), kRed);
    EXPECT_EQ(pixel({357, 382}), kBlack);
}

TEST_F(ArmatureTest, AMovementCarriesChildBonesAlongItsCurveAndHoldsItsEnd) {
    doll->play("raise");
    wait(0.5f);
    // At an even pace the arm would be at 45 degrees by now, with the hand at x = 71.
    EXPECT_GT(hand->position().x, 85) << "eased in, so well short of 45 degrees";
    wait(1);
    // The movement lasts 1 second and 1.5 have passed. The hand, 100 to the right of the arm, has
    // swung to 100 above it: (0, 50 + 100).
    EXPECT_NEAR(glm::distance(hand->position(), Vec2(0, 150)), 0, 0.01);
    // Only a picture that turned with the bone reaches here: upright it spans 430 to 470, lying
    // flat only 440 to 460.
    EXPECT_EQ(pixel({200, 465}), kRed);
}

TEST_F(ArmatureTest, AnimationsTintADisplayWithoutTouchingWhatCodeSet) {
    hand->display()->setOpacity(128);
    doll->play("blink");
    step();
    EXPECT_EQ(hand->display()->opacity(), 128);
    // The two opacities multiply: 255 * 128/255 * 0.5 is 64.
    EXPECT_NEAR(pixel({300, 350}).r, 64, 1);
}

TEST_F(ArmatureTest, AnotherMovementLoopsUnderneath) {
    doll->play("both");
    // "blink" lasts 1 second and loops, so it is now 0.25 into its second pass, before the key at
    // 0.5 that switches the picture.
    wait(1.25f);
    EXPECT_EQ(hand->displayIndex(), 0);
    wait(0.5f);
    EXPECT_EQ(hand->displayIndex(), 1);
    // The outer movement has not looped: 50 + 100 * 1.75 / 2 = 137.5.
    EXPECT_NEAR(hand->position().y, 137.5, 0.1);
}

TEST_F(ArmatureTest, ReportsEventsToAListenerThatMayPlayOrRemove) {
    std::vector<std::string> events;
    doll->setMovementListener([&](MovementEvent event, const std::string& name) {
        events.push_back(name + std::to_string(static_cast<int>(event)));
        if (event == MovementEvent::Complete) doll->play("blink");
        if (event == MovementEvent::LoopComplete) doll->removeFromParent();
    });
    doll->play("raise");
    wait(4);
    // The wait covers "raise", one pass of "blink" and 2 seconds more. No second "blink2" may
    // come, because the listener has removed the doll by then.
    EXPECT_THAT(events, ElementsAre("raise0", "raise1", "blink0", "blink2"));
}

TEST_F(ArmatureTest, ChildrenSortAmongBonesAndDisplaysSwitch) {
    auto* cover = Sprite::create("green.png");
    cover->setPosition({100, 50});
    doll->addChild(cover, 1);
    EXPECT_EQ(pixel({300, 350}), kRed);
    // Now level with the hand, the cover wins because it was added later.
    cover->setZ(2);
    EXPECT_EQ(pixel({300, 350}), kGreen);

    cover->hide();
    hand->showDisplay(Bone::kNoDisplay);
    EXPECT_EQ(hand->display(), nullptr);
    EXPECT_EQ(pixel({300, 350}), kBlack);
}

TEST_F(ArmatureTest, ACustomDisplayFollowsItsBoneAndCanBeMovedAndDrawnAlone) {
    writePicture("blue.png", {10, 10}, kBlue);
    Sprite* ring = Sprite::create("blue.png");
    hand->setDisplay(0, ring);
    doll->play("raise");
    wait(1);
    EXPECT_EQ(pixel({200, 450}), kBlue);

    auto* canvas = RenderTexture::create(64, 200);
    // The display's own position is added after the bone's transform, unturned by it: (0, 150)
    // plus (32, 0). Drawn alone, it leaves out the doll's (200, 300).
    ring->setPosition({32, 0});
    canvas->begin();
    ring->visit();
    canvas->end();
    // Image rows count from the top, so a height of 150 on a canvas of 200 is row 50.
    EXPECT_EQ(canvas->toImage().at(32, 50), kBlue);
}

// Its pictures belong to the context, so a later launch reads the file again, from wherever the assets are then.
TEST(ArmatureCache, IsEmptiedWhenTheRuntimeShutsDown) {
    for (const std::string bone : {"first", "second"}) {
        Stage stage;
        stage.writePicture("a.png", {4, 4});
        stage.writeFile("rig.ExportJson", R"({"armature": "rig", "bones": [{"name": ")" + bone +
                                              R"(", "at": [0, 0], "display": "a.png"}]})");
        ASSERT_TRUE(ArmatureCache::instance().add("rig.ExportJson"));
        const Armature* rig = Armature::create("rig");
        ASSERT_TRUE(rig);
        // An entry kept from the first round would still have the bone "first" and lack "second".
        EXPECT_TRUE(rig->bone(bone)) << bone;
    }
}

TEST_F(ArmatureTest, OutlivesItsFileInTheCache) {
    ArmatureCache::instance().remove("doll.ExportJson");
    EXPECT_EQ(Armature::create("doll"), nullptr);
    doll->play("raise");
    wait(1);
    EXPECT_EQ(pixel({200, 450}), kRed);
}

TEST_F(ArmatureTest, AMalformedFileIsLoggedWithItsPath) {
    // Each body follows the armature's name in the file. Among the mistakes are parents in a
    // circle, a display key on a bone without displays, and key times that run backwards.
    for (const std::string body : {
             R"("bones": [)",
             R"("bones": [{"name": "a", "parent": "nobody"}])",
             R"("bones": [{"name": "a", "parent": "b"}, {"name": "b", "parent": "a"}])",
             R"("bones": [{"name": "a"}, {"name": "a"}])",
             R"("bones": [{"name": "a", "at": "here"}])",
             R"("bones": [{"name": "a", "display": "no_such_region"}])",
             R"("bones": [{"name": "a"}], "atlas": "missing.atlas")",
             R"("bones": [{"name": "a"}], "animations": {"x": {"bones": {"b": {}}}})",
             R"("bones": [{"name": "a"}], "animations": {"x": {"with": "y"}})",
             R"("bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"display": [[0, 0]]}}}})",
             R"("bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[1, 0], [0, 1]]}}}})",
             R"("bones": [{"name": "a"}], "animations": {"x": {"bones": {"a": {"rotate": [[0, 0, "wobbly"]]}}}})",
         }) {
        SCOPED_TRACE(body);
        writeFile("bad.ExportJson", R"({"armature": "bad", )" + body + "}");
        // Forgets the previous case's lines, so that the count below is exactly one per file.
        clearRecord();
        EXPECT_FALSE(ArmatureCache::instance().add("bad.ExportJson"));
        EXPECT_EQ(logged("bad.ExportJson"), 1);
    }
}

}  // namespace
}  // namespace engine

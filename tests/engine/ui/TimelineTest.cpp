/*
 * Plays keyframed animations on a small layout and checks positions, opacity and the calls made at
 * the end of a pass. An offset track is added to the place where the layout puts the node, so
 * resizing and other moves keep their effect. The tests advance time themselves, which lets them
 * look at a chosen frame.
 */
#include "engine/ui/Timeline.h"

#include "UiStage.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

// The members depend on their order: the layout must exist before the timeline runs on it and the
// card is looked up. The layout is held weakly, so it turns null once it leaves the stage and
// dies.
class Timelines : public UiStage {
protected:
    Weak<Layout> layout = showLayout(R"({
        "children": [{"name": "card", "pin": "top", "children": [{"name": "dot"}]},
                     {"name": "tray", "children": [{"name": "dot"}]}],
        "animations": {
            "in": {"card": {"offset": [[0, [0, 200]], [1, [0, 0]]]}, "absent": {"scale": [[0, 2]]}},
            "out": {"card": {"offset": [[0, [0, 0]], [1, [0, 200]]]}},
            "fade": {"card/dot, tray/dot": {"stagger": 0.5, "opacity": [[0, 200], [0.5, 0]]}},
            "still": {}}})");
    Ref<Timeline> timeline = Timeline::runOn(layout, "layout.csb");
    Ref<Node> card = layout->find("card");
    int passes = 0;
};

TEST_F(Timelines, OffsetsCountFromTheLaidOutPlaceAndAddToOtherMoves) {
    timeline->play("in");
    // The first key applies at once, before a frame passes: 1136 + 200.
    EXPECT_EQ(card->position(), Vec2(320, 1336));
    wait(0.5f);
    layout->setSize({720, 960});
    card->run(moveBy(0.25f, {30, 0}));
    wait(0.5f);
    EXPECT_LT(glm::distance(card->position(), {390, 960}), 0.01f);

    // If every play added to the last one, out, out, in would leave the card 200 + 200 - 200 = 200
    // too high.
    for (const char* name : {"out", "out", "in"}) {
        timeline->play(name);
        wait(1);
    }
    EXPECT_LT(glm::distance(card->position(), {390, 960}), 0.01f);
}

TEST_F(Timelines, AnAnimationCutShortIsLeftFinishedAndAnUnknownOneCutsNothing) {
    timeline->play("in");
    wait(0.25f);
    timeline->play("unknown");
    EXPECT_GT(card->position().y, 1200);
    timeline->play("fade");
    EXPECT_EQ(card->position().y, 1136);

    // The stagger delays the second dot by 0.5. After 0.75 the first has finished, and the second
    // is halfway from 200 to 0.
    wait(0.75f);
    EXPECT_EQ(card->find("dot")->opacity(), 0);
    EXPECT_EQ(layout->find("tray")->find("dot")->opacity(), 100);
}

TEST_F(Timelines, TheLastFrameCallbackFiresAtTheEndOfEveryPass) {
    timeline->setLastFrameCallback([&] { ++passes; });
    timeline->play("in", true);
    // At 60 frames to a pass, the third one ends on frame 180 exactly.
    step(179);
    EXPECT_EQ(passes, 2);
    step();
    EXPECT_EQ(passes, 3);
    timeline->play("still");
    wait(1);
    EXPECT_EQ(passes, 4);
}

TEST_F(Timelines, TheCallbackMayReplaceItselfPlayOnAndRemoveTheNode) {
    Timeline* playing = timeline;
    // Without this reference the layout's removal can destroy the timeline in the middle of its
    // own callback, which has to be survived.
    timeline = nullptr;
    playing->setLastFrameCallback([this, playing] {
        playing->setLastFrameCallback([this] { layout->removeFromParent(); });
        playing->play("out");
        ++passes;
    });
    playing->play("in");
    wait(1.9f);
    EXPECT_TRUE(layout);
    wait(0.1f);
    EXPECT_FALSE(layout);
    EXPECT_EQ(passes, 1);
}

TEST_F(Timelines, MissingOrMalformedAnimationsGiveNoTimeline) {
    // A layout without animations is valid, so it gives null without a complaint. Unknown tracks
    // and key times that run backwards are errors.
    for (const auto& [json, complaints] : {std::pair{R"({"children": []})", 0},
                                           {R"({"animations": {"a": {"n": {"skale": [[0, 1]]}}}})", 1},
                                           {R"({"animations": {"a": {"n": {"scale": [[1, 1], [0, 1]]}}}})", 1},
                                           {R"({"animations": 3})", 1}}) {
        writeFile("other.csb", json);
        clearRecord();
        EXPECT_EQ(Timeline::load("other.csb"), nullptr) << json;
        EXPECT_EQ(logged("other.csb"), complaints) << json;
    }
}

}  // namespace

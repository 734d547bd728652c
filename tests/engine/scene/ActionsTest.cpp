/*
 * Runs timed actions on one node and checks the values they leave on it. Fixture tests start an
 * action with run, then move time forward either by stage.step, in ordinary frames, or by
 * ActionRunner's update, in one long frame that many steps must fit into. Several tests stop
 * actions or remove the node from inside a callback. The last one checks the easing curves without
 * a node.
 */
#include "engine/scene/Actions.h"

#include <gmock/gmock.h>

#include "support/Stage.h"

namespace engine {
namespace {

struct Actions : testing::Test {
    Stage stage{Size{64, 64}};
    Node* node = stage.add(Node::create());
};

TEST_F(Actions, PassTheirMiddleAndEndExactlyOnTarget) {
    struct Case {
        const char* name;
        ActionRef action;
        std::function<float()> read;
        float middle;
        float end;
    };
    const auto x = [&] { return node->position().x; };
    const auto y = [&] { return node->position().y; };
    const auto angle = [&] { return node->rotation(); };
    // Sixty steps make one second, so the middle is read after 30. The flight's height is then
    // 0.375 * 80 + 0.375 * 80 + 0.125 * 8 = 61. The eased move has covered 0.5 squared of its way,
    // 0.1 + 0.25 * 100 = 25.1. The turn counts on past 360, from 350 to 710.
    const Case cases[] = {
        {"move", moveTo(1, {0.7f, 0}), x, 0.4f, 0.7f},
        {"jump", jumpTo(1, {0, 0}, -40, 1), y, -40, 0},
        {"flight", bezierTo(1, {0, 80}, {0, 80}, {0, 8}), y, 61, 8},
        {"short way", rotateTo(1, 10), angle, 0, 10},
        {"turn", rotateBy(1, 360), angle, 530, 710},
        {"scale", scaleTo(1, 0.7f), [&] { return node->scale().y; }, 0.85f, 0.7f},
        {"fade", fadeIn(1), [&] { return node->opacity(); }, 155, 255},
        {"eased", ease(spawn(moveTo(1, {100.1f, 0}), delay(0.2f)), easeIn(2)), x, 25.1f, 100.1f},
        {"repeated", repeat(moveBy(0.25f, {0, 8}), 4), y, 16, 32},
        {"blink", blink(1, 2), [&] { return node->isVisible(); }, 0, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        node->setPosition({0.1f, 0});
        node->setRotation(350);
        node->setOpacity(55);
        node->run(each.action);
        stage.step(30);
        EXPECT_NEAR(each.read(), each.middle, 0.01);
        stage.step(30);
        // Compared without tolerance: rounding gathered over the frames must not show in the final
        // value.
        EXPECT_EQ(each.read(), each.end);
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

TEST_F(Actions, MovesAddUp) {
    node->run(moveTo(1, {-70, 0}));
    stage.step(10);
    // Starts while the first move is under way; each adds its own share, so -70 + 70 and 0 + 5
    // give (0, 5).
    node->run(jumpBy(0.5f, {70, 5}, 20, 2));
    stage.step(60);
    EXPECT_LT(glm::distance(node->position(), {0, 5}), 1e-3);
}

TEST_F(Actions, OneStartedByACallbackWaitsForTheNextFrame) {
    int calls = 0;
    node->run(call([&] { node->run(call([&] { ++calls; })); }));
    stage.step();
    EXPECT_EQ(calls, 0);
    stage.step();
    EXPECT_EQ(calls, 1);
}

TEST_F(Actions, ALongFrameSkipsNoCallback) {
    std::string calls;
    const auto note = [&](char letter) { return call([&calls, letter] { calls += letter; }); };
    node->run(sequence(note('a'), repeat(sequence(delay(0.1f), note('b')), 2), spawn(note('c'), delay(1)), note('d')));
    node->run(repeatForever(sequence(delay(2), note('e'))));
    ActionRunner::instance().update(1);
    // These fall at 0, 0.1, 0.2 and 0.2 seconds; d has to wait for the spawn's delay, until 1.2.
    EXPECT_EQ(calls, "abbc");
    ActionRunner::instance().update(6);
    // After 7 seconds the endless action has finished three rounds of 2, so time left over from a
    // round counts towards the next.
    EXPECT_EQ(calls, "abbcdeee");
}

TEST_F(Actions, ACallbackMayStopItsOwnActionOrRemoveItsNode) {
    int passes = 0;
    // One second has room for ten rounds, but the stop must hold within the same update.
    node->run(tagged(7, repeatForever(sequence(delay(0.1f), call([&] { ++passes, node->stopActionByTag(7); })))));
    ActionRunner::instance().update(1);
    EXPECT_EQ(passes, 1);

    const Weak<Node> watched = node;
    node->run(sequence(removeSelf(), call([&] { ++passes; }), delay(0.1f), call([&] { ++passes; })));
    stage.wait(0.5f);
    // The call right after the removal still runs; the one behind the delay does not.
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(watched);
}

TEST_F(Actions, NoTimedStepBeginsAfterACallbackHasStoppedThem) {
    const auto stop = call([&] { node->stopAllActions(); });
    node->run(sequence(sequence(delay(0.01f), stop, moveTo(0.01f, {50, 0})), fadeOut(0.01f)));
    ActionRunner::instance().update(1);
    EXPECT_EQ(node->position(), Vec2(0));
    EXPECT_EQ(node->opacity(), 255);
}

TEST_F(Actions, AStoppedBlinkRestoresVisibilityOnlyWhileItBlinks) {
    const auto runFor = [&](float seconds) {
        // Stopping must reach the blink through the ease and the spawn. At 0.2 seconds it is
        // blinking and gives visibility back; at 1.5 it is over, and the hiding by hideSelf has to
        // stay.
        node->run(repeatForever(sequence(spawn(ease(blink(1, 1), easeIn(1)), delay(1)), hideSelf(), delay(1))));
        ActionRunner::instance().update(seconds);
        EXPECT_FALSE(node->isVisible());
        node->stopAllActions();
        return node->isVisible();
    };
    EXPECT_TRUE(runFor(0.2f));
    EXPECT_FALSE(runFor(1.5f));
}

TEST(Curves, RunFromZeroToOne) {
    for (const char* name : {"linear", "step", "in", "out", "inOut", "backIn", "backOut", "bounceOut", "elasticOut"}) {
        EXPECT_NEAR(curveNamed(name)(0), 0, 1e-5) << name;
        EXPECT_NEAR(curveNamed(name)(1), 1, 1e-5) << name;
    }
    EXPECT_EQ(curveNamed("wobbly"), nullptr);
}

}  // namespace
}  // namespace engine

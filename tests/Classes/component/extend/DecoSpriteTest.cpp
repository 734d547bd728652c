/*
 * Puts fingers on decorations of a test stage and compares the resulting boxes, callbacks and
 * pixels with exact values. Which decoration is held is a static flag of its class, so tests with
 * several fingers also show who is refused. The decorations are 100 points square, which makes
 * scales and box sizes easy to convert.
 */
#include "component/extend/DecoSprite.h"

#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class Decorations : public Stage, public testing::Test {
protected:
    Decorations() { Input::instance().setMultiTouch(true); }

    // 100 points square.
    template <class Deco = DecoSprite>
    Deco* place(Vec2 position) {
        writePicture("sticker.png", {100, 100}, kRed);
        Deco* deco = add(Deco::create("sticker.png"));
        deco->setPosition(position);
        deco->setTouchEnable(true);
        return deco;
    }
    void finger(int id, TouchPhase phase, Vec2 point) { Input::instance().touch(phase, id, point); }

    using enum TouchPhase;
    DecoSprite* deco = place({200, 200});
};

TEST_F(Decorations, TwoFingersScaleAndTwistAboutTheFirstAndAThirdChangesNothing) {
    finger(1, Began, {150, 150});
    finger(2, Began, {250, 150});
    // The fingers start 100 apart, so the distance gives the scale: 150 would be 1.5 but stops at
    // 1.2, 20 would be 0.2 but stops at 0.3, and 80 straight up gives 0.8 with a quarter turn.
    const std::tuple<Vec2, float, float> moves[] = {
        {{300, 150}, 1.2f, 0}, {{170, 150}, 0.3f, 0}, {{150, 230}, 0.8f, -90}, {{200, 150}, 0.5f, 0}};
    for (const auto& [to, scale, rotation] : moves) {
        finger(2, Moved, to);
        finger(3, Began, {160, 160});
        finger(3, Ended, {400, 400});
        EXPECT_FLOAT_EQ(deco->scale().x, scale);
        EXPECT_NEAR(deco->rotation(), rotation, 0.01);
    }
    EXPECT_EQ(deco->getViewRect(), Rect(150, 150, 50, 50));

    finger(1, Ended, {150, 150});
    finger(2, Moved, {210, 170});
    // The pivot is the corner where the first finger landed, (150, 150). The remaining finger's
    // move by (10, 20) takes it to (160, 170), and the mirrored picture extends from there to the
    // left, to x = 60.
    deco->setScale({-1, 1});
    EXPECT_EQ(deco->getViewRect(), Rect(60, 170, 100, 100));
}

TEST_F(Decorations, FingersThatLandOnOnePointPinchOnceTheyAreApart) {
    finger(1, Began, {200, 200});
    finger(2, Began, {200, 200});
    // At distance 0 there is nothing to scale by. The first real distance, 100, becomes the
    // measure for scale 1, so 50 later gives 0.5.
    for (const float y : {200, 300}) {
        finger(2, Moved, {200, y});
        EXPECT_EQ(deco->worldBox(), Rect(150, 150, 100, 100));
    }
    finger(2, Moved, {200, 250});
    EXPECT_EQ(deco->worldBox(), Rect(175, 175, 50, 50));
}

TEST_F(Decorations, OneOfAClassIsHeldAtATimeAndLosingItFreesTheClass) {
    DecoSprite* other = place({400, 200});
    place<NailDecoSprite>({400, 500});
    int picks = 0;
    other->selectCallback = [&](DecoSprite*) { ++picks; };

    finger(1, Began, {200, 200});
    EXPECT_EQ(scene()->children().back(), deco);
    finger(2, Began, {400, 200});
    finger(3, Began, {400, 200});
    finger(4, Began, {400, 500});
    EXPECT_EQ(picks, 0);
    EXPECT_TRUE(NailDecoSprite::isHasDecoSelect);
    finger(4, Ended, {400, 500});

    // With this reference the decoration lives on, so it is leaving the stage that has to free the
    // class, not its destruction.
    const Ref<Node> keptOffStage = deco;
    deco->removeFromParent();
    step();
    finger(5, Began, {400, 200});
    EXPECT_EQ(picks, 1);

    place({0, 0})->removeFromParent();
    step();
    EXPECT_TRUE(DecoSprite::isHasDecoSelect) << "one that was not held must not free the class";
}

TEST_F(Decorations, OnlyADropClearOfTheActiveRectIsReported) {
    int reports = 0;
    deco->outOfAreaCallback = [&](DecoSprite*) { ++reports; };
    deco->setactiveRect({0, 0, 300, 300});
    // At x = 350 the box starts at 300 and still touches the rect's edge; one point further it is
    // clear.
    drag({200, 200}, {350, 200}, 1);
    EXPECT_EQ(reports, 0);
    drag({350, 200}, {351, 200}, 1);
    EXPECT_EQ(reports, 1);

    down({351, 200});
    Input::instance().cancelTouches();
    EXPECT_FALSE(DecoSprite::isHasDecoSelect);
    scene()->hide();
    tap({351, 200});
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(DecoSprite::create("missing.png"), nullptr);
}

TEST_F(Decorations, AHeldDecorationShowsFaintlyThroughWhatCoversIt) {
    writePicture("cover.png", {600, 600}, kBlue);
    scene()->addChild(Sprite::create("cover.png"), 5);
    down({200, 200});
    // The held picture shows at 60 of 255 over the cover: 60 of red, and 255 - 60 = 195 of blue.
    EXPECT_THAT(pixel({200, 200}), LooksLike(Color{60, 0, 195}));
    up({200, 200});
    EXPECT_THAT(pixel({200, 200}), LooksLike(kBlue));
}

}  // namespace

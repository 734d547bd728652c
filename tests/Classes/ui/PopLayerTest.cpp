/*
 * Opens and closes a red layer by scaling, moving and fading, and reads screen pixels to see
 * whether it covers the stage. Hiding must also take the layer out of the scene. A second test
 * shows the same layer again, both while it is in place and after it has left.
 */
#include "ui/PopLayer.h"

#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

TEST(PopLayer, EachWayInCoversTheScreenAndEachWayOutRemovesIt) {
    struct Way {
        const char* name;
        void (PopLayer::*show)(float);
        void (PopLayer::*hide)(float);
        Color shown;
    };
    constexpr Vec2 kTopCorner{2, 94};
    Stage stage({64, 96});
    for (const Way& way : {Way{"scale", &PopLayer::showWithScale, &PopLayer::hideWithScale, kRed},
                           Way{"move", &PopLayer::showWithMove, &PopLayer::hideWithMove, kRed},
                           Way{"fade", &PopLayer::showWithFade, &PopLayer::hideWithFade, {160, 0, 0}}}) {
        SCOPED_TRACE(way.name);
        PopLayer* layer = stage.add(PopLayer::create(kRed));
        (layer->*way.show)(0.5f);
        stage.wait(0.25f);
        // Halfway through, neither size, place nor colour may have reached its final state at this
        // corner.
        EXPECT_THAT(stage.pixel(kTopCorner), testing::Not(LooksLike(way.shown)));
        stage.wait(0.3f);
        EXPECT_THAT(stage.pixel(kTopCorner), LooksLike(way.shown));
        EXPECT_THAT(stage.pixel({62, 2}), LooksLike(way.shown));

        (layer->*way.hide)(0.5f);
        stage.wait(0.55f);
        EXPECT_TRUE(stage.scene()->children().empty());
    }
}

TEST(PopLayer, SlidesInAgainOnlyAfterSlidingOut) {
    Stage stage({64, 96});
    // This reference keeps the layer alive after hiding has removed it, so that it can be added
    // again.
    const Ref<PopLayer> layer = stage.add(PopLayer::create(kRed));
    layer->showWithMove(0);
    stage.step(2);
    layer->showWithMove(1);
    // The second show must leave a layer already in place where it is, not start the slide over.
    EXPECT_EQ(layer->worldBox(), Rect(0, 0, 64, 96));

    layer->hideWithMove(0);
    stage.step(2);
    stage.add(layer.get())->showWithMove(0);
    stage.step(2);
    EXPECT_EQ(stage.pixel({32, 48}), kRed);
}

}  // namespace

#include "engine/gfx/PictureHold.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/gfx/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PictureHoldTest : public testing::Test {
protected:
    PictureHoldTest() {
        for (const char* path : {"a.png", "b.png"}) stage.writePicture(path, {8, 8});
    }

    Stage stage{{64, 64}};
    TextureCache& cache = TextureCache::instance();
};

TEST_F(PictureHoldTest, IsReadyInALaterUpdateAndKeepsItsPicturesWhileItLives) {
    int told = 0;
    PictureHold hold({"a.png", "absent.png", "b.png"}, 0, [&] { ++told; });
    EXPECT_FALSE(hold.isReady());
    EXPECT_THAT(hold.pictures(), IsEmpty());
    stage.step();
    ASSERT_TRUE(hold.isReady());
    EXPECT_EQ(told, 1);
    // The missing file is left out, and said nothing.
    EXPECT_THAT(hold.pictures(), ElementsAre(cache.find("a.png"), cache.find("b.png")));
    EXPECT_THAT(stage.logLines(), ElementsAre());

    cache.removeUnused();
    stage.step(3);
    EXPECT_TRUE(cache.find("a.png") && cache.find("b.png"));
    EXPECT_EQ(told, 1);
}

TEST_F(PictureHoldTest, GivesBackInTheNextUpdateWhatNothingElseHolds) {
    std::optional<PictureHold> hold(std::in_place, std::vector<std::string>{"a.png", "b.png"});
    stage.step();
    // A sprite still shows one of them.
    stage.add(Sprite::create("b.png"));
    const std::size_t count = Texture::liveCount();
    hold.reset();
    EXPECT_TRUE(cache.find("a.png"));
    stage.step();
    EXPECT_FALSE(cache.find("a.png"));
    EXPECT_TRUE(cache.find("b.png"));
    EXPECT_EQ(Texture::liveCount(), count - 1);
}

// As when a scene goes and the next one sweeps the cache in the same update: what the scene held goes with the sweep,
// before new pictures come in beside it, and what a sprite still shows is given back once the sprite has gone.
TEST_F(PictureHoldTest, ASweepInTheSameUpdateDropsWhatItGaveBack) {
    std::optional<PictureHold> hold(std::in_place, std::vector<std::string>{"a.png", "b.png"});
    Ref<Sprite> sprite = Sprite::create("b.png");
    stage.step();
    hold.reset();
    cache.removeUnused();
    EXPECT_FALSE(cache.find("a.png"));
    EXPECT_TRUE(cache.find("b.png"));
    sprite = nullptr;
    stage.step();
    EXPECT_FALSE(cache.find("b.png"));
}

TEST_F(PictureHoldTest, NestedHoldsKeepWhatTheOtherStillHolds) {
    PictureHold outer({"a.png", "b.png"});
    stage.step();
    {
        const PictureHold inner({"b.png"});
        stage.step();
        EXPECT_EQ(inner.pictures().at(0), outer.pictures().at(1));
    }
    stage.step();
    EXPECT_TRUE(cache.find("b.png"));
    outer.end();
    EXPECT_TRUE(outer.isReady());
    stage.step();
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(PictureHoldTest, AHoldThatEndsBeforeItIsReadyIsNotToldAndKeepsNothing) {
    bool told = false;
    std::optional<PictureHold> hold(std::in_place, std::vector<std::string>{"a.png"}, 0, [&] { told = true; });
    hold.reset();
    stage.step(2);
    EXPECT_FALSE(told);
    EXPECT_FALSE(cache.find("a.png"));
}

TEST_F(PictureHoldTest, AHoldMadeNowIsReadyAtOnce) {
    stage.writePicture("c.png", {300, 200});
    const PictureHold hold = PictureHold::now({"c.png", "absent.png", "a.png"}, 1);
    ASSERT_TRUE(hold.isReady());
    ASSERT_EQ(hold.pictures().size(), 2u);
    EXPECT_EQ(hold.pictures()[0], cache.find("c.png"));
    EXPECT_EQ(hold.pictures()[0]->halved()->size(), Size(150, 100));
}

// Or a scene's pictures would all be held twice at once, as pixels and as textures.
TEST_F(PictureHoldTest, ItsPicturesAreUploadedWithinTheMemoryKeptForDecodedPixels) {
    const std::vector<std::string> paths{"big0.png", "big1.png", "big2.png"};
    for (const std::string& path : paths) stage.writePicture(path, {1500, 1500});  // 9 MB each, two over the cap.
    const PictureHold hold(paths);
    for (std::size_t uploaded = 1; uploaded <= paths.size(); ++uploaded) {
        EXPECT_FALSE(hold.isReady());
        stage.step();
        EXPECT_EQ(cache.count(), uploaded);
    }
    ASSERT_TRUE(hold.isReady());
    EXPECT_EQ(hold.pictures().size(), 3u);
}

}  // namespace

/*
 * Covers how pictures get from files into shared textures, how long they stay, and how loads made
 * away from the frame come back. Such loads are decoded first and turned into textures in a later
 * update, where their callbacks run. So the tests request, wait for the decoders, check that
 * nothing has been reported, and then step the stage. The last two tests leave the cache aside for
 * the halved copies of an image and for a texture that outlives its GL context.
 */
#include "engine/gfx/TextureCache.h"

#include "engine/io/Files.h"
#include "engine/scene/RenderTexture.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TextureCacheTest : public testing::Test {
protected:
    Stage stage{{64, 64}};
    TextureCache& cache = TextureCache::instance();
};

TEST_F(TextureCacheTest, AllNamesOfAFileShareOneTextureUntilNobodyUsesIt) {
    // The renderer's own, such as its sheet of small pictures.
    const std::size_t count = Texture::liveCount();
    const std::size_t bytes = Texture::liveBytes();
    stage.writePicture("art/kept.png", {8, 4});
    stage.writePicture("art/dropped.png", {8, 8});
    addSearchPath("art");
    // The sprite holds this texture; the other one is held by no node and may go in the sweep.
    stage.add(Sprite::create("art/kept.png"));
    // The search path makes both names lead to the same file, so the pointers must be equal.
    EXPECT_EQ(cache.load("kept.png"), cache.load("art/kept.png"));
    cache.load("dropped.png");
    EXPECT_EQ(Texture::liveCount(), count + 2);

    cache.removeUnused();
    EXPECT_TRUE(cache.find("kept.png"));
    EXPECT_FALSE(cache.find("dropped.png"));
    // Four bytes for each of the 8 by 4 pixels are all that remains.
    EXPECT_EQ(Texture::liveBytes(), bytes + 8 * 4 * 4);
}

TEST_F(TextureCacheTest, BadFilesGiveNullAndOneLineButAProbeIsSilent) {
    // Starts as a PNG does and then breaks off, while the next file is whole but too wide for a
    // texture.
    stage.writeFile("broken.png", "\x89PNG and no more");
    stage.writePicture("wide.png", {70'000, 1});
    for (const char* path : {"absent.png", "broken.png", "wide.png"}) {
        // Clearing before each file makes the check mean exactly one error for that file.
        stage.clearRecord();
        EXPECT_FALSE(cache.load(path));
        EXPECT_THAT(stage.errors(), ElementsAre(HasSubstr(path)));
    }
    stage.clearRecord();
    EXPECT_FALSE(cache.loadIfPresent("absent.png"));
    EXPECT_THAT(stage.logLines(), ElementsAre());
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(TextureCacheTest, PicturesLoadedTogetherStayCachedWhileTheyAreHeld) {
    stage.writePicture("old.png", {8, 4});
    stage.writePicture("new.png", {8, 8});
    const Texture* old = cache.load("old.png");
    const auto textures = cache.loadAllPresent({"new.png", "absent.png", "old.png", "new.png"});
    cache.removeUnused();
    const Texture* fresh = cache.find("new.png");
    ASSERT_TRUE(fresh);
    // Results keep the order asked for: the absent file is left out, and a name given twice yields
    // the same texture twice.
    EXPECT_THAT(textures, ElementsAre(fresh, old, fresh));
    EXPECT_THAT(stage.logLines(), ElementsAre());
}

TEST_F(TextureCacheTest, EveryAsynchronousLoadReportsLaterAndInOrder) {
    stage.writePicture("new.png", {300, 300});
    stage.writePicture("cached.png", {4, 4});
    stage.writeFile("broken.png", "?");
    Texture* cached = cache.load("cached.png");
    std::vector<Texture*> reports;
    for (const char* path : {"new.png", "absent.png", "cached.png", "broken.png", "new.png"}) {
        cache.loadAsync(path, [&](Texture* texture) { reports.push_back(texture); });
    }
    cache.waitForLoads();
    // A sweep between request and report must not take away what is about to be reported.
    cache.removeUnused();
    EXPECT_THAT(reports, ElementsAre());

    stage.step();
    Texture* loaded = cache.find("new.png");
    ASSERT_TRUE(loaded);
    // A failed load still takes its place in the order, as null, and one that was cached already
    // waits its turn with the others.
    EXPECT_THAT(reports, ElementsAre(loaded, nullptr, cached, nullptr, loaded));
}

// Or a scene's pictures would all be held twice at once, as pixels and as textures. What the frame itself loads
// meanwhile does not wait for them.
TEST_F(TextureCacheTest, DecodersFullOfPixelsDecodeNoMoreUntilTheFrameHasTakenThem) {
    const std::vector<std::string> paths{"a.png", "b.png", "c.png"};
    for (const std::string& path : paths) stage.writePicture(path, {1500, 1500});  // 9 MB each.
    stage.writePicture("now.png", {8, 8});
    std::vector<Texture*> reports;
    for (const std::string& path : paths) cache.loadAsync(path, [&](Texture* texture) { reports.push_back(texture); });
    cache.waitForLoads();
    // Asked for by the frame itself, so it must come back at once although the decoders are full.
    const std::vector<Ref<Texture>> now = cache.loadAllPresent({"now.png"});
    EXPECT_THAT(now, ElementsAre(cache.find("now.png")));
    EXPECT_NE(now.front(), nullptr);
    // Each step takes one picture out of the decoders, which makes room for another to be decoded.
    for (const std::size_t reported : {1u, 2u, 3u}) {
        stage.step();
        EXPECT_EQ(reports.size(), reported);
    }
    EXPECT_THAT(reports, ElementsAre(cache.find("a.png"), cache.find("b.png"), cache.find("c.png")));
    // Two nulls would compare equal above, so one result is checked to be a real texture.
    EXPECT_NE(reports.back(), nullptr);
}

TEST_F(TextureCacheTest, PicturesLoadedTogetherAwayFromTheFrameReportAllAtOnce) {
    stage.writePicture("new.png", {300, 200});
    stage.writePicture("cached.png", {4, 4});
    Texture* cached = cache.load("cached.png");
    std::vector<std::vector<Ref<Texture>>> reports;
    const auto report = [&](std::vector<Ref<Texture>> textures) { reports.push_back(std::move(textures)); };
    cache.loadAllPresentAsync({"new.png", "absent.png", "cached.png"}, 2, report);
    // A batch in which no file is present still reports, with an empty list.
    cache.loadAllPresentAsync({"absent.png"}, 2, report);
    cache.waitForLoads();
    EXPECT_THAT(reports, ElementsAre());

    const std::size_t count = Texture::liveCount();
    stage.step();
    Texture* loaded = cache.find("new.png");
    ASSERT_TRUE(loaded);
    EXPECT_THAT(reports, ElementsAre(ElementsAre(loaded, cached), ElementsAre()));
    EXPECT_THAT(stage.logLines(), ElementsAre());
    // Its halved copies came with it.
    EXPECT_EQ(Texture::liveCount(), count + 3);
    EXPECT_EQ(loaded->halved()->size(), Size(150, 100));
    EXPECT_EQ(loaded->halved()->halved()->size(), Size(75, 50));
    EXPECT_EQ(Texture::liveCount(), count + 3);
}

TEST_F(TextureCacheTest, PicturesLoadedInTurnReportOneUpdateAfterAnother) {
    for (const char* path : {"a.png", "b.png"}) stage.writePicture(path, {8, 8});
    std::vector<Texture*> reports;
    cache.loadInTurn({"a.png", "absent.png", "b.png"}, [&](Texture* texture) { reports.push_back(texture); });
    for (const std::size_t reported : {1u, 2u, 3u}) {
        // Waits in each round, so that the next picture is decoded before the update that should
        // report it. The absent one uses up an update of its own.
        cache.waitForLoads();
        stage.step();
        EXPECT_EQ(reports.size(), reported);
    }
    EXPECT_THAT(reports, ElementsAre(cache.find("a.png"), nullptr, cache.find("b.png")));
    EXPECT_NE(reports.back(), nullptr);
}

TEST(TexturePixelsTest, HalvedCopiesAverageSquaresOfFourAndEndAtOnePixel) {
    Image image(3, 2);
    image.at(0, 0) = kRed;
    image.at(1, 0) = kRed;
    image.at(0, 1) = kBlue;
    image.at(1, 1) = kWhite;
    image.at(2, 0) = kGreen;
    // Five halvings are asked for, but 3 by 2 goes to 2 by 1 and then to 1 by 1, where it ends
    // after two.
    const Texture::Pixels pixels(image, 5);
    ASSERT_EQ(pixels.halved.size(), 2u);
    const Image& half = pixels.halved[0];
    ASSERT_EQ(half.width(), 2);
    ASSERT_EQ(half.height(), 1);
    // Red is (255 + 255 + 0 + 255) / 4 = 191, green 255 / 4 = 64 and blue 510 / 4 = 128, rounded.
    EXPECT_THAT(half.at(0, 0), LooksLike(Color{191, 64, 128, 255}));
    // The odd column counts twice, and its lower half is transparent: the colour comes premultiplied.
    EXPECT_THAT(half.at(1, 0), LooksLike(Color{0, 128, 0, 128}));
    EXPECT_EQ(pixels.halved[1].width(), 1);
    EXPECT_EQ(pixels.halved[1].height(), 1);
    // The mean of the two pixels above: red 191 / 2 gives 96, and alpha (255 + 128) / 2 gives 192.
    EXPECT_THAT(pixels.halved[1].at(0, 0), LooksLike(Color{96, 96, 64, 192}));
}

TEST(TextureLifeTest, WhatOutlivesItsContextDoesNotHarmTheNext) {
    Ref<RenderTexture> survivor;
    {
        const Stage first({64, 64});
        survivor = RenderTexture::create(8, 8);
        survivor->clear(kBlue);
    }
    Stage second({64, 64});
    second.add(Sprite::create(Texture::fromImage(Image(64, 64, kRed))));
    // Let go only after the new context has textures of its own. GL names are numbers that a new
    // context can hand out again, so deleting the old one here could take the red texture with it.
    survivor = nullptr;
    EXPECT_EQ(second.pixel({5, 5}), kRed);
}

}  // namespace

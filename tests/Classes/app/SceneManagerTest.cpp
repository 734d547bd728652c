/*
 * Drives the scene manager through its loading screen on a test stage and checks when the next
 * scene is built and which pictures stay cached. The callback for the next scene counts its calls,
 * so a count of 0 means that the loading screen still waits, and 1 that it has let go. Several
 * tests bracket a time limit with two waits, one that ends before it and one that passes it. The
 * manager, the texture cache and the ad callbacks are singletons, reached by the tests and the
 * tested code alike.
 */
#include <gmock/gmock.h>

#include "app/LoadingLayer.h"
#include "app/LoadingScene.h"
#include "app/SceneEnter.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "engine/core/Messages.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WallClock.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Fade.h"
#include "engine/ui/LayoutReader.h"
#include "support/Stage.h"

using namespace engine;

namespace {

// The members are built in the order of their declaration, so the stage exists before the manager
// is fetched, and both before the constructor's body uses them.
struct Loading : testing::Test {
    Loading() {
        manager.setNextScene([this] { return ++built, Scene::create(); });
    }
    bool isLoading() const { return dynamic_cast<LoadingScene*>(stage.scene()) != nullptr; }

    Stage stage{{64, 96}, Assets::Built};
    SceneManager& manager = *SceneManager::getInstance();
    int built = 0;
};

// The loading screen's layout, once it has been built.
const StudioLayer* layoutOf(const LoadingLayer& layer) {
    for (const Node* child : layer.children()) {
        if (const auto* layout = dynamic_cast<const StudioLayer*>(child)) return layout;
    }
    return nullptr;
}

bool isPlaying(const LoadingLayer& layer) {
    const StudioLayer* layout = layoutOf(layer);
    return layout && layout->isVisible() && layout->getActionTimeLine()->current() == "loading";
}

TEST_F(Loading, TheLoadingScreensPicturesAreDecodedAheadAndGivenBackOnceASceneHasReplacedIt) {
    const std::vector<std::string> pictures = picturesOfLayout("res/loading.csb");
    ASSERT_FALSE(pictures.empty());
    std::vector<std::string> decodedInAFrame;
    TextureCache::instance().watchLoads([&](const std::string& path, bool decoded) {
        if (decoded) decodedInAFrame.push_back(path);
    });
    // A shared_ptr made this way runs its deleter even for a null pointer, so the watcher is
    // removed on every way out, a failed ASSERT included. Declared after the vector, it goes
    // before the vector that the watcher writes to.
    const std::shared_ptr<void> unwatch(nullptr, [](void*) { TextureCache::instance().watchLoads({}); });

    // Holding the layer lets the test look into it after its scene has been replaced.
    const Ref<LoadingLayer> layer = LoadingLayer::createWithName(0);
    manager.replaceLoaing(SceneManager::withDefaultTransition(manager.getLoadingScene(layer)), {});
    stage.step();
    EXPECT_FALSE(isPlaying(*layer));
    // During the fade the running scene is the transition, not yet the loading scene.
    while (!isLoading()) {
        EXPECT_FALSE(isPlaying(*layer));
        stage.step();
    }
    // From the first frame after the fade.
    EXPECT_TRUE(isPlaying(*layer));
    for (const std::string& picture : pictures) EXPECT_TRUE(TextureCache::instance().find(picture)) << picture;

    stage.wait(3.5f);
    ASSERT_EQ(built, 1);
    while (dynamic_cast<Fade*>(stage.scene())) stage.step();
    stage.step();
    EXPECT_FALSE(layoutOf(*layer));
    for (const std::string& picture : pictures) EXPECT_FALSE(TextureCache::instance().find(picture)) << picture;
    EXPECT_THAT(decodedInAFrame, testing::IsEmpty());
}

// The pictures of a loading screen shown without a fade arrive in a later frame than the one it is shown in.
TEST_F(Loading, WhenItsPicturesComeAfterTheFadeTheLoadingScreenShowsAsSoonAsTheyAre) {
    Ref<LoadingLayer> layer;
    Scheduler::instance().runOnMainThread([&] {
        layer = LoadingLayer::createWithName(0);
        Director::instance().replaceScene(manager.getLoadingScene(layer));
    });
    stage.step();
    ASSERT_TRUE(isLoading());
    // The scene is already up but its pictures are not, so for this frame there is no layout.
    EXPECT_FALSE(layoutOf(*layer));
    stage.step();
    EXPECT_TRUE(isPlaying(*layer));
}

TEST_F(Loading, WaitsForEveryPictureAndDropsUnusedOnes) {
    stage.writePicture("old.png", {4, 4});
    stage.writePicture("next.png", {4, 4});
    TextureCache::instance().load("old.png");
    // The missing picture has to count as finished, or the next scene would not be built.
    manager.replaceLoaing(manager.getLoadingScene(LoadingLayerBase::create()), {"next.png", "missing.png"});
    stage.step();
    TextureCache::instance().waitForLoads();
    // The loads are done by now, so what still holds the scene back is time: the wait ends between
    // about 2.5 and 3.3 seconds.
    stage.wait(2.5f);
    EXPECT_EQ(built, 0);
    stage.wait(0.8f);
    EXPECT_EQ(built, 1);
    EXPECT_FALSE(TextureCache::instance().find("old.png"));
    EXPECT_TRUE(TextureCache::instance().find("next.png"));
}

// Building one part of a scene may drop the pictures that only the cache holds, such as those of its other parts; and
// what is loaded ahead for it may be shown only later, such as a dialog that opens as it arrives.
TEST_F(Loading, HoldsThePicturesLoadedAheadWhileTheirSceneIsShownAndGivesThemBackWhenItHasGone) {
    stage.writePicture("next.png", {4, 4});
    bool wasHeld = false;
    manager.setNextScene([&] {
        // This drops what the cache alone holds, so next.png survives it just when something else
        // has a reference.
        TextureCache::instance().removeUnused();
        wasHeld = TextureCache::instance().find("next.png") != nullptr;
        return ++built, Scene::create();
    });
    manager.replaceLoaing(manager.getLoadingScene(LoadingLayerBase::create()), {"next.png"});
    stage.wait(3.5f);
    ASSERT_EQ(built, 1);
    EXPECT_TRUE(wasHeld);
    TextureCache::instance().removeUnused();
    stage.step();
    EXPECT_TRUE(TextureCache::instance().find("next.png"));

    manager.setNextScene([&] { return ++built, Scene::create(); });
    manager.replaceLoaing(manager.getLoadingScene(LoadingLayerBase::create()), {});
    stage.step(2);
    EXPECT_FALSE(TextureCache::instance().find("next.png"));
}

TEST_F(Loading, AClockSetBackDoesNotHoldIt) {
    manager.replaceLoaing(LoadingLayerBase::create());
    // 86,400,000 milliseconds are 24 hours. Measured by this clock, the time elapsed would be
    // about minus one day, and the loading would not end within the wait below.
    pinWallClock(wallClockMillis() - 86'400'000);
    stage.wait(4.5f);
    EXPECT_EQ(built, 1);
}

TEST_F(Loading, AnAdThatNeverComesHoldsItForFiveSecondsAndAShownOneUntilItCloses) {
    LoadingLayerBase::create()->showAd(kAdsFullScreen);
    stage.wait(4.5f);
    EXPECT_EQ(built, 0);
    stage.wait(0.8f);
    EXPECT_EQ(built, 1);

    // Without a next scene the loading scene is popped.
    const Scene* before = stage.scene();
    LoadingLayerBase::create()->showAd(kAdsFullScreen);
    // Once the ad is reported as shown, the five-second limit no longer applies, which the wait of
    // 8 seconds checks.
    RKAdsManager::getInstance()->expandedCallback(kAdsFullScreen);
    stage.wait(8);
    EXPECT_TRUE(isLoading());
    // Called through a copy, so that the running function outlives a replacement of the member
    // during the call.
    std::function(RKAdsManager::getInstance()->collapsedCallback)(kAdsFullScreen);
    stage.wait(0.3f);
    EXPECT_EQ(stage.scene(), before);
}

TEST_F(Loading, AVideoThatDoesNotStartIsReportedWithItsItem) {
    RewardAdsInfo heard;
    CustomEvents::instance().listen<RewardAdsInfo>(stage.scene(), "reward_callback",
                                                   [&](RewardAdsInfo* info) { heard = *info; });
    LoadingLayerBase::create()->showRewardAd("hair", 4);
    // No step comes in between, so the report has to arrive during the call itself.
    EXPECT_EQ(heard.rewardName, "hair");
    EXPECT_EQ(heard.rewardIdx, 4);
    EXPECT_EQ(heard.resultCode, SceneManager::RewardCode::NoVideo);
}

TEST_F(Loading, AnUnknownSceneTypeChangesNothing) {
    const Scene* before = stage.scene();
    SceneEnter::getInstance()->enterScene(SceneEnter::SceneType{5}, SceneEnter::AdsType::Elsewhere, Scene::create);
    stage.wait(0.1f);
    EXPECT_EQ(stage.scene(), before);
}

}  // namespace

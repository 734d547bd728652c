/*
 * Plays the game from its splash onwards with a simulated finger and back key, and checks what a
 * player meets between scenes: timed fades, dialogs, saved progress and the trail under the
 * finger. A test enters a scene, lets game time pass with the wait helpers, then looks at nodes,
 * cached pictures or recorded calls. Times are summed over successive waits, so their order
 * matters.
 */
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/gfx/TextureCache.h"
#include "play/Play.h"
#include "scene/FlowerMotionStreakEffect.h"
#include "ui/CFLayer.h"

using namespace engine;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr float kTwoFrames = 2.0f / Play::kFramesPerSecond;

using Shell = Play;

}  // namespace

TEST_F(Shell, TheSplashFadesItsLogoInAndHandsOverToTheTitle) {
    launch();
    const NodeInfo logo = find(withImage("bg/logo.png"));
    EXPECT_LT(logo.node->opacity(), 10);
    wait(1.2f);
    EXPECT_EQ(logo.node->opacity(), 255);
    EXPECT_THAT(javaCalls("showBannerAds"), IsEmpty());

    // waitForScene answers the seconds it waited, so the 1.2 already spent are added: the title is
    // due 1.95 seconds after the launch.
    EXPECT_NEAR(1.2f + waitForScene("HomeScene"), 1.95f, kTwoFrames);
    // The handle was taken before the change, and is empty once its node is destroyed, not just
    // hidden.
    EXPECT_FALSE(logo.node);
    EXPECT_FALSE(TextureCache::instance().find("bg/logo.png"));
}

TEST_F(Shell, AChangeOfSceneFadesLoadsForThreeClockSecondsAndFadesAgain) {
    enter(SceneType::Home);
    const NodeInfo title = find(ofType("HomeScene"));
    wait(1);
    forgetEvents();
    SceneEnter::getInstance()->enterScene(SceneType::Map);
    skip();
    back();
    EXPECT_THAT(javaCalls("popAlertDialog"), IsEmpty()) << "The title heard a key while it faded";

    const float fadeIn = waitForScene("LoadingLayer");
    EXPECT_NEAR(fadeIn, 1, kTwoFrames);
    wait(0.5f);
    EXPECT_FALSE(title.node);
    EXPECT_TRUE(TextureCache::instance().find("animation/map/map0.png"));

    // The change began just after a whole second of the clock, and is checked four times a second.
    EXPECT_NEAR(fadeIn + 0.5f + waitForScene("MapScene"), 3 + 1, 0.25f);
    EXPECT_THAT(javaCalls("setBannerAdsVisibility"), Each(ElementsAre("false")));
}

TEST_F(Shell, TheBackKeyPassesADialogThatDoesNotWantItAndStopsAtOneThatDoes) {
    enter(SceneType::Map);
    ASSERT_TRUE(shows(ofType("DailyBoundsLayer")));
    back();
    EXPECT_THAT(javaCalls("popAlertDialog"), ElementsAre(ElementsAre("确认退出游戏吗？", "取消")));

    CFLayer* dialog = create<CFLayer>();
    // The removal runs first, and the comma's value, true, marks the key as used. The next key
    // finds this dialog gone and asks about leaving again.
    dialog->setBackFunc([dialog] { return dialog->removeFromParent(), true; });
    find(ofType("MapScene")).node->addChild(dialog);
    back();
    EXPECT_THAT(javaCalls("popAlertDialog"), SizeIs(1));
    back();
    EXPECT_THAT(javaCalls("popAlertDialog"), SizeIs(2));
}

TEST_F(Shell, SunshineUnlocksGiftsAndSoundSettingsSurviveARestart) {
    constexpr int kSunshineSuit = 4;
    earlierRun([&] {
        launch();
        ASSERT_FALSE(SuitDataCenter::getInstance()->flushCurrentGiftSuitStatus().empty());
        ASSERT_EQ(IRCManager::getInstance()->isFree(kSuitCategory, kSunshineSuit), ItemLockKind::Sunshine);
        IRCManager::getInstance()->purchase(kSuitCategory, kSunshineSuit);
        IRCManager::getInstance()->addVGC(17);
        RKAudioUtil::getInstance()->closeBgMusic();
    });
    launch();
    waitForScene("HomeScene");
    const SuitDataCenter* suits = SuitDataCenter::getInstance();
    EXPECT_EQ(IRCManager::getInstance()->getTotalVGC(), 17);
    EXPECT_TRUE(suits->isSuitPresented(suits->suitIDForIndex(kSunshineSuit)));
    // A new game stands at "hair"; the one gift claimed in the earlier run moves it on to the next
    // piece.
    EXPECT_EQ(suits->getCurrentGiftSuitComponentName(), "headwear");
    EXPECT_THAT(events(TraceKind::Music), IsEmpty());
}

TEST_F(Shell, TheTrailFollowsTheFingerAndLeavesNothingBehind) {
    enter(FlowerMotionStreakEffect::create);
    const auto bursts = [&] { return findAll(ofType("ParticleSystem")).size(); };
    down({100, 700});
    // The finger goes 1, 19, 1 and 19 points, and three bursts are expected for its five places,
    // so a touch event alone does not earn one.
    for (const float x : {101, 120, 121, 140}) move({x, 700});
    up({140, 700});
    EXPECT_EQ(bursts(), 3u);
    waitUntil([&] { return bursts() == 0; }, 5);
}

// The shell as a player meets it: the splash, a change of scene, the back key, and a start from bad saves or content.
#include <fstream>

#include "data/FlowerConfig.h"
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/WallClock.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Director.h"
#include "play/Play.h"
#include "scene/FlowerMotionStreakEffect.h"
#include "ui/CFLayer.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The length of one frame in seconds, used as the tolerance for times that can only be measured in
// whole frames.
constexpr float kFrame = 1.0f / Playtest::kFramesPerSecond;

class Shell : public Play {
protected:
    std::string runningType() const {
        // The root is the one node without a parent. During a change of scene the Fade is itself
        // the running scene, so this returns "Fade" and not the type of either scene inside it.
        return find([](const NodeInfo& info) { return !info.parent; }).type;
    }
};

class BadInput : public Play {
protected:
    // Goes through the normal launch first and then visits each scene in turn. The half second in
    // each lets it run for some frames with the bad data, beyond merely being built.
    void startAndOpenEveryScene() {
        launch();
        waitForScene("HomeScene");
        using enum SceneType;
        for (const SceneType type : {Map, Spa, MakeUp, DressUp, Garden, Photo}) {
            enter(type);
            wait(0.5f);
        }
    }
};

// One test per lost table; the parameter is the path of the asset to take away.
class MissingTable : public BadInput, public testing::WithParamInterface<const char*> {};

}  // namespace

TEST_F(Shell, TheLogoFadesInOnWhiteAndHandsOverToTheHomeScreen) {
    launch();
    const Filter logo = withImage("bg/logo.png");
    EXPECT_EQ(visibleSize(), Size(640, 1136));
    EXPECT_EQ(find(logo).box.center(), visibleSize().center());
    // The logo is centred and still fully transparent, so the pixel in its middle shows the white
    // behind it.
    EXPECT_EQ(screenshot().at(320, 568), kWhite);

    wait(0.6f);
    // Half of 255 after 0.6 seconds fits a fade-in of 1.2, which is why 0.7 more brings it to the
    // full 255.
    EXPECT_NEAR(find(logo).opacity, 128, 8);
    wait(0.7f);
    EXPECT_EQ(find(logo).opacity, 255);
    tap(visibleSize().center());
    back();

    // Counts the 0.6 and 0.7 already waited, one frame each for the tap and the back key, and what
    // remains. The sum stays near 1.95 seconds, so neither input shortens the splash or holds it
    // up.
    const float elapsed = 1.3f + 2 * kFrame + waitUntil([this] { return !shows(ofType("DefaultScene")); });
    EXPECT_NEAR(elapsed, 1.95f, 2 * kFrame);
    EXPECT_TRUE(shows(ofType("HomeScene")));
    EXPECT_NE(runningType(), "Fade");
    EXPECT_THAT(host().takeShown(), IsEmpty());
    EXPECT_FALSE(TextureCache::instance().find("bg/logo.png"));
    // Those of the loading screen are decoded only as one is about to be shown.
    EXPECT_FALSE(TextureCache::instance().find("ui/loading/backdrop.jpg"));
}

TEST_F(Shell, AChangeOfSceneFadesThroughTheLoadingScreenForThreeSecondsOfTheClock) {
    enter(SceneType::Spa);
    // It counts whole seconds, so the change is asked for as one begins.
    waitUntil([] { return wallClockMillis() % 1000 == 0; });
    forgetEvents();
    back();
    skip();
    EXPECT_EQ(runningType(), "Fade");
    EXPECT_TRUE(shows(ofType("SpaScene")));

    // Starts from one frame, the one skipped after the back key.
    float elapsed = kFrame + waitForScene("LoadingScene");
    EXPECT_NEAR(elapsed, 1, 2 * kFrame);
    // Its pictures, decoded during the fade, show from its first frame on, and go with it.
    EXPECT_TRUE(shows(withImage("ui/loading/backdrop.jpg")));
    elapsed += waitUntil([this] { return runningType() == "Fade"; });
    // With whole seconds counted from the start of one, the loading screen begins to leave after
    // three of them. The upper bound allows a quarter of a second and two frames on top.
    EXPECT_GE(elapsed, 3 - kFrame);
    EXPECT_LE(elapsed, 3.25f + 2 * kFrame);
    EXPECT_NEAR(waitForScene("MapScene"), 1, 2 * kFrame);
    // The old scene lets go of its pictures in the frame after the change, so the cache is looked
    // at one frame later.
    skip();
    EXPECT_FALSE(TextureCache::instance().find("ui/loading/backdrop.jpg"));
    EXPECT_THAT(javaCalls("showBannerAds"), IsEmpty());
}

TEST_F(Shell, TheBackKeyGoesFromTheNewestLayerDownUntilOneTakesIt) {
    enter(SceneType::Home);
    std::vector<std::string> asked;
    const auto open = [&](std::string name, bool takesKey) {
        CFLayer* layer = create<CFLayer>();
        // The name and the answer are copied, since they are parameters that end with open(). The
        // list is shared by reference, and the comma notes the call before returning the answer.
        layer->setBackFunc([&asked, name, takesKey] { return asked.push_back(name), takesKey; });
        runningScene()->addChild(layer);
        return layer;
    };
    open("oldest", false);
    CFLayer* taker = open("taker", true);
    open("newest", false);

    back();
    // exchange() empties the list while checking it, so the next back key starts with a clean one.
    // "oldest" is missing because "taker" answered true and ended the search.
    EXPECT_THAT(std::exchange(asked, {}), ElementsAre("newest", "taker"));
    EXPECT_THAT(host().takeShown(), IsEmpty());

    taker->removeFromParent();
    back();
    EXPECT_THAT(std::exchange(asked, {}), ElementsAre("newest", "oldest"));
    // With the taker gone each layer is asked and declines, so the key falls through to the
    // question whether to quit the game.
    EXPECT_THAT(host().takeShown(), ElementsAre("确认退出游戏吗？"));

    // Nobody hears it during a fade or behind the loading screen.
    tap("btn_play");
    waitUntil([this] { return runningType() == "Fade"; });
    back();
    waitForScene("LoadingScene");
    back();
    EXPECT_THAT(asked, IsEmpty());
    EXPECT_THAT(host().takeShown(), IsEmpty());
}

TEST_F(Shell, AChangeThatAsksFirstWaitsForAYes) {
    enter(SceneType::Home);
    for (const char* answer : {"btn_rateit_0", "btn_rateit"}) {
        // On the second pass this also proves that the first answer, the refusal, left the home
        // screen in place for all of its two seconds.
        EXPECT_TRUE(shows(ofType("HomeScene")));
        SceneEnter::getInstance()->dialogEnterScene(SceneType::Map, nullptr, SceneEnter::AdsType::Elsewhere);
        wait(0.5f);
        tap(answer);
        wait(2);
        EXPECT_FALSE(shows("rate_abs"));
    }
    waitForScene("MapScene");
}

TEST_F(Shell, SunshineUnlocksGiftsAndSoundSettingsSurviveARestart) {
    constexpr int kSunshineSuit = 4;
    earlierRun([&] {
        launch();
        ASSERT_FALSE(SuitDataCenter::getInstance()->flushCurrentGiftSuitStatus().empty());
        // The suit must be locked before the purchase, or finding it presented after the restart
        // would prove nothing.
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
    EXPECT_EQ(suits->getCurrentGiftSuitComponentName(), "headwear");
    // The music was switched off in the run before, so not one track may start, not even on the
    // home screen.
    EXPECT_THAT(events(TraceKind::Music), IsEmpty());
}

TEST_F(Shell, TheTrailFollowsTheFingerAndLeavesNothingBehind) {
    enter(FlowerMotionStreakEffect::create);
    const auto bursts = [&] { return findAll(ofType("ParticleSystem")).size(); };
    down({100, 700});
    for (const float x : {101, 120, 121, 140}) move({x, 700});
    up({140, 700});
    // Five positions make three bursts, so a move that lands close to the last burst adds none.
    EXPECT_EQ(bursts(), 3u);
    waitUntil([&] { return bursts() == 0; }, 5);
}

TEST_P(MissingTable, TheGameStartsAndKeepsItsSaves) {
    loseAsset(GetParam());
    prepareSave([](Store& save) {
        save.setInt("data_key_vgc", 37);
        save.setInt("LEVEL_KEY_2", 5);
        save.setBool("hair_4", true);
    });

    startAndOpenEveryScene();
    // Shows that the game did ask for the lost table. Without this a path that nobody reads would
    // pass.
    EXPECT_THAT(events(TraceKind::Missing), testing::Contains(testing::EndsWith(GetParam())));
    EXPECT_EQ(store().readInt("data_key_vgc"), 37);
    EXPECT_EQ(store().readInt("LEVEL_KEY_2"), 5);
    EXPECT_TRUE(store().readBool("hair_4"));
}

INSTANTIATE_TEST_SUITE_P(Each, MissingTable,
                         testing::Values("configs/TEZA0004_IRC.csv", "configs/DefaultClothes.csv",
                                         "configs/suitInfo.csv", "content/spa/SpaConfig.csv",
                                         "content/makeup/MakeUpConfig.csv",
                                         "content/floriculture/flower_level_data.csv",
                                         "content/floriculture/flower_normal_data.csv"));

TEST_F(BadInput, ValuesOfTheWrongTypeOrRangeReadAsTheirDefaultsAndAreKeptUntilChanged) {
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before the game starts. Levels 0, 9, the lowest 32-bit number and 1000 all lie
    // outside the range, while flower 6 has a good level among unreadable companions.
    std::ofstream(options.data / "store.json") << R"({
        "data_key_vgc": "plenty", "hair_4": "yes", "AllAudio": 0.5, "BgVolume": "loud", "EffectVolume": 1e30,
        "key_daily": -3, "key_last_get_day": [1], "key_level": {}, "module_2": 7, "firstLaunch": null,
        "LEVEL_KEY_1": 0, "LEVEL_KEY_2": 9, "LEVEL_KEY_3": -2147483648, "LEVEL_KEY_4": "8", "LEVEL_KEY_5": 1e3,
        "LEVEL_KEY_6": 4, "ACTIVE_KEY_6": "99999999999999999999", "WATERED_KEY_6": "wet", "SUNSHINE_KEY_6": 1,
        "LEVEL_KEY_7": 8, "hair_6": true, "BgMusic": false})";

    startAndOpenEveryScene();
    EXPECT_EQ(IRCManager::getInstance()->getTotalVGC(), 0);
    EXPECT_EQ(IRCManager::getInstance()->isFree("hair", 4), ItemLockKind::Sunshine);
    EXPECT_TRUE(RKAudioUtil::getInstance()->getAudioState());
    EXPECT_EQ(RKAudioUtil::getInstance()->getBgVolume(), 1);
    for (int flower : {1, 2, 3, 5}) EXPECT_EQ(FlowerInfo::storedLevel(flower), kFlowerSeedLevel) << flower;
    // A whole number written as text is read as that number.
    EXPECT_EQ(FlowerInfo::storedLevel(4), 8);

    // The level survives although its start time does not fit 64 bits and its water and sunshine
    // flags are not booleans.
    EXPECT_EQ(FlowerInfo::storedLevel(6), 4);
    // Flower 7 stands at level 8, in bloom, and presents suit 17, just as flower 1 presents suit
    // 11.
    EXPECT_TRUE(SuitDataCenter::getInstance()->isSuitPresented("suit_17"));
    EXPECT_EQ(IRCManager::getInstance()->isFree("hair", 6), ItemLockKind::Free);
    EXPECT_FALSE(RKAudioUtil::getInstance()->getBgMusicState());

    // What she gains is saved, and what could not be read stays as it was.
    IRCManager::getInstance()->addVGC(5);
    const Json saved = Json::parse(readFile((options.data / "store.json").native()).value_or("{}"));
    // "plenty" was read as 0, so a gain of 5 makes 5 and replaces the text. The two values below
    // were not changed by the game and keep their unreadable form.
    EXPECT_EQ(saved.value("data_key_vgc", Json()), 5);
    EXPECT_EQ(saved.value("hair_4", Json()), "yes");
    EXPECT_EQ(saved.value("key_last_get_day", Json()), Json::parse("[1]"));
}

TEST_F(BadInput, ADamagedGiftFileCostsNoMoreThanWhatCannotBeRead) {
    const struct {
        const char* file;
        const char* nextGift;
    } cases[] = {
        {"<plist><array><dict><key>KEY_SU", "hair"},
        {"<plist><array><dict><key>KEY_SUIT_ID</key><string>suit_1</string>"
         "<key>KEY_SUIT_COMPONENT_DATA</key><array><true/><true/></array></dict></array></plist>",
         "earrings"},
    };
    prepareSave([](Store& save) { save.setInt("data_key_vgc", 37); });
    for (const auto& [file, nextGift] : cases) {
        SCOPED_TRACE(file);
        // Written anew for each case and closed at the end of the statement, before the run that
        // reads it.
        std::ofstream(options.data / "GiftSuitPersistenceFileName.plist") << file;
        earlierRun([this, nextGift = nextGift] {
            enter(SceneType::Map);
            wait(1);
            EXPECT_EQ(SuitDataCenter::getInstance()->getCurrentGiftSuitId(), "suit_1");
            // The first file breaks off inside a key, so nothing is taken from it and the gifts
            // begin at hair. The second marks two parts as given, and both marks are kept, so the
            // third part comes next.
            EXPECT_EQ(SuitDataCenter::getInstance()->getCurrentGiftSuitComponentName(), nextGift);
            EXPECT_EQ(store().readInt("data_key_vgc"), 37);
        });
    }
}

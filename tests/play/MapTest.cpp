/*
 * Plays the game through its map scene and checks what a player would see, hear and be paid. A
 * test first prepares the save and `options`, since `prepareSave` throws once the game runs; then
 * it launches or enters a scene, moves the clock, taps nodes by name or place, and lets game time
 * pass with `wait` and `waitUntil`. Results are read from the node tree, the sunshine balance, the
 * store and the recorded events. `forgetEvents` narrows those events to the step under test, so
 * where it stands decides what an exact list or count covers.
 */
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "depends/module/ModuleScene.h"
#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Slider.h"
#include "play/Play.h"
#include "scene/MapScene.h"
#include "ui/BandNameLayer.h"
#include "ui/GuideLayer.h"

using namespace engine;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::SizeIs;

namespace {

// In seconds, the unit of `options.clock` and `shiftClock`. Whole division of the clock by it
// numbers the days: two times on one day give the same number, and adding one kDay raises it by
// exactly one.
constexpr int kDay = 86400;
constexpr const char* kFirstGreeting = "sound/voice/VO_0021.mp3";

class Map : public Play {
protected:
    static int balance() { return IRCManager::getInstance()->getTotalVGC(); }
    bool isBonusOpen() const { return shows(ofType("DailyBoundsLayer")); }
    bool isGuiding() const { return shows(ofType("GuideLayer")); }
    Vec2 hand() const { return find("hand").box.origin(); }
    // The areas on the map carry the tags 1000, 1001 and so on. The box is looked up anew at each
    // call, so two calls before and after a scroll or zoom can be compared.
    Rect area(int index) const { return find(tagged(1000 + index)).box; }

    // She has had today's bonus, and been to these modules.
    void prepareReturn(const std::vector<int>& visited = {2, 3, 4, 10}) {
        // The day is taken from `options.clock` as it stands now. A test that wants a bonus due at
        // launch therefore adds kDay after this call; added before, it would be stored as the day
        // already claimed.
        prepareSave([&](Store& save) {
            save.setBool("firstLaunch", false);
            save.setInt("key_last_get_day", static_cast<int>(options.clock / kDay));
            for (const int module : visited) save.setBool(formatText("module_%d", module), true);
        });
    }

    // Needs the bonus dialog open and `day` to be the card that is due. The waits let the dialog
    // and then the opened card finish moving before the next tap.
    void claim(int day) {
        const std::string name = formatText("day_%d", day);
        wait(0.6f);
        tap(name);
        wait(1);
        // The sun is found once and tapped twice at that spot, as an impatient child would.
        // Callers compare the balance with a single day's pay, so a second tap that paid again
        // would fail them.
        const NodeInfo sun = find(inside(name, named("daily_sun_q")));
        tap(sun);
        tap(sun);
        waitUntil([&] { return !isBonusOpen(); }, 2);
    }
};

}  // namespace

TEST_F(Map, AFreshInstallIsLedFromTheTitleToTheSpa) {
    launch();
    waitForScene("HomeScene");
    tap("btn_play");
    waitForScene("MapScene");
    ASSERT_TRUE(isBonusOpen());
    // The greeting must wait for the claim: it is absent while the dialog is open and present
    // after `claim`.
    EXPECT_THAT(events(TraceKind::Sound), Not(Contains(kFirstGreeting)));

    claim(1);
    EXPECT_EQ(balance(), 4);
    EXPECT_THAT(events(TraceKind::Sound), Contains(kFirstGreeting));
    waitUntil([&] { return isGuiding(); }, 0.5f);
    EXPECT_EQ(hand(), area(1).center());
    EXPECT_FALSE(store().readBool("firstLaunch", true));

    // The events are cleared before the tap on area 0, which lies outside what the guide points at
    // (area 1). The exact list below thus also shows that the tap made no sound, and the guide
    // must still be up after 23 s.
    forgetEvents();
    tap(area(0).center());
    wait(23);
    ASSERT_TRUE(isGuiding());
    EXPECT_THAT(events(TraceKind::Sound), ElementsAre("sound/voice/VO_0022.mp3", "sound/voice/VO_0023.mp3",
                                                      "sound/voice/VO_0024.mp3", "sound/voice/VO_003.mp3"));

    tap(hand());
    EXPECT_FALSE(isGuiding() || shows("hand"));
    waitForScene("SpaScene");
}

TEST_F(Map, EightDaysPayAWeekAndCompleteTheFirstGiftSuit) {
    prepareReturn();
    launch();
    const SuitDataCenter* suits = SuitDataCenter::getInstance();
    std::vector<int> paid;
    for (int claims = 0; claims < 8; ++claims) {
        // Checked before the day is claimed, so `claims` is the number of days already paid. The
        // suit is missing for 0 to 6 and must be there at 7, after a whole week.
        EXPECT_EQ(suits->isSuitPresented(suits->suitIDForIndex(1)), claims == 7);
        shiftClock(kDay);
        enter(SceneType::Map);
        // The picture changes with the week: claims 0 to 6 give 0 + 1 = 1, and claim 7 gives 7 / 7
        // + 1 = 2. The card starts over in the same way, 7 % 7 + 1 = 1.
        EXPECT_TRUE(shows(withImage(formatText("icon_shoesdress_%d.png", claims / 7 + 1))));
        const int before = balance();
        claim(claims % 7 + 1);

        enter(SceneType::Map);
        EXPECT_FALSE(isBonusOpen());
        wait(1);
        tap("btn_daily");
        wait(0.6f);
        // The card after the one just claimed, wrapping at the week's end: after claims = 6, which
        // took card 7, it is 7 % 7 + 1 = 1. Opening it and tapping its sun must add nothing, which
        // is why the balance is compared only after these taps.
        const std::string tomorrow = formatText("day_%d", (claims + 1) % 7 + 1);
        tap(tomorrow);
        wait(1);
        tap(find(inside(tomorrow, named("daily_sun_q"))));
        wait(1);
        paid.push_back(balance() - before);
    }
    // The eighth payment is 4 again: the amounts repeat with the week rather than growing on.
    EXPECT_THAT(paid, ElementsAre(4, 6, 8, 10, 12, 14, 18, 4));
}

TEST_F(Map, AClockSetBackAndForthPaysNoDayTwice) {
    prepareReturn();
    // Days after the one claimed last, which is today.
    int daysAhead = 0;
    const auto openMapOn = [&](int day) {
        // `shiftClock` moves the clock from where it is, so only the difference to the last visit
        // is passed. The days 0, -1, -400, 0 become shifts of 0, -1, -399 and +400 days.
        shiftClock(std::int64_t{day - daysAhead} * kDay);
        daysAhead = day;
        enter(SceneType::Map);
        wait(1);
        return isBonusOpen();
    };
    for (const int day : {0, -1, -400, 0}) EXPECT_FALSE(openMapOn(day)) << day;
    ASSERT_TRUE(openMapOn(1));
    claim(1);
    // Day 1 has been claimed by now. Going back to day 0 and forward to day 1 again must offer
    // nothing, and the balance and the stored count must both still show a single claim.
    EXPECT_FALSE(openMapOn(0));
    EXPECT_FALSE(openMapOn(1));
    EXPECT_EQ(balance(), 4);
    EXPECT_EQ(store().readInt("key_daily", 0), 1);
}

TEST_F(Map, AClaimedDayIsSavedWithItsSunshineInOneWrite) {
    prepareReturn();
    enter(SceneType::Map);
    shiftClock(kDay);
    enter(SceneType::Map);
    wait(1);
    ASSERT_TRUE(isBonusOpen());
    // Entering the map may write saves too, so they are forgotten here and the count covers the
    // claim alone. One write for both day and sunshine means that no file is left holding one
    // without the other.
    forgetEvents();
    claim(1);
    const auto storeWrites = std::ranges::count_if(
        events(TraceKind::Save), [](const std::string& path) { return path.ends_with("/store.json"); });
    EXPECT_EQ(storeWrites, 1);
    EXPECT_EQ(balance(), 4);
}

TEST_F(Map, WithEveryGiftSuitGivenTheBonusStillPays) {
    // 23 claims are three weeks and two days, so the next card is 23 % 7 + 1 = 3. It pays 8, like
    // the third day in the eight-day test, though no suit is shown as the prize.
    prepareSave([](Store& save) { save.setInt("key_daily", 23); });
    enter(SceneType::Map);
    EXPECT_FALSE(shows("icon_suit"));
    claim(3);
    EXPECT_EQ(balance(), 8);
}

TEST_F(Map, ABonusClosedUnclaimedWaitsBehindItsButton) {
    prepareReturn();
    // Must follow `prepareReturn`, which stores the clock's day as claimed; one day later the
    // bonus is due.
    options.clock += kDay;
    enter(SceneType::Map);
    wait(1);
    tap("btn_close");
    enter(SceneType::Map);
    EXPECT_FALSE(isBonusOpen());
    EXPECT_THAT(events(TraceKind::Sound), Contains("sound/voice/VO_004.mp3"));

    wait(5);
    forgetEvents();
    tap("btn_daily");
    claim(1);
    EXPECT_EQ(balance(), 4);
    EXPECT_THAT(events(TraceKind::Sound), Not(Contains("sound/voice/VO_004.mp3")));
}

TEST_F(Map, TheBonusOpensOnceAndSurvivesTheMapGoingUnderIt) {
    enter(SceneType::Map);
    enter(SceneType::Map);
    // Asks for the dialog a third time while it is already up, now as its button would. There must
    // still be one dialog, and it must pay once.
    node<MapScene>()->showDailyBoundsLayer(DailyShowType::Button);
    EXPECT_THAT(findAll(ofType("DailyBoundsLayer")), SizeIs(1));
    claim(1);
    EXPECT_EQ(balance(), 4);
    EXPECT_THAT(events(TraceKind::Sound), Contains(kFirstGreeting));
}

TEST_F(Map, TodaysGlowGoesOutWhenItsCardIsOpenedHoweverSoon) {
    prepareReturn();
    options.clock += kDay;
    // Seconds after the dialog appears: while the glow comes up, and once it blinks.
    for (const float later : {0.1f, 0.4f, 0.8f}) {
        SCOPED_TRACE(later);
        enter(SceneType::Map);
        waitUntil([&] { return isBonusOpen(); }, 2);
        wait(later);
        tap("day_1");
        wait(0.5f);
        ASSERT_TRUE(shows("prompt"));
        // Longer than the opening and than one blink.
        for (int look = 0; look < 6; ++look) {
            // The six looks run from 0.5 to 3 s after the tap, half a second apart, so a blink
            // that went on under the opened card would be caught.
            EXPECT_FALSE(shows(inside("day_1", named("day_s_1")))) << look;
            wait(0.5f);
        }
    }
}

TEST_F(Map, ABonusThatCannotBeBuiltStillLeadsOnToTheGuide) {
    // Also makes the missing file tolerated, or the fixture would fail the test at its end. With
    // no dialog to close, the guide has to start by itself.
    loseAsset("res/daily bonus.csb");
    enter(SceneType::Map);
    EXPECT_FALSE(isBonusOpen());
    waitUntil([&] { return isGuiding(); }, 1);
}

TEST_F(Map, TheHandPointsAtTheNextModuleWhereverSheHasScrolled) {
    prepareReturn({});
    const std::pair<SceneType, int> order[] = {
        {SceneType::Spa, 1}, {SceneType::MakeUp, 0}, {SceneType::DressUp, 2}, {SceneType::Garden, 3}};
    for (const auto& [module, index] : order) {
        enter(SceneType::Map);
        // The finger is still down when the guide appears, and goes on dragging.
        const Vec2 from{index < 2 ? 630 : 10, 1000};
        const Vec2 to{640 - from.x, 1000};
        down(from);
        slide(from, to);
        waitUntil([&] { return isGuiding(); }, 0.5f);
        slide(to, to + (to - from));
        up(to);
        wait(1);
        EXPECT_TRUE(Rect({}, visibleSize()).contains(hand())) << index;
        EXPECT_EQ(hand(), area(index).center()) << index;
        // Moves the guide on: the next round expects the following entry of `order`, and after the
        // last one no guide at all.
        markModuleVisited(module);
    }
    enter(SceneType::Map);
    wait(1);
    EXPECT_FALSE(isGuiding());
}

TEST_F(Map, TheGuideDoesNotComeDownOnADialog) {
    enter(SceneType::Map);
    wait(2);
    tap("btn_close");
    waitUntil([&] { return !isBonusOpen(); });
    // Tapped as soon as the bonus has gone, before the guide that would follow it is up. The
    // settings dialog must then keep the guide away.
    tap("btn_convert");
    wait(1);
    EXPECT_TRUE(shows(ofType("BandNameLayer")));
    EXPECT_FALSE(isGuiding());
}

TEST_F(Map, ADragScrollsAndATapZoomsIn) {
    prepareReturn();
    enter(SceneType::Map);
    wait(2.5f);
    const Rect spa = area(1);
    drag(spa.center(), spa.center() - Vec2(100, 0));
    wait(3);
    EXPECT_LT(area(1).x, spa.x);
    // An unchanged width tells a scroll from a zoom, so the drag was not taken for a tap.
    EXPECT_EQ(area(1).width, spa.width);

    tap(area(0).center() + Vec2(150, -100));
    // Comes while the map is zooming in, when the settings button must no longer answer.
    tap("btn_convert");
    wait(1.5f);
    EXPECT_FALSE(shows(ofType("BandNameLayer")));
    EXPECT_FLOAT_EQ(area(1).width, spa.width * 1.25f);
    waitForScene("MakeUpScene");
}

TEST_F(Map, OnlyAWatchedVideoPaysAndOnlyOnce) {
    prepareReturn();
    enter(SceneType::Map);
    const auto playVideo = [&](Video ending) {
        setVideo(ending);
        wait(2);
        for (int taps = 0; taps < 2; ++taps) tap("btn_reward");
        wait(1.5f);
    };
    playVideo(Video::Skipped);
    EXPECT_THAT(events(TraceKind::Sound), Contains("sound/bgm/button2.mp3").Times(1)) << "one request for two taps";
    EXPECT_FALSE(shows("sun_Panel"));
    EXPECT_EQ(balance(), 0);

    playVideo(Video::Watched);
    EXPECT_FALSE(shows("Panel"));
    forgetEvents();
    drag({100, 300}, {400, 300});
    tap(Vec2(320, 500));
    // Catching the suns pays nothing yet; the balance rises only when they arrive at the counter.
    EXPECT_EQ(balance(), 0);
    wait(3);
    EXPECT_THAT(balance(), AllOf(Ge(2), Le(5)));
    EXPECT_EQ(node<AtlasNumber>()->text(), std::to_string(balance()));
    EXPECT_THAT(events(TraceKind::Sound), Contains("sound/ui/the stars flash.mp3").Times(12));
    EXPECT_THAT(events(TraceKind::Sound), Contains("sound/bgm/Common_sun.mp3").Times(1));
    EXPECT_THAT(findAll(named("sun_Panel")), IsEmpty());
}

TEST_F(Map, TapsForMoreSunsOpenNothingUntilAMomentAfterTheCaughtOnesLand) {
    prepareReturn();
    enter(SceneType::Map);
    wait(2.5f);
    // A module's tap zooms in on it.
    const float width = area(0).width;
    // An exact comparison will do, because scrolling leaves the width as it was and only the zoom
    // changes it.
    const auto isLeaving = [&] { return area(0).width != width; };
    // Seconds after the catch; the last sun reaches the counter at 0.8, and a child goes on tapping well after.
    for (const float later : {0.f, 0.4f, 0.7f, 1.5f, 1.9f}) {
        tap("btn_reward");
        waitUntil([&] { return shows("sun_Panel"); }, 3);
        const int before = balance();
        tap(Vec2(320, 500));
        wait(later);
        tap(area(0).center());
        waitUntil([&] { return balance() > before; }, 1);
        // As long as the wait after the last tap below, which does see the zoom; a zoom begun by
        // the early tap would therefore show as well.
        wait(1.6f);
        EXPECT_FALSE(isLeaving()) << later;
        EXPECT_THAT(balance() - before, AllOf(Ge(2), Le(5))) << later;
    }
    // The last suns landed 2.7 s ago.
    tap(area(0).center());
    wait(1.6f);
    EXPECT_TRUE(isLeaving()) << "a moment after they have arrived, the map is hers again";
}

TEST_F(Map, SettingsLastUntilTheNextLaunchAndMusicComesBackOn) {
    prepareReturn();
    const auto openSettings = [&] {
        enter(SceneType::Map);
        wait(1);
        tap("btn_convert");
        wait(1);
    };
    // Each earlier run is a process of its own, so only its saves reach the next one. The first
    // sets the volume and the second turns the music off; the launch below must find both, and its
    // music events are its own.
    earlierRun([&] {
        openSettings();
        tap("volume");
    });
    earlierRun([&] {
        openSettings();
        tap("btn_music");
    });
    openSettings();
    EXPECT_EQ(node<Slider>()->percent(), 50);
    EXPECT_THAT(events(TraceKind::Music), IsEmpty());
    tap("btn_music");
    EXPECT_THAT(events(TraceKind::Music), ElementsAre("sound/bg/Happy Guitars.mp3"));

    back();
    tap("btn_cloes");
    wait(0.5f);
    EXPECT_THAT(javaCalls("popAlertDialog"), SizeIs(1));
    EXPECT_FALSE(shows(ofType("BandNameLayer")));
}

TEST_F(Map, TheSettingsPicturesAreReadyBeforeTheTap) {
    prepareReturn();
    enter(SceneType::Map);
    wait(1);
    // Drops the textures that nothing uses. Those still found afterwards are being held ready by
    // the map, not merely left over.
    TextureCache::instance().removeUnused();
    const std::vector<std::string> pictures = picturesOfLayout(BandNameLayer::kLayout);
    // Without a picture the loop below would check nothing and pass.
    ASSERT_THAT(pictures, Not(IsEmpty()));
    for (const std::string& picture : pictures) EXPECT_TRUE(TextureCache::instance().find(picture)) << picture;
}

TEST_F(Map, TipWordsAreSpokenOnceAndEndInTheHand) {
    prepareReturn();
    enter(SceneType::Map);
    wait(1);
    const auto guideToSettings = [&] {
        // Each showing starts with an empty list. The second one can thus prove that the words,
        // spoken in the first, stay silent: only the skip button is heard.
        forgetEvents();
        GuideLayer::showGuideOnNodeWithTipWords(node<MapScene>(), find("btn_convert").node, {"One", "Two"});
        wait(1);
    };
    guideToSettings();
    for (const char* words : {"One", "Two"}) {
        EXPECT_EQ(find("Text_1").text, words);
        EXPECT_FALSE(shows("hand"));
        // While there are words left, a tap on the button only turns to the next ones. The hand
        // comes after the last.
        tap("btn_convert");
    }
    EXPECT_THAT(events(TraceKind::Sound),
                ElementsAre("sounds/voice/map_leadinline1.mp3", "sounds/voice/map_leadinline2.mp3"));
    // A touch that only ends on the hole ends the guide, and presses nothing.
    drag({320, 500}, hand());
    EXPECT_FALSE(isGuiding() || shows(ofType("BandNameLayer")));

    guideToSettings();
    tap("btn_skip");
    EXPECT_THAT(events(TraceKind::Sound), ElementsAre("sounds/ui/bt_common.mp3"));
    tap(hand());
    EXPECT_TRUE(shows(ofType("BandNameLayer")));
}

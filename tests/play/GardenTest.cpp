/*
 * Plays the flower garden on its real screen: a save is laid down, the scene is entered, pots are
 * tapped, and the clock is moved by hand instead of waiting for hours. Saves and start options
 * have to be in place before the scene is entered. After a shift of the clock a frame must run
 * before a flower can act on the new time. The tests then read the stored level and balance as
 * well as the scene tree, so a save that runs ahead of its picture, or behind it, shows up.
 */
#include <gmock/gmock.h>

#include <map>
#include <tuple>

#include "data/IRCManager.h"
#include "depends/component/data/GameData.h"
#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Fade.h"
#include "play/Play.h"
#include "scene/FloricultureScene.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr int kSunshine = 5000;
constexpr int kHour = 3600;
// On the seed packet of the first pot, or on her spirit's face.
constexpr Vec2 kFirstFlower{190, 480};

class Garden : public Play {
protected:
    // The help has been seen, and one flower stands at a level.
    void prepare(int id = 1, int level = kFlowerSeedLevel, int sunshine = kSunshine) {
        prepareSave([=](Store& save) {
            // Without this key the visit counts as the first: the view pans in from the far end
            // and the help opens, as TheFirstVisitPansAndHelpsOnce relies on.
            save.setBool("key_is_first_init_floriculture", false);
            save.setInt("data_key_vgc", sunshine);
            save.setInt(formatText("LEVEL_KEY_%d", id), level);
        });
    }

    void enterGarden() {
        enter(SceneType::Garden);
        // Long enough for the opening pan to come to rest, so that positions read afterwards hold
        // still.
        wait(1.6f);
    }

    // Flowers are taken in tree order, so id 1 is element 0, and an id of 0 or past the last
    // flower makes at() throw. The node is looked up at each call and must not be kept beyond its
    // scene.
    Node* pot(int id = 1) const { return findAll(ofType("Flower")).at(id - 1).node; }
    // Brings the pot to x = 60 of the view: one at 1500 needs an offset of -1440. Taps go to
    // screen positions, so a distant pot must be scrolled to before press() or tend().
    void scrollToPot(int id) { node<ScrollPane>()->setOffset({60 - pot(id)->position().x, 0}); }
    bool offers(const char* button, int id = 1) const { return pot(id)->find(button)->isShown(); }
    void press(const char* button, int id = 1) { tap(pot(id)->find(button)->worldBox().center()); }
    std::string timeLeft(int id) const { return pot(id)->find<Text>("time")->text(); }
    float barX(int id) const { return pot(id)->find("par_sub")->position().x; }

    // Gives the level all that it wants but time.
    void tend(int id = 1) {
        // The sprout asks for no sunshine, so the button is pressed only where it is shown.
        if (offers("btn_sunshine", id)) press("btn_sunshine", id);
        press("btn_water", id);
        // The countdown appears once the level is under way. Callers shift the clock from that
        // moment on.
        waitUntil([&] { return offers("time", id); });
    }

    static int level(int id = 1) { return FlowerInfo::storedLevel(id); }
    static int balance() { return IRCManager::getInstance()->getTotalVGC(); }
    // Each call hands the caller an object of its own. The update time differs by level, so it is
    // asked for again after a flower has grown.
    static std::unique_ptr<FlowerInfo> info(int id = 1) { return FlowerConfig::getInstance()->getInfo(id); }
};

// The 24 are used up exactly at the bloom. The seed takes 4 of them
// (ASeedIsChargedOnceAndOnlyWhenAffordable sees 9 become 5), which leaves 20 for the levels after
// it.
TEST_F(Garden, TheFirstFlowerGrowsFromSeedToSuitAcrossARestart) {
    // Less than a first sitting earns: the daily bonus, the spa and make-up alone give 34.
    prepare(1, kFlowerSeedLevel, 24);
    earlierRun([&] {
        enterGarden();
        tap(kFirstFlower);
        wait(0.5f);
        tap("btn_buy_sun");
        wait(0.5f);
        tap(kFirstFlower);
        waitUntil([&] { return offers("btn_water"); });
        EXPECT_THAT(events(TraceKind::Sound), Contains("sound/bgm/seed.mp3"));
        EXPECT_FALSE(offers("btn_sunshine")) << "the sprout is free";
        tend();
        shiftClock(info()->getUpdateTime());
        skip();
        tend();
        EXPECT_EQ(level(), 3);
    });

    // Level 3 was watered before the first run ended, so the day away carries the flower to 4. It
    // gets no further, because level 4 has not been watered yet.
    options.clock += 24 * kHour;
    enterGarden();
    for (int grown = 4; grown < kFlowerBloomLevel; ++grown) {
        ASSERT_EQ(level(), grown) << "each level waits for its water, however long she was away";
        // The picture folders count one behind the levels: level 4 shows lv3.
        EXPECT_TRUE(shows(withImage(formatText("lv%d/1.png", grown - 1))));
        tend();
        EXPECT_EQ(offers("speed_btn"), grown < 7);
        // Stops two seconds short, which leaves room for the frames that tend() and skip() let
        // pass, and then adds the two. The level must change on the second step and not on the
        // first.
        shiftClock(info()->getUpdateTime() - 2);
        skip();
        EXPECT_EQ(level(), grown);
        shiftClock(2);
        skip();
    }
    EXPECT_EQ(level(), kFlowerBloomLevel);
    EXPECT_EQ(balance(), 0);

    waitUntil([&] { return shows("btn_rateit"); });
    wait(0.5f);
    EXPECT_TRUE(shows(withImage("suit/suit_11.png")));
    tap("btn_rateit");
    waitForScene("DressUpScene");
    waitUntil([] { return GameData::getInstance()->getIndexByType("dress") == 11; });
}

TEST_F(Garden, ALevelComesWithoutDecodingItsPicturesInItsFrame) {
    prepare(1, 4);
    enterGarden();
    tend();
    std::vector<std::string> decoded;
    // Watching starts after tend(), so pictures loaded for the scene or the watering do not count.
    // A picture already in the cache is reported with isNew false and is let through.
    TextureCache::instance().watchLoads([&](const std::string& path, bool isNew) {
        if (isNew) decoded.push_back(path);
    });
    shiftClock(info()->getUpdateTime());
    skip();
    // The watcher holds a reference to the local list and has to go before the list does.
    TextureCache::instance().watchLoads({});
    EXPECT_EQ(level(), 5);
    // Proves that the new picture did come up in that frame; without it an empty list would say
    // nothing.
    EXPECT_TRUE(shows(withImage("lv4/1.png")));
    EXPECT_THAT(decoded, IsEmpty());
}

TEST_F(Garden, AFlowerThatRipenedWhileSheWasAwayOffersItsSuitDespiteTheFade) {
    prepare(1, kFlowerBloomLevel - 1);
    prepareSave([](Store& save) {
        save.setBool("WATERED_KEY_1", true);
        save.setBool("SUNSHINE_KEY_1", true);
        // Water and sunshine are given, and the level began at second 1 of the clock, so its time
        // ran out long before she enters.
        save.setString("ACTIVE_KEY_1", "1");
    });
    // With uneven frames the usual fade, which is as long as the blooming, can outlast it too.
    enter([] { return Fade::create(1.2f, FloricultureScene::createScene()); });
    wait(0.5f);
    EXPECT_TRUE(shows("btn_rateit"));
}

TEST_F(Garden, TheFirstVisitPansAndHelpsOnce) {
    earlierRun([&] {
        enter(SceneType::Garden);
        EXPECT_LT(node<ScrollPane>()->offset().x, -2000);
        wait(1.6f);
        EXPECT_EQ(node<ScrollPane>()->offset().x, 0);
        // Other dialogs have a button of this name too, so the search is confined to the help.
        tap(find(inside("help_bg", named("btn_cloes"))));
        EXPECT_FALSE(shows("help_bg"));
    });
    enterGarden();
    EXPECT_FALSE(shows("help_bg"));
    EXPECT_TRUE(store().readBool("module_10"));
    tap("btn_help");
    EXPECT_TRUE(shows("help_bg"));
}

TEST_F(Garden, ASeedIsChargedOnceAndOnlyWhenAffordable) {
    prepare(1, kFlowerSeedLevel, 9);
    enterGarden();
    const auto buy = [&](Vec2 packet) {
        tap(packet);
        wait(0.5f);
        // The second tap must not charge again: 9 less 4 leaves 5, while paying twice would leave
        // 1.
        for (int taps = 0; taps < 2; ++taps) tap("btn_buy_sun");
        wait(0.5f);
        EXPECT_FALSE(shows("btn_buy_sun"));
    };
    buy(kFirstFlower + Vec2{320, 120});
    EXPECT_EQ(balance(), 9);
    EXPECT_TRUE(offers("btn_sunshine", 2));

    buy(kFirstFlower);
    EXPECT_EQ(balance(), 5);
    EXPECT_TRUE(shows(inside("CoinLayerCommonName", withText("5"))));

    // The packet is still there while it is being sown.
    for (int taps = 0; taps < 3; ++taps) tap(kFirstFlower);
    // The level is stored as soon as the seed is paid for, while the packet is still on screen.
    // Further taps on it must neither add a level nor reopen the panel.
    EXPECT_EQ(level(), 2);
    EXPECT_FALSE(shows("btn_buy_sun"));
}

TEST_F(Garden, ADragFromASeedScrollsTheForegroundFasterAndOpensNothing) {
    prepare();
    enterGarden();
    const auto left = [&](const char* image) { return find(withImage(image)).box.x; };
    const float back = left("bg_1.png");
    const float front = left("bgf_1.png");
    down(kFirstFlower);
    slide(kFirstFlower, kFirstFlower - Vec2{100, 0});
    // The pictures move in the next frame, not in the touch itself. A drag of 100 takes the
    // background along by 100 and the foreground by 140, which is 1.4 times as far.
    skip();
    EXPECT_NEAR(left("bg_1.png") - back, -100, 0.1);
    EXPECT_NEAR(left("bgf_1.png") - front, -140, 0.1);
    // The finger went down on a packet, but after the drag its release must not count as a tap.
    up(kFirstFlower - Vec2{100, 0});
    EXPECT_FALSE(shows("btn_buy_sun"));
}

TEST_F(Garden, SpeedingUpBuysAnHourForATenthOfTheSecondsLeft) {
    prepare(10, 5);
    enterGarden();
    scrollToPot(10);
    tend(10);
    // Leaves 7199 seconds. A tenth, rounded down, is 719, and it stays 719 down to 7190 seconds,
    // so the frames that pass in between do not change the price.
    shiftClock(info(10)->getLeftUpgradeTime() - 7199);
    skip();
    EXPECT_THAT(timeLeft(10), testing::StartsWith("01:59:5"));

    // Adds the difference to the wanted sum, which is negative when she has more than that.
    IRCManager::getInstance()->addVGC(718 - balance());
    press("speed_btn", 10);
    EXPECT_EQ(balance(), 718) << "one short";

    // The one that was missing and the price of the second hour: 718 + 360 = 1078, less 719 leaves
    // 359. With 3599 seconds left the next hour costs just that, and it takes the time below zero,
    // so the level comes.
    IRCManager::getInstance()->addVGC(1 + 359);
    press("speed_btn", 10);
    EXPECT_EQ(balance(), 359);
    EXPECT_THAT(timeLeft(10), testing::StartsWith("00:59:5"));
    EXPECT_NEAR(barX(10), 1, 0.2);

    press("speed_btn", 10);
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(level(10), 6);
}

TEST_F(Garden, TheTimerSurvivesTheYear2038AndAClockSetBack) {
    // Beyond 2147483647, the largest signed 32-bit number, so a time squeezed into 32 bits would
    // come out negative.
    options.clock = 2'200'000'000;
    prepare(1, 6);
    enterGarden();
    tend();
    EXPECT_GT(info()->getActivationTime(), options.clock);
    EXPECT_THAT(timeLeft(1), testing::StartsWith("00:00:5"));

    shiftClock(-options.clock / 2);
    skip();
    // The clock now stands 1.1 billion seconds before the watering. The bar rests at its starting
    // place instead of running out to the left.
    EXPECT_EQ(barX(1), -118);
    const int before = balance();

    // The tap arrives before the frame that would raise the level, when less than no time is left.
    shiftClock(options.clock);
    // The handler is called directly, because a tap would run frames and the level would rise
    // first. About 1.1 billion seconds are overdue here, and a tenth of that as a negative price
    // would give sunshine away.
    static_cast<Flower*>(pot())->onUIButtonClick(pot()->find<Button>("speed_btn"));
    EXPECT_EQ(balance(), before);
}

TEST_F(Garden, AFlowerWateredWhileTheClockStoodAheadWaitsNoLongerThanItsTime) {
    constexpr std::int64_t kYear = 365 * 24 * kHour;
    prepare(10, 4);
    enterGarden();
    scrollToPot(10);
    // The flower gains a level in each round, so level and whole time are read afresh inside the
    // loop.
    for (const std::int64_t ahead : {std::int64_t{kHour}, kYear}) {
        const int grown = level(10);
        const std::int64_t whole = info(10)->getUpdateTime();
        shiftClock(ahead);
        IRCManager::getInstance()->addVGC(kSunshine - balance());
        tend(10);
        shiftClock(-ahead);
        skip();
        const int minutes = static_cast<int>(whole / 60);
        // The start now lies in the future. Counted plainly, an hour ahead would show an hour too
        // much; the countdown must stop at the whole time. The seconds are written as 00, so the
        // times used here have to be full minutes.
        EXPECT_EQ(timeLeft(10), formatText("%02d:%02d:00", minutes / 60, minutes % 60)) << ahead;

        IRCManager::getInstance()->addVGC(static_cast<int>(whole / 10) - balance());
        press("speed_btn", 10);
        EXPECT_EQ(balance(), 0) << "a tenth of the whole time hurries it, " << ahead;
        // One hour was bought, so the rest is the whole time less 3600 seconds. The level comes
        // only if the bought hour counts from the present clock and not from the future start.
        shiftClock(whole - kHour);
        skip(2);
        EXPECT_EQ(level(10), grown + 1) << ahead;
    }
}

TEST_F(Garden, EveryDialogStandsAboveTheButterflies) {
    prepare();
    enterGarden();
    const auto isButterfly = [](const NodeInfo& node) {
        return node.image && node.image->starts_with("ui/public/butterfly/");
    };
    // Whether any butterfly is drawn after some part of the dialog, that is over it.
    const auto isFlownOver = [&](const Filter& dialog) {
        const std::vector<NodeInfo> drawn = tree();
        std::map<int, const NodeInfo*> byId;
        // The map points into the list above, which is const and therefore never moves its
        // elements.
        for (const NodeInfo& node : drawn) byId[node.id] = &node;
        const auto isPart = [&](const NodeInfo& node) {
            // Climbs from the node to the root, which has no parent, so that any descendant of the
            // dialog counts as a part of it.
            for (const NodeInfo* up = &node; up; up = up->parent ? byId.at(*up->parent) : nullptr) {
                if (dialog(*up)) return true;
            }
            return false;
        };
        const auto under = std::ranges::find_if(drawn, isPart);
        // If the dialog were absent the range below would be empty and any_of would return false,
        // which reads as success.
        EXPECT_NE(under, drawn.end());
        return std::any_of(under, drawn.end(), isButterfly);
    };
    const std::tuple<const char*, Filter, std::function<void()>> dialogs[] = {
        {"help", named("help_abs"), [&] { tap("btn_help"); }},
        {"seed", named("flowers_panel"), [&] { tap(kFirstFlower); }},
        // Opened by the bar, inside it.
        {"suits", ofType("SuitPreviewLayer"),
         [&] {
             tap("btn_suit");
             waitUntil([&] { return shows(ofType("SuitPreviewLayer")); }, 3);
         }},
    };
    for (const auto& [what, dialog, open] : dialogs) {
        SCOPED_TRACE(what);
        open();
        // Butterflies come and go, so the order is checked three times, three seconds apart, each
        // time with one in sight.
        for (int seen = 0; seen < 3; ++seen) {
            waitUntil([&] { return shows(isButterfly); }, 30);
            ASSERT_TRUE(shows(dialog));
            EXPECT_FALSE(isFlownOver(dialog));
            wait(3);
        }
        tap(find(named("btn_cloes")));
        wait(1);
        EXPECT_FALSE(shows(dialog));
    }
}

TEST_F(Garden, ASpiritLosesPatienceAtTheSixthTapAndThenForgets) {
    prepare(1, kFlowerBloomLevel);
    enterGarden();
    EXPECT_FALSE(shows("btn_rateit"));
    const auto* spirit = dynamic_cast<Skeleton*>(pot()->children().at(0).get());
    const auto react = [&] {
        tap(kFirstFlower);
        return std::string(spirit->animationOn(10));
    };
    // A braced list is evaluated from left to right, so the six taps happen in this order.
    const std::vector reactions{react(), react(), react(), react(), react(), react()};
    EXPECT_THAT(reactions, ElementsAre("happy", "surprise", "happy", "surprise", "happy", "angry"));
    wait(3.1f);
    EXPECT_EQ(spirit->animationOn(2), "standby");
    // After the rest the row starts over with its first reaction.
    EXPECT_EQ(react(), "happy");
}

TEST_F(Garden, EveryFlowerHasEveryLevelsPictures) {
    prepare();
    enterGarden();
    for (int grown = kFlowerSeedLevel + 1; grown <= kFlowerBloomLevel; ++grown) {
        // upgrade() is called directly, past water, sunshine and time, so all pots climb together.
        for (int id = 1; id <= kFlowerCount; ++id) static_cast<Flower*>(pot(id))->upgrade();
        wait(grown == 2 ? 2 : 0.2f);
    }
    // A picture that was missing on the way fails the test.
    for (int id = 1; id <= kFlowerCount; ++id) EXPECT_TRUE(shows(withImage(formatText("spirit/%d/hair.png", id))));
}

TEST_F(Garden, TheMapAsksForWaterUntilItIsGiven) {
    prepare(1, 7);
    enter(SceneType::Map);
    EXPECT_TRUE(shows(withImage("tipWatering.png")));
    enterGarden();
    tend();
    tap("btn_map");
    waitForScene("MapScene");
    EXPECT_FALSE(shows(withImage("tipWatering.png")));
}

}  // namespace

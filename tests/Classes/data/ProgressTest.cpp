/*
 * Checks that sunshine, unlocked items, decorations, module levels and flower progress follow the
 * tables and survive a restart. The tests share one pattern: write a small table or seed the
 * store, act through a manager, call sandbox.reloadStore() and look again through the store or a
 * manager. The reload stands in for a new launch, so a value that was held in memory but not saved
 * would fail there. Keys such as key_level and LEVEL_KEY_1 are spelled out, which pins the format
 * of existing saves.
 */
#include <gmock/gmock.h>

#include "data/FlowerConfig.h"
#include "data/HomeDecoManager.h"
#include "data/IRCManager.h"
#include "data/LVManager.h"
#include "engine/core/Messages.h"
#include "engine/core/WallClock.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class ProgressTest : public testing::Test {
protected:
    // Writes a table with one flower whose levels from seed to bloom share the same cell, then
    // loads flower 1 with whatever progress the store holds. The cell is quoted because its comma
    // would otherwise split it into two columns.
    std::unique_ptr<FlowerInfo> flowerWithCell(const std::string& cell) {
        std::string row = "1";
        for (int level = kFlowerSeedLevel; level <= kFlowerBloomLevel; ++level) row += ",\"" + cell + '"';
        sandbox.writeFile("content/floriculture/flower_level_data.csv", "id\r\n" + row + "\r\n");
        return FlowerConfig().getInfo(1);
    }

    // The notifications that dressing an item posts.
    static std::vector<std::string> dress(LVManager& levels) {
        // The callbacks append in the order of posting, so callers can check order as well as
        // presence. The name is captured by value since the loop variable changes, while the list
        // is captured by reference and filled before the return.
        std::vector<std::string> posted;
        const auto observer = makeRef<Object>();
        for (const char* name : {"noti_level_up", "noti_module_operate_finish"}) {
            NotificationCenter::instance().observe(observer, name, [&, name](Object*) { posted.emplace_back(name); });
        }
        levels.resetOperating(LVManager::DRESS);
        levels.commitOperating();
        return posted;
    }

    // Marks the six modules other than 3, the digit under which LVManager::DRESS is saved, as done
    // for the level. One dress() call then completes the level. Run it before building the
    // LVManager, as the callers do.
    void finishAllButDressUp(int level) {
        store.setInt("key_level", level);
        for (const char module : std::string("012456")) {
            store.setBool("key_diamond_" + std::to_string(level) + '_' + module, true);
        }
    }

    // Declared first so that the sandbox exists before the store is fetched and goes away after
    // the fixture's other members.
    Sandbox sandbox;
    Store& store = Store::instance();
};

TEST_F(ProgressTest, ItemsAreFoundByCategoryAndPosition) {
    sandbox.writeFile("items.csv",
                      "id,sort,type,coin\r\nh1,hair,2,-8\r\nt1,top,0,3\r\nh2,hair,1,-20\r\nh3,hair,5,x\r\n");
    IRCManager items;
    items.initConfig("items.csv");
    // Positions count from 1 within a category, in file order, and lower ones give the first item.
    // INT_MIN is there because subtracting 1 from it before limiting it would overflow. Past the
    // end, in an unknown category (case matters) or for a type other than 1 and 2, an item is
    // free, and a price that is no number reads as 0.
    const std::tuple<const char*, int, ItemLockKind, int> cases[] = {
        {"hair", INT_MIN, ItemLockKind::Sunshine, -8},
        {"hair", 1, ItemLockKind::Sunshine, -8},
        {"hair", 2, ItemLockKind::Video, -20},
        {"hair", 3, ItemLockKind::Free, 0},
        {"hair", 4, ItemLockKind::Free, 0},
        {"Hair", 1, ItemLockKind::Free, 0},
        {"top", 0, ItemLockKind::Free, 3},
    };
    for (const auto& [category, position, kind, coin] : cases) {
        EXPECT_EQ(items.isFree(category, position), kind) << category << position;
        EXPECT_EQ(items.getVGC(category, position), coin) << category << position;
    }

    // Loading a table that is missing drops the items loaded before, so the purchase finds nothing
    // to unlock and leaves the store empty.
    items.initConfig("gone.csv");
    items.purchase("hair", 1);
    EXPECT_EQ(items.isFree("hair", 1), ItemLockKind::Free);
    EXPECT_THAT(store.values(), IsEmpty());
}

TEST_F(ProgressTest, UnlocksAndSunshineAreSavedAtOnce) {
    sandbox.writeFile("items.csv", "id,sort,type,coin\r\nh1,hair,2,-8\r\nh2,hair,2,-9\r\n");
    // A balance that is not a number counts as 0, so adding 10 and taking 9 leaves 1.
    store.setString("data_key_vgc", "lots");
    IRCManager items;
    items.initConfig("items.csv");

    items.addVGC(10);
    items.addVGC(-9);
    // One reload follows the sunshine and another the purchase, so neither can rely on the other
    // to have saved it.
    sandbox.reloadStore();
    items.purchase("hair", 2);
    sandbox.reloadStore();
    EXPECT_EQ(store.readInt("data_key_vgc"), 1);
    EXPECT_EQ(items.isFree("hair", 1), ItemLockKind::Sunshine);
    EXPECT_EQ(items.isFree("hair", 2), ItemLockKind::Free);
    EXPECT_EQ(items.getVGC("hair", 2), 0);

    // The balance is already 1, so the sum would overflow an int; it stops at INT_MAX instead.
    items.addVGC(INT_MAX);
    EXPECT_EQ(items.getTotalVGC(), INT_MAX);
}

TEST_F(ProgressTest, TheBalanceIsNeverBelowZeroAndAnOddOneIsLoggedOnce) {
    // The first four are negative or too large for an int and read as 0; 12 is the ordinary case
    // that must log nothing.
    const std::pair<const char*, int> cases[] = {
        {"18446744073709551615", 0}, {"-20", 0}, {"5000000000", 0}, {"-9223372036854775808", 0}, {"12", 12}};
    for (const auto& [saved, balance] : cases) {
        sandbox.writeFile(writablePath() + "store.json", std::string(R"({"data_key_vgc": )") + saved + "}");
        // The record is cleared before the reload so that whatever loading the odd value logs is
        // counted too. The two reads that follow must still add up to a single error.
        sandbox.clearRecord();
        sandbox.reloadStore();
        IRCManager items;
        EXPECT_EQ(items.getTotalVGC(), balance) << saved;
        EXPECT_EQ(items.getTotalVGC(), balance) << saved;
        EXPECT_EQ(sandbox.errors().size(), balance == 0 ? 1u : 0u) << saved;
        // Adding starts from the balance as shown, not from the odd number in the file: with -20
        // saved, adding 5 gives 5 and not -15.
        items.addVGC(5);
        EXPECT_EQ(items.getTotalVGC(), balance + 5) << saved;
    }
    // Spending more than there is stays possible, as the screens compare first.
    IRCManager items;
    // The last case left 12 + 5 = 17, so taking 30 stores -13. The debt is kept in the store while
    // the getter shows 0.
    items.addVGC(-30);
    EXPECT_EQ(store.readInt("data_key_vgc"), -13);
    EXPECT_EQ(items.getTotalVGC(), 0);
}

TEST_F(ProgressTest, APrizeDecorationIsOwnedForTheRunAndWonForGood) {
    store.setBool("key_deco_40", true);
    HomeDecoManager decorations;
    decorations.initData();
    // Decorations 1 to 5 are owned without anything saved; 40 comes from the key set above.
    EXPECT_THAT(decorations.getExistHomeDecoIdx(), ElementsAre(1, 2, 3, 4, 5, 40));
    decorations.pkWinRandomIcon();
    const int prize = decorations.gethdIndex();
    // The prize is appended, not sorted in, so it comes last even when its number is below 40.
    EXPECT_EQ(decorations.getExistHomeDecoIdx().back(), prize);
    EXPECT_THAT(decorations.getNotExistHomeDecoIdx(), Not(Contains(prize)));

    sandbox.reloadStore();
    HomeDecoManager nextRun;
    nextRun.initData();
    EXPECT_THAT(nextRun.getLeastHomeDecoIdx(), ElementsAre(prize));
    // Seventy wins are more than the 55 that can be held, so the later ones must neither add
    // duplicates nor fail when nothing is left to win.
    for (int win = 0; win < 70; ++win) nextRun.pkWinRandomIcon();
    EXPECT_EQ(nextRun.getvHdIndex().size(), 55u);
}

TEST_F(ProgressTest, TheFirstOperationFinishesAModule) {
    LVManager levels;
    EXPECT_THAT(dress(levels), ElementsAre("noti_module_operate_finish"));
    // Dressing again at the same level posts nothing, since the module is already finished.
    EXPECT_THAT(dress(levels), IsEmpty());
    sandbox.reloadStore();
    EXPECT_TRUE(store.readBool("key_diamond_1_3"));
}

TEST_F(ProgressTest, TheLastModuleRaisesTheLevelUpToSix) {
    finishAllButDressUp(5);
    LVManager levels;
    // The order matters: the rise in level is announced before the finished module.
    EXPECT_THAT(dress(levels), ElementsAre("noti_level_up", "noti_module_operate_finish"));
    sandbox.reloadStore();
    EXPECT_EQ(store.readInt("key_level"), 6);
    // Modules are tracked per level, so what was finished at level 5 does not count at level 6.
    EXPECT_FALSE(levels.isFinishModuleTask(LVManager::SPA));

    // Level 6 is the top: completing its modules still reports the module but raises nothing.
    finishAllButDressUp(6);
    LVManager atTheTop;
    EXPECT_THAT(dress(atTheTop), ElementsAre("noti_module_operate_finish"));
    EXPECT_EQ(atTheTop.getLevel(), 6);
}

TEST_F(ProgressTest, AFlowersCellGivesItsTimeAndPrice) {
    // A cell holds seconds, then price. A lone number serves as both, a third is ignored, and
    // blanks before or letters after a number do no harm. 5000000000 needs more than 32 bits, and
    // "free" reads as a price of 0.
    const std::tuple<const char*, std::int64_t, int> cases[] = {{"3600,20", 3600, 20},
                                                                {"120", 120, 120},
                                                                {"60,5,9", 60, 5},
                                                                {" 5000000000s,free", 5'000'000'000, 0},
                                                                {"", 0, 0}};
    for (const auto& [cell, seconds, price] : cases) {
        const auto flower = flowerWithCell(cell);
        EXPECT_EQ(flower->getLeftUpgradeTime(), seconds) << cell;
        EXPECT_EQ(flower->getiUpdateSunshine(), price) << cell;
        // A cell that is not there would give the level away.
        const bool known = *cell != '\0';
        EXPECT_EQ(flower->isLevelKnown(), known) << cell;
        // A level that costs nothing counts as paid, but an empty cell also reads as 0 and must
        // not.
        EXPECT_EQ(flower->isFlowerGainedSunshine(), known && price == 0) << cell;
    }
}

TEST_F(ProgressTest, AFlowersProgressIsSavedAtOnceAlsoAfter2038) {
    constexpr std::int64_t kPlanted = 5'000'000'000;
    const auto flower = flowerWithCell("60,5");
    const std::function<void()> updates[] = {[&] { flower->updateLevel(4); }, [&] { flower->updateWaterStatus(true); },
                                             [&] { flower->updatesunshineStatus(true); },
                                             [&] { flower->updateActivationTime(kPlanted); }};
    // The reload after each update proves that it was saved by itself and not along with a later
    // one.
    for (const auto& update : updates) {
        update();
        sandbox.reloadStore();
    }
    // The clock is set in milliseconds, 50.999 seconds after planting. Part seconds are dropped,
    // so 50 of the 60 have passed and 10 are left.
    pinWallClock((kPlanted + 50) * 1000 + 999);

    const auto loaded = flowerWithCell("60,5");
    EXPECT_EQ(loaded->getLevel(), 4);
    EXPECT_TRUE(loaded->isFlowerWatered() && loaded->isFlowerGainedSunshine());
    EXPECT_EQ(loaded->getLeftUpgradeTime(), 10);
    EXPECT_EQ(store.readString("ACTIVE_KEY_1"), "5000000000");
}

TEST_F(ProgressTest, AGrowingFlowerAsksForWaterAndToBeRaised) {
    struct Case {
        int level;
        bool watered;
        int secondsGrown;
        bool tip;
    };
    const auto flower = flowerWithCell("60,5");
    // With 60 seconds to grow, a watered flower asks once they are exceeded: not at 60, but at 61.
    // A dry one asks at level 2 with no time passed, yet not at level 4 after 61 seconds. Levels 1
    // and 8 ask for nothing here.
    for (const Case& row : {Case{1, false, 0, false}, Case{2, false, 0, true}, Case{4, true, 60, false},
                            Case{7, true, 61, true}, Case{4, false, 61, false}, Case{8, false, 0, false}}) {
        flower->updateLevel(row.level);
        flower->updateWaterStatus(row.watered);
        flower->updateActivationTime(wallClockSeconds() - row.secondsGrown);
        EXPECT_EQ(flower->shouldTipWater(), row.tip) << row.level << ' ' << row.secondsGrown;
    }
}

TEST_F(ProgressTest, AFlowerSurvivesMissingTablesAndAnImpossibleLevel) {
    // No flower table is written here, yet both lookups must return an object that can be used,
    // not null.
    const FlowerConfig config;
    EXPECT_EQ(config.getNormalInfo(1)->getName(), "");
    EXPECT_FALSE(config.getNormalInfo(1)->isForSale());
    store.setBool("WATERED_KEY_1", true);
    store.setBool("SUNSHINE_KEY_1", true);
    // Levels below the seed or above the bloom fall back to the seed level, while the watered flag
    // is still honored.
    for (const int level : {-3, 0, 9}) {
        store.setInt("LEVEL_KEY_1", level);
        EXPECT_EQ(config.getInfo(1)->getLevel(), kFlowerSeedLevel);
        EXPECT_TRUE(config.getInfo(1)->isFlowerWatered());
        // Nothing saved is lost, and nothing grows for free.
        EXPECT_FALSE(config.getInfo(1)->isFlowerGainedSunshine());
    }
    EXPECT_TRUE(store.readBool("SUNSHINE_KEY_1"));
}

}  // namespace

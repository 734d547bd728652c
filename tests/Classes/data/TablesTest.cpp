// The rules that the game's own tables have to keep for the game to be playable.
#include <gtest/gtest.h>

#include <set>

#include "data/FlowerConfig.h"
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "support/Sandbox.h"

using namespace engine;

namespace {

// Runs on the built assets instead of tables written by the tests, so an edit to a table can fail
// here without any change in code.
class TablesTest : public testing::Test {
protected:
    // Both members are initialized before this body runs, so the sandbox is in place when the
    // table is opened.
    TablesTest() { items->initConfig("configs/TEZA0004_IRC.csv"); }

    Sandbox sandbox{Assets::Built};
    IRCManager* items = IRCManager::getInstance();
};

TEST_F(TablesTest, ItemsHaveUniqueIdsAndSunshineLocksHavePrices) {
    const SuitDataCenter suits;
    std::set<std::string> ids;
    for (const CSVItem* item : items->getItemCollector()) {
        // insert() reports false in second when the id is already in the set, which catches a
        // duplicate anywhere in the table.
        EXPECT_TRUE(ids.insert(item->getID()).second) << item->getID();
        // Type 2 marks a sunshine lock; other items need no price.
        if (item->getType() != "2") continue;
        // A positive amount is what a tool pays; clothes only ever cost.
        const int amount = leadingInt(item->getCoin());
        EXPECT_TRUE(item->getMode() == "dress" ? amount < 0 : amount != 0) << item->getID();
    }
}

TEST_F(TablesTest, EveryWardrobeCategoryStartsWithAFreeItem) {
    for (const std::string category :
         {"hair", "headwear", "earrings", "necklace", "top", "bottoms", "dress", "shoes", "bracelet", "handbag"}) {
        // The sizes are fixed on purpose: adding or removing a row in one of these categories
        // means changing the number here.
        EXPECT_EQ(items->getItemsByName(category).size(), category == "top" || category == "bottoms" ? 10u : 20u);
        EXPECT_EQ(items->isFree(category, 1), ItemLockKind::Free) << category;
    }
}

TEST_F(TablesTest, EverySuitCanBeObtainedAndThenWorn) {
    SuitDataCenter suits;
    ASSERT_EQ(suits.getAllSuitCount(), 20);
    for (int number = 1; number <= 20; ++number) {
        const std::string id = suits.suitIDForIndex(number);
        EXPECT_FALSE(suits.isSuitPresented(id)) << id;
        // Suits 1 to 3 are gifts of seven claims each, 4 to 10 are bought, and 11 to 20 belong to
        // flowers 1 to 10, so suit 11 needs flower 1. A new order in the table breaks this
        // mapping.
        if (number <= 3) {
            for (int day = 0; day < 7; ++day) suits.flushCurrentGiftSuitStatus();
        } else if (number <= 10) {
            items->purchase(kSuitCategory, number);
        } else {
            FlowerConfig().getInfo(number - 10)->updateLevel(kFlowerBloomLevel);
        }
        EXPECT_TRUE(suits.isSuitPresented(id)) << id;
        // The wardrobe asks the IRCManager, so a suit obtained as a gift or through a flower has
        // to be free there too.
        EXPECT_EQ(items->isFree(kSuitCategory, number), ItemLockKind::Free) << id;
    }
}

TEST_F(TablesTest, TheFirstFlowerBloomsInOneSittingAndEachLaterOneTakesMore) {
    constexpr int kFirstSittingSunshine = 34;
    const FlowerConfig config;
    std::int64_t lastSeconds = 0;
    int lastPrice = 0;
    for (int id = 1; id <= kFlowerCount; ++id) {
        // The price listed for a flower has to equal that of its first step, read here before any
        // level is saved.
        EXPECT_EQ(config.getNormalInfo(id)->getCoin(), config.getInfo(id)->getiUpdateSunshine()) << id;
        std::int64_t seconds = 0;
        int price = 0;
        // The flower is fetched again after each step, so that its time and price are those of the
        // level just saved. The sums thus cover the way from seed to bloom.
        for (auto flower = config.getInfo(id); flower->getLevel() < kFlowerBloomLevel; flower = config.getInfo(id)) {
            seconds += flower->getUpdateTime();
            price += flower->getiUpdateSunshine();
            flower->updateLevel(flower->getLevel() + 1);
        }
        EXPECT_TRUE(id > 1 || (seconds <= 10 * 60 && price <= kFirstSittingSunshine));
        // exchange() stores the new total and returns the old one, so each flower is compared with
        // the one before it. The first is compared with 0.
        EXPECT_GT(seconds, std::exchange(lastSeconds, seconds)) << id;
        EXPECT_GT(price, std::exchange(lastPrice, price)) << id;
    }
}

}  // namespace

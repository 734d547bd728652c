/*
 * Tries to buy the same item with a balance one short of its price and then with the exact price,
 * and after each try compares the result, the number of saves and the saved file. The failing
 * balance has to come first, because it leaves the item unbought for the second try.
 */
#include "depends/module/ItemUnlocker.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "data/IRCManager.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

using namespace engine;

namespace {

TEST(ItemUnlocker, AnItemAndItsPriceAreSavedAsOneOrNotAtAll) {
    const Stage stage;
    stage.writeFile("items.csv", "id,mode,sort,type,coin,icon_url,res\r\nh1,m,hat,0,0,,\r\nh2,m,hat,2,-12,,\r\n");
    stage.writePicture("cell.png", {100, 100});
    stage.writePicture("ui/public/lock_star_digit.png", {140, 18});
    IRCManager* items = IRCManager::getInstance();
    items->initConfig("items.csv");
    GridView* grid = GridView::create({400, 400});
    stage.scene()->addChild(grid);
    IRCAdapter* adapter = IRCAdapter::createWithFiles(grid, "cell.png", "cell.png", "cell.png", "cell.png");
    adapter->setData({Sprite::create("cell.png"), Sprite::create("cell.png")}, "hat");
    const std::string file = writablePath() + "store.json";
    const auto writes = [&] { return std::ranges::count(stage.traced(TraceKind::Save), file); };

    for (const auto& [balance, bought] : {std::pair{11, false}, std::pair{12, true}}) {
        // Adds only the difference, in the second round 12 - 11 = 1. It stands before the count is
        // taken, so that a save made here is not put down to the purchase.
        items->addVGC(balance - items->getTotalVGC());
        const auto before = writes();
        EXPECT_EQ((ItemUnlocker{*grid, *adapter, *stage.scene(), 0}.buy(2, nullptr, {})), bought) << balance;
        // A single save has to carry both the item and the price; with two, the file could hold
        // one without the other.
        EXPECT_EQ(writes() - before, bought ? 1 : 0) << balance;
        const Json saved = Json::parse(readFile(file).value_or("{}"));
        EXPECT_EQ(saved.value("h2", false), bought) << balance;
        EXPECT_EQ(saved.value("data_key_vgc", -1), bought ? 0 : balance) << balance;
    }
}

}  // namespace

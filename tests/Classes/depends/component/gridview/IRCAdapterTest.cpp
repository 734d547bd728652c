/*
 * Checks the badges that IRCAdapter puts on grid items for their locks and the choice, and how it
 * finds items and reports touches. The locks come from the shared IRCManager, which the fixture
 * loads with three hats; shoes have no rows there and so no locks. Tests change the choice, the
 * category or a purchase, then compare the visible tags of the items.
 */
#include "depends/component/gridview/IRCAdapter.h"

#include <gmock/gmock.h>

#include "data/IRCManager.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Sprite.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// Three hats: one free, one for a video, one for 12 sunshine.
class GridAdapter : public Stage, public testing::Test {
protected:
    GridAdapter() {
        writeFile("items.csv",
                  "id,mode,sort,type,coin,icon_url,res\r\nh1,m,hat,0,0,,\r\nh2,m,hat,1,0,,\r\nh3,m,hat,2,-12,,\r\n");
        IRCManager::getInstance()->initConfig("items.csv");
        // The pictures have to exist before the sprites below are created from them.
        writePicture("cell.png", {100, 100});
        writePicture("ui/public/lock_star_digit.png", {140, 18});
        for (int i = 0; i < 3; ++i) {
            hats.emplace_back(Sprite::create("cell.png"));
            shoes.emplace_back(Sprite::create("cell.png"));
        }
        adapter->setData(hats, "hat");
    }

    // The tags of each item's visible badges.
    std::vector<std::vector<int>> badges() const {
        std::vector<std::vector<int>> all;
        for (const Node* item : adapter->getItems()) {
            auto& tags = all.emplace_back();
            for (const Node* child : item->children()) {
                // Hidden children are left out, so it makes no difference whether a badge was
                // removed or just hidden. An item without badges still adds an empty list, which
                // keeps the lists in step with the items.
                if (child->isVisible()) tags.push_back(child->tag());
            }
        }
        return all;
    }

    using Badges = std::vector<std::vector<int>>;
    GridView* grid = add(GridView::create({400, 400}));
    IRCAdapter* adapter = IRCAdapter::createWithFiles(grid, "cell.png", "cell.png", "cell.png", "cell.png");
    GridItems hats;
    GridItems shoes;
};

TEST_F(GridAdapter, BadgesShowTheLocksUntilAnItemIsUnlocked) {
    adapter->setChoose(3);
    grid->refresh();
    EXPECT_EQ(badges(), (Badges{{}, {kVideoBadgeTag}, {kPriceBadgeTag, kChosenMarkTag}}));
    const Node* price = hats[2]->childByTag(kPriceBadgeTag);
    EXPECT_EQ(price->position(), Vec2(75, 20));
    // The table holds -12 as a cost, and the badge shows it without the sign.
    EXPECT_EQ(dynamic_cast<CharMapLabel&>(*price->children().at(0)).text(), "12");

    IRCManager::getInstance()->purchase("hat", 3);
    // A purchase does not go through the adapter, so the badges are compared after a refresh. The
    // mark of the choice stays when the price goes.
    grid->refresh();
    EXPECT_EQ(badges(), (Badges{{}, {kVideoBadgeTag}, {kChosenMarkTag}}));
}

TEST_F(GridAdapter, ACategoryComesBackWithItsChoiceAndWithoutStaleLocks) {
    adapter->setChoose(2);
    adapter->setData(shoes, "shoe");
    // Nothing was chosen among the shoes yet, so the first one is. The choice of hat 2 is kept
    // apart from it.
    adapter->defaultChoose();
    EXPECT_EQ(badges(), (Badges{{kChosenMarkTag}, {}, {}}));

    // Hat 2 is unlocked while the shoes are shown. When the hats return, its video badge has to be
    // gone although the same nodes are used again.
    IRCManager::getInstance()->purchase("hat", 2);
    adapter->setData(hats, "hat");
    adapter->defaultChoose();
    EXPECT_EQ(adapter->getChooseIndex(), 2);
    EXPECT_EQ(badges(), (Badges{{}, {kChosenMarkTag}, {kPriceBadgeTag}}));
}

TEST_F(GridAdapter, WithoutAMarkNothingIsChosen) {
    // With empty file names there is no picture for the mark, so the choice is refused and the
    // index stays -1.
    adapter = IRCAdapter::createWithFiles(add(GridView::create({400, 400})), "", "", "", "");
    adapter->setData(shoes, "shoe");
    adapter->setChoose(2);
    EXPECT_EQ(adapter->getChooseIndex(), -1);
    EXPECT_EQ(badges(), Badges(3));
}

TEST_F(GridAdapter, ItemsAreFoundByIndexAndReportTheirTouches) {
    using enum IRCAdapter::TouchEventType;
    grid->setAnchor({});
    // Lays the grid out, as the world position below depends on it.
    step();
    // getItem() counts from 0, while getIndexByNode() and getItemWorldPos() count from 1: hats[2]
    // is item 3, and position 2 is the middle of the second cell. A node of another category gives
    // -1.
    EXPECT_EQ(adapter->getItem(2), hats[2]);
    EXPECT_EQ(adapter->getItem(3), nullptr);
    EXPECT_EQ(adapter->getIndexByNode(hats[2]), 3);
    EXPECT_EQ(adapter->getIndexByNode(shoes[2]), -1);
    ASSERT_EQ(adapter->getItemWorldPos(2), Vec2(60, 250));

    std::vector<IRCAdapter::TouchEventType> events;
    adapter->setTouchEventCall([&](Node*, IRCAdapter::TouchEventType type) { events.push_back(type); });
    tap({60, 250});
    // Fifty points are more than a tap may travel, so the touch ends as cancelled and not as
    // released.
    drag({60, 250}, {60, 300});
    EXPECT_THAT(events, ElementsAre(Pressed, Released, Pressed, Cancelled));
}

}  // namespace

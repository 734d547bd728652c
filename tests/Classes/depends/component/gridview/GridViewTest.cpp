/*
 * Checks where GridView places its items, how touches become taps, drags and flings, and when
 * requested scrolls are carried out. The fixture gives the grid an adapter, and fill() hands it
 * plain squares and steps once so that they are laid out before a test looks. Clicks and scroll
 * states are gathered through the grid's callbacks, and time passes only through the stage.
 */
#include "depends/component/gridview/GridView.h"

#include <gmock/gmock.h>

#include "depends/component/gridview/Adapter.h"
#include "engine/scene/ColorLayer.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using enum GridView::ScrollState;

namespace {

// A view of 400 by 400 at the origin, onto items of 100 by 100.
class Grid : public Stage, public testing::Test {
protected:
    Grid() {
        grid->setAnchor({});
        grid->setOnItemClick([this](GridView*, long index) { clicks.push_back(index); });
        grid->setScrollCallback([this](GridView::ScrollState state, float) {
            // The callback may repeat a state from frame to frame, so runs are stored once and the
            // order of states can be compared exactly.
            if (states.empty() || states.back() != state) states.push_back(state);
        });
    }

    void fill(int count) {
        GridItems items;
        for (int i = 0; i < count; ++i) items.emplace_back(ColorLayer::create(kWhite))->setSize({100, 100});
        adapter->setDatas(items);
        step();
    }

    GridView* grid = add(GridView::create({400, 400}));
    Adapter* adapter = make<Adapter>(grid);
    std::vector<long> clicks;
    std::vector<GridView::ScrollState> states;
};

TEST_F(Grid, AVerticalGridFillsRowsAndIsClipped) {
    grid->setDirection(GridView::Direction::Vertical, 2);
    grid->setVSpace(10);
    grid->setHSpace(5);
    fill(9);
    // Items count from 1 and fill a row before the next begins. Item 4 is second in the second
    // row: 10 + 100 + 5 = 115 across and 300 - 100 - 10 = 190 up.
    EXPECT_EQ(grid->getItemNode(1)->worldBox(), Rect(10, 300, 100, 100));
    EXPECT_EQ(grid->getItemNode(4)->worldBox(), Rect(115, 190, 100, 100));
    EXPECT_EQ(grid->getItemNode(0), nullptr);
    EXPECT_EQ(grid->getItemNode(10), nullptr);
    // Nine items in two columns need five rows, 5 * 100 + 4 * 10 = 540 high, of which 400 fit.
    EXPECT_EQ(grid->getMaxOffset(), 140);

    // Item 1 now reaches from 350 to 450, so the pixel at 405 would be white if the view did not
    // clip it.
    grid->setContentOffset(50);
    EXPECT_EQ(pixel({50, 395}), kWhite);
    EXPECT_EQ(pixel({50, 405}), kBlack);
}

TEST_F(Grid, AHorizontalGridFillsColumns) {
    grid->setDirection(GridView::Direction::Horizontal, 2);
    grid->setMarginTop(20);
    grid->setMarginLeft(30);
    grid->setMarginRight(40);
    grid->setHSpace(10);
    fill(9);
    EXPECT_EQ(grid->getItemNode(4)->worldBox(), Rect(140, 180, 100, 100));
    // Five columns take 30 + 500 + 4 * 10 + 40 = 610, which is 210 more than the view. Horizontal
    // offsets run negative.
    EXPECT_EQ(grid->getMaxOffset(), -210);
}

TEST_F(Grid, ATapMayTravelTenPointsInAll) {
    fill(9);
    // The finger goes out by half the travel and comes back, ending where it began, so the length
    // of the path counts and not the distance. Ten points click; twelve add no second click to the
    // list.
    for (const float travel : {10.f, 12.f}) {
        down({50, 250});
        EXPECT_EQ(grid->getItemNode(2)->opacity(), 150);
        move({50 + travel / 2, 250});
        move({50, 250});
        up({50, 250});
        EXPECT_EQ(grid->getItemNode(2)->opacity(), 255);
        EXPECT_THAT(clicks, ElementsAre(2));
    }
}

TEST_F(Grid, NoTapIsReportedForAnExchangedItemOrWhileUnseen) {
    fill(9);
    down({50, 250});
    // The items are replaced while the finger is down, so the one under it on release is not the
    // one that was pressed.
    fill(9);
    up({50, 250});
    scene()->hide();
    tap({50, 250});
    scene()->show();
    grid->setTouchEnabled(false);
    tap({50, 250});
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(Grid, AFlingCoastsOn) {
    fill(20);
    drag({50, 100}, {50, 120}, 1);
    wait(1);
    // The drag itself makes up 20 and the coasting the rest. Twenty items allow an offset of 1600,
    // so the end does not cut the fling short.
    EXPECT_NEAR(grid->getContentOffset(), 20 + 171.5, 0.1);
}

TEST_F(Grid, ContentPulledPastItsStartSpringsBack) {
    // Two items are shorter than the view, so the offset has nowhere to rest but 0.
    fill(2);
    drag({50, 300}, {50, 240}, 60);
    EXPECT_LT(grid->getContentOffset(), -50);
    wait(0.4f);
    EXPECT_NEAR(grid->getContentOffset(), 0, 0.01);
    EXPECT_THAT(states,
                ElementsAre(DragStarted, Dragging, TouchEnded, AutoScrollStarted, AutoScrolling, AutoScrollEnded));
}

TEST_F(Grid, OnlyTheLastRequestIsCarriedOutFromTheOtherEnd) {
    fill(10);
    // The first request is dropped when the second arrives. That one waits for the third step,
    // then starts from the far end at 10 * 100 - 400 = 600 and covers 20 points in its first step.
    grid->scrollToRightAndBottom(0, true);
    grid->scrollToLeftAndTop(0.5f, true);
    step(2);
    EXPECT_EQ(grid->getContentOffset(), 0);
    step();
    EXPECT_NEAR(grid->getContentOffset(), 580, 0.01);
    wait(0.5f);
    EXPECT_NEAR(grid->getContentOffset(), 0, 0.01);
}

TEST_F(Grid, AScrollWithoutDurationJumpsAlsoWhenThereIsNoWayToGo) {
    grid->hide();
    fill(10);
    // The second round asks for the place already reached, where neither distance nor duration is
    // left to divide by.
    for (int i = 0; i < 2; ++i) {
        grid->scrollToRightAndBottom(0, false);
        step(3);
        EXPECT_EQ(grid->getContentOffset(), 600);
    }
}

}  // namespace

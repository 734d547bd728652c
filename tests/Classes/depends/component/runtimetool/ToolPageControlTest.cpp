/*
 * Tests a shelf of tools spread over pages, where the same finger may turn a page or pull a tool
 * out. Page turns and tool events go into one diary, so their order is compared as well. A page is
 * 640 points wide, and positions are read from the page nodes, where the page on show rests at x
 * 0.
 */
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"

#include "support/ToolStage.h"

using namespace engine;

namespace {

class ShelfTest : public ToolStage {
protected:
    // One tool a page, around (320, 60).
    void openShelf(int pageCount) {
        openScene();
        keepDiary();
        shelf = ToolPageControl::create(250);
        shelf->setAnchor({0, 0});
        shelf->setMarginBottom(10);
        shelf->setPageChaneCallback([](int page) { diary += "page" + std::to_string(page) + " "; });
        for (int i = 0; i < pageCount; ++i) shelf->addTool(makeTool({}));
        scene()->addChild(shelf, 50);
        step();
    }

    // Callers count pages from 1, the list from 0.
    float pageX(int page) const { return shelf->getPages()[page - 1]->position().x; }

    ToolPageControl* shelf = nullptr;
};

TEST_F(ShelfTest, TellsASwipeFromAPull) {
    // The first 6 characters are the word Before, which substr(6) cuts off for the swipe that
    // bends upwards: the tool is put down with After and then works again without a second Before.
    const std::string pull = "Before logic_begin toolBegin Using logic_move toolMove logic_done After toolEnd";
    // A tenth of the page's width is enough to turn it: 64 points do, 63 don't. A first move of 8
    // across and 8 up is a swipe, 8 and 9 a pull. After a hold on the tool, or with a single page,
    // sideways moves work the tool.
    const struct {
        int pageCount;
        int startPage;
        std::string script;
        std::string expected;
        int endPage;
    } cases[] = {
        {3, 1, "down 50 60 by -64 0 up", "page2", 2},
        {3, 1, "down 50 60 by -63 0 up", "", 1},
        {3, 2, "down 50 60 by 64 0 cancel", "page1", 1},
        {3, 1, "down 50 60 by 500 0 up", "", 1},
        {3, 3, "down 600 60 by -500 0 up", "", 3},
        {3, 1, "down 50 300 by -100 0 up", "", 1},
        {3, 2, "down 320 60 by -10 0 up", "Before logic_click toolClick Click", 2},
        {3, 1, "down 320 60 by -8 8 hold by -70 0 up", "Before After page2", 2},
        {3, 1, "down 320 60 by -8 9 by -200 0 up", pull, 1},
        {1, 1, "down 320 60 by -20 0 by -200 0 up", pull, 1},
        {3, 1, "down 320 60 hold by -200 0 up",
         "Before logic_begin Using toolBegin logic_move toolMove logic_done After toolEnd", 1},
        {3, 1, "down 320 60 by -20 0 by -90 15 by 0 15 by 0 20 by 0 20 up", "Before After" + pull.substr(6), 1},
        {3, 1, "refuse down 320 60 hold up", "toolNotUse After", 1},
        {3, 1, "refuse down 320 60 by 0 20 by 0 20 up", "toolNotUse After", 1},
        {3, 1, "refuse down 320 60 by -20 0 by -70 0 up", "After page2", 2},
    };
    for (const auto& [pageCount, startPage, script, expected, endPage] : cases) {
        SCOPED_TRACE(script);
        openShelf(pageCount);
        shelf->setPage(startPage);
        step();
        // The closing hold gives the page time to come to rest before its place is measured.
        play("allow " + script + " hold");
        EXPECT_EQ(readDiary(), expected);
        EXPECT_EQ(shelf->getCurPageIndex(), endPage);
        EXPECT_NEAR(pageX(endPage), 0, 0.01);
    }
}

TEST_F(ShelfTest, EitherEndGivesWayByHalfAPage) {
    openShelf(2);
    play("down 50 60 by 500 0");
    // The finger went 500 points, but the page stops at half its width.
    EXPECT_EQ(pageX(1), 320);
    play("by -2000 0");
    EXPECT_EQ(pageX(2), -320);
}

TEST_F(ShelfTest, SpreadsToolsAndDotsEvenly) {
    openShelf(1);
    Tool* second = makeTool({});
    Tool* third = makeTool({});
    // Page numbers out of range are brought back into it: -3 becomes page 1, 5 opens page 2 behind
    // the existing one, and setPage(11) below shows the last page.
    shelf->addTool(second, -3);
    shelf->addTool(third, 5);
    writePicture("dot.png", {20, 20}, {0, 0, 255});
    writePicture("mark.png", {20, 20}, {255, 0, 0});
    shelf->setIndicate("dot.png", "mark.png");
    shelf->setPage(11);

    EXPECT_EQ(shelf->getPageIndexByTool(second), (ShelfPlace{1, 2}));
    // Two tools share 640 points, so their middles are at 160 and 480. The 10 is the bottom
    // margin.
    EXPECT_EQ(second->position(), Vec2(480, 10));
    EXPECT_EQ(shelf->getTool(2, 1), third);
    EXPECT_EQ(shelf->getTool(2, 2), nullptr);
    // The two dots stand 40 points apart around the middle at 320, and the second carries the mark
    // because page 2 is on show.
    EXPECT_EQ(pixel({300, 5}), (Color{0, 0, 255}));
    EXPECT_EQ(pixel({340, 5}), (Color{255, 0, 0}));
    EXPECT_EQ(shelf->getCurPageIndex(), 2);
}

TEST_F(ShelfTest, ATimedSweepArrivesOnTimeAndATapOnTheWayTurnsNoPage) {
    openShelf(4);
    int arrivedAt = 0;
    shelf->setPage(4);
    shelf->scrollToPage(1, 1.f, [&](int page) { arrivedAt = page; });
    wait(0.5f);
    // With page 4 on show, page 1 is at -3 * 640 = -1920, so half of the time leaves half of that
    // way.
    EXPECT_NEAR(pageX(1), -960, 1);
    EXPECT_EQ(arrivedAt, 0);

    // The point is on the shelf, which is 250 high, but clear of the tool around (320, 60).
    play("down 50 240 up hold hold");
    EXPECT_EQ(arrivedAt, 1);
    EXPECT_NEAR(pageX(1), 0, 0.01);
    // Neither setPage() nor the timed sweep calls the page callback, and the tap adds nothing.
    EXPECT_EQ(readDiary(), "");
}

}  // namespace

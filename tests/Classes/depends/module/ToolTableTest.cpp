/*
 * Writes small tool tables, loads them through a real tool layer and checks the shelf that
 * results, down to dragging the tools it holds. Each table is the shared header plus the rows of
 * one test, so a row's meaning depends on the column order in kHeader. The last test checks the
 * parser for point texts by itself.
 */
#include "depends/module/ToolTable.h"

#include <gmock/gmock.h>

#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/module/ToolLayer.h"
#include "support/Stage.h"

using namespace engine;

namespace {

// The empty name near the end is the gap: coin and sort before it are kept as free columns, while
// the column after it must not be read.
const std::string kHeader =
    "page,tag,defaultImg,selectImg,useImg,defaultEffect,beforeEffect,usingEffect,afterEffect,clickEffect,logic,"
    "particle,"
    "boneName,soundLoop,soundClick,dragPoint,responsePoint,actionPoint,targetPath,brushPath,coin,sort,,ignored\r\n";

class Workbench : public ToolLayer {
public:
    ToolPageControl* open(const std::string& table) {
        claimToolManager();
        toolShelf = loadTools(table, kShelfHeight, kShelfMargin);
        toolShelf->setAnchor({0, 0});
        addToContentLayer(toolShelf, 50);
        return toolShelf;
    }
    void pageChange(long) override {}
    // Keeps the tags in the order the tools finish, which lets a test see both which tools work
    // and in what order they were used.
    void toolEnd(Tool* tool) override { used.push_back(tool->getToolTag()); }

    std::vector<std::string> used;
};

class ToolTable : public testing::Test {
protected:
    ToolPageControl* load(const std::string& rows) {
        stage.writePicture("tool.png", {80, 80});
        stage.writeFile("tools.csv", kHeader + rows);
        return bench->open("tools.csv");
    }

    Stage stage;
    // Needs the stage, so it must stay declared below it: members are initialised in the order of
    // declaration.
    Workbench* bench = stage.add(create<Workbench>());
};

TEST_F(ToolTable, ReadsColumnsByHeaderAndFreeOnesUpToTheFirstGap) {
    const ToolPageControl* shelf = load(
        "1,comb,tool.png,,tool.png,none,none,none,none,none,Logic_7,,hair,loop,tap,\"{0.5,0.25}\",,,to,brush,gift,,,"
        "x\r\n"
        "3,,tool.png\r\n");
    // The rows use pages 1 and 3, and the count is 2, so the unused page 2 adds nothing.
    ASSERT_EQ(shelf->getPageCount(), 2);
    Tool* comb = shelf->getTool(1, 1);
    EXPECT_TRUE(comb->getLogic<Logic_7>());
    EXPECT_EQ(comb->getLogic()->getData()->boneName, "hair");
    // The dragPoint cell becomes the anchor of the sprite in use. It is quoted in the row because
    // the point contains a comma.
    EXPECT_EQ(comb->getUseSprite()->anchor(), Vec2(0.5f, 0.25f));
    EXPECT_EQ(comb->getConfigData("coin"), "gift");
    // The sort cell is empty in this row, but the column still counts as present.
    EXPECT_TRUE(comb->isContainConfigData("sort"));
    EXPECT_FALSE(comb->isContainConfigData("ignored"));
}

TEST_F(ToolTable, BadRowsLeaveTheOtherToolsWorking) {
    const ToolPageControl* shelf = load(
        "1,no_picture,\r\n1,lost_picture,lost.png\r\n0,page_zero,tool.png\r\nx,no_page,tool.png\r\n"
        "1,odd_names,tool.png,,tool.png,Nope,Nope,Nope,Nope,Nope,Nope\r\n"
        "1,odd_bone,tool.png,,tool.png,none,none,none,none,none,Logic_1,,nose\r\n"
        "1,sound,tool.png,,tool.png,Default_1,none,Using_1,After_2,none,Logic_7\r\n");
    // The four are the rows without a picture, with a lost picture, with page 0 and with a page
    // that is no number. Unknown effect, logic or bone names do not cost a row its tool.
    EXPECT_EQ(stage.logged("is skipped"), 4);

    // The fixture put the bench on the stage before there was a shelf, so it enters once more with
    // the tools in place.
    bench->exit();
    bench->enter();
    stage.step();
    for (const Tool* tool : shelf->getTools(1)) stage.drag(tool->worldBox().center(), {320, 700});
    EXPECT_THAT(bench->used, testing::ElementsAre("odd_names", "odd_bone", "sound"));
}

TEST_F(ToolTable, AMissingTableGivesAnEmptyShelf) {
    EXPECT_EQ(bench->open("lost.csv")->getPageCount(), 0);
}

TEST(PointText, AnythingButABracedPairIsTheOrigin) {
    EXPECT_EQ(pointFromText("at {0.5,-2} or so"), Vec2(0.5f, -2));
    // A half-filled pair such as {0.5,} gives (0, 0) and not (0.5, 0): the numbers count together
    // or not at all.
    for (const char* text : {"", "0.5,0.2", "{0.5}", "{0.5,}", "{1,2,3}", "}1,2{", "{{1,2}"}) {
        EXPECT_EQ(pointFromText(text), Vec2(0, 0)) << text;
    }
}

}  // namespace

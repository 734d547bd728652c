/*
 * Plays touch scripts to the tool manager and compares the diary, which lists in order the
 * effects, logic calls and tool callbacks that a touch sets off. The order of the entries is part
 * of what is tested. Scripts move the finger by relative steps, hold it, lift or cancel it, and
 * can make the tool refuse to be used. Reading the diary empties it, so each comparison covers
 * what happened since the last reading.
 */
#include "support/ToolStage.h"

using namespace engine;

namespace {

class ToolManagerTest : public ToolStage {
protected:
    ToolManagerTest() { keepDiary(); }
};

TEST_F(ToolManagerTest, TakesEveryTouchThroughItsStates) {
    // A stroke that starts by moving logs toolBegin before Using and one that starts by holding
    // logs them the other way round, so this prefix serves the first kind alone.
    const std::string drag = "Before logic_begin toolBegin Using";
    const std::string release = " logic_done After toolEnd";
    // The length of the path decides, not the distance from the start: 6 + 4 points are still a
    // click, while 6 + 5 make a drag, although the finger ends 1 point from where it began.
    const std::pair<std::string, std::string> cases[] = {
        {"up hold", "Before logic_click toolClick Click"},
        {"by 6 0 by 0 4 up", "Before logic_click toolClick Click"},
        {"hold up", "Before logic_begin Using toolBegin" + release},
        {"hold by 1 0 cancel", "Before logic_begin Using toolBegin logic_move toolMove" + release},
        {"by 6 0 by -5 0 hold up", drag + release},
        {"by 11 0 by 1 0 up", drag + " logic_move toolMove" + release},
        {"cancel hold", "Before" + release},
        {"refuse up hold", "Before toolNotUse After"},
        {"refuse by 11 0 hold by 5 0 up", "Before toolNotUse After"},
        {"cancel refuse down 100 100 hold by 50 0 by 5 0 up", "Before" + release + " toolNotUse After"},
        {"refuse by 11 0 up allow down 100 100 up",
         "Before toolNotUse After cancel After Before logic_click toolClick Click"},
    };
    for (const auto& [script, expected] : cases) {
        openScene();
        keepDiary();
        const Tool* tool = addTool({});
        // Starts with allow so that a refusal from an earlier script can't carry over into this
        // one.
        play("allow down 100 100 " + script);
        EXPECT_EQ(readDiary(), expected) << script;
        EXPECT_EQ(tool->z(), 0) << script;
    }
}

TEST_F(ToolManagerTest, RaisesTheToolAndKeepsItUnderTheFinger) {
    Tool* tool = addTool({});
    // Added later, so this tool would be above the first one if the pick-up did not raise it.
    addTool({}, {300, 100});
    play("down 100 100 by 0 20 by 200 300");
    EXPECT_EQ(scene()->children().end()[-2], tool);  // Only the manager is above it.
    EXPECT_EQ(tool->getReponsePos(), finger);
}

TEST_F(ToolManagerTest, PicksUpOnlyWhatIsShownAndUnlocked) {
    Tool* tool = addTool({});
    // Any entry counts as a pick-up, and reading the diary clears it for the next point.
    const auto isPickedUpAt = [&](Vec2 point) {
        tap(point);
        return !readDiary().empty();
    };
    EXPECT_TRUE(isPickedUpAt({150, 150}));
    EXPECT_FALSE(isPickedUpAt({200, 100}));

    Sprite* badge = Sprite::create("tool.png");
    badge->setPosition({150, 50});
    badge->setZ(100);
    // The badge reaches past the tool's own picture and extends the touch area to (200, 100) for
    // as long as it is attached.
    tool->addSlefChild(badge, true);
    EXPECT_TRUE(isPickedUpAt({200, 100}));
    badge->removeFromParent();
    EXPECT_FALSE(isPickedUpAt({200, 100}));

    tool->setActionLock(true);
    EXPECT_FALSE(isPickedUpAt({100, 100}));
    tool->setActionLock(false);
    // Hides the scene and not the tool, so the tool's visibility has to be judged with its parents
    // in mind.
    scene()->hide();
    EXPECT_FALSE(isPickedUpAt({100, 100}));
}

TEST_F(ToolManagerTest, AStickyToolTakesTouchesElsewhereUntilItOrAnotherIsPickedUp) {
    const Tool* sticky = addTool({.usingEffect = "UsingShadow_10"});
    addTool({}, {300, 100});
    // The sticky tool is let go either by touching it again or by picking up the other one. The
    // second round uses the same tool, so the first must have released it fully.
    for (const std::string ending : {"down 100 100 hold up", "down 300 100 up"}) {
        play("down 100 100 hold up");
        readDiary();
        // Far from both tools, so the sticky one does the work, and no new Using is logged.
        play("down 400 800 hold up");
        EXPECT_EQ(readDiary(), "Before* logic_begin toolBegin logic_done After* toolEnd");

        play(ending);
        EXPECT_THAT(readDiary(), testing::HasSubstr("logic_done After"));
        EXPECT_FALSE(manager()->isActive(sticky));
        EXPECT_EQ(sticky->z(), 0);
        play("down 400 800 hold up");
        EXPECT_EQ(readDiary(), "");
    }
}

TEST_F(ToolManagerTest, CoverageCountsEachCellOnceAStroke) {
    Tool* tool = addTool({});
    std::vector<float> reports;
    tool->setPrecentEnable(true);
    tool->setPrecentDelegate([&](Tool*, float covered) { reports.push_back(covered); });
    // Visits (105, 305), (107, 305), (117, 305) and (107, 305) again, then leaves the area set
    // below.
    const std::string stroke = "down 100 100 hold by 5 205 by 2 0 by 10 0 by -10 0 by 0 -50 up";
    play(stroke);
    EXPECT_THAT(reports, testing::IsEmpty());

    tool->setPrecentRect({100, 300, 100, 100});
    play(stroke + " " + stroke);
    // The area counts as 100 cells, so each new one adds 0.01. The step from 105 to 107 stays in
    // its cell, 117 opens a second, and coming back adds nothing. The second stroke counts from
    // zero again.
    EXPECT_THAT(reports, testing::ElementsAre(0.01f, 0.02f, 0.01f, 0.02f));
}

TEST_F(ToolManagerTest, AToolWithAWorkAreaStartsWorkWhereItComesIntoIt) {
    // The area covers y 300 to 400. The second script gets no higher than 220, so logic_begin
    // never comes, yet logic_done does. The third goes to 370 and back to 120, and the work goes
    // on after the finger has left the area.
    const std::pair<std::string, std::string> cases[] = {
        {"down 100 100 hold by 0 100 by 0 150 by 0 20 up",
         "Before Using toolBegin toolMove logic_begin toolMove logic_move toolMove logic_done After toolEnd"},
        {"down 100 100 by 0 20 by 0 100 up", "Before toolBegin Using toolMove logic_done After toolEnd"},
        {"down 100 100 by 0 20 by 0 250 by 0 -250 up",
         "Before toolBegin Using logic_begin toolMove logic_move toolMove logic_done After toolEnd"},
    };
    for (const auto& [script, expected] : cases) {
        openScene();
        keepDiary();
        addTool({})->setWorkArea({50, 300, 100, 100});
        play(script);
        EXPECT_EQ(readDiary(), expected) << script;
    }
}

TEST_F(ToolManagerTest, RefusesNamesOfTheWrongKindOrOfNoClass) {
    // An effect where a logic is due, a logic where an effect is due, and a name without a class.
    // The tool still goes through its stroke, but with no logic entries and no Using.
    const Tool* tool = addTool({.logic = "After_1", .defaultEffect = "Logic_1", .usingEffect = "After_99"});
    EXPECT_EQ(tool->getLogic(), nullptr);
    play("down 100 100 hold by 5 5 up");
    EXPECT_EQ(readDiary(), "Before toolBegin toolMove After toolEnd");
    EXPECT_THAT(errors(), testing::ElementsAre("After_1 is not an operate logic", "Logic_1 is not an effect",
                                               "没有找到名为After_99的效果"));
}

TEST_F(ToolManagerTest, AHoldEndsWhenTheManagerLeavesTheStage) {
    addTool({});
    play("down 100 100");
    scene()->exit();
    play("up");
    scene()->enter();
    // Gives a hold left over from before the exit the time to show itself as a further entry.
    wait(1);
    EXPECT_EQ(readDiary(), "Before");
}

}  // namespace

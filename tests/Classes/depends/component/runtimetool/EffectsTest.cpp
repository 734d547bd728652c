/*
 * Runs tool effects by name through the manager and judges them by how the tool's three sprites
 * look afterwards and by whether its lock is released. Time moves in coarse frames of 0.6 seconds,
 * so an effect must reach its end state even when one frame carries it a long way. The last two
 * tests use scripted touches instead and read the diary of what the tool went through; reading it
 * also empties it.
 */
#include "support/ToolStage.h"

using namespace engine;

namespace {

class EffectsTest : public ToolStage {
protected:
    static void run(Tool* tool, const std::string& name) { manager()->executeEffect(tool, 0, {name}, false); }

    // Position and rotation are rounded to whole units, so that float noise left by a finished
    // effect can't make two looks differ. A hidden sprite is written as opacity 0, so hiding and
    // fading out read the same.
    static std::string lookOf(const Tool* tool) {
        std::ostringstream look;
        for (const Sprite* sprite : {tool->getNormalSprite(), tool->getSelectSprite(), tool->getUseSprite()}) {
            look << std::lround(sprite->position().x) << ',' << std::lround(sprite->position().y) << " turned "
                 << std::lround(sprite->rotation()) << " scale " << sprite->scale().x << " opacity "
                 << (sprite->isVisible() ? sprite->opacity() : 0) << '\n';
        }
        return look.str();
    }

    void skip(float seconds) { Director::instance().runFrame(seconds); }
};

TEST_F(EffectsTest, EveryEffectRunsToItsEndAndLeavesTheToolUnlocked) {
    // Counted so that a registry that lists nothing can't pass through an empty loop. Adding or
    // dropping an effect means changing the 77 below.
    int effects = 0;
    for (const std::string& name : RuntimeFactory::getInstance()->getNames()) {
        if (!dynamic_cast<Effect*>(RuntimeFactory::getInstance()->getRuntimeByName(name))) continue;
        ++effects;
        for (const bool inHand : {false, true}) {
            openScene();
            const auto touch = makeRef<Touch>(0, Vec2(300, 500));
            Tool* tool = addTool({.defaultEffect = inHand ? "DefaultShadow_3" : "Default_1"});
            if (inHand) tool->setCurrentTouch(touch);
            run(tool, name);
            for (int i = 0; i < 4; ++i) skip(0.6f);
            EXPECT_FALSE(tool->isActionLock()) << name;
        }
    }
    EXPECT_EQ(effects, 77);
    EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(EffectsTest, EffectsMadeForEachOtherBringTheToolBackToItsRestingLook) {
    // The first name is the default effect that sets the resting look; the others run in order on
    // the same tool. A repeated name, such as Using_3, must leave the tool off its resting look
    // the second time too.
    const std::vector<std::string> families[] = {
        {"Default_1", "Before_1", "After_1"},
        {"Default_1", "Using_1", "After_2", "Click_2"},
        {"Default_2", "Using_2", "After_3", "Click_1"},
        {"Default_3", "Using_4", "After_5", "Click_4"},
        {"Default_1", "Using_6", "After_6"},
        {"Default_1", "Using_3", "Using_3", "After_4"},
        {"DefaultShadow_1", "UsingShadow_7", "AfterShadow_1", "ClickShadow_1"},
        {"DefaultShadow_1", "UsingShadow_10", "UsingShadow_10", "AfterShadow_2", "ClickShadow_3"},
        {"DefaultShadow_6", "UsingShadow_3", "AfterShadow_4", "ClickShadow_2"},
        {"DefaultShadow_7", "UsingShadow_10_Ext", "UsingShadow_10_Ext", "AfterShadow_5"},
        {"DefaultShadow_2", "UsingShadow_6_Ext", "AfterShadow_4_Ext"},
        {"Default_Shower", "UsingShadow_4", "After_Shower", "Click_Shower"},
        {"Default_Oil", "UsingShadow_Oil", "After_Oil", "Click_Oil"},
        {"DefaultLipGross", "UsingLipGross", "AfterShadow_4", "Click_Painting"},
        {"Default_4", "UsingShadow_5_Lashes", "AfterShadow_delay"},
    };
    for (const auto& family : families) {
        openScene();
        const auto touch = makeRef<Touch>(0, Vec2(300, 500));
        Tool* tool = addTool({.defaultEffect = family[0], .afterEffect = "none"});
        tool->setCurrentTouch(touch);
        const std::string atRest = lookOf(tool);
        for (std::size_t i = 1; i < family.size(); ++i) {
            run(tool, family[i]);
            for (int frame = 0; frame < 3; ++frame) skip(0.6f);
            // The comparison works both ways: After and Click effects must restore the recorded
            // look, and the others, such as Before_1, must leave a different one.
            const bool isBack = family[i].starts_with("After") || family[i].starts_with("Click");
            EXPECT_EQ(lookOf(tool) == atRest, isBack) << family[i] << '\n' << lookOf(tool) << "at rest:\n" << atRest;
        }
    }
}

TEST_F(EffectsTest, AToolCannotBeCaughtOnItsWayHome) {
    keepDiary();
    const Tool* tool = addTool({.usingEffect = "Using_6", .afterEffect = "After_6"});
    play("down 100 100 by 0 20 hold by 200 400");
    EXPECT_EQ(tool->getUseSprite()->rotation(), -45);
    play("up hold");
    // Drops the entries of the first stroke, so that the empty diary below speaks for the second
    // touch alone.
    readDiary();

    play("down 100 100 up");
    EXPECT_EQ(readDiary(), "");
    play("hold down 100 100");
    EXPECT_EQ(readDiary(), "Before");
}

TEST_F(EffectsTest, AToolThatWasSentBackTakesTheVeryNextTouch) {
    keepDiary();
    addTool({.afterEffect = "After_6"});
    play("refuse down 100 100 up hold hold allow");
    readDiary();
    play("down 100 100");
    // Here the new touch breaks off the way home, logged as cancel, and is not ignored as in the
    // test above.
    EXPECT_EQ(readDiary(), "cancel Before");
}

}  // namespace

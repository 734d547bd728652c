/*
 * Drives the sunshine counter with a balance of 10 and follows its label, its flying suns, its
 * floating texts and the payment hint over time. The balance belongs to a manager shared by the
 * process, so each test first brings it back to 10. Waits placed just before and just after a
 * moment pin down when something happens.
 */
#include "ui/CoinLayer.h"

#include <gmock/gmock.h>

#include "data/IRCManager.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class SunshineCounter : public Stage, public testing::Test {
protected:
    SunshineCounter() : Stage(Assets::Built) {
        // Adding the difference gives 10 whatever an earlier test left behind: from 13 it adds -3.
        // This comes before the layer is created, so that the counter starts from 10.
        IRCManager::getInstance()->addVGC(10 - balance());
        counter = add(CoinLayer::create("res/sun.csb"));
        wait(1);
    }

    static int balance() { return IRCManager::getInstance()->getTotalVGC(); }
    std::string shown() const { return counter->find<AtlasNumber>("AtlasLabel_1")->text(); }
    // The text must be the scene's newest child; with any other node last, the cast to a reference
    // throws.
    std::string floatingText() const { return dynamic_cast<Label&>(*scene()->children().back()).text(); }

    CoinLayer* counter;
};

TEST_F(SunshineCounter, EarnedSunshineFliesToTheIconAndCountsOnArrival) {
    const std::size_t parts = counter->children().size();
    counter->addCoinWithAction(3, {300, 300});
    EXPECT_EQ(floatingText(), "+3");
    // The first child added after the existing parts has their old count as its index.
    const Node* sun = counter->children().at(parts);
    wait(0.95f);
    EXPECT_LT(glm::distance(sun->position(), counter->find("star")->worldBox().center()), 0.1f);
    // At 0.95 seconds the sun is at the icon but not yet counted; at 1.05 the label has changed.
    EXPECT_EQ(shown(), "10");
    wait(0.1f);
    EXPECT_EQ(shown(), "13");
    EXPECT_EQ(balance(), 13);
    EXPECT_THAT(traced(TraceKind::Sound), ElementsAre("sound/ui/the stars flash.mp3", "sound/bgm/Common_sun.mp3"));

    wait(1.5f);
    EXPECT_EQ(counter->children().size(), parts);
    EXPECT_EQ(scene()->children().size(), 1u);
}

TEST_F(SunshineCounter, OnlyAPaymentSounds) {
    // Zero is shown with a minus sign but makes no sound, so just the -5 is heard.
    for (const auto& [amount, text] : {std::pair{7, "+7"}, {0, "-0"}, {-5, "-5"}}) {
        counter->showText(amount, {}, {}, HAlign::Left, VAlign::Top);
        EXPECT_EQ(floatingText(), text);
    }
    EXPECT_THAT(traced(TraceKind::Sound), ElementsAre("sound/ui/pay_to_unlock.mp3"));
}

TEST_F(SunshineCounter, TheHintShowsForTwoSecondsWhenTheBalanceCoversThePrice) {
    // A price of 11 is more than the balance of 10, so no hint appears.
    counter->showConfirmImageOrGoShop(-11, {300, 300}, {});
    EXPECT_FALSE(counter->isShowingConfirmImage());
    EXPECT_EQ(scene()->children().size(), 1u);

    counter->showConfirmImageOrGoShop(-10, {300, 300}, {});
    // The counter itself and two nodes for the hint.
    EXPECT_EQ(scene()->children().size(), 3u);
    wait(1.9f);
    EXPECT_TRUE(counter->isShowingConfirmImage());
    wait(0.2f);
    EXPECT_FALSE(counter->isShowingConfirmImage());
    EXPECT_EQ(scene()->children().size(), 1u);
}

TEST_F(SunshineCounter, AHintMayOutliveTheCounter) {
    counter->showConfirmImageOrGoShop(-10, {300, 300}, {});
    counter->removeFromParent();
    wait(2.1f);
    // The hint's nodes belong to the scene, so they must still go away by themselves once the
    // counter is gone.
    EXPECT_TRUE(scene()->children().empty());
}

TEST_F(SunshineCounter, ATapMakesTheSunBounce) {
    tap(counter->find("star"));
    wait(0.1f);
    EXPECT_GT(counter->find("star")->scale().x, 1.1f);
    EXPECT_THAT(traced(TraceKind::Sound), ElementsAre("sound/bgm/Common_sun.mp3"));
}

TEST_F(SunshineCounter, WithoutItsLayoutItStillCredits) {
    add(CoinLayer::create("absent.csb"))->addCoinWithAction(3, {});
    wait(1.1f);
    EXPECT_EQ(balance(), 13);
}

}  // namespace

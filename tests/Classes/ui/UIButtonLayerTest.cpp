/*
 * Taps the buttons of the button bar on a small stage and checks what reaches the bar's delegate,
 * the scene beneath and the sound switches. The fixture lays a blue layer that counts its taps
 * under the bar, then plays the opening action to its end. From there the tests walk through the
 * preview, the photo, the music switch, the badge and the dialogs. The last test uses bare layers
 * to follow the order in which the back key asks them.
 */
#include "ui/UIButtonLayer.h"

#include <gmock/gmock.h>

#include "app/GamePlatform.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "support/Stage.h"
#include "ui/PopDialog.h"

using namespace engine;
using testing::ElementsAre;

namespace {

struct ButtonBar : testing::Test {
    ButtonBar() {
        RKVisibleRect::setupVisibleRect(640, 960);
        GamePlatform::setPlatform(GamePlatform::Platform::AndroidStore);
        content = stage.add(ColorLayer::create({0, 0, 255}));
        NodeHelper::getInstance()->addNodeEvent(content, [this](auto event) { contentTaps += event.isTouchEnded(); });
        bar = stage.add(UIButtonLayer::create("res/btn_ui.csb", true));
        bar->setDelegate([this](Widget* sender, TouchPhase) { forwarded.push_back(sender->name()); });
        bar->playUIAction("default", false);
        // The buttons must have come in before a test presses them.
        stage.wait(1);
    }
    // The game's sound switches live for the process.
    ~ButtonBar() override { RKAudioUtil::getInstance()->openAllAudio(); }
    void press(const char* name, float thenWait = 1.5f) {
        const Node* button = stage.scene()->find(name);
        // A failed assertion leaves press alone, not the test that called it, so that test goes on
        // without the tap.
        ASSERT_TRUE(button && button->isShown()) << name;
        stage.tap(button);
        stage.wait(thenWait);
    }

    Stage stage{{160, 284}, Assets::Built};
    Node* content = nullptr;
    UIButtonLayer* bar = nullptr;
    int contentTaps = 0;
    std::vector<std::string> forwarded;
};

TEST_F(ButtonBar, ThePreviewBlocksTheSceneUntilItIsLeftEvenAfterADoubleTap) {
    std::vector<bool> told;
    bar->setPreviewActionCallBack([&](bool open) { told.push_back(open); });
    // No wait follows the first tap, so the second comes while the bar is still changing over. The
    // delegate must hear of one press.
    press("btn_done", 0);
    press("btn_done");
    stage.tap(content);
    EXPECT_EQ(contentTaps, 0);
    EXPECT_GT(bar->find("btn_photos")->worldBox().y, 0);

    press("btn_pre");
    stage.tap(content);
    EXPECT_EQ(contentTaps, 1);
    EXPECT_TRUE(bar->find("btn_map"));
    EXPECT_FALSE(bar->find("btn_photos")->isVisible());
    EXPECT_THAT(told, ElementsAre(true, false));
    EXPECT_THAT(forwarded, ElementsAre("btn_done", "btn_pre"));
}

TEST_F(ButtonBar, APhotoShowsTheLayersAndTurnsAwayOnATap) {
    bar->setCaptureLayers({content});
    bar->setLogo(Sprite::create("ui/photo/photos_logo.png"));
    press("btn_done");
    // The second round shows that the first photo was fully cleared away and that another can be
    // taken.
    for (int photo = 0; photo < 2; ++photo) {
        press("btn_photos", 0.6f);
        EXPECT_EQ(stage.pixel(visibleSize().center()), (Color{0, 0, 255}));
        EXPECT_NE(stage.pixel({5, 5}), (Color{0, 0, 255}));
        // The logo is lent to the picture and must have no parent afterwards.
        EXPECT_FALSE(bar->getLogo()->parent());
        stage.tap(Vec2{5, 5});
        stage.wait(0.6f);
        EXPECT_FALSE(bar->find("name_frame"));
    }
}

TEST_F(ButtonBar, TheMusicSwitchMutesAndABadgeIsAddedOnce) {
    press("btn_music", 0);
    EXPECT_FALSE(RKAudioUtil::getInstance()->getAudioState());
    // A newly created bar must pick up the muted state; a selected box means muted.
    EXPECT_TRUE(UIButtonLayer::create("res/btn_ui.csb", false)->findView<CheckBox>("btn_music")->isSelected());

    bar->addNewTips("btn_map");
    bar->addNewTips("btn_map");
    EXPECT_TRUE(bar->find("btn_map")->childByTag(UIButtonLayer::kNewTipsTag));
    bar->removeNewTips("btn_map");
    // One removal leaves no badge, so the second addNewTips cannot have added another.
    EXPECT_FALSE(bar->find("btn_map")->childByTag(UIButtonLayer::kNewTipsTag));
}

TEST_F(ButtonBar, OneDialogOpensAtATimeAnswersOnceAndIsForgottenWithItsScene) {
    std::string answers;
    const auto ask = [&](char yes) {
        PopDialog::showInNode(
            stage.scene(), "rateus_in", [&answers, yes] { answers += yes; }, nullptr, {}, "res/rateus_c.csb");
        stage.wait(1);
    };
    ask('a');
    // The first dialog goes with its scene unanswered and must not keep the next one from opening.
    // 'c' then comes while 'b' is open and is dropped.
    stage.show(Scene::create());
    ask('b');
    ask('c');
    press("btn_rateit", 0);
    press("btn_rateit", 0.3f);
    // The answer is held back until the dialog has closed, and pressing twice gives it once.
    EXPECT_EQ(answers, "");
    stage.wait(1);
    EXPECT_EQ(answers, "b");
    EXPECT_FALSE(stage.scene()->find("rate_abs"));
}

TEST(BackKey, GoesToTheNewestLayerFirstAndStopsWhereItIsConsumed) {
    Stage stage({64, 64});
    std::string asked;
    const auto addLayer = [&](Node* parent, char name, std::function<bool()> answer) {
        CFLayer* layer = create<CFLayer>();
        // The comma notes the layer's name first and then returns its answer.
        layer->setBackFunc([&asked, name, answer] { return asked += name, answer(); });
        parent->addChild(layer);
        return layer;
    };
    addLayer(stage.scene(), 'a', [] { return true; });
    CFLayer* screen = addLayer(stage.scene(), 'b', [] { return true; });
    const Ref<CFLayer> closed = addLayer(screen, 'c', [] { return true; });
    // This layer removes 'c' while the key is being passed on and does not consume it. 'c' must
    // then be skipped, and 'b' consumes the key before it gets to 'a'.
    addLayer(screen, 'd', [&] { return closed->removeFromParent(), false; });
    stage.back();
    screen->removeFromParent();
    stage.back();
    // The first press asks 'd' and 'b'; the second, with that screen gone, asks 'a'.
    EXPECT_EQ(asked, "dba");
}

}  // namespace

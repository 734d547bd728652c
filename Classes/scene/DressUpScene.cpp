/*
 * Runs the dress-up scene from building its layout to leaving it. `init` loads the layout, button
 * bar and observers; `onEnter` selects a tab and puts the suit on, and `onExit` undoes the visit.
 * Button taps arrive in `uiClick`, which leaves for another scene or switches between dressing and
 * the rating. That switch moves the model, so `finishLook` and `resumeDressing` must stay mirror
 * images.
 */
#include "scene/DressUpScene.h"

#include "component/helper/Butterfly.h"
#include "data/LVManager.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKRewardManager.h"
#include "engine/core/Messages.h"
#include "engine/scene/Actions.h"
#include "engine/ui/ScrollView.h"
#include "scene/FlowerMotionStreakEffect.h"

using namespace engine;
using SceneType = SceneEnter::SceneType;

namespace {

// Seconds for which the screen stays locked before the model moves.
constexpr float kBarSlideTime = 0.75f;
constexpr int kRatingZ = 100;

}  // namespace

Scene* DressUpScene::createScene(long suitIndex) {
    Node* layer = create(suitIndex);
    if (!layer) return nullptr;
    Scene* scene = FlowerMotionStreakEffect::create();
    scene->addChild(layer);
    return scene;
}

bool DressUpScene::init(long suit) {
    if (!initWithCSBFile("res/dress.csb") || !model || !grid) return false;
    suitIndex = suit;
    setBackground("bg/dress_bg.png");
    initUi();
    // `initUi` returns nothing, so a missing bar is its sign of failure. Later code uses the bar
    // unchecked.
    if (!buttonBar) return false;

    NotificationCenter& center = NotificationCenter::instance();
    center.observe(this, kRewardPlayedNotification, std::bind_front(&DressUpScene::rewardCallBack, this));
    center.observe(this, kRewardStateNotification, std::bind_front(&DressUpScene::rewardLoadChangedCallBack, this));

    LVManager::getInstance()->resetOperating(LVManager::DRESS);
    playAnimation("default", true);
    scheduleUpdate();
    markModuleVisited(SceneType::DressUp);
    return true;
}

void DressUpScene::initUi() {
    buttonCallback = std::bind_front(&DressUpScene::uiClick, this);
    buttonBar = addButtonBar(*this, buttonCallback, {backgroundLayer, contentLayer});
    if (!buttonBar) return;
    buttonBar->setPreviewActionCallBack(std::bind_front(&DressUpScene::onPreview, this));
    buttonBar->setButtonVisable("btn_suit", true);
    if (auto* tabs = findView<ScrollView>("dress_ScrollView")) tabs->setScrollBarEnabled(false);
    sunshineCounter = addSunshineCounter(*this);
}

void DressUpScene::onEnter() {
    DressLayer::onEnter();
    selectTab("hair");
    RKAudioUtil::getInstance()->playBackGroundMusic("sound/bg/Spring Flowers.mp3");
    // Runs on each entry, as `onExit` undresses her.
    doChangeSuitAction(suitIndex);
    visit.startAndAnnounce();
}

void DressUpScene::onTransitionFinished() {
    // The exchange yields true once, so the entrance plays on the first arrival only, while the
    // voice plays each time.
    if (std::exchange(firstEntry, false)) {
        buttonBar->playEnterAction();
        playAnimation("dress_popup_in");
    }
    speak("sound/voice/VO_007.mp3");
}

void DressUpScene::onExit() {
    visit.stop();
    undressWhileAway();
    DressLayer::onExit();
}

bool DressUpScene::onBackKeyDown() {
    SceneEnter::getInstance()->enterScene(SceneType::Map);
    return true;
}

void DressUpScene::update(float) {
    butterfly::releaseOnFrame(++frameCounter, uiLayer, butterfly::kAcrossScreen);
}

ActionRef DressUpScene::createButterflyAnimation() {
    return butterfly::wingBeat();
}

void DressUpScene::uiClick(Widget* sender, TouchPhase type) {
    // One tap sends several phases; acting on the last alone keeps a button from firing twice.
    if (type != TouchPhase::Ended) return;
    const std::string& name = sender->name();
    if (name == "btn_next")
        finishModule(GameData::MType::DressUp, SceneType::Garden);
    else if (name == "btn_map")
        SceneEnter::getInstance()->enterScene(SceneType::Map);
    else if (name == "btn_table_back")
        hideGrid();
    else if (name == "btn_done")
        finishLook();
    else if (name == "btn_pre")
        resumeDressing();
}

void DressUpScene::finishLook() {
    if (!panelOpen) return playAnimation("dress_popup_standby_out_sub");
    afterBarHasSlid([this] {
        // Moves her 70 to the right, to the middle; `resumeDressing` takes the same 70 back.
        moveModel(kRoomForTray);
        playRatingAnimation();
    });
}

void DressUpScene::resumeDressing() {
    // Only this move waits for the bar. The lines below run at once.
    afterBarHasSlid([this] { moveModel(-kRoomForTray); });
    if (ratingPanel) ratingPanel->lower();
    if (!lastClosedTab.empty()) selectTab(lastClosedTab);
    panelOpen = true;
    rollGridIn();
}

// Input is locked during the wait, so no second tap can start another move. The lock is lifted
// just before `then` runs.
void DressUpScene::afterBarHasSlid(std::function<void()> then) {
    NodeHelper::getInstance()->lockScreen();
    run(sequence(delay(kBarSlideTime), call([] { NodeHelper::getInstance()->unlockScreen(); }), call(std::move(then))));
}

void DressUpScene::playRatingAnimation() {
    // Created at the first rating and then reused.
    if (!ratingPanel) {
        ratingPanel = RatingPanel::create();
        if (!ratingPanel) return;
        addToUILayer(ratingPanel, kRatingZ);
    }
    // Half the categories, rounded up: 0 gives 0 stars, 1 or 2 give 1, 3 gives (3 + 1) / 2 = 2. A
    // scene opened with a suit gets the most stars regardless.
    const int starsEarned = static_cast<int>(dressedCategories.size() + 1) / 2;
    ratingPanel->raise(suitIndex == kNoSuit ? starsEarned : RatingPanel::kMostStars);
}

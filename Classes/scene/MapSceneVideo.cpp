// Sunshine for a video: the button that offers one, and the suns that the player gathers after watching it.
#include "data/IRCManager.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKRewardManager.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Format.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "scene/MapScene.h"

using namespace engine;

namespace {

constexpr int kVideoButtonTag = 10023;
constexpr int kVideoButtonZ = 99;
constexpr float kRollTime = 1.5f;
constexpr float kRollDistance = 200;
constexpr int kSunCount = 13;
constexpr int kLeastPay = 2;
constexpr int kMostPay = 5;
// A child who has caught the suns goes on tapping for a while after they have landed: her taps are meant for suns,
// and the map opens no place for them until this long after the last one.
constexpr float kPlacesWaitAfterSuns = 2;
constexpr const char* kSunsSettleTimer = "suns_settle";

// One turn to the right (1) or to the left (-1).
ActionRef roll(float direction) {
    return spawn(moveBy(kRollTime, {direction * kRollDistance, 0}), rotateBy(kRollTime, direction * 360));
}

}  // namespace

Button* MapScene::videoButton() const {
    return dynamic_cast<Button*>(uiLayer->childByTag(kVideoButtonTag));
}

void MapScene::videoButtonEnter() {
    Button* button = videoButton();
    if (!button) {
        button = Button::create("ui/public/map_lock_getfree.png");
        button->setName("btn_reward");
        button->setTouchHandler(std::bind_front(&MapScene::uiClick, this));
        addToUILayer(button, kVideoButtonZ, kVideoButtonTag);
    }
    button->setTouchEnabled(true);
    button->stopAllActions();
    button->setRotation(0);
    RKVisibleRect::setPosition(button, -177, 300, BorderType::Right, BorderType::Top);
    button->run(roll(-1));
}

void MapScene::videoButtonExit() {
    Button* button = videoButton();
    if (!button) return;
    // It is in reach for a while yet, and a second tap would ask for a second video.
    button->setTouchEnabled(false);
    button->run(roll(1));
}

void MapScene::offerVideoIfReady() {
    if (RKAdsManager::getInstance()->isRewardAvailable()) videoButtonEnter();
}

void MapScene::playVideo() {
    RKAudioUtil::getInstance()->playEffect("sound/bgm/button2.mp3");
    RKRewardManager::getInstance()->showRewardAd("map", 0);
    RKAudioUtil::getInstance()->pauseBackgroundMusic();
    videoButtonExit();
}

void MapScene::rewardCallBack(Object* data) {
    offerVideoIfReady();
    if (const auto* reward = dynamic_cast<RewardData*>(data); reward && reward->wasWatched()) showVideoReward();
}

void MapScene::rewardLoadChangedCallBack(Object*) {
    offerVideoIfReady();
}

void MapScene::showVideoReward() {
    // Only its last sun takes an overlay away, so one without suns, or under a second one, would block the map for
    // good.
    if (sunOverlay) return;
    sunPanel = Layout::load(kDailyBoundsLayout);
    if (!sunPanel) return;
    sunPanel->setSize(visibleSize());
    if (Timeline* timeline = Timeline::runOn(sunPanel, kDailyBoundsLayout)) timeline->play("sun_standby", true);

    sunOverlay = ColorLayer::create({160, 0, 0, 0});
    sunOverlay->addChild(sunPanel);
    addToUILayer(sunOverlay, kBarZ);
    collectSun();
}

void MapScene::collectSun() {
    Node* suns = sunPanel;
    for (const char* name : {"sun_Panel", "Panel_sub", "Panel_sun_all"}) suns = findViewByName<Node>(suns, name);

    TouchListener* listener = sunOverlay->addTouchListener();
    listener->swallows = true;
    listener->onBegan = [this, suns](Touch*) {
        sendSuns(suns);
        return true;
    };
    listener->onMoved = [this, suns](Touch*) { sendSuns(suns); };
}

void MapScene::sendSuns(Node* suns) {
    if (!sunTarget) sunTarget = coinLayer->sunIcon();
    for (int n = 1; n <= kSunCount; ++n) {
        auto* sun = findViewByName<Widget>(suns, formatText("sun_%d", n));
        if (!sun || !sun->isEnabled()) continue;
        sun->run(sequence(flyAndFade(*sun, sunTarget), call([this] { collectSunFun(); })));
        sun->setEnabled(false);
    }
}

void MapScene::collectSunFun() {
    RKAudioUtil* audio = RKAudioUtil::getInstance();
    if (++arrivedSunCount < kSunCount) {
        audio->playEffect("sound/ui/the stars flash.mp3");
        return;
    }
    const int amount = NodeHelper::getInstance()->randomI(kLeastPay, kMostPay);
    IRCManager::getInstance()->addVGC(amount);
    coinLayer->updateUI();
    coinLayer->showText(amount, visibleSize().center(), {1, 0}, HAlign::Right, VAlign::Bottom);
    sunOverlay->removeFromParent();
    audio->playEffect("sound/bgm/Common_sun.mp3");
    arrivedSunCount = 0;
    areSunsSettling = true;
    scheduleOnce(kSunsSettleTimer, kPlacesWaitAfterSuns, [this] { areSunsSettling = false; });
}

/*
 * Runs the daily claim from opening the dialog to paying out. Two stored numbers drive it: the
 * count of claims gives the day of the week and the suit, and the day of the last claim tells
 * whether another is due. A touch on the due day leads through onButtonClick to openDay; half a
 * second later rewardReady lets doRewardAction accept a touch on the gifts. After the icon's
 * flight, collectSuitFunc and then collectSunshieFunc run, and the latter pays, advances both
 * numbers and closes. The parent must be a CoinLayer, as counter() relies on it.
 */
#include "ui/DailyBoundsLayer.h"

#include <algorithm>
#include <array>

#include "app/GameNames.h"
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKAnalysis.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Messages.h"
#include "engine/core/WallClock.h"
#include "engine/io/Store.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonLayer.h"

using namespace engine;

namespace {

constexpr const char* kClaimCountKey = "key_daily";
constexpr const char* kLastClaimDayKey = "key_last_get_day";
constexpr int kDaysInWeek = 7;
constexpr std::array<int, kDaysInWeek> kDailySunshine{4, 6, 8, 10, 12, 14, 18};
constexpr int kSecondsInDay = 86400;
constexpr float kFadeTime = 0.45f;

void save(const char* key, int value) {
    Store::instance().setInt(key, value);
    Store::instance().flush();
}

// Ranges from 0 to 6: after 9 claims it is 2, and after 7 it is 0 again, as a new week begins.
int daysClaimedThisWeek() {
    return DailyBoundsLayer::getSavedDaily() % kDaysInWeek;
}

// Each full week moves on to the next suit, counted from 1: claims 0 to 6 give suit 1, and 9
// claims give 9 / 7 + 1 = 2.
int giftSuitNumber() {
    return DailyBoundsLayer::getSavedDaily() / kDaysInWeek + 1;
}

// With 3 gift suits, 20 claims still give suit 3, but 21 give suit 4, and the suits are used up.
bool isGiftSuitLeft() {
    return giftSuitNumber() <= SuitDataCenter::getInstance()->getGiftSuitCount();
}

// Days 1 to 6 take the component names at index 0 to 5, so the list needs at least six names, or
// at() throws.
std::string giftPicture(int day) {
    // The last day gives the last two pieces together.
    const std::string piece =
        day == kDaysInWeek ? "shoesdress" : SuitDataCenter::getInstance()->getAllSuitComponentNames().at(day - 1);
    return formatText("res/assets_ld/daily/icon_%s/icon_%s_%d.png", piece.c_str(), piece.c_str(), giftSuitNumber());
}

template <class T = Node>
T* findIn(Node* root, std::string_view name) {
    return StudioLayer::findViewByName<T>(root, name);
}

std::string dayName(int day) {
    return formatText("day_%d", day);
}

Node* highlightOf(Node* day) {
    Node* first = findIn(day, "day_s_1");
    return first ? first : findIn(day, "day_s_2");
}

UIButtonLayer* buttonBarIn(Node* root) {
    return findIn<UIButtonLayer>(root, kUIButtonLayerName);
}

// A position counts in the space of the node's parent, so the target's centre goes from world
// space into that of the mover. The mover must already have a parent.
Vec2 centreFor(const Node& mover, const Node& target) {
    return mover.parent()->toLocal(target.worldBox().center());
}

void playSound(const char* path) {
    RKAudioUtil::getInstance()->playEffect(path);
}

}  // namespace

// Takes 0.5 s + 0.3 s = 0.8 s. The end point is worked out when the action is made, so a target
// that moves later is not followed.
ActionRef flyAndFade(const Node& gift, const Node* target) {
    return sequence(moveTo(0.5f, target ? centreFor(gift, *target) : gift.position()), fadeOut(0.3f));
}

DailyBoundsLayer* DailyBoundsLayer::showInNode(CoinLayer* coinLayer, DailyShowType type, Node* parent) {
    // A dialog already open in this counter is handed back as it is, without a sound or a second
    // copy.
    if (m_pDBLayer && m_pDBLayer->parent() == coinLayer) return m_pDBLayer;
    coinLayer->setTag(counterTag(type));
    playSound("sound/ui/bt_pop.mp3");
    if (UIButtonLayer* bar = buttonBarIn(parent); bar && isBoundsTime()) bar->addNewTips("btn_daily");

    const bool automatic = type == DailyShowType::Automatic;
    // The button opens the dialog even when no day is due. An automatic show needs a due day, and
    // that the player has not closed the dialog by its button in this run.
    const bool wanted = !automatic || (isBoundsTime() && !isShowedDaily);
    m_pDBLayer = wanted ? create(parent) : nullptr;
    if (m_pDBLayer) {
        // At z -1 the dialog lies behind the counter's children at z 0 and above.
        coinLayer->addChild(m_pDBLayer, -1);
        m_pDBLayer->showDailyBounds();
    } else if (automatic) {
        NotificationCenter::instance().post(kDailyBoundsCloseNotification);
    }
    return m_pDBLayer;
}

bool DailyBoundsLayer::init(Node*) {
    if (!initWithCSBFile(kDailyBoundsLayout)) return false;
    dailyBg = findIn(dayPanels(), "daily_bg_1");
    if (!dailyBg) return false;  // It would swallow every touch and never close.
    if (!isGiftSuitLeft()) showSunsAlone();

    TouchListener* listener = addTouchListener();
    listener->swallows = true;
    listener->onBegan = [this](Touch* touch) {
        // The touch that opens a day cannot collect it as well, because rewardReady turns true
        // half a second later. When nothing is due the touch is still swallowed, so it does not
        // reach what lies beneath.
        if (isBoundsTime()) {
            doDayChooseAction(dayPanels(), touch);
            doRewardAction(dayPanels(), touch);
        }
        return true;
    };
    return true;
}

Node* DailyBoundsLayer::dayPanels() const {
    return findIn(findView("Panel"), "Panel_sub");
}

// For the time when the gift suits have run out: each day's suit icon is hidden, and its sun moves
// to the middle of the light at full scale.
void DailyBoundsLayer::showSunsAlone() {
    for (int day = 1; day <= kDaysInWeek; ++day) {
        Node* gifts = findIn(findView("Panel"), formatText("day_%d_sub", day));
        if (Node* icon = findIn(gifts, "icon_suit")) icon->hide();
        Node* sun = findIn(gifts, "daily_sun_q");
        const Node* light = findIn(gifts, "daily_light");
        if (!sun || !light) continue;
        sun->setPosition(centreFor(*sun, *light));
        sun->setScale(1);
    }
}

void DailyBoundsLayer::showDailyBounds() {
    const int claimed = daysClaimedThisWeek();
    for (int number = 1; number <= kDaysInWeek; ++number) {
        auto* day = findIn<Widget>(dayPanels(), dayName(number));
        // After 2 claims, days 1 and 2 are disabled and 3 to 7 enabled; onButtonClick still
        // accepts the due day alone.
        if (day) day->setEnabled(number > claimed);
        if (auto* icon = findIn<Sprite>(day, "icon_suit"); icon && isGiftSuitLeft())
            icon->setImage(giftPicture(number));
    }

    const bool due = isBoundsTime();
    if (Node* mask = findIn(findIn(dayPanels(), dayName(claimed)), "day_mask"); mask && !due) mask->show();

    // With 2 days claimed this is 3 while a claim is due and 2 otherwise. With 0 claimed and none
    // due it is raised to 1, so that no "day0_in" is asked for.
    const int today = std::max(due ? claimed + 1 : claimed, 1);
    playAnimation(formatText("day%d_in", today));
    if (!actionTimeline) return;
    // The blink waits for the end of the opening animation. Whether the day is due is asked again
    // at that moment, as it may have been claimed meanwhile.
    actionTimeline->setLastFrameCallback([this, today] {
        Node* highlight = highlightOf(findIn(dayPanels(), dayName(today)));
        if (highlight && isBoundsTime()) highlight->run(repeatForever(sequence(fadeOut(1), fadeIn(1))));
        actionTimeline->setLastFrameCallback({});
    });
}

void DailyBoundsLayer::doDayChooseAction(Node* panel, const Touch* touch) {
    for (int number = 1; number <= kDaysInWeek; ++number) {
        auto* day = findIn<Widget>(panel, dayName(number));
        if (day && day->isEnabled() && day->worldBox().contains(touch->location()))
            return onButtonClick(day, TouchPhase::Ended);
    }
}

void DailyBoundsLayer::onButtonClick(Widget* sender, TouchPhase type) {
    if (type != TouchPhase::Ended) return;
    // The count of claims rises when the sunshine is paid, so until then this stays the same day:
    // after 9 claims it is 2 + 1 = 3.
    const int dueDay = daysClaimedThisWeek() + 1;
    if (sender->name() == "btn_close") {
        findView("Panel")->run(fadeOut(kFadeTime));
        // From here on automatic shows stay away until the game is started again, while the button
        // still works.
        isShowedDaily = true;
        closeDailyBounds(0);
    } else if (sender->name() == dayName(dueDay) && isBoundsTime()) {
        openDay(*sender, dueDay);
    }
}

void DailyBoundsLayer::openDay(Widget& day, int number) {
    RKAnalysis::getInstance()->sendEvent("DailyBounds", formatText("DailyBounds%d", number));
    // doDayChooseAction passes over disabled days, so a second touch cannot open this one again.
    day.setEnabled(false);
    // The opening may not be over yet: it must neither start the blink when it would have ended, nor leave the
    // glow on its last frame as the opening of the day cuts it short.
    if (actionTimeline) actionTimeline->setLastFrameCallback({});
    playAnimation(formatText("day%d_click", number));
    if (Node* highlight = highlightOf(&day)) {
        highlight->stopAllActions();
        highlight->hide();
    }
    if (Node* icon = day.find("icon_suit")) icon->run(scaleTo(1.5f, 1.5f));
    if (Node* sun = day.find("daily_sun_q")) sun->run(scaleTo(1.5f, 1));

    const auto offerGifts = [this] {
        playSound("sound/ui/hd_fx_sys_lvupmark.mp3");
        rewardReady = true;
    };
    // The gifts can be taken after 0.5 s, although the icon and the sun go on growing until 1.5 s.
    run(sequence(delay(0.5f), call(offerGifts)));
}

void DailyBoundsLayer::doRewardAction(Node* panel, const Touch* touch) {
    if (!rewardReady) return;
    const int number = daysClaimedThisWeek() + 1;
    Node* day = findIn(panel, dayName(number));
    Node* sun = findIn(day, "daily_sun_q");
    Node* icon = findIn(day, "icon_suit");
    if (!sun || !icon) return;
    // Either gift will do, and a touch on one collects both.
    if (!icon->worldBox().contains(touch->location()) && !sun->worldBox().contains(touch->location())) return;

    // Lowered at once, so that further touches during the flight cannot start a second payment.
    rewardReady = false;
    // Must come before the flights are made, since flyAndFade works out its end point from these
    // two. A target not found leaves the gift to fade in place.
    findFlightTargets();
    if (Node* label = day->find(formatText("sun_%d", number))) label->hide();
    sun->run(flyAndFade(*sun, counterStar));
    // The payment hangs on the icon's action and not on the sun's, so it happens once, after both
    // flights of 0.8 s.
    icon->run(sequence(flyAndFade(*icon, hudSuitButton), call([this] { collectSuitFunc(); }),
                       call([this] { collectSunshieFunc(); })));
    playSound("sound/ui/the stars flash.mp3");
}

void DailyBoundsLayer::findFlightTargets() {
    counterStar = counter()->sunIcon();
    hudSuitButton = findIn(counter()->parent()->childByTag(kMapButtonBarTag), "btn_suit");
}

void DailyBoundsLayer::collectSuitFunc() {
    SuitDataCenter* suits = SuitDataCenter::getInstance();
    if (suits->isAllSuitPresented()) return;
    suits->flushCurrentGiftSuitStatus();
    if (UIButtonLayer* bar = buttonBarIn(runningScene()); bar && !suits->isAllSuitPresented())
        bar->addNewTips("btn_suit");
}

void DailyBoundsLayer::collectSunshieFunc() {
    // The claims made so far serve as the index, so this must be read before updateDaily: with 2
    // claimed this week, index 2 pays 8 for day 3.
    const int amount = kDailySunshine.at(daysClaimedThisWeek());
    {
        // The sunshine and the claimed day are one save, so that no kill between them pays a day twice.
        const Store::Batch claim;
        IRCManager::getInstance()->addVGC(amount);
        updateTodayAwayFrom();
        updateDaily(getSavedDaily() + 1);
    }
    counter()->showText(amount, visibleSize().center(), {1, 0}, HAlign::Right, VAlign::Bottom);
    // addVGC changes the total but not the number on screen, so the counter is told to read it
    // again.
    counter()->updateUI();
    closeDailyBounds(0);
    if (UIButtonLayer* bar = buttonBarIn(runningScene())) bar->removeNewTips("btn_daily");
}

void DailyBoundsLayer::closeDailyBounds(float delaySeconds) {
    // Closing happens once: later calls neither post the message again nor start another fade.
    if (std::exchange(closing, true)) return;
    NotificationCenter::instance().post(kDailyBoundsCloseNotification);
    // The dialog removes itself at the end of the background's fade, so it stays in the scene for
    // the delay plus 0.45 s.
    dailyBg->run(sequence(delay(delaySeconds), fadeOut(kFadeTime), call([this] { removeFromParent(); })));
}

void DailyBoundsLayer::onExit() {
    StudioLayer::onExit();
    RKAdsManager::getInstance()->setBannerVisibility(false);
}

bool DailyBoundsLayer::isBoundsTime() {
    const int lastDay = Store::instance().readInt(kLastClaimDayKey, 0);
    // Only a later day: a clock set back and forward again must not pay the same day twice.
    return lastDay == 0 || todayAwayFrom() > lastDay;
}

int DailyBoundsLayer::getSavedDaily() {
    // A negative count would give a negative remainder and make at() throw on the sunshine table,
    // so it counts as 0.
    return std::max(Store::instance().readInt(kClaimCountKey, 0), 0);
}

void DailyBoundsLayer::updateDaily(int n) {
    save(kClaimCountKey, n);
}

int DailyBoundsLayer::todayAwayFrom() {
    // The division drops the time of day: 86399 seconds still give day 0, and 86400 give day 1.
    return static_cast<int>(wallClockSeconds() / kSecondsInDay);
}

void DailyBoundsLayer::updateTodayAwayFrom() {
    save(kLastClaimDayKey, todayAwayFrom());
}

// The daily bonus: a week of growing amounts of sunshine, each with one piece of a gift suit. The player opens the
// day that is due, then taps its gifts, which fly to the counter and to the suit button. It lives inside the counter.
#pragma once

#include "ui/CoinLayer.h"

// Posted when the dialog starts to close, and when an automatic show opens nothing.
inline constexpr const char* kDailyBoundsCloseNotification = "daliy_bounds_close";
// It also holds the suns that the map pays for a video.
inline constexpr const char* kDailyBoundsLayout = "res/daily bonus.csb";

enum class DailyShowType { Automatic = 0, Button = 1 };

// How a gift is collected: it flies to the middle of the target, and fades. Without a target it fades where it is.
engine::ActionRef flyAndFade(const engine::Node& gift, const engine::Node* target);

class DailyBoundsLayer : public StudioLayer {
public:
    // The button bar is looked for under `parent`. Answers the dialog, or null when none has opened.
    static DailyBoundsLayer* showInNode(CoinLayer* coinLayer, DailyShowType type, engine::Node* parent);
    // The counter's tag tells how the dialog was last opened.
    static constexpr int counterTag(DailyShowType type) { return 100100 - static_cast<int>(type); }

    static DailyBoundsLayer* create(engine::Node* parent) { return engine::create<DailyBoundsLayer>(parent); }
    virtual bool init(engine::Node* parent);

    void showDailyBounds();
    void closeDailyBounds(float delaySeconds);
    void doDayChooseAction(engine::Node* panel, const engine::Touch* touch);
    void doRewardAction(engine::Node* panel, const engine::Touch* touch);
    void collectSuitFunc();
    void collectSunshieFunc();

    void onButtonClick(engine::Widget* sender, engine::TouchPhase type) override;
    bool onBackKeyDown() override { return false; }

    static bool isBoundsTime();
    // How many bonuses have been claimed, ever.
    static int getSavedDaily();
    static void updateDaily(int n);
    // Days are counted from 1970, and turn over at midnight UTC.
    static int todayAwayFrom();
    static void updateTodayAwayFrom();

protected:
    void onExit() override;

private:
    engine::Node* dayPanels() const;
    CoinLayer* counter() const { return dynamic_cast<CoinLayer*>(parent()); }
    void showSunsAlone();
    void openDay(engine::Widget& day, int number);
    void findFlightTargets();

    static inline engine::Weak<DailyBoundsLayer> m_pDBLayer;
    // She has closed it unclaimed, and is not asked again in this run.
    static inline bool isShowedDaily = false;

    engine::Weak<engine::Node> dailyBg;
    engine::Weak<engine::Node> counterStar;
    engine::Weak<engine::Node> hudSuitButton;
    bool rewardReady = false;
    bool closing = false;
};

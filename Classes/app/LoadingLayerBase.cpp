/*
 * Ties a loading cycle to the ad that may run during it. The layer reports its entry and exit to
 * the scene manager, and the ads manager's callbacks come back to it and mark the ad as open or
 * closed there. A video for a named item takes a second path, through a notification observed by
 * showRewardAd. Both paths of a video's end meet in closeRewardAds, which dispatches the result
 * before it finishes the ad.
 */
#include "app/LoadingLayerBase.h"

#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "engine/core/Messages.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

using enum SceneManager::RewardCode;

SceneManager& scenes() {
    return *SceneManager::getInstance();
}

RKAdsManager& ads() {
    return *RKAdsManager::getInstance();
}

bool coversTheScreen(int type) {
    return type == kAdsFullScreen || type == kAdsCrossPromotion;
}

void holdLoadingFor(int type) {
    if (type == kAdsRewarded) scenes().setShowRewardingAds(true);
    scenes().setAdsShow();
    scenes().setAdClose(false);
}

// A handler that does nothing once its layer has gone.
template <class... Args>
auto whileAlive(LoadingLayerBase* layer, void (LoadingLayerBase::*handler)(Args...)) {
    // The weak reference becomes a strong one for the length of the call, so the layer cannot be
    // destroyed in the middle of its own handler.
    return [weak = Weak(layer), handler](Args... args) {
        if (const Ref<LoadingLayerBase> held = weak.get()) (held.get()->*handler)(args...);
    };
}

}  // namespace

bool LoadingLayerBase::init() {
    // This static reference keeps the layer alive until a newer one is initialised, so the weak
    // handlers still find it after its scene has let go.
    _adInstance = this;
    return true;
}

void LoadingLayerBase::onEnter() {
    scenes().enterLoading();
    if (!adPending) {
        // With no ad pending, no callback will report an end later, so the ad counts as closed
        // from the start.
        scenes().setAdClose(true);
    } else if (pendingAdsType == kAdsCrossPromotion) {
        // The other kinds show when they are reported loaded.
        run(call([] {
            ads().showCrosspromoAds();
            scenes().setAdClose(false);
        }));
    }
}

void LoadingLayerBase::onExit() {
    unRegisterAdsCallback();
    scenes().exitLoading();
    adPending = false;
}

void LoadingLayerBase::showAd(ADS_TYPE type, bool) {
    // After an ad that ended in the background, the next call just restores the flag and reports
    // the foreground. The call after that can show an ad again.
    if (!std::exchange(adsAllowed, true)) return scenes().enterForeground();
    if (scenes().isShowRewardingAds()) return;
    registerAdsCallback();
    // A video that does not start leaves here, before the layer is marked as having an ad pending.
    if (type == kAdsRewarded && !showRewardAds()) return;
    if (!parent()) scenes().pushLoaing(scenes().getLoadingScene(this));
    pendingAdsType = type;
    adPending = true;
}

bool LoadingLayerBase::showRewardAds() {
    const bool started = ads().showRewardAds();
    // A video that started holds the loading; one that did not clears the next scene with an empty
    // factory.
    started ? holdLoadingFor(kAdsRewarded) : scenes().setNextScene({});
    return started;
}

void LoadingLayerBase::registerAdsCallback() {
    ads().loadedCallback = whileAlive(this, &LoadingLayerBase::onAdsLoaded);
    ads().loadFailedCallback = whileAlive(this, &LoadingLayerBase::onAdsLoadFailed);
    ads().clickedCallback = whileAlive(this, &LoadingLayerBase::onAdsClicked);
    ads().expandedCallback = whileAlive(this, &LoadingLayerBase::onAdsExpanded);
    ads().collapsedCallback = whileAlive(this, &LoadingLayerBase::onAdsCollapsed);
    ads().rewardedCallback = whileAlive(this, &LoadingLayerBase::onAdsRewarded);
}

void LoadingLayerBase::unRegisterAdsCallback() {
    // The ads manager has one slot for each kind of callback, so this drops the handlers of
    // whichever layer registered last.
    ads().loadedCallback = ads().clickedCallback = ads().expandedCallback = ads().collapsedCallback = nullptr;
    ads().loadFailedCallback = nullptr;
    ads().rewardedCallback = nullptr;
}

void LoadingLayerBase::onAdsLoaded(int type) {
    // An answer that comes after the loading, or for another type than the one asked for, shows
    // nothing.
    if (!scenes().isInloading() || type != pendingAdsType) return;
    if (type == kAdsBanner) ads().showBannerAds();
    if (type == kAdsFullScreen) ads().showFullAds();
    if (type == kAdsCrossPromotion) ads().showCrosspromoAds();
}

void LoadingLayerBase::onAdsLoadFailed(int type, const std::string&) {
    // A failed load ends the wait just as a click does: a full-screen or cross-promotion ad counts
    // as closed, and a banner changes nothing.
    onAdsClicked(type);
}

void LoadingLayerBase::onAdsClicked(int type) {
    if (coversTheScreen(type)) scenes().setAdClose(true);
}

void LoadingLayerBase::onAdsExpanded(int type) {
    if (coversTheScreen(type) || type == kAdsRewarded) holdLoadingFor(type);
}

void LoadingLayerBase::onAdsCollapsed(int type) {
    // A rewarded video is left out here, because its end arrives through onAdsRewarded.
    if (coversTheScreen(type)) finishAd();
}

void LoadingLayerBase::onAdsRewarded(const std::string& text, int amount, bool skipped) {
    closeRewardAds(text, amount, skipped, Rewarded);
}

void LoadingLayerBase::showRewardAd(const std::string& name, long idx) {
    if (!RKSystemFunction().checkNetworkAvailable()) {
        return RKSystemFunction().popAlertDialog(
            "Sorry, the network connection failed.Please check your network settings.", "");
    }
    // Observing starts before the video does, so that an early report is not missed.
    NotificationCenter::instance().observe(this, kAdsNotification,
                                           [this](Object* object) { rewardAdsCallBack(object); });
    setRewardName(name);
    setRewardIdx(idx);
    if (ads().showRewardAds()) return;
    NotificationCenter::instance().remove(this, kAdsNotification);
    // The listener still gets its answer when no video starts: an empty text, not skipped, with
    // the code NoVideo.
    closeRewardAds("", 0, false, NoVideo);
}

void LoadingLayerBase::rewardAdsCallBack(Object* object) {
    const auto* data = dynamic_cast<AdsNotificationData*>(object);
    // AppDelegate::onForeground posts this notification with the rewarded type too, so the type
    // alone does not tell that a video has ended, and the callback type is checked as well.
    if (!data || data->getAdsType() != kAdsRewarded ||
        data->getCallBackType() != AdsNotificationData::CALLBACK_TYPE::REWARDED)
        return;
    NotificationCenter::instance().remove(this, kAdsNotification);
    closeRewardAds(data->getRewardString(), data->getRewardAmount(), data->getRewardSkiped(), Rewarded);
}

void LoadingLayerBase::closeRewardAds(const std::string& text, int, bool skipped, SceneManager::RewardCode code) {
    // The event carries a pointer to this local, so a listener must copy whatever it wants to
    // keep.
    RewardAdsInfo info{text, skipped, code, rewardName, rewardIdx};
    CustomEvents::instance().dispatch("reward_callback", &info);
    scenes().setShowRewardingAds(false);
    finishAd();
}

void LoadingLayerBase::finishAd() {
    scenes().setAdClose(true);
    if (scenes().isEnterBackground()) adsAllowed = false;
    unRegisterAdsCallback();
}

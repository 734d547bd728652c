/*
 * Carries ad requests to Java and ad events back. A request becomes a call or ask on one of the
 * methods bound in init. An event becomes an AdsNotificationData that is first posted to the
 * observers and then handed, as plain arguments, to the matching call-back of RKAdsManager. Both
 * deliveries happen within the one call of the on... function.
 */
#include "depends/rklibrary/RKAdsManagerJNI.h"

#include "depends/rklibrary/RKAdsManager.h"
#include "engine/core/Messages.h"

using namespace engine;

namespace {

using Event = AdsNotificationData::CALLBACK_TYPE;

constexpr JavaMethod kPreloadAllAds{"preloadAllAds", "()V", "JNI get Java method preload Failed!"};
constexpr JavaMethod kShow{"show", "(I)V", "JNI get Java method show Failed!"};
constexpr JavaMethod kShowBannerAds{"showBannerAds", "()V", "JNI get Java method showBannerAds Failed!"};
constexpr JavaMethod kShowNative{"showNative", "(IIII)V", "JNI get Java method showNative Failed!"};
constexpr JavaMethod kHideNative{"hideNative", "()V", "JNI get Java method hideNative Failed!"};
constexpr JavaMethod kShowInterstitialAds{"showInterstitialAds", "()V",
                                          "JNI get Java method showInterstitialAds Failed!"};
constexpr JavaMethod kShowCrosspromoAds{"showCrosspromoAds", "()V", "JNI get Java method showCrosspromoAds Failed!"};
constexpr JavaMethod kShowRewardedAds{"showRewardedAds", "()Z", "JNI get Java method showRewardedAds Failed!"};
constexpr JavaMethod kSetBannerAdsVisibility{"setBannerAdsVisibility", "(Z)V",
                                             "JNI get Java method setBannerAdsVisibility Failed!"};
constexpr JavaMethod kRemoveBannerAds{"removeBannerAds", "()V", "JNI get Java method removeBannerAds Failed!"};
constexpr JavaMethod kSetLayout{"setLayout", "(I)V", "JNI get Java method setLayout Failed!"};
constexpr JavaMethod kSetDebugMode{"setDebugMode", "(Z)V", "JNI get Java method setDebugMode Failed!"};
constexpr JavaMethod kSetAdsActive{"setAdsActive", "(Z)V", "JNI get Java method setAdsActive Failed!"};
constexpr JavaMethod kIsRewardAdsAvailable{"isRewardAdsAvailable", "()Z",
                                           "JNI get Java method isRewardAdsAvailable Failed!"};

// Both type fields are set explicitly because a fresh object already reads as LOADED with ad type
// 0. The reward fields keep their defaults, and only onAdsRewarded fills them.
Ref<AdsNotificationData> makeEvent(Event event, int adsType) {
    auto data = makeRef<AdsNotificationData>();
    data->setAdsType(adsType);
    data->setCallBackType(event);
    return data;
}

// The member pointer picks which call-back belongs to the event, so the order of delivery is fixed
// in one place. As the post is synchronous, the observers have finished before the call-back
// starts.
template <class Callback, class... Args>
void announce(const Ref<AdsNotificationData>& data, Callback RKAdsManager::*member, const Args&... args) {
    NotificationCenter::instance().post(kAdsNotification, data);
    // A copy, because a call-back may clear itself.
    if (const Callback callback = RKAdsManager::getInstance()->*member) callback(args...);
}

}  // namespace

bool RKAdsManagerJNI::init(JNIEnv* env, jobject object) {
    JniEnvironment::getInstance()->init(env);
    logJniProgress("Cache JNI jobject Java _adsJava");
    // Each method described above is in this list; a new constant has to be added here as well
    // before it is used.
    return bind(env, object, {"initial JNI BannerAds class Failed!", "Cache JNI jobject Java Failed!"},
                {&kPreloadAllAds, &kShow, &kShowBannerAds, &kShowNative, &kHideNative, &kShowInterstitialAds,
                 &kShowCrosspromoAds, &kShowRewardedAds, &kSetBannerAdsVisibility, &kRemoveBannerAds, &kSetLayout,
                 &kSetDebugMode, &kSetAdsActive, &kIsRewardAdsAvailable});
}

void RKAdsManagerJNI::preload() {
    // The first line is logged on every call, the second only when the bridge is active, so a log
    // with just the first shows a preload that had no Java side.
    logJniProgress("RKAdsManagerJNI------------------->call preload!");
    if (isActive()) logJniProgress("RKAdsManagerJNI------------------->call preload");
    call(kPreloadAllAds);
}

void RKAdsManagerJNI::show(int adsType) {
    call(kShow, {adsType});
}

void RKAdsManagerJNI::showBannerAds() {
    call(kShowBannerAds);
}

void RKAdsManagerJNI::showNative(int x, int y, int width, int height) {
    // Position comes before size here, the reverse of showMoreIcon in the more-games bridge.
    call(kShowNative, {x, y, width, height});
}

void RKAdsManagerJNI::hideNative() {
    call(kHideNative);
}

void RKAdsManagerJNI::showInterstitialAds() {
    call(kShowInterstitialAds);
}

void RKAdsManagerJNI::showCrosspromoAds() {
    call(kShowCrosspromoAds);
}

bool RKAdsManagerJNI::showRewardedAds() {
    // False covers two cases that the caller cannot tell apart: Java declined to show the video,
    // or there is no Java side to ask.
    return ask(kShowRewardedAds, false);
}

void RKAdsManagerJNI::setVisible(bool visible) {
    call(kSetBannerAdsVisibility, {visible});
}

void RKAdsManagerJNI::removeBannerAds() {
    call(kRemoveBannerAds);
}

void RKAdsManagerJNI::setLayout(int layout) {
    call(kSetLayout, {layout});
}

void RKAdsManagerJNI::setDebugMode(bool debug) {
    call(kSetDebugMode, {debug});
}

void RKAdsManagerJNI::setAdsActive(bool active) {
    call(kSetAdsActive, {active});
}

bool RKAdsManagerJNI::isRewardAdsAvailable() {
    return ask(kIsRewardAdsAvailable, false);
}

void RKAdsManagerJNI::onAdsLoaded(int adsType) {
    announce(makeEvent(Event::LOADED, adsType), &RKAdsManager::loadedCallback, adsType);
}

void RKAdsManagerJNI::onAdsLoadFailed(int adsType, const std::string& error) {
    // The error text reaches only the call-back. The posted data has no field for it, so observers
    // learn just that this ad type failed.
    announce(makeEvent(Event::LOAD_FAILED, adsType), &RKAdsManager::loadFailedCallback, adsType, error);
}

void RKAdsManagerJNI::onAdsClicked(int adsType) {
    announce(makeEvent(Event::CLICKED, adsType), &RKAdsManager::clickedCallback, adsType);
}

void RKAdsManagerJNI::onAdsExpanded(int adsType) {
    announce(makeEvent(Event::EXPANDED, adsType), &RKAdsManager::expandedCallback, adsType);
}

void RKAdsManagerJNI::onAdsCollapsed(int adsType) {
    announce(makeEvent(Event::COLLAPSED, adsType), &RKAdsManager::collapsedCallback, adsType);
}

void RKAdsManagerJNI::onAdsRewarded(const std::string& key, int amount, bool skipped) {
    // Java's reward event names no ad type, so it is set to kAdsRewarded, which is 3571.
    const auto data = makeEvent(Event::REWARDED, kAdsRewarded);
    data->setRewardString(key);
    data->setRewardSkiped(skipped);
    data->setRewardAmount(amount);
    // The reward fields are filled before this line because observers read them during the post.
    // For an amount of 50 that was not skipped, they find 50 and false in the data, and the
    // call-back then gets the same values as arguments.
    announce(data, &RKAdsManager::rewardedCallback, key, amount, skipped);
}

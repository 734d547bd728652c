/*
 * Forwards each request to the RKAdsManagerJNI singleton and keeps no state of its own beyond the
 * public call-backs, which that bridge reads when an event arrives. Requests go down through here,
 * while events come back without passing through any method of this file.
 */
#include "depends/rklibrary/RKAdsManager.h"

#include "depends/rklibrary/RKAdsManagerJNI.h"
#include "engine/core/Log.h"

void RKAdsManager::preload() {
    engine::logDebug(" RKAdsManager --------------------> preload");
    RKAdsManagerJNI::getInstance()->preload();
}

void RKAdsManager::showBannerAds() {
    RKAdsManagerJNI::getInstance()->showBannerAds();
}

void RKAdsManager::showFullAds() {
    // Full-screen ads go by the name interstitial on the Java side.
    RKAdsManagerJNI::getInstance()->showInterstitialAds();
}

void RKAdsManager::showCrosspromoAds() {
    RKAdsManagerJNI::getInstance()->showCrosspromoAds();
}

bool RKAdsManager::showRewardAds() {
    return RKAdsManagerJNI::getInstance()->showRewardedAds();
}

void RKAdsManager::showNativeAds(int x, int y, int width, int height) {
    RKAdsManagerJNI::getInstance()->showNative(x, y, width, height);
}

void RKAdsManager::hideNativeAds() {
    RKAdsManagerJNI::getInstance()->hideNative();
}

void RKAdsManager::setBannerVisibility(bool visible) {
    RKAdsManagerJNI::getInstance()->setVisible(visible);
}

void RKAdsManager::removeBannerAds() {
    RKAdsManagerJNI::getInstance()->removeBannerAds();
}

void RKAdsManager::setLayout(LAYOUT_TYPE layout) {
    // The enum has no named values but a fixed int base, so whatever int the caller cast into it
    // reaches Java unchanged.
    RKAdsManagerJNI::getInstance()->setLayout(static_cast<int>(layout));
}

void RKAdsManager::setDebugMode(bool debug) {
    RKAdsManagerJNI::getInstance()->setDebugMode(debug);
}

void RKAdsManager::setAdsActive(bool active) {
    RKAdsManagerJNI::getInstance()->setAdsActive(active);
}

bool RKAdsManager::isRewardAvailable() {
    return RKAdsManagerJNI::getInstance()->isRewardAdsAvailable();
}

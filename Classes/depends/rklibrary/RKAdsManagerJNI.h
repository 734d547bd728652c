// The bridge to the Java ads object: the calls that RKAdsManager forwards, and the ad events that come back.
// Java may report an event on any thread; the exported functions hand it to the main thread first.
#pragma once

#include "depends/rklibrary/systemfunction/android/JavaBridge.h"

class RKAdsManagerJNI : public JavaBridge {
public:
    static RKAdsManagerJNI* getInstance() { return &engine::immortal<RKAdsManagerJNI>(); }

    bool init(JNIEnv* env, jobject object);

    void preload();
    void show(int adsType);
    void showBannerAds();
    void showInterstitialAds();
    void showCrosspromoAds();
    bool showRewardedAds();
    void showNative(int x, int y, int width, int height);
    void hideNative();
    void setVisible(bool visible);
    void removeBannerAds();
    void setLayout(int layout);
    void setDebugMode(bool debug);
    void setAdsActive(bool active);
    bool isRewardAdsAvailable();

    // Main thread only.
    static void onAdsLoaded(int adsType);
    static void onAdsLoadFailed(int adsType, const std::string& error);
    static void onAdsClicked(int adsType);
    static void onAdsExpanded(int adsType);
    static void onAdsCollapsed(int adsType);
    static void onAdsRewarded(const std::string& key, int amount, bool skipped);
};

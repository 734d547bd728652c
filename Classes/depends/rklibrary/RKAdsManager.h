// Asks the Java side to show or hide ads. Without a Java side nothing happens and no video is ready.
// Each ad event is posted as "ads_notification", then given to its call-back here when one is set.
#pragma once

#include <functional>
#include <string>

#include "depends/rklibrary/AdsNotificationData.h"

// A banner layout, which only the Java side interprets.
enum class LAYOUT_TYPE : int {};

class RKAdsManager {
public:
    static RKAdsManager* getInstance() { return &engine::immortal<RKAdsManager>(); }

    void preload();
    void showBannerAds();
    void showFullAds();
    void showCrosspromoAds();
    // True when the video is being shown.
    bool showRewardAds();
    void showNativeAds(int x, int y, int width, int height);
    void hideNativeAds();
    void setBannerVisibility(bool visible);
    void removeBannerAds();
    void setLayout(LAYOUT_TYPE layout);
    void setDebugMode(bool debug);
    void setAdsActive(bool active);
    bool isRewardAvailable();

    std::function<void(int adsType)> loadedCallback;
    std::function<void(int adsType, const std::string& error)> loadFailedCallback;
    std::function<void(int adsType)> clickedCallback;
    std::function<void(int adsType)> expandedCallback;
    std::function<void(int adsType)> collapsedCallback;
    std::function<void(const std::string& key, int amount, bool skipped)> rewardedCallback;
};

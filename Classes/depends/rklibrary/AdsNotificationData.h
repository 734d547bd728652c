// The payload of "ads_notification": one event of one kind of ad.
// It is posted synchronously on the main thread, and observers must not keep it.
#pragma once

#include <string>

#include "engine/core/Object.h"

inline constexpr char kAdsNotification[] = "ads_notification";

// Plain integers on the wire.
enum ADS_TYPE : int { kAdsBanner = 3568, kAdsFullScreen = 3569, kAdsCrossPromotion = 3570, kAdsRewarded = 3571 };

class AdsNotificationData : public engine::Object {
public:
    enum class CALLBACK_TYPE { LOADED, LOAD_FAILED, CLICKED, EXPANDED, COLLAPSED, REWARDED };

    CALLBACK_TYPE getCallBackType() const { return callBackType; }
    void setCallBackType(CALLBACK_TYPE type) { callBackType = type; }
    int getAdsType() const { return adsType; }
    void setAdsType(int type) { adsType = type; }
    const std::string& getRewardString() const { return rewardString; }
    void setRewardString(std::string key) { rewardString = std::move(key); }
    int getRewardAmount() const { return rewardAmount; }
    void setRewardAmount(int amount) { rewardAmount = amount; }
    bool getRewardSkiped() const { return rewardSkiped; }
    void setRewardSkiped(bool skipped) { rewardSkiped = skipped; }

private:
    // A post that names only the ad type thus makes its observers check again whether a video is ready.
    CALLBACK_TYPE callBackType = CALLBACK_TYPE::LOADED;
    int adsType = 0;
    std::string rewardString;
    int rewardAmount = 0;
    bool rewardSkiped = false;
};

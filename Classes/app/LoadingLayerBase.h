// The base of what the player sees during a loading cycle. On stage it tells the scene manager that a loading is
// in progress. It can also show an ad or a rewarded video meanwhile, which then holds the loading.
#pragma once

#include <string>

#include "app/SceneManager.h"
#include "depends/rklibrary/AdsNotificationData.h"

// The data of the custom event "reward_callback".
struct RewardAdsInfo {
    std::string rewardString;
    bool skipped = false;
    SceneManager::RewardCode resultCode = SceneManager::RewardCode::NoVideo;
    std::string rewardName;
    long rewardIdx = 0;
};

class LoadingLayerBase : public engine::Layer {
public:
    static LoadingLayerBase* create() { return engine::create<LoadingLayerBase>(); }
    bool init();

    // A layer without a parent pushes a loading scene of its own for the ad.
    void showAd(ADS_TYPE type, bool unused = false);
    // Answers whether the video has started.
    bool showRewardAds();
    // The video that unlocks a named item. Its end is dispatched as "reward_callback".
    void showRewardAd(const std::string& name, long idx);
    // A video always reports its own end, so there is nothing to poll.
    void rewardCallbackCheck(float /*dt*/) {}

    void registerAdsCallback();
    static void unRegisterAdsCallback();

    virtual std::string getRewardName() const { return rewardName; }
    virtual void setRewardName(std::string name) { rewardName = std::move(name); }
    virtual long getRewardIdx() const { return rewardIdx; }
    virtual void setRewardIdx(long idx) { rewardIdx = idx; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onAdsLoaded(int type);
    void onAdsLoadFailed(int type, const std::string& error);
    void onAdsClicked(int type);
    void onAdsExpanded(int type);
    void onAdsCollapsed(int type);
    void onAdsRewarded(const std::string& text, int amount, bool skipped);
    void rewardAdsCallBack(engine::Object* object);
    void closeRewardAds(const std::string& text, int amount, bool skipped, SceneManager::RewardCode code);
    void finishAd();

    // The newest layer, which an ad's answer may come to after its scene has gone.
    static inline engine::Ref<LoadingLayerBase> _adInstance;

    std::string rewardName;
    long rewardIdx = 0;
    int pendingAdsType = 0;
    bool adsAllowed = true;
    bool adPending = false;
};

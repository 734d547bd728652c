/*
 * Starts rewarded videos and turns ad events into posts for the game. showRewardAd either refuses
 * or stores the name and index and starts the ad; a refusal and a REWARDED event both end in
 * exitRewardAD, which builds the result. The manager holds a single name and index, so a second
 * request overwrites the first.
 */
#include "depends/rklibrary/RKRewardManager.h"

#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "engine/core/Messages.h"
#include "engine/core/Scheduler.h"

using namespace engine;

RKRewardManager::RKRewardManager() : rewardAvailable(RKAdsManager::getInstance()->isRewardAvailable()) {
    NotificationCenter::instance().observe(this, kAdsNotification, [this](Object* data) { rewardADCallBack(data); });
}

void RKRewardManager::showRewardAd(const std::string& name, long index) {
    RKAdsManager* ads = RKAdsManager::getInstance();
    // Checked first, so that a player who is offline gets NO_NETWORK and not the less exact
    // NOT_AVAILABLE.
    if (!RKSystemFunction().checkNetworkAvailable()) return refuse(RewardCode::NO_NETWORK);
    if (!ads->isRewardAvailable()) return refuse(RewardCode::NOT_AVAILABLE);
    // Stored before the video starts, because the result is built from these fields.
    setRewardName(name);
    setRewardIndex(index);
    if (!ads->showRewardAds()) refuse(RewardCode::NOT_AVAILABLE);
}

void RKRewardManager::rewardADCallBack(Object* data) {
    const auto* event = dynamic_cast<const AdsNotificationData*>(data);
    // The cast gives null for missing data as well as for an object of another class.
    if (!event || event->getAdsType() != kAdsRewarded) return;
    switch (event->getCallBackType()) {
        using enum AdsNotificationData::CALLBACK_TYPE;
        case LOADED:
        case LOAD_FAILED: refreshAvailability(); break;
        // Changes the flag without a post. When a later load makes a video available again,
        // refreshAvailability sees a difference and announces it.
        case EXPANDED: setRewardAvailable(false); break;
        case REWARDED:
            exitRewardAD(event->getRewardString(), event->getRewardAmount(), event->getRewardSkiped(),
                         RewardCode::REWARDED);
            break;
        case CLICKED:
        case COLLAPSED: break;
    }
}

void RKRewardManager::exitRewardAD(const std::string& productID, int /*amount*/, bool skip, RewardCode code) {
    // The closure holds its own copy of productID, since the caller's string may be gone when it
    // runs. The name and index are read only at that moment.
    Scheduler::instance().runOnMainThread([this, productID, skip, code] {
        const auto result = makeRef<RewardData>();
        result->setSkip(skip);
        result->setProductID(productID);
        result->setResultCode(code);
        result->setName(rewardName);
        result->setIndex(rewardIndex);
        NotificationCenter::instance().post(kRewardPlayedNotification, result);
        // The scene that paused it for the video may have gone by now.
        RKAudioUtil::getInstance()->resumeBackgroundMusic();
    });
}

void RKRewardManager::refreshAvailability() {
    const bool available = RKAdsManager::getInstance()->isRewardAvailable();
    if (available == rewardAvailable) return;
    setRewardAvailable(available);
    NotificationCenter::instance().post(kRewardStateNotification);
}

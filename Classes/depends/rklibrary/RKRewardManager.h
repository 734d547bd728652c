// Plays a rewarded video for one item. The outcome always comes later, on the main thread, as
// "reward_played_callback" with a RewardData; "reward_state_callback" says that a video has become ready, or no longer
// is.
#pragma once

#include <string>

#include "engine/core/Object.h"

inline constexpr char kRewardPlayedNotification[] = "reward_played_callback";
inline constexpr char kRewardStateNotification[] = "reward_state_callback";

enum class RewardCode { REWARDED = 1, NOT_AVAILABLE = 2, NO_NETWORK = 3 };

// Valid during its post only. Name and index identify the request only when the result is REWARDED.
class RewardData : public engine::Object {
public:
    const std::string& getName() const { return name; }
    void setName(std::string value) { name = std::move(value); }
    long getIndex() const { return index; }
    void setIndex(long value) { index = value; }
    const std::string& getProductID() const { return productID; }
    void setProductID(std::string value) { productID = std::move(value); }
    bool getSkip() const { return skip; }
    void setSkip(bool value) { skip = value; }
    RewardCode getResultCode() const { return resultCode; }
    void setResultCode(RewardCode value) { resultCode = value; }
    // The video was skipped or did not play.
    bool isSkip() const { return skip; }
    // To its end. Code 5 counts as played too, though no bridge reports it.
    bool wasWatched() const { return !skip && (resultCode == RewardCode::REWARDED || resultCode == RewardCode{5}); }

private:
    std::string name;
    long index = 0;
    std::string productID;
    bool skip = false;
    RewardCode resultCode{};
};

class RKRewardManager : public engine::Object {
public:
    static RKRewardManager* getInstance() { return &engine::immortal<RKRewardManager>(); }
    RKRewardManager();

    void showRewardAd(const std::string& name, long index);
    // Observes "ads_notification".
    void rewardADCallBack(engine::Object* data);
    // Ends the request. Any thread may call it.
    void exitRewardAD(const std::string& productID, int amount, bool skip, RewardCode code);

    const std::string& getRewardName() const { return rewardName; }
    void setRewardName(std::string name) { rewardName = std::move(name); }
    long getRewardIndex() const { return rewardIndex; }
    void setRewardIndex(long index) { rewardIndex = index; }
    bool getRewardAvailable() const { return rewardAvailable; }
    void setRewardAvailable(bool available) { rewardAvailable = available; }

private:
    void refuse(RewardCode code) { exitRewardAD("", 0, true, code); }
    void refreshAvailability();

    std::string rewardName;
    long rewardIndex = 0;
    bool rewardAvailable;
};

// The badges that lock tools until a video has been watched. They follow the network, and an unlocked
// category loses its badges, whichever tool was touched last.
#pragma once

#include <string>
#include <vector>

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "depends/rklibrary/RKRewardManager.h"
#include "engine/scene/Sprite.h"

class ToolLocks {
public:
    // From a touch on a locked tool to the request for its video.
    static constexpr float kVideoDelay = 0.25f;
    static constexpr int kBadgeZ = 100;

    // By a plain lock, a video badge or a price.
    static bool isLocked(const Tool* tool);
    static bool offersVideo(const Tool* tool);
    // The chime and sparkle that announce the tool's video.
    static void announceVideo(Tool* tool);

    void addVideoBadge(Tool* tool, const std::string& category);
    // Shows each badge as an offer or as a plain lock, as a video can be had or not.
    void refresh() const { showOffers(canOfferVideo()); }
    void showOffers(bool offered) const;

    // True for a watched video, whose item is then unlocked and its tools freed. A failed or skipped one is reported.
    bool redeem(const RewardData& result);

private:
    struct Badge {
        engine::Ref<engine::Sprite> sprite;
        std::string category;
    };

    static bool canOfferVideo();
    static void updateToolRewardLock(engine::Sprite* badge, bool offered);
    void unlockRewardedTool();

    std::vector<Badge> videoBadges;
};

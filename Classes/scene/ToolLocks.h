// The badges that lock tools until a video has been watched. They follow the network, and an unlocked
// category loses its badges, whichever tool was touched last.
#pragma once

#include <string>
#include <vector>

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "depends/module/ItemUnlocker.h"
#include "engine/scene/Sprite.h"

class ToolLocks {
public:
    static constexpr int kBadgeZ = 100;

    // By a plain lock, a video badge or a price.
    static bool isLocked(const Tool* tool);
    // For a tool whose badge offers a video: a chime, a sparkle, and then the category's video. Answers whether it did.
    static bool offerVideo(Tool* tool, const std::string& category, DuringVideo music);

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

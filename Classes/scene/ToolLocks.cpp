/*
 * Marks a locked tool with a child sprite whose tag tells the kind of lock, so the lock state can
 * be read from the tool itself. addVideoBadge records each badge with its category. refresh later
 * switches the recorded badges between offer and plain lock, and redeem drops those whose category
 * has become free. The static checks go by tags alone, so they also notice badges that were put on
 * elsewhere, such as a price.
 */
#include "scene/ToolLocks.h"

#include <algorithm>
#include <array>

#include "component/helper/NodeHelper.h"
#include "component/helper/Sparkle.h"
#include "data/IRCManager.h"
#include "depends/component/gridview/IAPAdapter.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKSystemFunction.h"

using namespace engine;

namespace {

// From a touch on a locked tool to the request for its video.
constexpr float kVideoDelay = 0.25f;
// Kept for a further kind of lock, which no table has yet.
constexpr int kSpareBadgeTag = 50;
constexpr std::array kLockingTags{kLockBadgeTag, kVideoBadgeTag, kPriceBadgeTag, kSpareBadgeTag};

}  // namespace

bool ToolLocks::isLocked(const Tool* tool) {
    return std::ranges::any_of(kLockingTags, [tool](int tag) { return tool->childByTag(tag) != nullptr; });
}

bool ToolLocks::offerVideo(Tool* tool, const std::string& category, DuringVideo music) {
    // A plain lock refuses the offer even if a video badge is there too, and without a category
    // there is nothing to request.
    if (tool->childByTag(kLockBadgeTag) || !tool->childByTag(kVideoBadgeTag) || category.empty()) return false;
    RKAudioUtil::getInstance()->playEffect("sound/ui/video_unlock.mp3");
    addSparkle("particle/unlock.plist", *tool, tool->getOriginDefault(), kBadgeZ);
    requestVideo(category, 0, kVideoDelay, music);
    return true;
}

void ToolLocks::addVideoBadge(Tool* tool, const std::string& category) {
    Sprite* badge = Sprite::create();
    updateToolRewardLock(badge, canOfferVideo());
    badge->setPosition(tool->size().center());
    tool->addChild(badge, kBadgeZ);
    videoBadges.push_back({badge, category});
}

void ToolLocks::showOffers(bool offered) const {
    for (const Badge& badge : videoBadges) updateToolRewardLock(badge.sprite, offered);
}

bool ToolLocks::redeem(const RewardData& result) {
    if (!unlockFromVideo(result)) return false;
    unlockRewardedTool();
    return true;
}

void ToolLocks::unlockRewardedTool() {
    // Goes through all recorded badges, so tools that share a category are freed together.
    std::erase_if(videoBadges, [](const Badge& badge) {
        const bool unlocked = IRCManager::getInstance()->isFree(badge.category, 0) == ItemLockKind::Free;
        if (unlocked) badge.sprite->removeFromParent();
        return unlocked;
    });
}

bool ToolLocks::canOfferVideo() {
    // On Android the network alone decides; elsewhere a reward must also be available.
    return RKSystemFunction().checkNetworkAvailable() &&
           (NodeHelper::getInstance()->isAndroidSystem() || RKAdsManager::getInstance()->isRewardAvailable());
}

void ToolLocks::updateToolRewardLock(Sprite* badge, bool offered) {
    // Image and tag have to change together, because isLocked and offerVideo see only the tag.
    // With offered false the tag becomes kLockBadgeTag, and a touch no longer starts a video.
    badge->setImage(offered ? "ui/public/lock_getfree.png" : "ui/public/lock.png");
    badge->setTag(offered ? kVideoBadgeTag : kLockBadgeTag);
}

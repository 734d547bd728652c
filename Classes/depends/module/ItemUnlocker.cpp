/*
 * Decides what a tap on a grid item does from the badges the item carries: a lock refuses, a video
 * badge offers an ad, a price badge asks for a second tap and then buys, and an item with none of
 * them is free to use. Ads finish later, so their unlock arrives through `unlockFromVideo` and not
 * as the result of the tap. Purchases and the coin total are kept by `IRCManager`.
 */
#include "depends/module/ItemUnlocker.h"

#include "component/helper/Sparkle.h"
#include "data/IRCManager.h"
#include "depends/component/data/GameData.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr int kSparkleZ = 100;

}  // namespace

IRCAdapter* createItemAdapter(GridView* grid, const std::string& chosenMark) {
    IRCAdapter* adapter = IRCAdapter::createWithFiles(grid, "ui/public/lock.png", "ui/public/lock_getfree.png",
                                                      "ui/public/lock_sun.png", chosenMark);
    adapter->setSelectedZorder(-1);
    return adapter;
}

void chooseWornItem(IRCAdapter& adapter) {
    // Index 0 stands for nothing worn, and the adapter's choice is then left as it was.
    if (const long worn = GameData::getInstance()->getIndexByType(adapter.getType())) adapter.setChoose(worn);
}

void requestVideo(const std::string& category, long index, float delay, DuringVideo music) {
    // The scene is remembered so that the delayed call can tell whether it is still the running
    // one; without a running scene no video is requested.
    Scene* scene = Director::instance().runningScene();
    if (!scene) return;
    scene->scheduleOnce("request_video", delay, [=] {
        if (Director::instance().runningScene() != scene) return;  // She is leaving: nobody would unlock the item.
        RKRewardManager::getInstance()->showRewardAd(category, index);
        if (music == DuringVideo::MusicPauses) RKAudioUtil::getInstance()->pauseBackgroundMusic();
    });
}

bool unlockFromVideo(const RewardData& result) {
    if (result.wasWatched()) {
        RKAudioUtil::getInstance()->playEffect("sound/got.mp3");
        IRCManager::getInstance()->purchase(result.getName(), static_cast<int>(result.getIndex()));
        return true;
    }
    // A missing network is passed over without a dialog; other failures are announced. In both
    // cases nothing is unlocked.
    if (result.getResultCode() != RewardCode::NO_NETWORK)
        RKSystemFunction().popAlertDialog("Sorry, the video is fail to play. Please try again later.", "");
    return false;
}

// True means that the item may be used now, either because it carries no badge or because this tap
// bought it.
bool ItemUnlocker::tap(long index, CoinLayer& counter) const {
    // Compared before the new index is stored, or every tap would count as a second one. Since
    // each tap is stored, tapping another item in between makes the purchase ask again.
    const bool secondTap = adapter.getLastSelected() == index;
    adapter.setLastSelected(index);

    // Indexes start at 1 and the adapter's items at 0, so index 1 is item 0.
    const Node* item = adapter.getItem(index - 1);
    if (!item || item->childByTag(kLockBadgeTag)) return false;
    if (item->childByTag(kVideoBadgeTag)) {
        offerVideo(index);
        return false;
    }
    if (!item->childByTag(kPriceBadgeTag)) return true;
    if (secondTap) return buy(index, &counter, {1, 0});
    askForSecondTap(index, counter);
    return false;
}

void ItemUnlocker::offerVideo(long index) const {
    // The sparkle answers the tap even when there is no network and no video follows.
    sparkleAt(index);
    if (RKSystemFunction().checkNetworkAvailable())
        requestVideo(adapter.getType(), index, videoDelay, DuringVideo::MusicPauses);
}

bool ItemUnlocker::buy(long index, CoinLayer* counter, Vec2 textAnchor) const {
    IRCManager* items = IRCManager::getInstance();
    const int price = priceOf(index);
    // Prices are negative amounts: with -50, a total of 30 would end at -20 and is refused, while
    // a total of exactly 50 ends at 0 and is enough.
    if (items->getTotalVGC() + price < 0) return false;

    {
        // The item and its charge share one batch, whose scope closes before the counter and the
        // grid are updated.
        const Store::Batch withThePrice;
        items->purchase(adapter.getType(), static_cast<int>(index));
        items->addVGC(price);
    }
    if (counter) {
        counter->showText(price, adapter.getItemWorldPos(index), textAnchor, HAlign::Right, VAlign::Bottom);
        counter->updateUI();
    }
    grid.refresh();
    return true;
}

int ItemUnlocker::priceOf(long index) const {
    return IRCManager::getInstance()->getVGC(adapter.getType(), static_cast<int>(index));
}

// Spends nothing: it marks the item and shows its price, and `tap` has already stored the index
// that makes the next tap on it a purchase.
void ItemUnlocker::askForSecondTap(long index, CoinLayer& counter) const {
    adapter.setChoose(index);
    counter.showConfirmImageOrGoShop(priceOf(index), adapter.getItemWorldPos(index), {1, 0.5f});
    sparkleAt(index);
}

void ItemUnlocker::sparkleAt(long index) const {
    RKAudioUtil::getInstance()->playEffect("sound/ui/video_unlock.mp3");
    addSparkle("particle/unlock.plist", sparkleLayer, adapter.getItemWorldPos(index), kSparkleZ);
}

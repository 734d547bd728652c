/*
 * Sells a tool for sunshine in two taps, remembering the category of the last tap between them. A
 * first tap, or one the player cannot afford, goes to the counter's question or the shop; a
 * confirmed one books the purchase, updates the counter and takes the price badge off.
 */
#include "scene/ToolPrices.h"

#include "data/IRCManager.h"
#include "depends/component/gridview/IRCAdapter.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/io/Store.h"
#include "scene/ToolLocks.h"

using namespace engine;

void ToolPrices::addPriceBadge(Tool* tool, int price) {
    if (hasPrice(tool)) return;
    Sprite* badge = Sprite::create();
    badge->setImage("content/floriculture/vamel/sun_lock.png");
    badge->setPosition(tool->size().center());
    writePriceOn(*badge, price);
    tool->addChild(badge, ToolLocks::kBadgeZ, kPriceBadgeTag);
}

bool ToolPrices::hasPrice(const Tool* tool) {
    return tool->childByTag(kPriceBadgeTag);
}

void ToolPrices::tap(Tool* tool, CoinLayer& counter) {
    IRCManager* items = IRCManager::getInstance();
    const std::string category = tool->getConfigData("sort");
    const int price = items->getVGC(category, 0);
    const Vec2 place = tool->toWorld(tool->size().center());

    // The exchange stores this category and hands back the previous one, so tapping A, B, A
    // confirms nothing. It stands left of && so that it runs on every tap.
    const bool confirmed = std::exchange(pendingSpendCategory, category) == category && counter.isShowingConfirmImage();
    // The price is negative: 100 in hand and a price of -120 give -20, which is too little.
    if (!confirmed || items->getTotalVGC() + price < 0) {
        counter.showConfirmImageOrGoShop(price, place, {0.5f, 0});
        RKAudioUtil::getInstance()->playEffect("sound/ui/video_unlock.mp3");
        return;
    }
    {
        const Store::Batch withThePrice;
        items->purchase(category, 1);
        items->addVGC(price);
    }
    counter.showText(price, place, kAnchorCenter, HAlign::Right, VAlign::Bottom);
    counter.updateUI();
    tool->removeChildByTag(kPriceBadgeTag);
}

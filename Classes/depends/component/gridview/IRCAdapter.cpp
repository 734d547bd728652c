/*
 * Looks up an item's lock kind in IRCManager by category and index and turns it into a badge.
 * itemView does this when an item is shown, and itemRefresh does it again for an item already
 * there. Both read category, so it must be set before items are viewed. The touch overrides run
 * the base behaviour first and then pass the event to touchEventCall.
 */
#include "depends/component/gridview/IRCAdapter.h"

#include <algorithm>

#include "data/IRCManager.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "engine/core/Log.h"
#include "engine/scene/CharMapLabel.h"

using namespace engine;

namespace {

constexpr Size kDigitSize{14, 18};

// Takes off the first badge found, in the order lock, video, price, and stops there.
void removeLockBadge(Node& item) {
    for (const int tag : {kLockBadgeTag, kVideoBadgeTag, kPriceBadgeTag}) {
        if (Node* badge = item.childByTag(tag)) return badge->removeFromParent();
    }
}

}  // namespace

IRCAdapter* IRCAdapter::createWithFiles(GridView* grid, std::string lockPath, std::string rewardPath,
                                        std::string coinPath, std::string chosenPath) {
    auto* adapter = make<IRCAdapter>(grid, std::move(lockPath), std::move(chosenPath));
    adapter->rewardPath = std::move(rewardPath);
    adapter->coinPath = std::move(coinPath);
    return adapter;
}

void IRCAdapter::itemView(Node* item, long index) {
    if (!item) return;
    const IRCManager* manager = IRCManager::getInstance();
    const int position = static_cast<int>(index);
    switch (manager->isFree(category, position)) {
        case ItemLockKind::Video: renewVideoBadge(*item); break;
        case ItemLockKind::Sunshine: addPriceBadge(*item, manager->getVGC(category, position)); break;
        // Icons are cached: this one may have been unlocked while another category was showing.
        default: removeLockBadge(*item);
    }
    addChosenMark(*item, selectedZorder, selectedPosition);
}

void IRCAdapter::itemRefresh(Node* item, long index) {
    if (!item) return;
    const ItemLockKind kind = IRCManager::getInstance()->isFree(category, static_cast<int>(index));
    logDebug("-------->item-->------>%d", static_cast<int>(kind));
    // For a Sunshine item neither line applies, so its badges stay as they are.
    if (kind == ItemLockKind::Free) removeLockBadge(*item);
    if (kind == ItemLockKind::Video) renewVideoBadge(*item);
}

void IRCAdapter::renewVideoBadge(Node& item) const {
    // When ads are off the item keeps the badges it has, because the return comes before the
    // removals.
    if (!IRCManager::getInstance()->isShowAds()) return;
    // Both kinds go first, so repeated calls do not stack badges and a lock can give way to a
    // video.
    item.removeChildByTag(kVideoBadgeTag);
    item.removeChildByTag(kLockBadgeTag);
    if (alwaysShowVideo || RKAdsManager::getInstance()->isRewardAvailable())
        addBadge(item, rewardPath, kVideoBadgeTag, rewardZorder, rewardPosition);
    else
        addBadge(item, lockPath, kLockBadgeTag, lockZorder, lockPosition);
}

void IRCAdapter::addPriceBadge(Node& item, int price) const {
    // Prices are below zero, so 0 or more means there is nothing to show. A badge already there
    // keeps its digits.
    if (price >= 0 || item.childByTag(kPriceBadgeTag)) return;
    if (Node* badge = addBadge(item, coinPath, kPriceBadgeTag, coinZorder, coinPosition)) writePriceOn(*badge, price);
}

void writePriceOn(Node& badge, int price) {
    // A price of -250 is written as 250.
    Node* digits = CharMapLabel::create(std::to_string(-price), "ui/public/lock_star_digit.png", kDigitSize, '0');
    if (!digits) return;
    digits->setPosition(badge.size().center());
    badge.addChild(digits);
}

void IRCAdapter::itemDown(Node* item) {
    Adapter::itemDown(item);
    report(item, TouchEventType::Pressed);
}

void IRCAdapter::itemUp(Node* item) {
    Adapter::itemUp(item);
    report(item, TouchEventType::Released);
}

void IRCAdapter::itemCancel(Node* item) {
    Adapter::itemCancel(item);
    report(item, TouchEventType::Cancelled);
}

void IRCAdapter::report(Node* item, TouchEventType type) const {
    if (item && touchEventCall) touchEventCall(item, type);
}

Node* IRCAdapter::getItem(long index) const {
    return index >= 0 && index < getCount() ? datas[index].get() : nullptr;
}

long IRCAdapter::getIndexByNode(const Node* node) const {
    // The third item, at offset 2, gives 3; getItem needs one less for the same item.
    const auto found = std::ranges::find(datas, node, &Ref<Node>::get);
    return found == datas.end() ? -1 : found - datas.begin() + 1;
}

Vec2 IRCAdapter::getItemWorldPos(long index) const {
    const Node* item = getItem(index - 1);
    return expect(item, "There is no such item") ? item->toWorld(item->size().center()) : Vec2();
}

long IRCAdapter::getChooseIndex() const {
    // Unlike operator[], find adds no entry for a category without a choice.
    const auto choice = chooseIndex.find(category);
    return choice == chooseIndex.end() ? -1 : choice->second;
}

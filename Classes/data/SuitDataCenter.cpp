#include "data/SuitDataCenter.h"

#include <algorithm>

#include "data/FlowerConfig.h"
#include "data/IRCManager.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr const char* kSuitTable = "configs/suitInfo.csv";
constexpr int kComponentCount = kSuitComponentNames.size();

// The size of the list when the value is not in it.
int indexOf(const auto& list, const auto& value) {
    return static_cast<int>(std::ranges::find(list, value) - list.begin());
}

std::string viewedKey(const std::string& id) {
    return "KEY_VIEWED_SUIT_PREFIX_" + id;
}

}  // namespace

SuitDataCenter::SuitDataCenter() {
    IRCManager* items = IRCManager::getInstance();
    items->addConfig(readItems<SuitInfo>(kSuitTable));
    for (CSVItem* item : items->getItemsByName(kSuitCategory)) {
        auto* suit = dynamic_cast<SuitInfo*>(item);
        if (!suit) continue;
        allSuitIds.push_back(suit->getID());
        if (suit->itemObtainType() == SuitInfo::OBTAIN_GIFT) giftSuitIds.push_back(suit->getID());
        suits.emplace_back(suit);
    }
    giftSuitProgress = loadGiftSuitProgress(giftSuitIds);
}

SuitInfo* SuitDataCenter::getSuitInfo(const std::string& id) const {
    const auto last = std::find_if(suits.rbegin(), suits.rend(), [&](SuitInfo* suit) { return suit->getID() == id; });
    return last == suits.rend() ? nullptr : last->get();
}

std::string SuitDataCenter::suitIDForIndex(long index) const {
    return index >= 1 && index <= getAllSuitCount() ? allSuitIds[index - 1] : "";
}

int SuitDataCenter::indexForSuitID(const std::string& id) const {
    return indexOf(allSuitIds, id) + 1;
}

std::vector<std::string> SuitDataCenter::getAllSuitComponentNames() const {
    return {kSuitComponentNames.begin(), kSuitComponentNames.end()};
}

int SuitDataCenter::indexForComponentName(const std::string& name) const {
    return indexOf(kSuitComponentNames, name);
}

bool SuitDataCenter::isSuitPresented(const std::string& id) const {
    const SuitInfo* suit = getSuitInfo(id);
    if (!suit) return false;
    switch (suit->itemObtainType()) {
        case SuitInfo::OBTAIN_GIFT: {
            const GiftSuitEntry* gift = findGift(id);
            return gift && gift->presented;
        }
        case SuitInfo::OBTAIN_SUNSHINE:
            return IRCManager::getInstance()->isFree(kSuitCategory, indexForSuitID(id)) == ItemLockKind::Free;
        case SuitInfo::OBTAIN_FLOWER_LEVEL:
            return FlowerInfo::storedLevel(leadingInt(suit->getAssociateFlowerID())) == kFlowerBloomLevel;
    }
    return false;
}

bool SuitDataCenter::isComponentPresented(const std::string& id, const std::string& component) const {
    if (isSuitPresented(id)) return true;
    const GiftSuitEntry* gift = findGift(id);
    const int index = indexForComponentName(component);
    return gift && index < kComponentCount && gift->components[index];
}

std::string SuitDataCenter::getCurrentGiftSuitId() const {
    const auto current = std::ranges::find(giftSuitProgress, false, &GiftSuitEntry::presented);
    return current == giftSuitProgress.end() ? "" : current->id;
}

std::string SuitDataCenter::getCurrentGiftSuitComponentName() const {
    const int index = currentComponentIndex();
    return index < kComponentCount ? std::string(kSuitComponentNames[index]) : "";
}

bool SuitDataCenter::isAllSuitPresented() const {
    return std::ranges::all_of(giftSuitProgress, &GiftSuitEntry::presented);
}

std::string SuitDataCenter::flushCurrentGiftSuitStatus() {
    if (isAllSuitPresented()) return "";
    std::string id = getCurrentGiftSuitId();
    presentGiftSuitComponentWithName(getCurrentGiftSuitComponentName());
    return id;
}

void SuitDataCenter::presentGiftSuitComponentWithName(const std::string& name) {
    const auto current = std::ranges::find(giftSuitProgress, false, &GiftSuitEntry::presented);
    const int index = indexForComponentName(name);
    if (current != giftSuitProgress.end() && index < kComponentCount) current->give(index);
    saveGiftSuitProgress(giftSuitProgress);
}

void SuitDataCenter::presentGiftSuitWithID(const std::string& id) {
    const auto gift = std::ranges::find(giftSuitProgress, id, &GiftSuitEntry::id);
    if (gift != giftSuitProgress.end()) gift->presented = true;
    saveGiftSuitProgress(giftSuitProgress);
}

bool SuitDataCenter::didViewedAllComponent(const std::string& id) const {
    const int viewed = Store::instance().readInt(viewedKey(id));
    if (isSuitPresented(id)) return viewed == kComponentCount;
    return id != getCurrentGiftSuitId() || viewed == currentComponentIndex();
}

void SuitDataCenter::viewSuitAllComponent(const std::string& id) {
    Store::instance().setInt(viewedKey(id), isSuitPresented(id) ? kComponentCount : currentComponentIndex());
    Store::instance().flush();
}

bool SuitDataCenter::didViewedAllGiftSuitComponent() const {
    return std::ranges::all_of(allSuitIds, [this](const std::string& id) { return didViewedAllComponent(id); });
}

const GiftSuitEntry* SuitDataCenter::findGift(const std::string& id) const {
    const auto gift = std::ranges::find(giftSuitProgress, id, &GiftSuitEntry::id);
    return gift == giftSuitProgress.end() ? nullptr : &*gift;
}

int SuitDataCenter::currentComponentIndex() const {
    const auto current = std::ranges::find(giftSuitProgress, false, &GiftSuitEntry::presented);
    return current == giftSuitProgress.end() ? kComponentCount : indexOf(current->components, false);
}

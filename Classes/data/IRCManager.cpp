#include "data/IRCManager.h"

#include <algorithm>
#include <utility>

#include "data/Decimal.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr const char* kBalanceKey = "data_key_vgc";

}  // namespace

void IRCManager::initConfig(const std::string& path) {
    clearDatas();
    addConfig(readItems<CSVItem>(path));
}

void IRCManager::addConfig(const Items& items) {
    itemCollector.insert(itemCollector.end(), items.begin(), items.end());
}

CSVItem* IRCManager::findCSVItem(const std::string& category, int position) const {
    for (CSVItem* item : itemCollector) {
        if (item->getSort() != category) continue;
        if (position <= 1) return item;
        --position;
    }
    return nullptr;
}

IRCManager::Items IRCManager::getItemsByName(const std::string& category) const {
    Items items;
    std::ranges::copy_if(itemCollector, std::back_inserter(items),
                         [&](const CSVItem* item) { return item->getSort() == category; });
    return items;
}

ItemLockKind IRCManager::isFree(const std::string& category, int position) const {
    const CSVItem* item = findUnpurchased(category, position);
    if (!item) return ItemLockKind::Free;
    const auto kind = static_cast<ItemLockKind>(leadingInt(item->getType()));
    return kind == ItemLockKind::Video || kind == ItemLockKind::Sunshine ? kind : ItemLockKind::Free;
}

int IRCManager::getVGC(const std::string& category, int position) const {
    const CSVItem* item = findUnpurchased(category, position);
    return item ? leadingInt(item->getCoin()) : 0;
}

void IRCManager::purchase(const std::string& category, int position) {
    if (CSVItem* item = findCSVItem(category, position)) item->purchase();
}

int IRCManager::getTotalVGC() const {
    const int balance = Store::instance().readInt(kBalanceKey);
    if (balance >= 0) return balance;
    if (std::exchange(reportedBalance, balance) != balance) {
        logError("The saved sunshine, %d, is below 0: it reads as 0", balance);
    }
    return 0;
}

void IRCManager::addVGC(int amount) {
    Store::instance().setInt(kBalanceKey, nearestInt(std::int64_t{getTotalVGC()} + amount));
    Store::instance().flush();
}

const CSVItem* IRCManager::findUnpurchased(const std::string& category, int position) const {
    const CSVItem* item = findCSVItem(category, position);
    return item && !item->isPurchase() ? item : nullptr;
}

// Every lockable item of the game, and the player's sunshine. An item is known by its category and its position
// there, counted from 1; a position below that means the first. An item that is not in the table is free.
#pragma once

#include <string>
#include <vector>

#include "data/CSVData.h"
#include "data/SingleTon.h"

enum class ItemLockKind { Free = 0, Video = 1, Sunshine = 2 };

class IRCManager : public SingleTon<IRCManager> {
public:
    using Items = std::vector<engine::Ref<CSVItem>>;

    // Replaces all items, the suits' too, by the table's.
    void initConfig(const std::string& path);
    void addConfig(const Items& items);
    void clearDatas() { itemCollector.clear(); }
    Items getItemCollector() const { return itemCollector; }
    void setItemCollector(Items items) { itemCollector = std::move(items); }

    CSVItem* findCSVItem(const std::string& category, int position) const;
    Items getItemsByName(const std::string& category) const;

    // What still locks the item.
    ItemLockKind isFree(const std::string& category, int position) const;
    // Its price, which is negative, or its reward; 0 once it has been unlocked.
    int getVGC(const std::string& category, int position) const;
    // Unlocks it. Paying is the caller's business.
    void purchase(const std::string& category, int position);

    // Never below 0, whatever has been saved.
    int getTotalVGC() const;
    // A negative amount spends, whatever the balance.
    void addVGC(int amount);

    bool isShowAds() const { return true; }

private:
    const CSVItem* findUnpurchased(const std::string& category, int position) const;

    Items itemCollector;
    // The last balance below 0 that has been logged.
    mutable int reportedBalance = 0;
};

// The data rows of a table as items of one class; none when the table cannot be read.
template <class Item>
IRCManager::Items readItems(const std::string& path) {
    IRCManager::Items items;
    const auto table = CSVParse::createKeyed(path, "id");
    for (unsigned row = 1; table && row < table->getRows(); ++row) items.push_back(engine::makeRef<Item>(table, row));
    return items;
}

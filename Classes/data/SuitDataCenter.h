// The suits: which there are, which the player owns ("presented"), the daily hand-out of the gift suits, and which
// she has looked at. Its first use adds the suits to the item table, which must have been loaded by then.
#pragma once

#include <string>
#include <vector>

#include "data/GiftSuitProgress.h"
#include "data/SingleTon.h"
#include "data/SuitInfo.h"

class SuitDataCenter : public SingleTon<SuitDataCenter> {
public:
    SuitDataCenter();

    // The table. Suits count from 1 and components from 0; what is not found is one past the last.

    SuitInfo* getSuitInfo(const std::string& id) const;
    // "" outside the table.
    std::string suitIDForIndex(long index) const;
    int indexForSuitID(const std::string& id) const;
    int getAllSuitCount() const { return static_cast<int>(allSuitIds.size()); }
    int getGiftSuitCount() const { return static_cast<int>(giftSuitIds.size()); }
    std::vector<std::string> getAllSuitComponentNames() const;
    int indexForComponentName(const std::string& name) const;

    // What the player owns

    bool isSuitPresented(const std::string& id) const;
    bool isComponentPresented(const std::string& id, const std::string& component) const;

    // The gift suits

    // What the next claim gives; "" when nothing is left.
    std::string getCurrentGiftSuitId() const;
    std::string getCurrentGiftSuitComponentName() const;
    bool isAllSuitPresented() const;
    // One claim of the daily bonus. Answers the suit that got a component, or "".
    std::string flushCurrentGiftSuitStatus();
    void presentGiftSuitComponentWithName(const std::string& name);
    void presentGiftSuitWithID(const std::string& id);

    // The "new" badges

    // Whether she has seen all that she owns of the suit.
    bool didViewedAllComponent(const std::string& id) const;
    void viewSuitAllComponent(const std::string& id);
    // The same over every suit, not only the gifts.
    bool didViewedAllGiftSuitComponent() const;

private:
    const GiftSuitEntry* findGift(const std::string& id) const;
    int currentComponentIndex() const;

    GiftSuitProgress giftSuitProgress;
    std::vector<std::string> giftSuitIds;
    std::vector<std::string> allSuitIds;
    std::vector<engine::Ref<SuitInfo>> suits;
};

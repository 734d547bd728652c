// How far the daily bonus has got with handing out each gift suit, and the property list that this is saved in.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/SuitInfo.h"

struct GiftSuitEntry {
    std::string id;
    bool presented = false;
    std::array<bool, kSuitComponentNames.size()> components{};

    // The shoes bring the dress with them, and complete the suit.
    void give(std::size_t component);
};

using GiftSuitProgress = std::vector<GiftSuitEntry>;

// Read and written as every save is. A sound file is taken as it is, whatever the ids; a file with a value of
// another type or a key given twice is damaged, and gives way to its last good copy. With neither there is an entry
// for each id, fresh unless a damaged file, which is set aside, still tells of it.
GiftSuitProgress loadGiftSuitProgress(const std::vector<std::string>& giftSuitIds);
void saveGiftSuitProgress(const GiftSuitProgress& progress);

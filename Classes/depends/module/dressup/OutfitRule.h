// Which clothes go together on the standing heroine. A dress takes the place of a top and bottoms; either of those
// takes the place of a dress, and brings back the other as it was last worn. The scene and the suit dialog share it.
#pragma once

#include <functional>
#include <string>

#include "depends/component/data/GameData.h"

inline constexpr const char* kSuitRoot = "content/suit";

// A new standing heroine; null when her files are missing.
engine::Skeleton* createFigure();
// For all parts of the category.
void setSlotsAlpha(engine::Skeleton& model, const std::string& category, float alpha);
// The other foot shows the same picture, mirrored by its slot.
void putOnSecondShoe(engine::Skeleton& model, const std::string& root, long index);

class OutfitRule {
public:
    // Starts from the top and bottoms that she wears now.
    OutfitRule();

    // Puts on an item from the folder `root`, and answers what that changes of the outfit state. Shoes are no part
    // of that state.
    GameData::Outfit wear(engine::Skeleton& model, const std::string& root, const std::string& category, long index,
                          bool hideMissing);

private:
    GameData::Outfit separates;  // The last top and the last bottoms.
};

/*
 * Dresses a skeleton by category and reports the resulting outfit changes, which the caller has to
 * store. Pieces that cannot be worn together are made transparent and reported as 0 before the new
 * item goes on. The last top and bottoms are remembered between calls, so one rule object should
 * serve a whole session.
 */
#include "depends/module/dressup/OutfitRule.h"

#include "depends/component/data/ClothesRule.h"
#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;

Skeleton* createFigure() {
    return Skeleton::create("animation/dress/skeleton.json", "animation/dress/skeleton.atlas");
}

void setSlotsAlpha(Skeleton& model, const std::string& category, float alpha) {
    for (Slot* part : clothes::partsOf(model, category)) part->setAlpha(alpha);
}

void putOnSecondShoe(Skeleton& model, const std::string& root, long index) {
    Slot* foot = model.slot("shoes_2");
    Texture* shoe = TextureCache::instance().loadIfPresent(formatText("%s/shoes/%ld.png", root.c_str(), index));
    // Without the slot or the picture the second foot stays as it is.
    if (foot && shoe) clothes::putOn(*foot, shoe);
}

OutfitRule::OutfitRule() {
    for (const char* piece : {"top", "bottoms"}) separates[piece] = GameData::getInstance()->getIndexByType(piece);
}

GameData::Outfit OutfitRule::wear(Skeleton& model, const std::string& root, const std::string& category, long index,
                                  bool hideMissing) {
    // With bottoms 7 remembered, putting on top 4 answers top 4, dress 0 and bottoms 7; putting on
    // dress 2 answers dress 2, top 0 and bottoms 0.
    GameData::Outfit changes{{category, index}};
    const auto putOn = [&](const std::string& type, long item, bool hides) {
        GameData::getInstance()->changeClothesWithSpine(
            &model, type, item, [&](const std::string&) { return root; }, hides);
    };
    const auto takeOff = [&](const std::string& type) {
        setSlotsAlpha(model, type, 0);
        changes[type] = 0;
    };

    if (category == "dress") {
        takeOff("top");
        takeOff("bottoms");
    } else if (separates.contains(category)) {
        takeOff("dress");
        separates[category] = index;
        const std::string other = category == "top" ? "bottoms" : "top";
        changes[other] = separates[other];
        // The piece brought back never hides parts that it has no picture for, whatever the caller
        // asked for the new item.
        putOn(other, separates[other], false);
    } else if (category == "headwear") {
        // All parts are cleared first, so that a part the new headwear has no picture for does not
        // go on showing the old one.
        setSlotsAlpha(model, category, 0);
    } else if (category == "shoes") {
        putOnSecondShoe(model, root, index);
        changes.clear();
    }
    putOn(category, index, hideMissing);
    return changes;
}

/*
 * Dresses one shared skeleton for a flower and a level by choosing a skin, showing or hiding slots
 * by parts of their names, and swapping in picture files. picturesOfLevel names the files that
 * showLevel will put on, so the two must keep the same paths and level limits.
 */
#include "scene/garden/FlowerPot.h"

#include "data/FlowerConfig.h"
#include "depends/rklibrary/spine/SpineUtils.h"
#include "engine/core/Format.h"

using namespace engine;

namespace flowerPot {
namespace {

constexpr const char* kNamePlateSlot = "flower_lv0_1";
// From this level on the plant is a picture file of its own, and no longer part of the skeleton.
constexpr int kFirstPicturedLevel = 3;

bool isNamedWith(const Slot& slot, std::string_view part) {
    return slot.name().find(part) != std::string::npos;
}

}  // namespace

Skeleton* create(int flowerId) {
    Skeleton* pot =
        Skeleton::create("content/floriculture/spine/skeleton.json", "content/floriculture/spine/skeleton.atlas");
    if (pot) pot->setSkin(std::to_string(flowerId));
    return pot;
}

std::vector<std::string> picturesOfLevel(int flowerId, int level) {
    if (level == kFlowerSeedLevel) return {formatText("label/label_%d.png", flowerId)};
    if (level < kFirstPicturedLevel) return {};
    // File names run one behind the level: flower 12 at level 5 is "lv4/12.png".
    return {formatText("lv%d/%d.png", level - 1, flowerId)};
}

void showLevel(Skeleton& pot, int flowerId, int level) {
    const std::string key = formatText("lv%d", level - 1);
    const bool pictured = level >= kFirstPicturedLevel;
    for (Slot& slot : pot.slots()) {
        if (isNamedWith(slot, "seed")) {
            // Below the pictured levels the seed slots keep the alpha they have.
            if (pictured) slot.setAlpha(0);
            continue;
        }
        const bool isOfLevel = isNamedWith(slot, key);
        // Slots stay visible if they belong to this level or to the "huapen" part; the other
        // levels' slots are hidden.
        slot.setAlpha(isOfLevel || isNamedWith(slot, "huapen") ? 1 : 0);
        if (isOfLevel && pictured)
            SpineUtils::changeDisplay(&pot, slot.name(), formatText("%s/%d.png", key.c_str(), flowerId));
    }
    if (level == kFlowerSeedLevel)
        SpineUtils::changeDisplay(&pot, kNamePlateSlot, formatText("label/label_%d.png", flowerId));

    pot.clearTracks();
    // Pictured levels have numbered animations counted from 1, so level 3 plays "1" and level 7
    // plays "5". Lower levels share "waiting".
    pot.play(kSwayTrack, pictured ? std::to_string(level - kFirstPicturedLevel + 1) : "waiting", true);
}

}  // namespace flowerPot

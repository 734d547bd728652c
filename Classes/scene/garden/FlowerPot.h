// The skeleton of a pot with a plant in it, and how it is dressed for a level.
// The garden's pots and the unlock dialog's preview both show one.
#pragma once

#include <string>
#include <vector>

#include "engine/rig/Skeleton.h"

namespace flowerPot {

inline constexpr const char* kSeedSlot = "flower_lv0";
inline constexpr int kSwayTrack = 3;

// With the glaze, seed and sprout of that flower. Null when its files are missing.
[[nodiscard]] engine::Skeleton* create(int flowerId);
// Shows the plant at a level from 1 to 7, swaying.
void showLevel(engine::Skeleton& pot, int flowerId, int level);
// The files that showing that level puts on, beyond the skeleton's own.
[[nodiscard]] std::vector<std::string> picturesOfLevel(int flowerId, int level);

}  // namespace flowerPot

// The butterflies that cross the home screen, the map, the dress-up scene and the garden. A scene counts its frames
// and hands the count on; every so often a few set off from one side, flutter across and remove themselves.
#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace butterfly {

struct Route {
    float rightStartX;  // Where those that fly to the left begin.
    float rightEndX;    // Where those that fly to the right end.
    int swerveWidth;    // Their curves are drawn towards points less far right than this.
    float seconds;
};

inline constexpr Route kAcrossScreen{700, 700, 640, 5};
inline constexpr Route kAcrossMap{1200, 1200, 1200, 10};
inline constexpr Route kAcrossGarden{700, 1200, 700, 10};

// Where they fly, unless a scene that has dialogs beside them puts them lower.
inline constexpr int kZ = 100;

// One beat of the wings.
engine::ActionRef wingBeat();
// Adds up to three butterflies to the parent at frame 10 and every 150 frames from then on.
void releaseOnFrame(int frameCount, engine::Node* parent, const Route& route, int z = kZ);

}  // namespace butterfly

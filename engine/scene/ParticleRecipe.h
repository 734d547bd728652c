// What a particle file says; docs/particles.md explains the fields. A file is read once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

struct ParticleRecipe {
    struct Range {
        float low = 0;
        float high = 0;
    };

    // Null, after one log line with the path, for a missing or malformed file.
    static std::shared_ptr<const ParticleRecipe> load(const std::string& path);

    std::vector<std::string> pictures;  // At least one.
    std::vector<Color> colors{kWhite};  // At least one.
    bool additive = false;
    bool staysInWorld = false;
    float duration = -1;
    float rate = 0;
    float burst = 0;
    float limit = 200;
    float warmUp = 0;
    Vec2 area;
    Range life{1, 1};
    Range direction{0, 360};
    Range speed;
    Vec2 gravity;
    float drag = 0;
    float sway = 0;
    Range size{32, 32};
    float endScale = 1;
    Range rotation;
    Range spin;
    float twinkle = 0;
    float fadeIn = 0.1f;
    float fadeOut = 0.4f;
};

}  // namespace engine

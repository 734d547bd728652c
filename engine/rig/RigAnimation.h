// An animation of an armature or a skeleton: channels that move bones, and channels that change how a part
// (an armature's bone, a skeleton's slot) looks. See docs/rigs.md.
#pragma once

#include <functional>
#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/rig/Posture.h"

namespace engine {

// What the playing animations key of one part.
struct KeyedLook {
    std::optional<float> alpha;
    std::optional<Color> color;
    std::optional<int> display;

    // With `unkeyedAlpha` where no alpha is keyed.
    Color tint(float unkeyedAlpha) const;
};

// A value by time. Empty when the animation leaves it alone.
template <class T>
using Channel = std::function<T(float)>;

struct RigAnimation {
    struct BoneChannels {
        std::size_t bone = 0;
        Channel<Vec2> move;
        Channel<float> rotate;
        Channel<Vec2> scale;
    };
    struct LookChannels {
        std::size_t part = 0;
        Channel<float> alpha;
        Channel<Color> color;
        Channel<int> display;
    };
    // The parts whose looks a rig animates, and the key of an animation that they are listed under.
    struct Parts {
        struct Part {
            std::string name;
            std::size_t displayCount = 0;
        };
        const char* key = "";
        std::vector<Part> parts;
    };

    std::string name;
    float duration = 0;
    float blendSeconds = 0;
    bool loops = false;
    std::vector<BoneChannels> bones;
    std::vector<LookChannels> looks;
    std::shared_ptr<const RigAnimation> underneath;

    // The "animations" of a rig's file.
    static std::vector<RigAnimation> readAll(const Json& file, const BoneTree& tree, const Parts& parts);

    // Overwrites what it keys, and nothing else. What loops underneath goes by `clock`.
    void apply(float time, double clock, const BoneTree& tree, Posture& posture, std::span<KeyedLook> keyed) const;
};

// Where a figure is in an animation.
struct Playback {
    const RigAnimation* animation = nullptr;
    bool loops = false;
    float time = 0;

    // Whether that ended a pass. A loop then starts over, and anything else stays on its last frame.
    bool advance(float dt);
};

}  // namespace engine

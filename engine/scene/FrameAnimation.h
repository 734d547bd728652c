// A flip-book of pictures, the cache that keeps such animations by key, and the action that plays one on a sprite.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/gfx/SpriteFrame.h"
#include "engine/scene/Action.h"

namespace engine {

struct FrameAnimation {
    // A missing file is reported and left out.
    void addFrame(const std::string& path);

    std::vector<Ref<SpriteFrame>> frames;
    float frameDelay = 0;
    unsigned loops = 1;
    // Whether the sprite gets its own picture back at the end.
    bool restoresPicture = false;
};

class AnimationCache {
public:
    static AnimationCache& instance() { return immortal<AnimationCache>(); }

    // Null for an unknown key.
    const FrameAnimation* find(const std::string& key) const;
    void add(const std::string& key, FrameAnimation animation) { m_animations[key] = std::move(animation); }
    void remove(const std::string& key) { m_animations.erase(key); }
    void clear() { m_animations.clear(); }

private:
    std::map<std::string, FrameAnimation> m_animations;
};

ActionRef animate(FrameAnimation animation);

}  // namespace engine

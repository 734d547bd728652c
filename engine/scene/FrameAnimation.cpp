/*
 * Plays a list of pictures by turning an action's progress into a frame number. `begin` checks the
 * node and, if asked, saves its picture; `apply` then works from the progress alone, so a slow
 * frame skips pictures without upsetting the rest. Without frames or loops it leaves the sprite as
 * it is.
 */
#include "engine/scene/FrameAnimation.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

// An animation that loops "for ever" has billions of these.
std::uint64_t stepsOf(const FrameAnimation& animation) {
    // Widened before multiplying, because the product can exceed 32 bits.
    return std::uint64_t{animation.loops} * animation.frames.size();
}

class Animate : public TimedAction {
public:
    // The base is initialised before `m_animation`, so the duration is computed while `animation`
    // has not yet been moved from.
    explicit Animate(FrameAnimation animation)
        : TimedAction(animation.frameDelay * static_cast<float>(stepsOf(animation))),
          m_animation(std::move(animation)) {}

    void begin(Node& node) override {
        const auto* sprite = dynamic_cast<Sprite*>(&node);
        if (expect(sprite, "A frame animation runs on a sprite") && m_animation.restoresPicture) {
            m_original = sprite->frame();
        }
    }

    void apply(Node& node, float progress) override {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        const std::uint64_t steps = stepsOf(m_animation);
        if (!sprite || steps == 0) return;
        if (progress >= 1 && m_animation.restoresPicture) return sprite->setFrame(m_original);
        const auto step = static_cast<std::uint64_t>(std::max<double>(progress, 0) * static_cast<double>(steps));
        // Three frames in two loops make 6 steps: a progress of 0.5 gives step 3, the first frame
        // again. At 1 the limit holds step 5, the last frame, where step 6 would wrap round to the
        // first.
        sprite->setFrame(m_animation.frames[std::min(step, steps - 1) % m_animation.frames.size()]);
    }

private:
    FrameAnimation m_animation;
    Ref<SpriteFrame> m_original;
};

}  // namespace

void FrameAnimation::addFrame(const std::string& path) {
    if (SpriteFrame* frame = SpriteFrame::create(TextureCache::instance().load(path))) frames.emplace_back(frame);
}

const FrameAnimation* AnimationCache::find(const std::string& key) const {
    const auto found = m_animations.find(key);
    return found == m_animations.end() ? nullptr : &found->second;
}

ActionRef animate(FrameAnimation animation) {
    return makeRef<Animate>(std::move(animation));
}

}  // namespace engine

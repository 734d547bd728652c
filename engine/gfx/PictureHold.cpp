/*
 * Shares the state of a hold with its pending load, which has only a weak pointer to it. Moving a
 * hold therefore leaves the load connected, while ending it makes the late pictures go straight
 * back to the cache.
 */
#include "engine/gfx/PictureHold.h"

#include "engine/gfx/TextureCache.h"

namespace engine {

PictureHold::PictureHold(const std::vector<std::string>& paths, int halvings, Ready ready)
    : m_held(std::make_shared<Held>(Held{.ready = std::move(ready)})) {
    TextureCache::instance().loadAllPresentAsync(paths, halvings,
                                                 [weak = std::weak_ptr(m_held)](std::vector<Ref<Texture>> pictures) {
                                                     const std::shared_ptr<Held> held = weak.lock();
                                                     if (!held)
                                                         return TextureCache::instance().giveBack(std::move(pictures));
                                                     held->pictures = std::move(pictures);
                                                     held->isReady = true;
                                                     // Called last, when the pictures can be read
                                                     // already. It is taken out first, so that it runs
                                                     // once, and `held` keeps the state alive even if the
                                                     // call ends the hold.
                                                     if (const Ready ready = std::exchange(held->ready, {})) ready();
                                                 });
}

PictureHold PictureHold::now(const std::vector<std::string>& paths, int halvings) {
    PictureHold hold;
    hold.m_held = std::make_shared<Held>(Held{.isReady = true});
    hold.m_held->pictures = TextureCache::instance().loadAllPresent(paths, halvings);
    return hold;
}

PictureHold PictureHold::of(std::vector<Ref<Texture>> pictures) {
    PictureHold hold;
    hold.m_held = std::make_shared<Held>(Held{.isReady = true, .pictures = std::move(pictures)});
    return hold;
}

PictureHold& PictureHold::operator=(PictureHold&& other) noexcept {
    // Without this check, assigning a hold to itself would give its pictures back.
    if (this != &other) {
        end();
        m_held = std::move(other.m_held);
    }
    return *this;
}

PictureHold::~PictureHold() {
    end();
}

const std::vector<Ref<Texture>>& PictureHold::pictures() const {
    static const std::vector<Ref<Texture>> none;
    return m_held ? m_held->pictures : none;
}

void PictureHold::end() {
    // Emptied before the pictures go back, so that a second call, such as the destructor's after
    // an explicit end, does nothing.
    if (const std::shared_ptr<Held> held = std::exchange(m_held, nullptr))
        TextureCache::instance().giveBack(std::move(held->pictures));
}

}  // namespace engine

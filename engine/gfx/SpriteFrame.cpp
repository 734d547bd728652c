/*
 * Looks frames up by name and drops those of a given texture.
 */
#include "engine/gfx/SpriteFrame.h"

namespace engine {

SpriteFrame* SpriteFrameCache::find(const std::string& name) const {
    const auto found = m_frames.find(name);
    return found == m_frames.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::add(const std::string& name, SpriteFrame* frame) {
    // Ignoring null keeps an existing entry and lets removeFramesOf dereference each one
    // unchecked.
    if (frame) m_frames[name] = frame;
}

void SpriteFrameCache::removeFramesOf(const Texture* texture) {
    std::erase_if(m_frames, [texture](const auto& entry) { return entry.second->texture() == texture; });
}

}  // namespace engine

// A rectangle of a texture that a sprite can show, and the cache that keeps such frames by name.
#pragma once

#include <map>
#include <string>

#include "engine/gfx/Texture.h"

namespace engine {

class SpriteFrame : public Object {
public:
    // The whole texture; null for a null one.
    static SpriteFrame* create(Texture* texture) {
        return texture ? make<SpriteFrame>(*texture, texture->rect()) : nullptr;
    }
    // The rectangle is in pixels from the texture's top-left corner.
    SpriteFrame(Texture& texture, const Rect& rect) : m_texture(&texture), m_rect(rect) {}

    Texture* texture() const { return m_texture; }
    const Rect& rect() const { return m_rect; }

private:
    Ref<Texture> m_texture;
    Rect m_rect;
};

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance() { return immortal<SpriteFrameCache>(); }

    SpriteFrame* find(const std::string& name) const;
    void add(const std::string& name, SpriteFrame* frame);
    void removeFramesOf(const Texture* texture);
    void clear() { m_frames.clear(); }

private:
    std::map<std::string, Ref<SpriteFrame>> m_frames;
};

}  // namespace engine

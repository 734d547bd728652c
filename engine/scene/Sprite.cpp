/*
 * Keeps a texture, the part of it to show and the path it came by, and draws that part stretched
 * over the node's size. The setters all end in setPicture, so the three change together and the
 * size follows the new part.
 */
#include "engine/scene/Sprite.h"

#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"

namespace engine {

Sprite* Sprite::create(const std::string& path) {
    Sprite* sprite = create();
    // An empty path is refused here, although setImage accepts it as a way to clear a sprite.
    return !path.empty() && sprite->setImage(path) ? sprite : nullptr;
}

Sprite* Sprite::create(Texture* texture) {
    if (!texture) return nullptr;
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::create(const SpriteFrame* frame) {
    if (!frame) return nullptr;
    Sprite* sprite = create();
    sprite->setFrame(frame);
    return sprite;
}

Sprite::Sprite() {
    setAnchor(kAnchorCenter);
}

bool Sprite::setImage(const std::string& path) {
    Texture* texture = path.empty() ? nullptr : TextureCache::instance().load(path);
    // Leaves before setPicture, so a failed load keeps the old picture, path and size.
    if (!texture && !path.empty()) return false;
    setPicture(texture, texture ? texture->rect() : Rect{}, path);
    return true;
}

void Sprite::setTexture(Texture* texture) {
    if (!texture) return setPicture(nullptr, {}, {});
    setPicture(texture, texture->rect(), texture->name());
}

void Sprite::setFrame(const SpriteFrame* frame) {
    if (!frame) return setTexture(nullptr);
    setPicture(frame->texture(), frame->rect(), frame->texture()->name());
}

SpriteFrame* Sprite::frame() const {
    return m_texture ? make<SpriteFrame>(*m_texture, m_source) : nullptr;
}

void Sprite::draw(const DrawState& state) {
    // The source is in the texture and the second rectangle in the node, hence the stretching when
    // their sizes differ.
    Renderer::instance().drawPicture({m_texture, m_blend, m_program}, {m_source, {{}, size()}, m_flippedX, m_flippedY},
                                     state.transform, state.tint);
}

void Sprite::setPicture(Texture* texture, const Rect& source, const std::string& path) {
    m_texture = texture;
    m_source = source;
    m_imagePath = path;
    setSize(source.size());
}

}  // namespace engine

/*
 * Draws into a render target that begin pushes on the renderer and end pops, so the two must be
 * paired. init must have succeeded first, as the other methods go through the target.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/gfx/Renderer.h"

namespace engine {

bool RenderTexture::init(int width, int height) {
    m_target = RenderTarget::create(width, height);
    // Must come before texture(), which reads through the target.
    if (!m_target) return false;
    m_picture = Sprite::create(texture());
    m_picture->setFlippedY(true);
    addChild(m_picture);
    return true;
}

void RenderTexture::begin() {
    Renderer::instance().pushTarget(*m_target, texture()->size());
}

void RenderTexture::beginWithClear(Color color) {
    begin();
    Renderer::instance().clear(color);
}

void RenderTexture::end() {
    Renderer::instance().popTarget();
}

void RenderTexture::clear(Color color) {
    // Nothing has been drawn, and the target stores no pixels that would need it.
    if (color.a == 0 && texture()->coverage().bounds().isEmpty()) return;
    beginWithClear(color);
    end();
}

Image RenderTexture::toImage() const {
    return Renderer::instance().read(*m_target);
}

}  // namespace engine

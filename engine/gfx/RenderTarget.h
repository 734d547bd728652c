// A texture that the renderer can draw into (`Renderer::pushTarget`). It starts transparent, and its first row
// is the bottom of what was drawn. While it is transparent it stores no pixels: it takes them as it is pushed, and
// gives them back when it is popped with nothing drawn since it was cleared, as a canvas is that has been wiped.
#pragma once

#include "engine/gfx/Texture.h"

namespace engine {

class RenderTarget : public Object {
public:
    // Null, with a log line, for a size that is empty or more than the GPU takes.
    [[nodiscard]] static Ref<RenderTarget> create(int width, int height);

    Texture* texture() const { return m_texture; }

private:
    friend class Renderer;

    explicit RenderTarget(Ref<Texture> texture);
    void takePixels() { m_texture->storeWhole(); }
    void giveBackIfBlank();
    void bind();
    // Most targets never clip, so the stencil buffer is made on first use. The target must be bound.
    void attachStencil();
    // These keep the texture's coverage up to date.
    void noteDrawn(const Rect& pixels) { m_texture->cover(pixels); }
    void noteCleared(bool transparent) {
        m_texture->m_coverage = Coverage(transparent ? Rect{} : m_texture->rect());
        m_texture->m_halved = nullptr;
    }

    Ref<Texture> m_texture;
    GlName m_framebuffer;
    GlName m_stencil;
};

}  // namespace engine

/*
 * Makes a target's framebuffer when it is bound without one, and its stencil on request. Both are
 * dropped with the pixels when the texture's coverage is empty, so a target can go through this
 * many times.
 */
#include "engine/gfx/RenderTarget.h"

#include <GLES2/gl2.h>

namespace engine {

Ref<RenderTarget> RenderTarget::create(int width, int height) {
    Ref<Texture> texture = Texture::storingNothing(width, height);
    return texture ? new RenderTarget(std::move(texture)) : nullptr;
}

RenderTarget::RenderTarget(Ref<Texture> texture) : m_texture(std::move(texture)) {}

// The framebuffer and the stencil go too: the driver would keep the old pixels for as long as they are attached.
void RenderTarget::giveBackIfBlank() {
    if (!m_texture->coverage().bounds().isEmpty()) return;
    m_framebuffer = {};
    m_stencil = {};
    m_texture->storeNothing();
}

void RenderTarget::bind() {
    const bool isNew = !m_framebuffer.get();
    if (isNew) m_framebuffer = GlName::generate(GlName::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.get());
    // Needed only once, as a framebuffer remembers its attachments.
    if (isNew) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_texture->glName(), 0);
}

void RenderTarget::attachStencil() {
    if (m_stencil.get()) return;
    m_stencil = GlName::generate(GlName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, m_stencil.get());
    // GLES 2 wants all attachments of a framebuffer to have the same size, hence the texture's.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, m_texture->width(), m_texture->height());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_stencil.get());
}

}  // namespace engine

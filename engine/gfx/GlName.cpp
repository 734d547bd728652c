/*
 * Ties each GL object to the context it was made in by a number that `forgetAll` raises. All older
 * names then turn stale at once, with no list of them to walk.
 */
#include "engine/gfx/GlName.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

unsigned currentContext = 1;

}  // namespace

GlName::GlName(Kind kind, unsigned name) : m_kind(kind), m_name(name), m_context(currentContext) {}

GlName GlName::generate(Kind kind) {
    GLuint name = 0;
    if (kind == Kind::Texture) glGenTextures(1, &name);
    if (kind == Kind::Framebuffer) glGenFramebuffers(1, &name);
    if (kind == Kind::Renderbuffer) glGenRenderbuffers(1, &name);
    if (kind == Kind::Buffer) glGenBuffers(1, &name);
    return {kind, name};
}

GlName::~GlName() {
    // A stale name must not be deleted, as the new context may have given the same number to
    // another object.
    if (!get()) return;
    switch (m_kind) {
        case Kind::Texture: glDeleteTextures(1, &m_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_name); break;
        case Kind::Shader: glDeleteShader(m_name); break;
        case Kind::Program: glDeleteProgram(m_name); break;
    }
}

unsigned GlName::get() const {
    return m_context == currentContext ? m_name : 0;
}

// Names made before this call read as 0 afterwards, so it has to precede the making of any object
// in the new context.
void GlName::forgetAll() {
    ++currentContext;
}

}  // namespace engine

// The life of the GL context as the drawing code sees it, and the owner of one GL object.
// An object that outlives its context is simply forgotten.
#pragma once

#include <utility>

namespace engine {

class GlName {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Buffer, Shader, Program };

    GlName() = default;
    // Takes over an object of the current context.
    GlName(Kind kind, unsigned name);
    // A new texture, framebuffer, renderbuffer or buffer.
    static GlName generate(Kind kind);
    GlName(GlName&& other) noexcept { swap(other); }
    GlName& operator=(GlName other) noexcept {
        swap(other);
        return *this;
    }
    ~GlName();

    // 0 once the context is gone.
    unsigned get() const;

    static void forgetAll();

private:
    void swap(GlName& other) noexcept {
        std::swap(m_kind, other.m_kind);
        std::swap(m_name, other.m_name);
        std::swap(m_context, other.m_context);
    }

    Kind m_kind = Kind::Texture;
    unsigned m_name = 0;
    unsigned m_context = 0;
};

}  // namespace engine

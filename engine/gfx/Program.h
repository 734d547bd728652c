// A pair of shaders with uniform values of its own. A source is compiled once, however many programs use it.
// A value counts for everything drawn after it was set.
#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/gfx/Texture.h"

namespace engine {

struct ProgramSources;

// Passes on `v_fragmentColor` (premultiplied) and `v_texCoord`. A fragment shader finds the texture of what is
// drawn in the sampler `u_texture`.
extern const char* const kStandardVertexShader;

// The oldest GL error that nobody has read, or 0.
unsigned takeGlError();

// Where every program takes its vertices from.
enum VertexAttribute : unsigned { kPositionAttribute, kTexCoordAttribute, kColorAttribute };

class Program : public Object {
public:
    using Value = std::variant<int, float, Vec2, glm::vec4, Ref<Texture>>;

    // Null, with the compiler's words in the log, when the sources do not build.
    [[nodiscard]] static Ref<Program> build(std::string_view vertexSource, std::string_view fragmentSource);

    // A name that the shaders do not use is ignored. A uniform that was never set is zero.
    void setUniform(std::string_view name, Value value);

    // Makes it the GL program, with its uniforms; `projection` is a scale and an offset.
    void use(const glm::vec4& projection) const;
    // After a draw: takes back the units that `use` gave its textures. A unit that keeps a deleted texture bound
    // can keep the driver from freeing it: the spa's and the make-up's pictures stayed a whole lap that way.
    void unbindTextures() const;
    // The GL program, which every program of the same sources shares, for as long as the context lasts.
    unsigned glName() const;
    // What it was built from. The same sources are always at the same address.
    const ProgramSources& sources() const;
    // Those of its uniforms, in order.
    std::vector<Texture*> textures() const;

private:
    struct Linked;

    explicit Program(std::shared_ptr<const Linked> linked);

    std::shared_ptr<const Linked> m_linked;
    std::vector<Value> m_values;  // In the order of the linked program's uniforms.
};

class ProgramCache {
public:
    static ProgramCache& instance() { return immortal<ProgramCache>(); }

    Program* find(const std::string& key) const;
    void add(const std::string& key, Program* program) { m_programs[key] = program; }
    void remove(const std::string& key) { m_programs.erase(key); }
    void clear() { m_programs.clear(); }

private:
    std::map<std::string, Ref<Program>> m_programs;
};

}  // namespace engine

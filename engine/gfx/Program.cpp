/*
 * Compiles and links pairs of shaders, and keeps each linked program in a map under its two
 * sources, so that equal sources share one GL program and one list of uniforms. A Program adds
 * only values, held in the same order as that list. Setting a value first flushes the batches that
 * use the program, since they read the values when they are sent. `use` sends every value each
 * time, because another Program may have left its own in the shared GL program.
 */
#include "engine/gfx/Program.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/gfx/DrawRecord.h"
#include "engine/gfx/Renderer.h"

namespace engine {

const char* const kStandardVertexShader = R"(
uniform vec4 u_projection;
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_fragmentColor = a_color;
})";

namespace {

constexpr std::string_view kProjection = "u_projection";
constexpr std::string_view kOwnTexture = "u_texture";
constexpr GLsizei kTextCapacity = 1024;

// An empty name stands for failure, after the driver's reason has been logged.
GlName compile(GLenum type, std::string_view source) {
    GlName shader(GlName::Kind::Shader, glCreateShader(type));
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The length is passed because a string_view need not end in a zero.
    glShaderSource(shader.get(), 1, &text, &length);
    glCompileShader(shader.get());
    GLint compiled = 0;
    glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
    if (compiled) return shader;
    std::array<char, kTextCapacity> reason{};
    glGetShaderInfoLog(shader.get(), kTextCapacity, nullptr, reason.data());
    logError("A shader does not compile: %s", reason.data());
    return {};
}

GlName link(std::string_view vertexSource, std::string_view fragmentSource) {
    const GlName vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GlName fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    // Checked only after both were compiled, so that the log shows the errors of both.
    if (!vertex.get() || !fragment.get()) return {};
    GlName program(GlName::Kind::Program, glCreateProgram());
    glAttachShader(program.get(), vertex.get());
    glAttachShader(program.get(), fragment.get());
    // Locations bound here take effect at the next link, so these calls must stay ahead of
    // glLinkProgram.
    glBindAttribLocation(program.get(), kPositionAttribute, "a_position");
    glBindAttribLocation(program.get(), kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program.get(), kColorAttribute, "a_color");
    glLinkProgram(program.get());
    GLint linked = 0;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &linked);
    if (linked) return program;
    std::array<char, kTextCapacity> reason{};
    glGetProgramInfoLog(program.get(), kTextCapacity, nullptr, reason.data());
    logError("Two shaders do not link: %s", reason.data());
    return {};
}

// The alternative chosen here also fixes the type that `setUniform` accepts for this uniform from
// then on. `0.0f` makes it a float and `0` an int.
Program::Value zeroOf(GLenum type) {
    switch (type) {
        case GL_FLOAT: return 0.0f;
        case GL_FLOAT_VEC2: return Vec2(0);
        case GL_FLOAT_VEC4: return glm::vec4(0);
        case GL_SAMPLER_2D: return Ref<Texture>();
        default: return 0;
    }
}

// Sends one uniform after another. Unit 0 is left to the texture of what is drawn.
struct Sender {
    GLint location = -1;
    // The last unit given out. It rises with each texture, so the same Sender must visit all the
    // values of a program.
    GLint unit = 0;

    void operator()(int value) const { glUniform1i(location, value); }
    void operator()(float value) const { glUniform1f(location, value); }
    void operator()(Vec2 value) const { glUniform2f(location, value.x, value.y); }
    void operator()(const glm::vec4& value) const { glUniform4f(location, value.x, value.y, value.z, value.w); }
    void operator()(const Ref<Texture>& texture) {
        glUniform1i(location, ++unit);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->glName() : 0);
        // Leaves unit 0 active, where the texture of what is drawn is bound.
        glActiveTexture(GL_TEXTURE0);
    }
};

}  // namespace

// The part that Programs of the same sources share. It does not change once made.
struct Program::Linked {
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    // `built` is the key in the map of `build`. Entries of a std::map do not move and none is
    // erased there, so the reference stays good.
    Linked(GlName linked, const ProgramSources& built) : program(std::move(linked)), sources(built) {
        GLint count = 0;
        glGetProgramiv(program.get(), GL_ACTIVE_UNIFORMS, &count);
        for (GLint index = 0; index < count; ++index) {
            std::array<char, kTextCapacity> name{};
            GLint size = 0;
            GLenum type = 0;
            glGetActiveUniform(program.get(), index, kTextCapacity, nullptr, &size, &type, name.data());
            const GLint location = glGetUniformLocation(program.get(), name.data());
            // Compares text, not pointers, since the other side is a string_view.
            if (name.data() == kProjection) {
                projection = location;
            } else if (name.data() != kOwnTexture) {
                uniforms.push_back({name.data(), location, type});
            }
        }
    }

    GlName program;
    const ProgramSources& sources;
    GLint projection = -1;
    std::vector<Uniform> uniforms;
};

unsigned takeGlError() {
    return glGetError();
}

Ref<Program> Program::build(std::string_view vertexSource, std::string_view fragmentSource) {
    auto& built = immortal<std::map<ProgramSources, std::shared_ptr<const Linked>>>();
    auto& [sources, linked] = *built.try_emplace({std::string(vertexSource), std::string(fragmentSource)}).first;
    // A pair that failed before has a null entry and is tried again. An entry whose name has
    // become 0 is linked anew under the same key, while older Programs keep the Linked they had.
    if (!linked || !linked->program.get()) {
        GlName program = link(vertexSource, fragmentSource);
        if (!program.get()) return nullptr;
        linked = std::make_shared<const Linked>(std::move(program), sources);
    }
    return new Program(linked);
}

Program::Program(std::shared_ptr<const Linked> linked) : m_linked(std::move(linked)) {
    for (const Linked::Uniform& uniform : m_linked->uniforms) m_values.push_back(zeroOf(uniform.type));
}

void Program::setUniform(std::string_view name, Value value) {
    const auto found = std::ranges::find(m_linked->uniforms, name, &Linked::Uniform::name);
    if (found == m_linked->uniforms.end()) return;
    Value& current = m_values[found - m_linked->uniforms.begin()];
    // The alternatives must match exactly: an int 1 for a float uniform is refused, not converted.
    // An equal value returns early, which spares a flush.
    if (!expect(current.index() == value.index(), "The uniform is of another type") || current == value) return;
    // Must come before the assignment, or draws already batched would get the new value.
    Renderer::instance().flushIfUsing(this);
    current = std::move(value);
}

void Program::use(const glm::vec4& projection) const {
    glUseProgram(m_linked->program.get());
    Sender sender{.location = m_linked->projection};
    sender(projection);
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        sender.location = m_linked->uniforms[i].location;
        std::visit(sender, m_values[i]);
    }
}

void Program::unbindTextures() const {
    // `use` numbers the textures from 1 without gaps, so their count is also the last unit. Values
    // of int, texture, float, texture take units 1 and 2.
    const auto units =
        std::ranges::count_if(m_values, [](const Value& value) { return std::holds_alternative<Ref<Texture>>(value); });
    if (units == 0) return;
    for (GLint unit = 1; unit <= units; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    glActiveTexture(GL_TEXTURE0);
}

unsigned Program::glName() const {
    return m_linked->program.get();
}

const ProgramSources& Program::sources() const {
    return m_linked->sources;
}

// A sampler that was never set gives a null entry, so callers must check each one.
std::vector<Texture*> Program::textures() const {
    std::vector<Texture*> textures;
    for (const Value& value : m_values) {
        if (const auto* texture = std::get_if<Ref<Texture>>(&value)) textures.push_back(texture->get());
    }
    return textures;
}

Program* ProgramCache::find(const std::string& key) const {
    const auto found = m_programs.find(key);
    return found == m_programs.end() ? nullptr : found->second.get();
}

}  // namespace engine

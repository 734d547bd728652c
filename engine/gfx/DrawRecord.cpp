#include "engine/gfx/DrawRecord.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <bit>

#include "engine/core/Log.h"
#include "engine/gfx/Batch.h"
#include "engine/io/Json.h"

namespace engine {
namespace {

// Each side either a power of two or not, and larger than a tile of the software driver.
constexpr int kSideByPowerOfTwo = 64;
constexpr int kOtherSide = 65;
// Large enough for quads of each kind that the driver may draw in a way of its own: over whole tiles, stretched
// or pixel for pixel, and turned.
constexpr int kTargetSide = DrawRecord::kSurfaceSide;

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

GLuint maskBit(std::size_t depth) {
    return depth <= kMaxMasks ? 1u << (depth - 1) : 0;
}

Json toJson(const PipelineState& state) {
    Json textures = Json::array();
    for (const TextureTraits& texture : state.textures) {
        textures.push_back(
            {texture.wideByPowerOfTwo, texture.highByPowerOfTwo, texture.filter == Filter::Linear, texture.hasMipmaps});
    }
    return {{"program", state.program},
            {"blend", {static_cast<int>(state.blend.source), static_cast<int>(state.blend.destination)}},
            {"target", state.onTarget},
            {"mask", {state.maskDepth, state.shapesMask, state.invertsMask}},
            {"textures", textures}};
}

PipelineState stateFrom(const Json& json, std::size_t programCount) {
    PipelineState state{
        .program = json.at("program").get<std::size_t>(),
        .blend = {json.at("blend").at(0).get<BlendFactor>(), json.at("blend").at(1).get<BlendFactor>()},
        .onTarget = json.at("target").get<bool>(),
        .maskDepth = json.at("mask").at(0).get<std::uint8_t>(),
        .shapesMask = json.at("mask").at(1).get<bool>(),
        .invertsMask = json.at("mask").at(2).get<bool>(),
    };
    for (const Json& texture : json.at("textures")) {
        state.textures.push_back({texture.at(0).get<bool>(), texture.at(1).get<bool>(),
                                  texture.at(2).get<bool>() ? Filter::Linear : Filter::Nearest,
                                  texture.at(3).get<bool>()});
    }
    const auto isFactor = [](BlendFactor factor) { return factor <= BlendFactor::OneMinusSourceAlpha; };
    if (state.program >= programCount || !isFactor(state.blend.source) || !isFactor(state.blend.destination) ||
        state.maskDepth > kMaxMasks) {
        throw std::out_of_range("a draw names no program, no blend or too many masks");
    }
    return state;
}

GLuint compile(GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

GLuint link(const ProgramSources& sources) {
    const GLuint program = glCreateProgram();
    const std::array shaders{compile(GL_VERTEX_SHADER, sources.vertex), compile(GL_FRAGMENT_SHADER, sources.fragment)};
    for (const GLuint shader : shaders) glAttachShader(program, shader);
    glBindAttribLocation(program, kPositionAttribute, "a_position");
    glBindAttribLocation(program, kTexCoordAttribute, "a_texCoord");
    glBindAttribLocation(program, kColorAttribute, "a_color");
    glLinkProgram(program);
    for (const GLuint shader : shaders) glDeleteShader(shader);
    return program;
}

// Makes it current, with its samplers on the units that the renderer gives them: its own textures after the one
// that is drawn.
void use(GLuint program) {
    glUseProgram(program);
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    GLint unit = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 256> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, index, name.size(), nullptr, &size, &type, name.data());
        if (type != GL_SAMPLER_2D) continue;
        glUniform1i(glGetUniformLocation(program, name.data()),
                    std::string_view(name.data()) == "u_texture" ? 0 : ++unit);
    }
    glUniform4f(glGetUniformLocation(program, "u_projection"), 2.0f / kTargetSide, 2.0f / kTargetSide, -1, -1);
}

GLuint textureWith(const TextureTraits& traits) {
    const int width = traits.wideByPowerOfTwo ? kSideByPowerOfTwo : kOtherSide;
    const int height = traits.highByPowerOfTwo ? kSideByPowerOfTwo : kOtherSide;
    const std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 128);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const bool linear = traits.filter == Filter::Linear;
    const bool mipmaps = traits.hasMipmaps && traits.wideByPowerOfTwo && traits.highByPowerOfTwo;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    const GLint within = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : within);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, within);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// Pictures drawn larger and at their size, upright and turned, in points of a target.
std::vector<Vertex> kindsOfQuad() {
    std::vector<Vertex> corners;
    const auto add = [&](Vec2 origin, Vec2 across, Vec2 up) {
        corners.push_back({origin, {0, 1}});
        corners.push_back({origin + across, {1, 1}});
        corners.push_back({origin + across + up, {1, 0}});
        corners.push_back({origin + up, {0, 0}});
    };
    add({0, 0}, {kTargetSide, 0}, {0, kTargetSide / 2});
    add({0, kTargetSide / 2}, {kOtherSide, 0}, {0, kOtherSide});
    add({kOtherSide, kTargetSide / 2}, {kSideByPowerOfTwo, 0}, {0, kSideByPowerOfTwo});
    add({kTargetSide / 2, kTargetSide / 2}, {30, 20}, {-20, 30});
    return corners;
}

// A texture to draw into, which like the renderer's has a stencil buffer only for masks.
struct Target {
    explicit Target(bool withStencil) {
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kTargetSide, kTargetSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (!withStencil) return;
        glGenRenderbuffers(1, &stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, kTargetSide, kTargetSide);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    ~Target() {
        glDeleteFramebuffers(1, &framebuffer);
        if (stencil) glDeleteRenderbuffers(1, &stencil);
        glDeleteTextures(1, &texture);
    }

    GLuint texture = 0;
    GLuint stencil = 0;
    GLuint framebuffer = 0;
};

}  // namespace

TextureTraits traitsOf(const Texture& texture) {
    const auto isPowerOfTwo = [](int side) { return std::has_single_bit(static_cast<unsigned>(side)); };
    // What the driver sees is the part that is stored.
    const Rect& stored = texture.stored();
    return {isPowerOfTwo(static_cast<int>(stored.width)), isPowerOfTwo(static_cast<int>(stored.height)),
            texture.filter(), texture.hasMipmaps()};
}

DrawRecord DrawRecord::load(std::string_view name) {
    const Json json = readJson(name);
    if (json.is_null()) return {};
    DrawRecord record;
    try {
        for (const Json& program : json.at("programs")) {
            record.m_programs.push_back(
                {program.at("vertex").get<std::string>(), program.at("fragment").get<std::string>()});
        }
        for (const Json& state : json.at("draws")) {
            record.add(stateFrom(state, record.m_programs.size()), state.at("frame").get<int>());
        }
    } catch (const std::exception& error) {  // The library's own, and those of the checks.
        logError("Malformed draws in %.*s: %s", static_cast<int>(name.size()), name.data(), error.what());
        return {};
    }
    return record;
}

std::string DrawRecord::toJson() const {
    Json programs = Json::array();
    for (const ProgramSources& program : m_programs)
        programs.push_back({{"vertex", program.vertex}, {"fragment", program.fragment}});
    Json draws = Json::array();
    for (std::size_t index = 0; index < m_states.size(); ++index) {
        Json draw = engine::toJson(m_states[index]);
        draw["frame"] = m_frames[index];
        draws.push_back(std::move(draw));
    }
    return Json{{"programs", programs}, {"draws", draws}}.dump(1) + "\n";
}

// Called for every batch, so it compares the sources of a program only the first time that it sees them.
void DrawRecord::note(const ProgramSources& program, PipelineState state, int frame) {
    auto [known, isNew] = m_programAt.try_emplace(&program, 0);
    if (isNew) {
        known->second = indexOf(program);
        if (known->second == m_programs.size()) m_programs.push_back(program);
    }
    state.program = known->second;
    add(std::move(state), frame);
}

void DrawRecord::add(PipelineState state, int frame) {
    if (!m_known.insert(state).second) return;
    m_states.push_back(std::move(state));
    m_frames.push_back(frame);
}

DrawRecord DrawRecord::splitAt(int frame) {
    DrawRecord later;
    later.m_programs = m_programs;
    DrawRecord earlier;
    earlier.m_programs = m_programs;
    for (std::size_t index = 0; index < m_states.size(); ++index) {
        (m_frames[index] < frame ? earlier : later).add(m_states[index], m_frames[index]);
    }
    *this = std::move(earlier);
    return later;
}

bool DrawRecord::contains(const ProgramSources& program, PipelineState state) const {
    state.program = indexOf(program);
    return m_known.contains(state);
}

std::size_t DrawRecord::indexOf(const ProgramSources& program) const {
    return std::ranges::find(m_programs, program) - m_programs.begin();
}

void DrawRecord::replay(std::size_t part, std::size_t parts, const ProgramSource& source) const {
    const Target plain(false);
    const Target masked(true);
    glDisable(GL_DITHER);  // As the renderer does.
    const std::vector<Vertex> corners = kindsOfQuad();
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < corners.size(); first += 4) {
        for (const std::uint32_t corner : {0, 1, 2, 2, 3, 0}) indices.push_back(first + corner);
    }
    VertexBuffers buffers;
    // Into the colour channels of `channels` (bits for red, green, blue and alpha) instead of the state's own, if any.
    const auto draw = [&](const PipelineState& state, GLuint program, unsigned channels = 0) {
        const Target& target = state.maskDepth > 0 ? masked : plain;
        glBindFramebuffer(GL_FRAMEBUFFER, state.onTarget ? target.framebuffer : 0);
        glViewport(0, 0, kTargetSide, kTargetSide);
        // As a frame starts. The driver may draw a frame that begins so in a way of its own.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT);
        use(program);
        std::vector<GLuint> textures;
        for (std::size_t unit = 0; unit < state.textures.size(); ++unit) {
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            textures.push_back(textureWith(state.textures[unit]));
        }
        glActiveTexture(GL_TEXTURE0);
        bindBlend(state.blend);
        bindMask(state.maskDepth, state.shapesMask, state.invertsMask);
        // As the renderer starts a mask, which the driver does by drawing too.
        if (state.shapesMask) clearMask(state.invertsMask);
        if (channels) glColorMask(channels & 1, channels & 2, channels & 4, channels & 8);
        buffers.send(corners, indices);
        buffers.draw(indices.size());
        glFinish();
        glDeleteTextures(static_cast<GLsizei>(textures.size()), textures.data());
    };

    std::vector<GLuint> programs(m_programs.size());
    if (source) {
        for (std::size_t index = part; index < m_states.size(); index += parts) {
            const PipelineState& state = m_states[index];
            GLuint& program = programs[state.program];
            if (!program) program = source(m_programs[state.program]);
            if (program) draw(state, program);
        }
    } else {
        // The driver finds the code of a draw in its disk cache under a key that covers the program's shaders as
        // they stand, and it changes them when it first compiles code for them itself, which it does not do for
        // what it finds. So a draw has one key in a program that has compiled nothing and another in one that
        // has, and which of them the game's program has depends on what it met in the cache before. Each state is
        // drawn both ways: in a program of that kind that has compiled, then in a new one. Only a draw that no
        // one else makes is sure to be compiled, even with the other parts filling the cache meanwhile, so each
        // kind first draws plainly into some channels only, which differ by part and which the game never uses.
        // What it draws does not depend on the order of the record, so that a record in another order finds it.
        const unsigned ownChannels = 1 + part % 14;
        for (std::size_t index = part; index < m_states.size(); index += parts) {
            const PipelineState& state = m_states[index];
            GLuint& compiled = programs[state.program];
            if (!compiled) {
                compiled = link(m_programs[state.program]);
                const PipelineState plainly{.program = state.program,
                                            .blend = kBlendReplace,
                                            .textures = std::vector<TextureTraits>(state.textures.size())};
                draw(plainly, compiled, ownChannels);
            }
            draw(state, compiled);
            const GLuint fresh = link(m_programs[state.program]);
            draw(state, fresh);
            glDeleteProgram(fresh);
        }
    }
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (source) return;
    for (const GLuint program : programs) {
        if (program) glDeleteProgram(program);
    }
}

void bindBlend(Blend blend) {
    if (blend == kBlendReplace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(toGl(blend.source), toGl(blend.destination));
}

void bindMask(std::size_t depth, bool shapes, bool inverted) {
    const GLboolean paints = shapes ? GL_FALSE : GL_TRUE;
    glColorMask(paints, paints, paints, paints);
    if (depth == 0) return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    if (shapes) {
        glStencilMask(maskBit(depth));
        glStencilFunc(GL_ALWAYS, inverted ? 0 : 0xff, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    } else {
        // Nothing is written to the masks. The driver compiles for the write mask too, so it is set here rather than
        // left as the last mask to be shaped had it.
        glStencilMask(0);
        glStencilFunc(GL_EQUAL, 0xff, maskBit(depth) * 2 - 1);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void clearMask(bool inverted) {
    glClearStencil(inverted ? 0xff : 0);
    glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace engine

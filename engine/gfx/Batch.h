// Triangles that share texture, program, blend and clip, collected to go out in one draw call.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Blend.h"
#include "engine/gfx/Program.h"

namespace engine {

struct Vertex {
    Vec2 position;
    Vec2 uv;               // v grows downwards in the picture.
    Color color = kWhite;  // Premultiplied.
};

// What triangles are painted with.
struct Material {
    Texture* texture = nullptr;  // Null paints the plain colour.
    Blend blend = kBlendPremultiplied;
    Program* program = nullptr;  // Null is the standard one: texture x colour.

    bool operator==(const Material&) const = default;
};

// The upright box around some vertices.
Rect boxAround(std::span<const Vertex> vertices);

class Batch {
public:
    static constexpr std::size_t kMaxVertices = 65536;

    // The material must name its program.
    Batch(const Material& material, const Rect& clip)
        : m_texture(material.texture), m_program(material.program), m_blend(material.blend), m_clip(clip) {}

    Material material() const { return {m_texture, m_blend, m_program}; }
    // What the caller of `submit` has to cut it to.
    const Rect& clip() const { return m_clip; }
    bool isEmpty() const { return m_indices.empty(); }
    bool isTinted() const;
    // Whether it reads nothing beyond the texture's edges.
    bool staysInTexture() const;
    bool accepts(const Material& material, const Rect& clip, std::size_t vertexCount) const;

    void add(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    // Adds the other's triangles if it can.
    bool absorb(const Batch& other);
    void removeTriangles(const std::function<bool(const Rect& box)>& isUnwanted);

    // These two are for others that paint the same. The corner is where what the old texture stores lies in the new
    // picture.
    void exchangeProgram(Program* program) { m_program = program; }
    void exchangeTexture(Texture& texture, Vec2 corner);

    // Draws into whatever is bound.
    void submit(const glm::vec4& projection) const;

private:
    Ref<Texture> m_texture;
    Ref<Program> m_program;
    Blend m_blend;
    Rect m_clip;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

}  // namespace engine

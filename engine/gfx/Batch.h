// Triangles that share texture, program and blend, collected to go out in one draw call.
#pragma once

#include <cstdint>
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
};

class Batch {
public:
    static constexpr std::size_t kMaxVertices = 65536;

    bool isEmpty() const { return m_indices.empty(); }
    bool accepts(const Material& material, std::size_t vertexCount) const;
    bool uses(const Program* program) const { return m_program == program; }
    bool isTinted() const;
    // For another that paints these triangles the same.
    void exchangeProgram(Program* program) { m_program = program; }

    // The material must name its program.
    void add(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    // Draws into whatever is bound, and starts anew.
    void submit(const glm::vec4& projection);

private:
    Ref<Texture> m_texture;
    Ref<Program> m_program;
    Blend m_blend;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint16_t> m_indices;
};

}  // namespace engine

// Triangles that share texture, program, blend and clip, collected to go out in one draw call, and the buffers that
// they are sent through.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/gfx/Blend.h"
#include "engine/gfx/GlName.h"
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

// A buffer object for vertices and one for indices, which take those of one draw after another. They keep the size
// of the largest draw so far, so that a frame like the last one asks nothing new of the driver.
class VertexBuffers {
public:
    // Into the buffers, which it leaves bound, with the vertex attributes pointing into them.
    void send(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
    // What was sent last.
    void draw(std::size_t indexCount) const;

private:
    GlName m_vertices;
    GlName m_indices;
    std::size_t m_vertexBytes = 0;
    std::size_t m_indexBytes = 0;
};

class Batch {
public:
    // Empty, and holding nothing, until it is started.
    Batch() = default;
    // The material must name its program.
    Batch(const Material& material, const Rect& clip) { start(material, clip); }

    // Empties it and gives it another material. What it has grown to hold, it keeps room for.
    void start(const Material& material, const Rect& clip);
    // Empties it, and lets go of its texture and program.
    void clear() { start({}, {}); }

    Material material() const { return {m_texture, m_blend, m_program}; }
    // What the caller of `submit` has to cut it to.
    const Rect& clip() const { return m_clip; }
    bool isEmpty() const { return m_indices.empty(); }
    // Of every vertex added since it started, also those of triangles removed since.
    bool isTinted() const { return m_tinted; }
    // Whether it reads nothing beyond the texture's edges.
    bool staysInTexture() const { return m_staysInTexture; }
    bool accepts(const Material& material, const Rect& clip) const;

    void add(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    // Adds the other's triangles if it can.
    bool absorb(const Batch& other);
    void removeTriangles(const std::function<bool(const Rect& box)>& isUnwanted);

    // These two are for others that paint the same. The corner is where what the old texture stores lies in the new
    // picture.
    void exchangeProgram(Program* program) { m_program = program; }
    void exchangeTexture(Texture& texture, Vec2 corner);

    // Draws into whatever is bound.
    void submit(const glm::vec4& projection, VertexBuffers& buffers) const;

private:
    void note(const Vertex& vertex);

    Ref<Texture> m_texture;
    Ref<Program> m_program;
    Blend m_blend;
    Rect m_clip;
    std::vector<Vertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    bool m_tinted = false;
    bool m_staysInTexture = true;
};

}  // namespace engine

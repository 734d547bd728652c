/*
 * Collects triangles that share a material and a clip, and draws them with one call. `start` sets
 * the state and empties the lists; `add` and `absorb` then append geometry, shifting its indices
 * past the vertices already held. Two flags about colours and texture coordinates are kept up to
 * date along the way. The triangles may be thinned out or moved to another texture before `submit`
 * binds the state, uploads both lists and draws.
 */
#include "engine/gfx/Batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/gfx/DrawRecord.h"

namespace engine {
namespace {

// Slack for texture coordinates: 1.0005 still counts as inside the texture, 1.002 does not.
constexpr float kRounding = 0.001f;

// Grows the buffer that is bound to the target when it is too small, to twice what it needs, so that a few more
// triangles in the next frame find room.
void upload(GLenum target, std::span<const std::byte> bytes, std::size_t& capacity) {
    if (bytes.size() > capacity) {
        capacity = 2 * bytes.size();
        // Allocates without filling. The old contents may go, since each upload writes from the
        // start. Needing 600 bytes reserves 1200, and later uploads up to that size reuse them.
        glBufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes.size()), bytes.data());
}

void point(VertexAttribute attribute, GLint components, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Bytes are normalised, so a colour value of 255 reaches the shader as 1. The offset counts
    // from the start of the bound array buffer, which must be bound before this call.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

template <class Index>
void appendIndices(std::vector<std::uint32_t>& to, std::span<const Index> indices, std::size_t base) {
    // With 4 vertices already held, indices 0, 1, 2 become 4, 5, 6.
    for (const Index index : indices) to.push_back(static_cast<std::uint32_t>(base + index));
}

}  // namespace

Rect boxAround(std::span<const Vertex> vertices) {
    Extent extent;
    for (const Vertex& vertex : vertices) extent.add(vertex.position);
    return extent.box();
}

void VertexBuffers::send(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    if (!m_vertices.get()) {
        m_vertices = GlName::generate(GlName::Kind::Buffer);
        m_indices = GlName::generate(GlName::Kind::Buffer);
        // New buffers have no storage yet; zero capacities make the next non-empty upload allocate
        // it.
        m_vertexBytes = m_indexBytes = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, m_vertices.get());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indices.get());
    upload(GL_ARRAY_BUFFER, std::as_bytes(vertices), m_vertexBytes);
    upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices), m_indexBytes);
    point(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
    point(kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
    point(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void VertexBuffers::draw(std::size_t indexCount) const {
    // Relies on the bindings that `send` left behind; the null pointer means offset 0 in the bound
    // index buffer.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr);
}

void Batch::start(const Material& material, const Rect& clip) {
    m_texture = material.texture;
    m_program = material.program;
    m_blend = material.blend;
    m_clip = clip;
    m_vertices.clear();
    m_indices.clear();
    m_tinted = false;
    m_staysInTexture = true;
}

bool Batch::accepts(const Material& material, const Rect& clip) const {
    return this->material() == material && m_clip == clip;
}

// What the renderer asks at the flush, learnt as the vertices come, while they are at hand.
void Batch::note(const Vertex& vertex) {
    m_tinted |= vertex.color != kWhite;
    // A single vertex outside clears the flag until the next `start`.
    m_staysInTexture &=
        std::min(vertex.uv.x, vertex.uv.y) > -kRounding && std::max(vertex.uv.x, vertex.uv.y) < 1 + kRounding;
}

void Batch::add(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    // Must come before the vertices are appended, because their count so far is the base of the
    // new indices.
    appendIndices(m_indices, indices, m_vertices.size());
    for (const Vertex& vertex : vertices) note(vertex);
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

bool Batch::absorb(const Batch& other) {
    if (!accepts(other.material(), other.m_clip)) return false;
    appendIndices(m_indices, std::span(other.m_indices), m_vertices.size());
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
    // The other batch has already noted its vertices, so combining the flags is enough.
    m_tinted |= other.m_tinted;
    m_staysInTexture &= other.m_staysInTexture;
    return true;
}

void Batch::removeTriangles(const std::function<bool(const Rect&)>& isUnwanted) {
    std::size_t kept = 0;
    // Adding 3 on the left avoids unsigned wrap-around when the list is empty.
    for (std::size_t first = 0; first + 3 <= m_indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) { return m_vertices[m_indices[first + i]]; };
        if (isUnwanted(boxAround(std::array{corner(0), corner(1), corner(2)}))) continue;
        // Kept triangles slide down over removed ones; `kept` never passes `first`, so no unread
        // index is overwritten. The vertices stay, and so do the flags learnt from them.
        for (std::size_t i = 0; i < 3; ++i) m_indices[kept++] = m_indices[first + i];
    }
    m_indices.resize(kept);
}

void Batch::exchangeTexture(Texture& texture, Vec2 corner) {
    const Vec2 from = m_texture->stored().size().vec();
    // Scales the coordinate by the old texture's stored size, shifts it by `corner` and converts
    // it for the new texture. A coordinate of 0.5 in a width of 64, with the corner at 100, looks
    // up 132. The batch must have a texture here, and its size is read before the pointer changes.
    for (Vertex& vertex : m_vertices) vertex.uv = texture.texCoordOf(corner + vertex.uv * from);
    m_texture = &texture;
}

void Batch::submit(const glm::vec4& projection, VertexBuffers& buffers) const {
    m_program->use(projection);
    glBindTexture(GL_TEXTURE_2D, m_texture ? m_texture->glName() : 0);
    bindBlend(m_blend);
    buffers.send(m_vertices, m_indices);
    buffers.draw(m_indices.size());
    m_program->unbindTextures();
}

}  // namespace engine

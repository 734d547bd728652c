#include "engine/gfx/Batch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/gfx/DrawRecord.h"

namespace engine {

Rect boxAround(std::span<const Vertex> vertices) {
    Extent extent;
    for (const Vertex& vertex : vertices) extent.add(vertex.position);
    return extent.box();
}

bool Batch::isTinted() const {
    return std::ranges::any_of(m_vertices, [](const Vertex& vertex) { return vertex.color != kWhite; });
}

bool Batch::staysInTexture() const {
    constexpr float kRounding = 0.001f;
    return std::ranges::all_of(m_vertices, [](const Vertex& vertex) {
        return std::min(vertex.uv.x, vertex.uv.y) > -kRounding && std::max(vertex.uv.x, vertex.uv.y) < 1 + kRounding;
    });
}

bool Batch::accepts(const Material& material, const Rect& clip, std::size_t vertexCount) const {
    return this->material() == material && m_clip == clip && m_vertices.size() + vertexCount <= kMaxVertices;
}

void Batch::add(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    for (const std::uint16_t index : indices) {
        m_indices.push_back(static_cast<std::uint16_t>(m_vertices.size() + index));
    }
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

bool Batch::absorb(const Batch& other) {
    if (!accepts(other.material(), other.m_clip, other.m_vertices.size())) return false;
    add(other.m_vertices, other.m_indices);
    return true;
}

void Batch::removeTriangles(const std::function<bool(const Rect&)>& isUnwanted) {
    std::size_t kept = 0;
    for (std::size_t first = 0; first + 3 <= m_indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) { return m_vertices[m_indices[first + i]]; };
        if (isUnwanted(boxAround(std::array{corner(0), corner(1), corner(2)}))) continue;
        for (std::size_t i = 0; i < 3; ++i) m_indices[kept++] = m_indices[first + i];
    }
    m_indices.resize(kept);
}

void Batch::exchangeTexture(Texture& texture, Vec2 corner) {
    const Vec2 from = m_texture->stored().size().vec();
    for (Vertex& vertex : m_vertices) vertex.uv = texture.texCoordOf(corner + vertex.uv * from);
    m_texture = &texture;
}

void Batch::submit(const glm::vec4& projection) const {
    m_program->use(projection);
    glBindTexture(GL_TEXTURE_2D, m_texture ? m_texture->glName() : 0);
    bindBlend(m_blend);
    bindVertices(m_vertices.data());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, m_indices.data());
    m_program->unbindTextures();
}

}  // namespace engine

#include "engine/gfx/Batch.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {
namespace {

GLenum toGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

void bindBlend(Blend blend) {
    if (blend == kBlendReplace) return glDisable(GL_BLEND);
    glEnable(GL_BLEND);
    glBlendFunc(toGl(blend.source), toGl(blend.destination));
}

void bindAttribute(VertexAttribute attribute, GLint components, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), first);
}

}  // namespace

bool Batch::accepts(const Material& material, std::size_t vertexCount) const {
    return m_texture == material.texture && m_program == material.program && m_blend == material.blend &&
           m_vertices.size() + vertexCount <= kMaxVertices;
}

bool Batch::isTinted() const {
    return std::ranges::any_of(m_vertices, [](const Vertex& vertex) { return vertex.color != kWhite; });
}

void Batch::add(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices) {
    if (isEmpty()) {
        m_texture = material.texture;
        m_program = material.program;
        m_blend = material.blend;
    }
    for (const std::uint16_t index : indices) {
        m_indices.push_back(static_cast<std::uint16_t>(m_vertices.size() + index));
    }
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
}

void Batch::submit(const glm::vec4& projection) {
    m_program->use(projection);
    glBindTexture(GL_TEXTURE_2D, m_texture ? m_texture->glName() : 0);
    bindBlend(m_blend);
    bindAttribute(kPositionAttribute, 2, GL_FLOAT, &m_vertices[0].position);
    bindAttribute(kTexCoordAttribute, 2, GL_FLOAT, &m_vertices[0].uv);
    bindAttribute(kColorAttribute, 4, GL_UNSIGNED_BYTE, &m_vertices[0].color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_SHORT, m_indices.data());

    m_vertices.clear();
    m_indices.clear();
    m_texture = nullptr;
    m_program = nullptr;
}

}  // namespace engine

// How the renderer turns pictures, colours and meshes into as little fill as will look the same.
#include <array>
#include <glm/common.hpp>

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

constexpr std::array<std::uint16_t, 6> kQuadIndices{0, 1, 2, 2, 3, 0};

constexpr std::string_view kTexturedShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor; })";

constexpr std::string_view kUntintedShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

constexpr std::string_view kPlainShader = R"(
precision highp float;
varying vec4 v_fragmentColor;
void main() { gl_FragColor = v_fragmentColor; })";

constexpr std::string_view kThresholdShader = R"(
precision highp float;
uniform sampler2D u_texture;
uniform float u_threshold;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord) * v_fragmentColor;
    if (gl_FragColor.a <= u_threshold) discard;
})";

Program* builtOnce(Ref<Program>& program, std::string_view fragmentSource) {
    if (!program) program = Program::build(kStandardVertexShader, fragmentSource);
    return program;
}

// From the pixels of a picture's texture to the space of its destination.
Affine placementOf(const Picture& picture) {
    const Rect& from = picture.source;
    const Rect& to = picture.destination;
    const float scaleX = (picture.flippedX ? -to.width : to.width) / from.width;
    const float scaleY = (picture.flippedY ? to.height : -to.height) / from.height;
    const float left = picture.flippedX ? to.right() : to.x;
    const float top = picture.flippedY ? to.y : to.top();
    return {scaleX, 0, 0, scaleY, left - from.x * scaleX, top - from.y * scaleY};
}

// The triangles between rungs of two vertices each.
void joinRungs(std::size_t rungs, std::vector<std::uint16_t>& indices) {
    indices.clear();
    for (std::size_t band = 0; band + 1 < rungs; ++band) {
        for (const int corner : {0, 1, 3, 3, 2, 0}) indices.push_back(static_cast<std::uint16_t>(band * 2 + corner));
    }
}

// The triangles whose part of the texture is not transparent.
void keepShowing(const Texture& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                 std::vector<std::uint16_t>& kept) {
    const auto pixelOf = [&](std::uint16_t index) {
        return glm::clamp(vertices[index].uv, 0.0f, 1.0f) * texture.size().vec();
    };
    kept.clear();
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        const auto triangle = indices.first(3);
        Extent extent;
        for (const std::uint16_t index : triangle) extent.add(pixelOf(index));
        if (texture.coverage().mayShow(extent.box())) kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
}

Rect boxAround(std::span<const Vertex> vertices) {
    Extent extent;
    for (const Vertex& vertex : vertices) extent.add(vertex.position);
    return extent.box();
}

}  // namespace

void Renderer::drawPicture(const Material& material, const Picture& picture, const Affine& transform, Color tint) {
    if (!isDrawing() || !material.texture) return;
    const Coverage& coverage = material.texture->coverage();
    const bool trims = skipsTransparent(material);
    const Silhouette* silhouette = trims ? coverage.silhouetteIn(picture.source) : nullptr;
    const Rect shown =
        trims ? picture.source.intersection(silhouette ? silhouette->bounds : coverage.bounds()) : picture.source;
    if (shown.isEmpty() || (trims && tint.a == 0)) return;

    const Affine placement = transform * placementOf(picture);
    const Vec2 textureSize = material.texture->size().vec();
    const Color color = tint.premultiplied();
    const auto at = [&](float x, float y) {
        return Vertex{placement.apply(Vec2(x, y)), Vec2(x, y) / textureSize, color};
    };
    const Material resolved = resolve(material, coverage.isSolid() && tint.a == 255);
    if (silhouette && !silhouette->outline.empty()) {
        m_vertices.clear();
        for (const Silhouette::Rung& rung : silhouette->outline) {
            m_vertices.insert(m_vertices.end(), {at(rung.left, rung.y), at(rung.right, rung.y)});
        }
        joinRungs(silhouette->outline.size(), m_indices);
        return submit(resolved, m_vertices, m_indices);
    }
    const std::array corners{at(shown.x, shown.y), at(shown.right(), shown.y), at(shown.right(), shown.top()),
                             at(shown.x, shown.top())};
    submit(resolved, corners, kQuadIndices);
}

void Renderer::fill(const Rect& rect, const Affine& transform, Color color) {
    if (!isDrawing() || (color.a == 0 && skipsTransparent({}))) return;
    const auto at = [&](float x, float y) { return Vertex{transform.apply(Vec2(x, y)), {}, color.premultiplied()}; };
    const std::array corners{at(rect.x, rect.y), at(rect.right(), rect.y), at(rect.right(), rect.top()),
                             at(rect.x, rect.top())};
    submit(resolve({}, color.a == 255), corners, kQuadIndices);
}

void Renderer::drawMesh(const Material& material, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices, const Affine& transform, Color tint) {
    if (!isDrawing() || indices.empty()) return;
    if (material.texture && skipsTransparent(material)) {
        keepShowing(*material.texture, vertices, indices, m_indices);
        indices = m_indices;
        if (indices.empty() || tint.a == 0) return;
    }
    const Color color = tint.premultiplied();
    m_vertices.clear();
    for (const Vertex& vertex : vertices) {
        m_vertices.push_back({transform.apply(vertex.position), vertex.uv, vertex.color * color});
    }
    submit(resolve(material, false), m_vertices, indices);
}

// A program of the caller's may paint where the texture is transparent, and so does a mask without a threshold.
bool Renderer::skipsTransparent(const Material& material) const {
    if (const Mask* mask = shapingMask()) return mask->alphaThreshold.has_value();
    return !material.program && material.blend.ignoresTransparent();
}

Material Renderer::resolve(Material material, bool opaque) {
    if (const Mask* mask = shapingMask(); mask && mask->alphaThreshold && material.texture) {
        material.program = builtOnce(m_thresholdProgram, kThresholdShader);
        if (material.program) material.program->setUniform("u_threshold", *mask->alphaThreshold);
    } else if (!material.program) {
        material.program =
            material.texture ? builtOnce(m_texturedProgram, kTexturedShader) : builtOnce(m_plainProgram, kPlainShader);
        if (opaque && material.blend == kBlendPremultiplied) material.blend = kBlendReplace;
    }
    return material;
}

// Most pictures are not tinted. That is decided for a whole batch, so that a tint never splits one.
void Renderer::simplifyBatch() {
    if (!m_batch.uses(m_texturedProgram) || m_batch.isTinted()) return;
    if (Program* untinted = builtOnce(m_untintedProgram, kUntintedShader)) m_batch.exchangeProgram(untinted);
}

void Renderer::submit(const Material& material, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices) {
    const Rect box = boxAround(vertices).intersection(visibleArea());
    if (box.isEmpty() || !material.program) return;
    if (RenderTarget* target = m_surfaces.back().target) target->noteDrawn(toPixels(box));
    if (!m_batch.accepts(material, vertices.size())) flush();
    m_batch.add(material, vertices, indices);
}

}  // namespace engine

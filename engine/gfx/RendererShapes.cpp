// How the renderer turns pictures, colours and meshes into as little fill as will look the same.
#include <array>
#include <glm/common.hpp>

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// Two triangles that share the diagonal between corners 0 and 2. The corners must come in order
// around the quad.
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

// Null when the build fails. Nothing is stored then, so the next call tries again, and callers
// must check the result.
Program* builtOnce(Ref<Program>& program, std::string_view fragmentSource) {
    if (!program) program = Program::build(kStandardVertexShader, fragmentSource);
    return program;
}

// From the pixels of a picture's texture to the space of its destination.
Affine placementOf(const Picture& picture) {
    const Rect& from = picture.source;
    const Rect& to = picture.destination;
    const float scaleX = (picture.flippedX ? -to.width : to.width) / from.width;
    // Texture rows run down and the destination's y runs up, so the scale is negative unless the
    // picture is flipped. A source at (10, 20) of 30 by 40, shown at (100, 200) as 60 by 80, gets
    // scales 2 and -2 and the offset (80, 320). Pixel (10, 20) then lands on (100, 280), the
    // top-left corner.
    const float scaleY = (picture.flippedY ? to.height : -to.height) / from.height;
    const float left = picture.flippedX ? to.right() : to.x;
    const float top = picture.flippedY ? to.y : to.top();
    return {scaleX, 0, 0, scaleY, left - from.x * scaleX, top - from.y * scaleY};
}

// The triangles whose part of the texture is not transparent.
void keepShowing(const Texture& texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                 std::vector<std::uint16_t>& kept) {
    const auto pixelOf = [&](std::uint16_t index) {
        // Coordinates outside 0 to 1 count as the nearest edge of the picture.
        return glm::clamp(vertices[index].uv, 0.0f, 1.0f) * texture.size().vec();
    };
    kept.clear();
    // One or two indices left over at the end are dropped.
    for (; indices.size() >= 3; indices = indices.subspan(3)) {
        const auto triangle = indices.first(3);
        Extent extent;
        for (const std::uint16_t index : triangle) extent.add(pixelOf(index));
        // Asks about the box around the triangle, not the triangle itself. One that is transparent
        // in a box that is not is therefore kept, which costs fill but loses nothing.
        if (texture.coverage().opacityIn(extent.box()) == Opacity::Transparent) continue;
        kept.insert(kept.end(), triangle.begin(), triangle.end());
    }
}

}  // namespace

void Renderer::drawPicture(const Material& material, const Picture& picture, const Affine& transform, Color tint) {
    if (!isDrawing() || !material.texture) return;
    const bool trims = skipsTransparent(material);
    // Only the source is cut. The placement below still comes from the whole picture, so what is
    // left stays where it was: of 100 pixels covered from 20 to 60, those 40 are drawn in their
    // usual place.
    const Rect shown = trims ? picture.source.intersection(material.texture->coverage().bounds()) : picture.source;
    if (shown.isEmpty() || (trims && tint.a == 0)) return;
    submit(material, {.source = shown,
                      .placement = transform * placementOf(picture),
                      .stored = material.texture->stored(),
                      .color = tint.premultiplied(),
                      .trims = trims});
}

void Renderer::fill(const Rect& rect, const Affine& transform, Color color) {
    // A transparent fill still counts while a mask without a threshold is being shaped.
    if (!isDrawing() || (color.a == 0 && skipsTransparent({}))) return;
    submit({}, {.source = rect, .placement = transform, .color = color.premultiplied()});
}

void Renderer::drawMesh(const Material& material, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices, const Affine& transform, Color tint) {
    if (!isDrawing() || indices.empty()) return;
    if (material.texture && skipsTransparent(material)) {
        keepShowing(*material.texture, vertices, indices, m_indices);
        // From here the indices lie in the scratch vector, which the next trimmed mesh overwrites.
        indices = m_indices;
        if (indices.empty() || tint.a == 0) return;
    }
    const Color color = tint.premultiplied();
    // A mesh's coordinates span the picture, and the texture may store only a part of it.
    const Texture* cropped = material.texture && material.texture->isCropped() ? material.texture : nullptr;
    m_vertices.clear();
    for (const Vertex& vertex : vertices) {
        // Goes from a share of the whole picture to its pixels, and from there to a coordinate in
        // the part that is stored.
        const Vec2 uv = cropped ? cropped->texCoordOf(vertex.uv * cropped->size().vec()) : vertex.uv;
        m_vertices.push_back({transform.apply(vertex.position), uv, vertex.color * color});
    }
    submit(material, m_vertices, indices);
}

// A program of the caller's may paint where the texture is transparent, and so does a mask without a threshold.
bool Renderer::skipsTransparent(const Material& material) const {
    // While a mask is being shaped, it alone decides, whatever the material's program or blend.
    if (const Mask* mask = shapingMask()) return mask->alphaThreshold.has_value();
    return !material.program && material.blend.ignoresTransparent();
}

Material Renderer::resolve(Material material) {
    // For a textured draw, the threshold takes precedence over a program of the caller's, which is
    // replaced while the mask is shaped.
    if (const Mask* mask = shapingMask(); mask && mask->alphaThreshold && material.texture) {
        material.program = builtOnce(m_thresholdProgram, kThresholdShader);
        if (material.program) material.program->setUniform("u_threshold", *mask->alphaThreshold);
    } else if (!material.program) {
        material.program =
            material.texture ? builtOnce(m_texturedProgram, kTexturedShader) : builtOnce(m_plainProgram, kPlainShader);
    }
    return material;
}

// Most pictures are not tinted. That is decided for a whole batch, so that a tint never splits one.
void Renderer::simplify(Batch& batch) {
    // Compares with the renderer's own textured program, so callers' programs and the threshold
    // one are left alone.
    if (batch.material().program != m_texturedProgram || batch.isTinted()) return;
    if (Program* untinted = builtOnce(m_untintedProgram, kUntintedShader)) batch.exchangeProgram(untinted);
}

void Renderer::submit(const Material& material, Pane pane) {
    // Small panes become ordinary triangles. Only large ones go to the list as panes, which can
    // hide what lies beneath.
    if (!pane.isLarge()) return submit(material, pane.corners(), kQuadIndices);
    Material resolved = resolve(material);
    // The program is checked first, so that a target does not count as drawn into when nothing can
    // be drawn.
    if (!resolved.program || !claim(boxAround(pane.corners()))) return;
    // Looks at the caller's material, because the resolved one has a program in any case by now.
    pane.hides = pane.color.a == 255 && material.blend == kBlendPremultiplied && !material.program && !shapingMask();
    // With every pixel opaque, replacing gives the same result as blending, without reading what
    // is beneath.
    if (pane.hides && (!material.texture || material.texture->coverage().isSolid())) resolved.blend = kBlendReplace;
    m_list.add(resolved, visibleArea(), pane);
}

void Renderer::submit(const Material& material, std::span<const Vertex> vertices,
                      std::span<const std::uint16_t> indices) {
    const Material resolved = resolve(material);
    if (resolved.program && claim(boxAround(vertices))) m_list.add(resolved, visibleArea(), vertices, indices);
}

// Whether any of the box is in view. If so, a target counts that part as drawn into.
bool Renderer::claim(const Rect& box) {
    const Rect shown = box.intersection(visibleArea());
    if (shown.isEmpty()) return false;
    // Only the part in view is noted, in the target's pixels. Noting what is clipped away would
    // keep a blank target from giving back its storage.
    if (RenderTarget* target = m_surfaces.back().target) target->noteDrawn(toPixels(shown));
    return true;
}

}  // namespace engine

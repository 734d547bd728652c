#include "engine/rig/Attachment.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

// Below this many screen pixels to one of its own, a picture loses fine lines and shimmers as it moves.
constexpr float kSmallestSmoothScale = 0.55f;
constexpr int kMostHalvings = 3;

}  // namespace

Attachment::Attachment(const AttachmentData& data, AtlasRegion region) : m_data(data), m_region(std::move(region)) {
    if (!m_region.page.texture) m_region.pixels = {{}, data.blankPixels};
    setTexture(nullptr);
}

Texture* Attachment::texture() const {
    return m_replacement ? m_replacement : m_region.page.texture;
}

std::string Attachment::image() const {
    return m_replacement ? m_replacement->name() : m_data.image;
}

void Attachment::setTexture(Texture* texture) {
    m_replacement = texture;
    // A blank without bounds has no quad of its own to keep.
    m_placement = m_data.placement(texture && m_region.pixels.isEmpty() ? texture->size() : m_region.pixels.size());
    updateTexCoords();
}

// The pixels of the texture that are laid over the quad or mesh.
Rect Attachment::source() const {
    if (!m_replacement) return m_region.pixels;
    return kind() == AttachmentKind::Region ? m_replacement->rect() : Rect({}, m_region.pixels.size());
}

void Attachment::updateTexCoords() {
    m_texCoords.clear();
    if (!texture()) return;
    const Rect pixels = source();
    for (const auto& point : m_data.points)
        m_texCoords.push_back((pixels.origin() + point.uv * pixels.size().vec()) / texture()->size().vec());
}

// The texture, or the halved copy of it that suits the size at which it is drawn.
Texture* Attachment::textureFor(const Affine& transform) const {
    const Affine onScreen = transform * m_placement;
    const Vec2 scales =
        Vec2(std::hypot(onScreen.a, onScreen.b), std::hypot(onScreen.c, onScreen.d)) / source().size().vec();
    float scale = std::max(scales.x, scales.y) * std::max(Renderer::instance().pixelScale(), 1.0f);
    Texture* fitting = texture();
    for (int level = 0; level < kMostHalvings && scale < kSmallestSmoothScale; ++level, scale *= 2)
        fitting = fitting->halved();
    return fitting;
}

Vec2 Attachment::posed(const AttachmentData::Point& point, const Posture& posture) const {
    const Vec2 atRest = m_placement.apply(point.uv);
    Vec2 position(0, 0);
    for (const auto& [bone, share] : point.weights) position += posture.deformation(bone).apply(atRest) * share;
    return position;
}

Rect Attachment::box(const Posture& posture, const Affine& transform) const {
    Extent extent;
    for (const auto& point : m_data.points) extent.add(transform.apply(posed(point, posture)));
    return extent.box();
}

void Attachment::draw(const Posture& posture, const DrawState& state) {
    if (!texture()) return;
    if (kind() == AttachmentKind::Region)
        drawRegion(posture, state);
    else
        drawMesh(posture, state);
}

void Attachment::drawRegion(const Posture& posture, const DrawState& state) const {
    // The placement starts from a unit square with y down; a picture is drawn with y up.
    constexpr Affine kFlipY{1, 0, 0, -1, 0, 1};
    const Affine& bone = posture.deformation(m_data.points.front().weights.front().bone);
    Texture* fitting = textureFor(state.transform);
    const Affine shrink = Affine::compose({}, {}, fitting->size().vec() / texture()->size().vec());
    Renderer::instance().drawPicture({fitting}, {shrink.apply(source()), {0, 0, 1, 1}},
                                     state.transform * bone * m_placement * kFlipY, state.tint);
}

void Attachment::drawMesh(const Posture& posture, const DrawState& state) {
    m_vertices.resize(m_data.points.size());
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
        m_vertices[i] = {posed(m_data.points[i], posture), m_texCoords[i]};
    Renderer::instance().drawMesh({textureFor(state.transform)}, m_vertices, m_data.triangles, state.transform,
                                  state.tint);
}

}  // namespace engine

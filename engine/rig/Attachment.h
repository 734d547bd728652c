// What a skeleton's slot shows: a picture on a quad or a mesh. Every skeleton has attachments of its own,
// so giving one another texture changes no other figure.
#pragma once

#include "engine/gfx/Batch.h"
#include "engine/rig/SkeletonData.h"
#include "engine/scene/Node.h"

namespace engine {

class Attachment {
public:
    // The data must outlive the attachment.
    Attachment(const AttachmentData& data, AtlasRegion region);

    AttachmentKind kind() const { return m_data.kind; }
    // Null for a blank.
    Texture* texture() const;
    // The path of the texture given by code, else the image that the file names.
    std::string image() const;

    // Shows a texture in place of its own picture, and keeps it alive; null brings its own picture back.
    // A region stretches the texture over its quad. A mesh shows it pixel for pixel, from the top left.
    void setTexture(Texture* texture);
    // Works out anew where each point lies on what is shown.
    void updateTexCoords();

    // The box around its points, as posed and then transformed.
    Rect box(const Posture& posture, const Affine& transform) const;
    void draw(const Posture& posture, const DrawState& state);

private:
    Rect source() const;
    Texture* textureFor(const Affine& transform) const;
    Vec2 posed(const AttachmentData::Point& point, const Posture& posture) const;
    void drawRegion(const Posture& posture, const DrawState& state) const;
    void drawMesh(const Posture& posture, const DrawState& state);

    const AttachmentData& m_data;
    AtlasRegion m_region;
    Ref<Texture> m_replacement;
    Affine m_placement;
    std::vector<Vec2> m_texCoords;
    std::vector<Vertex> m_vertices;  // Scratch space, kept for its capacity.
};

}  // namespace engine

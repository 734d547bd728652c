// What a skeleton's slot shows: a picture on a quad or a mesh. Every skeleton has attachments of its own,
// so giving one another texture changes no other figure.
#pragma once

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
    const std::vector<Vec2>& texCoords() const { return m_texCoords; }

    // The box around its points, as posed and then transformed.
    Rect box(const Posture& posture, const Affine& transform) const;
    void draw(const Posture& posture, const DrawState& state) const;

private:
    Vec2 posed(const AttachmentData::Point& point, Vec2 uv, const Posture& posture) const;

    const AttachmentData& m_data;
    AtlasRegion m_region;
    Ref<Texture> m_replacement;
    Affine m_placement;
    std::vector<Vec2> m_texCoords;
};

}  // namespace engine

/*
 * Builds a sprite from a display's atlas region and places it through the armature's world
 * transform, or by its local transform alone once the armature is gone.
 */
#include "engine/rig/Skin.h"

namespace engine {

Skin::Skin(const Node& armature, const ArmatureData::Display& display, const Atlas& atlas)
    : m_armature(&armature), m_offset(display.offset) {
    setAnchor(display.anchor);
    const AtlasRegion region = atlas.region(display.image);
    if (region.page.texture) setFrame(makeRef<SpriteFrame>(*region.page.texture, region.pixels));
}

Affine Skin::worldTransform() const {
    return m_armature ? m_armature->worldTransform() * localTransform() : localTransform();
}

}  // namespace engine

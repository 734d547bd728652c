// A bone's display as the armature's file gives it: a sprite that has no parent, and still knows its place in
// the world through its bone and armature.
#pragma once

#include "engine/rig/ArmatureData.h"
#include "engine/scene/Sprite.h"

namespace engine {

class Skin : public Sprite {
public:
    Skin(const Node& armature, const ArmatureData::Display& display, const Atlas& atlas);

    void setMount(const Affine& bone) override { Sprite::setMount(bone * m_offset); }
    Affine worldTransform() const override;

private:
    Weak<const Node> m_armature;
    Affine m_offset;
};

}  // namespace engine

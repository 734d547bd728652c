/*
 * Keeps a bone's displays in step with its animated transform. `follow` passes a new transform to
 * all displays, hidden ones too, so `showDisplay` has only to change the index. Displays are held
 * by index, with null in the gaps.
 */
#include "engine/rig/Bone.h"

#include "engine/core/Log.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Sprite.h"

namespace engine {

Bone::Bone(Armature* armature, BoneData data, int z) : m_armature(armature), m_data(std::move(data)), m_z(z) {}

Armature* Bone::armature() const {
    return m_armature;
}

Node* Bone::display() const {
    return m_index >= 0 && m_index < std::ssize(m_displays) ? m_displays[m_index].get() : nullptr;
}

void Bone::setDisplay(int index, Node* node) {
    if (!expect(index >= 0 && node, "A bone's display needs a node and an index from 0")) return;
    if (index >= std::ssize(m_displays)) m_displays.resize(index + 1);
    // Setting the node that is there already must not retire it.
    if (Node* replaced = m_displays[index]; replaced && replaced != node) retire(replaced);
    m_displays[index] = node;
    // Mounted at once, because `follow` returns early while the transform is unchanged and would
    // leave a new display of a resting bone unplaced.
    node->setMount(m_transform);
}

void Bone::setBlend(Blend blend) {
    for (Node* node : m_displays)
        if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setBlend(blend);
}

Rect Bone::worldBox() const {
    const Affine toWorld = m_armature ? m_armature->worldTransform() : Affine{};
    return toWorld.apply(display() ? display()->boundingBox() : Rect(position(), Size{}));
}

void Bone::follow(const Affine& transform, Color tint) {
    m_tint = tint;
    if (transform == m_transform) return;
    m_transform = transform;
    for (Node* node : m_displays)
        if (node) node->setMount(transform);
}

void Bone::retire(Node* display) {
    // It may have been put on stage by hand, and may be in the middle of one of its own call-backs.
    autorelease(display);
    display->exit();
    display->cleanUp();
}

}  // namespace engine

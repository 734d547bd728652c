// A bone of an armature. It has numbered displays and shows one of them, or none. The armature draws a display;
// it has no parent and is not on stage. Its opacity and colour belong to whoever set them.
#pragma once

#include <vector>

#include "engine/gfx/Blend.h"
#include "engine/rig/Posture.h"
#include "engine/scene/Node.h"

namespace engine {

class Armature;

class Bone : public Object {
public:
    static constexpr int kNoDisplay = -1;

    Bone(Armature* armature, BoneData data, int z);

    const std::string& name() const { return m_data.name; }
    // Null once the armature has gone.
    Armature* armature() const;
    int z() const { return m_z; }

    // As the file gives them: the position in the armature's space, and the bone's own scale.
    Vec2 restPosition() const { return m_data.position; }
    Vec2 restScale() const { return m_data.rest.scale; }
    // As animated: from the bone's space into the armature's.
    const Affine& transform() const { return m_transform; }
    Vec2 position() const { return m_transform.apply(Vec2(0, 0)); }

    // What shows now, or null. A display from the file is a Skin.
    Node* display() const;
    template <class T>
    T* display() const {
        return dynamic_cast<T*>(display());
    }
    int displayIndex() const { return m_index; }
    // An index without a display shows nothing.
    void showDisplay(int index) { m_index = index; }
    // Replaces that display by any node, which is then mounted on the bone and lives in the armature's space.
    void setDisplay(int index, Node* node);

    // Of the displays that are sprites.
    void setBlend(Blend blend);

    // Of what shows, for inspection.
    Rect worldBox() const;

private:
    friend class Armature;

    void follow(const Affine& transform, Color tint);
    static void retire(Node* display);

    Weak<Armature> m_armature;
    BoneData m_data;
    int m_z;
    Affine m_transform;
    Color m_tint = kWhite;  // From the animation, on top of the display's own.
    std::vector<Ref<Node>> m_displays;
    int m_index = 0;
};

}  // namespace engine

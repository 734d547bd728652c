// The bone hierarchy that armatures and skeletons share: the bones as a file gives them, and their
// current poses and transforms in one figure.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/io/Json.h"

namespace engine {

// A bone's place in its parent's space.
struct Pose {
    Vec2 position{0, 0};
    float rotation = 0;
    Vec2 scale{1, 1};

    Affine transform() const { return Affine::compose(position, Vec2(rotation), scale); }
};

struct BoneData {
    std::string name;
    std::optional<std::size_t> parent;
    Vec2 position{0, 0};  // At rest, in the rig's space.
    Pose rest;
    Affine restInverse;  // From the rig's space into the bone's, at rest.
};

// The bones of a file, in its order.
struct BoneTree {
    std::vector<BoneData> bones;
    std::vector<std::size_t> parentsFirst;

    // Throws a std::exception that says what is wrong, as do all the readers of a rig's parts.
    static BoneTree read(const Json& list);
};

class Posture {
public:
    // The tree must outlive the posture.
    explicit Posture(const BoneTree& tree);

    // A frame: `reset`, changes to the poses, `resolve`.
    void reset();
    Pose& pose(std::size_t bone) { return m_poses[bone]; }
    void resolve(float dt);
    // The next frames glide from the present poses into their own.
    void beginBlend(float seconds);

    // From the bone's space into the rig's.
    const Affine& transform(std::size_t bone) const { return m_transforms[bone]; }
    // Takes a point of the rig at rest to where the bone has carried it.
    const Affine& deformation(std::size_t bone) const { return m_deformations[bone]; }

private:
    void blendPoses(float dt);

    const BoneTree& m_tree;
    std::vector<Pose> m_poses;
    std::vector<Affine> m_transforms;
    std::vector<Affine> m_deformations;
    std::vector<Pose> m_blendFrom;
    float m_blendSeconds = 0;
    float m_blendElapsed = 0;
};

}  // namespace engine

/*
 * Builds the bone hierarchy from a file and turns local poses into transforms for each frame.
 * Reading fixes an order with parents ahead of children, and both the rest transforms and
 * `resolve` go through the bones in that order, so a parent's result is ready when its child needs
 * it. Blending happens inside `resolve`, on the local poses, before they are chained.
 */
#include "engine/rig/Posture.h"

#include <glm/common.hpp>

#include "engine/rig/RigFile.h"
#include "engine/scene/Easing.h"

namespace engine {
namespace {

std::vector<std::size_t> sortParentsFirst(const std::vector<BoneData>& bones) {
    std::vector<std::size_t> order;
    std::vector<std::size_t> depths(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        order.push_back(i);
        // Counts the ancestors of each bone. Without a cycle there are fewer of them than bones,
        // so a count above that number proves one: with two bones that are each other's parent,
        // the third step throws.
        for (auto ancestor = bones[i].parent; ancestor; ancestor = bones[*ancestor].parent)
            if (++depths[i] > bones.size()) throw std::runtime_error("a cycle of bones holds " + bones[i].name);
    }
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return depths[i]; });
    return order;
}

}  // namespace

BoneTree BoneTree::read(const Json& list) {
    if (!list.is_array() || list.empty()) throw std::runtime_error("a rig needs a list of bones");
    BoneTree tree;
    for (const Json& entry : list) {
        const std::string name = entry.at("name");
        if (findNamed(tree.bones, name)) throw std::runtime_error("two bones are named " + name);
        tree.bones.emplace_back().name = name;
    }
    // A second pass, so that a bone may name a parent that is listed after it.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].contains("parent")) tree.bones[i].parent = requireNamed(tree.bones, list[i]["parent"]);
    tree.parentsFirst = sortParentsFirst(tree.bones);

    const BoneData origin;
    for (const std::size_t i : tree.parentsFirst) {
        BoneData& bone = tree.bones[i];
        const BoneData& parent = bone.parent ? tree.bones[*bone.parent] : origin;
        bone.position = readVec(list[i], "at", parent.position);
        // The file gives positions in the rig's space, and a pose needs them in the parent's. With
        // an unturned, unscaled parent at (10, 0), a bone at (15, 0) gets the rest position (5,
        // 0).
        bone.rest = {parent.restInverse.apply(bone.position), list[i].value("rotation", 0.f),
                     readVec(list[i], "scale", {1, 1})};
        bone.restInverse = bone.rest.transform().inverse() * parent.restInverse;
    }
    return tree;
}

Posture::Posture(const BoneTree& tree)
    : m_tree(tree), m_poses(tree.bones.size()), m_transforms(tree.bones.size()), m_deformations(tree.bones.size()) {
    reset();
    resolve(0);
}

void Posture::reset() {
    std::ranges::transform(m_tree.bones, m_poses.begin(), &BoneData::rest);
}

void Posture::beginBlend(float seconds) {
    // These are the poses of the last `resolve`, so this must come before the next `reset`, which
    // would overwrite them.
    m_blendFrom = m_poses;
    m_blendSeconds = seconds;
    m_blendElapsed = 0;
}

void Posture::resolve(float dt) {
    blendPoses(dt);
    for (const std::size_t i : m_tree.parentsFirst) {
        const BoneData& bone = m_tree.bones[i];
        const Affine local = m_poses[i].transform();
        m_transforms[i] = bone.parent ? m_transforms[*bone.parent] * local : local;
        m_deformations[i] = m_transforms[i] * bone.restInverse;
    }
}

void Posture::blendPoses(float dt) {
    m_blendElapsed += dt;
    // This also covers a blend of 0 seconds and the time before the first `beginBlend`, when
    // `m_blendFrom` is still empty.
    if (m_blendElapsed >= m_blendSeconds) return;
    const float progress = glm::smoothstep(0.f, m_blendSeconds, m_blendElapsed);
    std::ranges::transform(m_blendFrom, m_poses, m_poses.begin(), [progress](const Pose& from, const Pose& to) {
        return Pose{blend(from.position, to.position, progress), blend(from.rotation, to.rotation, progress),
                    blend(from.scale, to.scale, progress)};
    });
}

}  // namespace engine

// A skeleton as its file describes it: bones, slots with what each skin attaches to them, and animations.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/rig/Atlas.h"
#include "engine/rig/RigAnimation.h"

namespace engine {

enum class AttachmentKind { Region, Mesh, WeightedMesh };

struct AttachmentData {
    struct Weight {
        std::size_t bone = 0;
        float share = 1;
    };
    struct Point {
        Vec2 uv;                      // On the picture, from its top left.
        std::vector<Weight> weights;  // They add up to 1.
    };

    AttachmentKind kind = AttachmentKind::Region;
    std::string image;
    // Where the picture lies at rest, in the skeleton's space. Without a size, its own times `scale`.
    Vec2 center{0, 0};
    std::optional<Size> size;
    Vec2 scale{1, 1};
    float rotation = 0;
    Size blankPixels;
    std::vector<Point> points;
    std::vector<std::uint16_t> triangles;

    // Takes a point's `uv` to its place at rest.
    Affine placement(Size pictureSize) const;
};

struct SkeletonData {
    struct Slot {
        std::string name;
        float alpha = 1;
        AttachmentData attachment;
    };
    struct Skin {
        std::string name;
        std::map<std::size_t, AttachmentData> attachments;  // By slot.
    };

    std::shared_ptr<const Atlas> atlas;
    BoneTree tree;
    std::vector<Slot> slots;
    std::vector<Skin> skins;
    std::vector<RigAnimation> animations;

    // Null, after a log line, when either file is missing or malformed.
    [[nodiscard]] static std::shared_ptr<const SkeletonData> load(const std::string& path,
                                                                  const std::string& atlasPath);
};

}  // namespace engine

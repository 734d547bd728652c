// A smear canvas mounted as the display of a bone, in place of the bone's own picture. It lives in the armature's
// space, and maps touches by where the armature stood when it was mounted.
#pragma once

#include "depends/component/smearnode/SmearNode.h"
#include "engine/rig/Bone.h"

class SmearBone : public SmearNode {
public:
    // The canvas's place on its bone.
    struct SkinData {
        engine::Vec2 position{0, 0};
        engine::Vec2 skew{0, 0};  // Radians.
        engine::Vec2 scale{1, 1};
    };

    // Null, leaving the bone as it was, when either picture is missing.
    static SmearBone* createWithBone(engine::Bone* host, engine::Sprite* targetSprite, engine::Sprite* paintSprite);
    static SmearBone* createWithBone(engine::Bone* host, const std::string& targetPath, const std::string& paintPath);
    bool initWithBone(engine::Bone* host, engine::Sprite* targetSprite, engine::Sprite* paintSprite);

    // A new sprite of the bone's picture, or of its canvas's target. Null for any other display.
    static engine::Sprite* getTargetByBone(const engine::Bone* host);

    // Makes the canvas the bone's display 0, and shows it.
    void setBone(engine::Bone* host);
    engine::Bone* getBone() const { return bone; }
    void setSkinData(const SkinData& data);
    const SkinData& getSkinData() const { return skinData; }

    void setMount(const engine::Affine&) override { updateArmatureTransform(); }
    void updateArmatureTransform();
    engine::Vec2 positionInArmature(engine::Vec2 worldPoint) const;

    using SmearNode::draw;
    void draw(const std::vector<engine::Vec2>& points) override;
    // Fades and darkens the painting, then leaves the canvas empty and ready for the next.
    void fadeAndClear(float seconds);

private:
    engine::Weak<engine::Bone> bone;
    SkinData skinData;
    engine::Affine skinTransform;
    engine::Affine armatureTransform;
};

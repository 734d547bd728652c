// The logics that leave bubbles of the picture `targetPath` where a stroke crosses the visible part of one bone.
// They differ in how they read that bone and in how fast the bubbles come. The bubbles are their results.
#pragma once

#include "depends/component/runtimetool/tool_core/OperateLogic.h"
#include "engine/io/Image.h"

// Full-size bubbles, with a short pause after each.
class Logic_3 : public OperateLogic {
public:
    static inline const ClassBootLoader<Logic_3> Logic_3gd{"Logic_3"};

    Logic_3() = default;

    void dataRefresh() override;
    void touchDown(engine::Vec2 point) override;
    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
    void touchEnd(engine::Vec2 point) override;
    void clearResults() override;
    // Whether the bone's picture shows anything at the point.
    bool isInRect(engine::Vec2 point) const;

protected:
    enum class Reads { SkinOnly, AnySprite, AnySpriteAtBoneScale };

    explicit Logic_3(Reads display) : reads(display) {}

    virtual void createBubbles(engine::Vec2 point);
    // One of a random size, behind the tools. Answers whether its picture exists.
    bool addLooseBubble(engine::Vec2 point);
    void pauseBubbles();

private:
    void readPixels(const engine::Bone& bone);
    bool addBubble(engine::Vec2 point, int z, float seconds, float scale);
    void canCreateBubbles() { canCreate = true; }

    Reads reads = Reads::SkinOnly;
    bool canCreate = true;
    engine::Rect boneRect;
    engine::Image pixels;
};

// A bubble for every move, up to a limit.
class Logic_1_ext : public Logic_3 {
public:
    static inline const ClassBootLoader<Logic_1_ext> Logic_1_extgd{"Logic_1_ext"};

    Logic_1_ext() : Logic_3(Reads::AnySpriteAtBoneScale) {}

protected:
    void createBubbles(engine::Vec2 point) override;
};

// A bubble for every move.
class Logic_5_ext : public Logic_3 {
public:
    static inline const ClassBootLoader<Logic_5_ext> Logic_5_extgd{"Logic_5_ext"};

    Logic_5_ext() : Logic_3(Reads::AnySprite) {}

protected:
    void createBubbles(engine::Vec2 point) override { addLooseBubble(point); }
};

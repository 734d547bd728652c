// The logics that leave bubbles of the picture `targetPath` where a stroke crosses the visible part of one bone.
// They differ in how they read that bone and in how fast the bubbles come. The bubbles are their results.
#pragma once

#include <vector>

#include "depends/component/runtimetool/tool_core/OperateLogic.h"
#include "engine/io/Image.h"

// Which pixels of a picture show anything: a bit a pixel, where the picture would take four bytes.
class AlphaMask {
public:
    AlphaMask() = default;
    explicit AlphaMask(const engine::Image& picture);

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Row 0 is the top one. False outside the picture.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < m_width && y < m_height && m_bits[static_cast<std::size_t>(y) * m_width + x];
    }

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<bool> m_bits;
};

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
    AlphaMask shows;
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

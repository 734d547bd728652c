// The logics that react where a move starts over a part of the model, and report that bone's name as done.
// The areas are measured when the logic gets its bean, and do not follow a model that moves.
#pragma once

#include <map>

#include "depends/component/runtimetool/tool_core/OperateLogic.h"

// Has an area for every bone whose name contains `boneName`.
class OperateLogic_rect : public OperateLogic {
public:
    static inline const ClassBootLoader<OperateLogic_rect> OperateLogic_rectgd{"OperateLogic_rect"};

    void dataRefresh() override;
    // The alphabetically first bone whose area holds the point, or `kNoRect`.
    std::string isInRect(engine::Vec2 point) const;

protected:
    engine::Bone* boneAt(engine::Vec2 point) const;
    void finishPart(const engine::Bone& bone, int opacity);

    std::map<std::string, engine::Rect> boneRects;
};

// Reveals each part, once.
class Logic_5 : public OperateLogic_rect {
public:
    static inline const ClassBootLoader<Logic_5> Logic_5gd{"Logic_5"};

    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
};

// Hides a part, and reports it on every move.
class Logic_6 : public OperateLogic_rect {
public:
    static inline const ClassBootLoader<Logic_6> Logic_6gd{"Logic_6"};

    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
};

// Rubs a part faint in four steps, each with a burst of the bean's particle.
class Logic_8 : public OperateLogic_rect {
public:
    static inline const ClassBootLoader<Logic_8> Logic_8gd{"Logic_8"};

    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;

protected:
    int movesPerStep = 42;

private:
    void burst(engine::Vec2 point);

    int stepCounter = 0;  // Runs on across parts and touches.
};

// The game's own operate logics: each is a framework logic with a step or a number changed.
// The eye masks have a file of their own.
#pragma once

#include "depends/component/runtimetool/tool_effect/AreaLogics.h"
#include "depends/component/runtimetool/tool_effect/FoamLogics.h"
#include "depends/component/runtimetool/tool_effect/RinseLogics.h"

// Foam and rinsing

// A bubble for every move, and more slowly once the foam is thick.
class MyLogic_1 : public Logic_3 {
public:
    static inline const ClassBootLoader<MyLogic_1> MyLogic_1gd{"MyLogic_1"};

    MyLogic_1() : Logic_3(Reads::AnySpriteAtBoneScale) {}

protected:
    void createBubbles(engine::Vec2 point) override;
};

class MyLogic_5 : public Logic_5_ext {
public:
    static inline const ClassBootLoader<MyLogic_5> MyLogic_5gd{"MyLogic_5"};
};

// Rinses with one dense jet while it wears off the bone's canvas. Clearing leaves the canvas alone.
class MyLogic_2 : public Rinsing<Logic_2> {
public:
    static inline const ClassBootLoader<MyLogic_2> MyLogic_2gd{"MyLogic_2"};

    MyLogic_2();
    // Empties the giver's list.
    void addNode(Nodes& bubbles) { Rinsing::addNode(std::exchange(bubbles, {})); }
};

class MyLogic_e4 : public Logic_4 {
public:
    static inline const ClassBootLoader<MyLogic_e4> MyLogic_e4gd{"MyLogic_e4"};

    MyLogic_e4() { stream.checkInterval = 0.1f; }
};

// Make-up

// Takes up its own brush again for every stroke, in case a remover has been on the canvas, and lays its stamps
// weighted by it, so that a powder brush that fades towards its rim leaves a dab with soft edges.
class OwnBrushMakeUp : public Logic_10 {
public:
    void touchDown(engine::Vec2 point) override;
};

// A new index is the canvas's target at once.
class MyLogic_4 : public OwnBrushMakeUp {
public:
    static inline const ClassBootLoader<MyLogic_4> MyLogic_4gd{"MyLogic_4"};

    void updateIndex(long value) override;
};

// For pictures that come in families, such as the styles of eyelashes.
class Logic_10_Type : public MyLogic_4 {
public:
    static inline const ClassBootLoader<Logic_10_Type> Logic_10_Typegd{"Logic_10_Type"};

    int getType() const { return type; }
    // The picture follows at the next `updateIndex`.
    void setType(int value) { type = value; }

protected:
    std::string pictureName() const override;

private:
    int type = 1;
};

class MyLogic_4_s : public OwnBrushMakeUp {
public:
    static inline const ClassBootLoader<MyLogic_4_s> MyLogic_4_sgd{"MyLogic_4_s"};

    // The inherited form takes effect with the next stroke, this one at once.
    using OwnBrushMakeUp::updateIndex;
    void updateIndex(int value);
};

class MyLogic_4_s_alpha : public MyLogic_4_s {
public:
    static inline const ClassBootLoader<MyLogic_4_s_alpha> MyLogic_4_s_alphagd{"MyLogic_4_s_alpha"};
};

// Paints the pictures under "cake/".
class MyLogic_6 : public OwnBrushMakeUp {
public:
    static inline const ClassBootLoader<MyLogic_6> MyLogic_6gd{"MyLogic_6"};

    void updateIndex(long value) override;

protected:
    std::string pictureName() const override;
};

// Wipes and removers

class MyLogic_e1 : public Logic_9 {
public:
    static inline const ClassBootLoader<MyLogic_e1> MyLogic_e1gd{"MyLogic_e1"};
};

// Leaves its eraser on every canvas when the finger lifts.
class MyLogic_11 : public Logic_11 {
public:
    static inline const ClassBootLoader<MyLogic_11> MyLogic_11gd{"MyLogic_11"};

    void touchEnd(engine::Vec2 point) override;
};

// Erases or paints, as the scene says, from the next stroke on.
class Logic_11_Remover : public Logic_11 {
public:
    static inline const ClassBootLoader<Logic_11_Remover> Logic_11_Removergd{"Logic_11_Remover"};

    SmearNode::PaintType getPaintType() const { return paintType; }
    void setPaintType(SmearNode::PaintType type) { paintType = type; }
};

// Areas

// Reports every move over one of the bones of a braced list, and changes nothing. It has no particle.
class MyLogic_3 : public OperateLogic_rect {
public:
    static inline const ClassBootLoader<MyLogic_3> MyLogic_3gd{"MyLogic_3"};

    void dataRefresh() override;
    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override;
};

class MyLogic_e6 : public Logic_6 {
public:
    static inline const ClassBootLoader<MyLogic_e6> MyLogic_e6gd{"MyLogic_e6"};
};

// Kinder to small fingers: wider areas and quicker steps.
class MyLogic_e8 : public Logic_8 {
public:
    static inline const ClassBootLoader<MyLogic_e8> MyLogic_e8gd{"MyLogic_e8"};

    MyLogic_e8() { movesPerStep = 17; }
    void dataRefresh() override;
};

// Ignores moves while it is paused.
template <class Base>
class Pausable : public Base {
public:
    bool getLogicPause() const { return logicPause; }
    void setLogicPause(bool pause) { logicPause = pause; }

    void touchMove(engine::Vec2 prev, engine::Vec2 cur) override {
        if (!logicPause) Base::touchMove(prev, cur);
    }

private:
    bool logicPause = false;
};

class Logic_5_Ext : public Pausable<Logic_5> {
public:
    static inline const ClassBootLoader<Logic_5_Ext> Logic_5_Extgd{"Logic_5_Ext"};
};

class Logic_6_Ext : public Pausable<Logic_6> {
public:
    static inline const ClassBootLoader<Logic_6_Ext> Logic_6_Extgd{"Logic_6_Ext"};
};

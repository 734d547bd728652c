// A scene that sprays little flowers under the finger, without taking the touch from what it holds.
#pragma once

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

class FlowerMotionStreakEffect : public engine::Scene {
public:
    static FlowerMotionStreakEffect* create() { return engine::create<FlowerMotionStreakEffect>(); }
    bool init();

    virtual bool onTouchBegin(engine::Touch* touch);
    virtual void onTouchMoved(engine::Touch* touch);
    virtual void onTouchEnded(engine::Touch*) {}

private:
    void genPartical(engine::Vec2 position);

    engine::Ref<engine::Layer> effectLayer;
    engine::Vec2 lastPoint{-1, -1};  // Of the last burst that a move made.
};

// The title screen.
#pragma once

#include "scene/FlowerMotionStreakEffect.h"

class HomeScene {
public:
    static engine::Scene* createScene() { return FlowerMotionStreakEffect::create(); }
};

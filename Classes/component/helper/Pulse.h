// The slow swelling and shrinking by which something asks for a tap.
#pragma once

#include "engine/scene/Actions.h"

inline engine::Ref<engine::Action> pulse(float peakScale = 1.2f) {
    using namespace engine;
    return repeatForever(sequence(scaleTo(1, peakScale), scaleTo(1, 1)));
}

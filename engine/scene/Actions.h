// The vocabulary of actions. Durations are seconds and come first:
//     node->run(sequence(moveTo(0.5f, home), call([=] { node->hide(); })));
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Action.h"
#include "engine/scene/Easing.h"

namespace engine {

// Moves, jumps and flights that run on one node add up.
ActionRef moveTo(float duration, Vec2 position);
ActionRef moveBy(float duration, Vec2 offset);
ActionRef jumpTo(float duration, Vec2 position, float height, int jumps);
ActionRef jumpBy(float duration, Vec2 offset, float height, int jumps);
// A cubic curve from the node's position; all three points are in the parent's space.
ActionRef bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end);

// Takes the short way round.
ActionRef rotateTo(float duration, float degrees);
ActionRef rotateBy(float duration, float degrees);
ActionRef scaleTo(float duration, float scale);
ActionRef scaleTo(float duration, Vec2 scale);

// Fades start from the opacity that the node has.
ActionRef fadeTo(float duration, int opacity);
ActionRef fadeIn(float duration);
ActionRef fadeOut(float duration);
ActionRef tintTo(float duration, Color color);
// Leaves the node as visible as it was, also when it is stopped midway.
ActionRef blink(float duration, int times);

ActionRef delay(float duration);
ActionRef call(std::function<void()> callback);
// Not plain `show` and `hide`, which a node's own operations would shadow.
ActionRef showSelf();
ActionRef hideSelf();
ActionRef removeSelf();

ActionRef sequence(std::vector<ActionRef> steps);
ActionRef spawn(std::vector<ActionRef> parts);
ActionRef repeat(ActionRef action, int times);
Ref<Action> repeatForever(ActionRef action);
ActionRef ease(ActionRef action, Easing easing);

template <class... More>
ActionRef sequence(ActionRef first, ActionRef second, More... more) {
    return sequence(std::vector<ActionRef>{first, second, more...});
}

template <class... More>
ActionRef spawn(ActionRef first, ActionRef second, More... more) {
    return spawn(std::vector<ActionRef>{first, second, more...});
}

template <class Held>
Held tagged(int tag, Held action) {
    action->setTag(tag);
    return action;
}

}  // namespace engine

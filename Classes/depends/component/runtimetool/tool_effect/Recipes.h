// The vocabulary that the tool effects are written in. As with the engine's actions, seconds come first.
// In the effects named "Shadow" one of the tool's pictures is its shadow on the shelf.
#pragma once

#include <optional>

#include "depends/component/runtimetool/tool_core/Effect.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/scene/Actions.h"

namespace recipe {

inline constexpr int kOpaque = 255;
inline constexpr engine::Vec2 kTopMiddle{0.5f, 1};
inline constexpr engine::Vec2 kBottomMiddle{0.5f, 0};

// Openings

// A tool keeps its sprites for life, so a call-back may capture these.
struct Parts {
    engine::Sprite* normal;
    engine::Sprite* select;
    engine::Sprite* use;
};

Parts partsOf(const Tool* tool);
// Also drops the call-backs that earlier effects have pending.
Parts stop(Tool* tool);
// The recipe must end with `unlock`.
Parts lockAndStop(Tool* tool);
bool isActive(const Tool* tool);
// Makes the tool the active one, and answers true. When it is that already, a touch on the tool itself ends that.
bool becomeActive(Tool* tool, bool activeTouch);

// Steps that are taken at once

void show(std::same_as<engine::Sprite*> auto... sprites) {
    (sprites->show(), ...);
}
void hide(std::same_as<engine::Sprite*> auto... sprites) {
    (sprites->hide(), ...);
}
void showOpaque(engine::Sprite* sprite);
// Lays the sprite's own point on the same point of the tool, both in fractions of their sizes.
void align(const Tool* tool, engine::Sprite* sprite, engine::Vec2 fraction);
// Stands the use sprite on the tool's base line, with its anchor at `x`.
void standUseAt(const Tool* tool, float x);
// Gives the sprite the other's anchor and position.
void layOn(engine::Sprite* sprite, const engine::Sprite* other);
// Both in the tool's space.
std::optional<engine::Vec2> touchPoint(const Tool* tool);
engine::Vec2 windowCenter(const Tool* tool);

// Steps that set sprites going

// The use sprite comes out and the select sprite fades from under it.
void takeOffShadow(Tool* tool, float fadeSeconds);
// The use sprite turns, and flies to the finger if there is one.
void moveAndTurn(const Tool* tool, float seconds, float degrees);
// The select sprite rises and then rocks, while the use sprite makes for the finger.
void liftAndRock(Tool* tool);
// The select sprite floats up and sways over its fading shadow.
void hover(const Tool* tool);
// The normal sprite alone shows, and breathes to invite a tap.
void beckon(const Tool* tool, float seconds, int faintestOpacity);
// The use sprite hops home under lock. A hidden one has no hop to wait for.
void hopUseIfShown(Tool* tool);

// Actions

engine::ActionRef unlock(Tool* tool);
engine::ActionRef hop(engine::Vec2 home);
engine::ActionRef hopInPlace();
engine::ActionRef highHop(engine::Vec2 home);
// What a shadow does under a high hop: twice it drops away and fades.
engine::ActionRef shadowBounce(engine::Vec2 home);
// For the use sprite: back to its origin, and upright.
engine::ActionRef flyHome(const Tool* tool, float moveSeconds, float turnSeconds);

}  // namespace recipe

/*
 * Holds the moves that the effects share. Some functions act on the three sprites of a tool at
 * once, others return an action that the caller runs or builds into a sequence. An effect that
 * begins with `lockAndStop` has to bring `unlock` as a later step, or the tool stays locked. The
 * ways home lead to the origins saved in the tool, so these must be saved before such a recipe
 * runs.
 */
#include "depends/component/runtimetool/tool_effect/Recipes.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace recipe {
namespace {

constexpr float kHopSeconds = 0.5f;
constexpr float kHopHeight = 30;
constexpr float kHighHopSeconds = 0.7f;
constexpr float kHighHopHeight = 40;

// An endless action cannot be a step of a sequence, so this step starts one.
ActionRef startRocking(Sprite* sprite, float seconds, float degrees) {
    return call([=] {
        // The middle swing covers twice the angle in twice the time, which keeps the speed even.
        // With 1 second and 15 degrees, a round goes to 15, to -15 and back to 0 in 1 + 2 + 1 = 4
        // seconds.
        sprite->run(
            repeatForever(sequence(rotateTo(seconds, degrees), rotateTo(2 * seconds, -degrees), rotateTo(seconds, 0))));
    });
}

}  // namespace

Parts partsOf(const Tool* tool) {
    return {tool->getNormalSprite(), tool->getSelectSprite(), tool->getUseSprite()};
}

Parts stop(Tool* tool) {
    tool->stopToolAction();
    return partsOf(tool);
}

Parts lockAndStop(Tool* tool) {
    tool->setActionLock(true);
    return stop(tool);
}

bool isActive(const Tool* tool) {
    return ToolManager::getInstance()->isActive(tool);
}

// Answers true only if the tool has become active in this call. For a tool that is active already,
// a touch with `activeTouch` changes nothing, and one without it ends the active state.
bool becomeActive(Tool* tool, bool activeTouch) {
    if (isActive(tool)) {
        if (!activeTouch) ToolManager::getInstance()->exitActive();
        return false;
    }
    stop(tool);
    ToolManager::getInstance()->enterActive(tool);
    return true;
}

void showOpaque(Sprite* sprite) {
    sprite->setOpacity(kOpaque);
    sprite->show();
}

void align(const Tool* tool, Sprite* sprite, Vec2 fraction) {
    // The second term makes up for the anchor. For a tool 100 wide, a sprite 40 wide with its
    // anchor at 0.5 and a fraction of 1, x is 100 - 20 = 80, and the sprite's right edge meets the
    // tool's at 100.
    sprite->setPosition(tool->size().vec() * fraction + (sprite->anchor() - fraction) * sprite->size().vec());
}

void standUseAt(const Tool* tool, float x) {
    Sprite* use = tool->getUseSprite();
    // The height times the anchor puts the lower edge of the sprite at 0, whatever its anchor.
    use->setPosition({x, use->size().height * use->anchor().y});
}

void layOn(Sprite* sprite, const Sprite* other) {
    // The anchor is needed as well, since the same position with another anchor shows the picture
    // elsewhere.
    sprite->setAnchor(other->anchor());
    sprite->setPosition(other->position());
}

std::optional<Vec2> touchPoint(const Tool* tool) {
    const Touch* touch = tool->getCurrentTouch();
    return touch ? std::optional(tool->toLocal(touch->location())) : std::nullopt;
}

Vec2 windowCenter(const Tool* tool) {
    return tool->toLocal(visibleSize().center());
}

void takeOffShadow(Tool* tool, float fadeSeconds) {
    const auto [normal, select, use] = stop(tool);
    show(normal, use);
    // Faded but not hidden, so a later `fadeIn` is enough to bring it back.
    select->run(fadeOut(fadeSeconds));
}

void moveAndTurn(const Tool* tool, float seconds, float degrees) {
    Sprite* use = tool->getUseSprite();
    use->run(rotateTo(seconds, degrees));
    // A separate action, so the move runs alongside the turn. Without a current touch the sprite
    // only turns.
    if (const auto finger = touchPoint(tool)) use->run(moveTo(seconds, *finger));
}

void liftAndRock(Tool* tool) {
    const auto [normal, select, use] = partsOf(tool);
    hide(normal);
    show(select, use);
    // The rocking starts only when the rise is over, whereas in `hover` both start together.
    // Nothing is stopped here, so the caller has to do that first.
    select->run(sequence(moveTo(0.5f, tool->getOriginSelect() + Vec2(0, 20)), startRocking(select, 1, 15)));
    tool->moveUseToTouchPos(true);
}

void hover(const Tool* tool) {
    const auto [normal, select, use] = partsOf(tool);
    show(select, use);
    select->run(spawn(moveTo(0.4f, tool->getOriginSelect() + Vec2(0, 40)), startRocking(select, 0.5f, 20)));
    normal->run(spawn(moveTo(0.8f, tool->getOriginDefault() + Vec2(0, -5)), fadeOut(0.6f)));
}

void beckon(const Tool* tool, float seconds, int faintestOpacity) {
    const auto [normal, select, use] = partsOf(tool);
    show(normal);
    hide(select);
    normal->run(repeatForever(sequence(delay(0.25f), fadeTo(seconds, faintestOpacity), delay(0.25f), fadeIn(seconds))));
}

void hopUseIfShown(Tool* tool) {
    const auto [normal, select, use] = stop(tool);
    normal->setOpacity(kOpaque);
    // Also clears the lock if the use sprite is hidden, as no sequence would then run to release
    // it.
    tool->setActionLock(use->isVisible());
    if (use->isVisible()) use->run(sequence(hop(tool->getOriginUse()), unlock(tool)));
}

ActionRef unlock(Tool* tool) {
    return call([tool] { tool->setActionLock(false); });
}

ActionRef hop(Vec2 home) {
    // Ends exactly at `home`, even if the sprite was stopped on the way and starts from somewhere
    // else.
    return jumpTo(kHopSeconds, home, kHopHeight, 2);
}

ActionRef hopInPlace() {
    // Relative to where the sprite is now, so it needs no saved origin.
    return jumpBy(kHopSeconds, {0, 0}, kHopHeight, 2);
}

ActionRef highHop(Vec2 home) {
    return jumpTo(kHighHopSeconds, home, kHighHopHeight, 2);
}

ActionRef shadowBounce(Vec2 home) {
    const float once = kHighHopSeconds / 2;
    // The negative height sends the sprite down while `highHop` goes up. Each of the two rounds
    // takes 0.35 seconds, half of it fading out and half fading in, and so keeps time with the two
    // jumps of `highHop`.
    return repeat(spawn(jumpTo(once, home, -kHighHopHeight, 1), sequence(fadeOut(once / 2), fadeIn(once / 2))), 2);
}

ActionRef flyHome(const Tool* tool, float moveSeconds, float turnSeconds) {
    return spawn(moveTo(moveSeconds, tool->getOriginUse()), rotateTo(turnSeconds, 0));
}

}  // namespace recipe

/*
 * Tests where each move starts against the stored rectangles of the matching bones and changes the
 * opacity of the part that is hit. `dataRefresh` fills `boneRects`, and `boneAt` goes from a point
 * to a name and from there to the bone in the armature. Each logic's `touchMove` builds on that,
 * and Logic_5 also takes entries out of the map.
 */
#include "depends/component/runtimetool/tool_effect/AreaLogics.h"

#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

// What one step takes off a part, and what is left of it after the last.
constexpr int kOpacityStep = 51;

}  // namespace

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    // Cleared before the early return, so that no names from a previous model stay behind.
    boneRects.clear();
    if (!armature()) return;
    for (const Bone* bone : armature()->bones()) {
        // A match anywhere in the name is enough: "arm" takes in both "arm_left" and "forearm".
        const bool matches = bone->name().find(bean().boneName) != std::string::npos;
        if (matches && bone->display()) boneRects[bone->name()] = displayRect(*bone);
    }
}

std::string OperateLogic_rect::isInRect(Vec2 point) const {
    for (const auto& [name, rect] : boneRects)
        if (rect.contains(point)) return name;
    return kNoRect;
}

Bone* OperateLogic_rect::boneAt(Vec2 point) const {
    const std::string name = isInRect(point);
    return name == kNoRect ? nullptr : findBone(name);
}

void OperateLogic_rect::finishPart(const Bone& bone, int opacity) {
    if (Node* display = bone.display()) display->setOpacity(opacity);
    report(kLogicDoneEvent, bone.name());
}

void Logic_5::touchMove(Vec2 prev, Vec2 cur) {
    OperateLogic_rect::touchMove(prev, cur);
    const Bone* bone = boneAt(prev);
    if (!bone) return;
    // Without its entry the part is no longer hit, until `dataRefresh` measures again.
    boneRects.erase(bone->name());
    finishPart(*bone, 255);
}

void Logic_6::touchMove(Vec2 prev, Vec2 cur) {
    OperateLogic_rect::touchMove(prev, cur);
    if (const Bone* bone = boneAt(prev)) finishPart(*bone, 0);
}

void Logic_8::touchMove(Vec2 prev, Vec2) {
    const Bone* bone = boneAt(prev);
    // Moves off the parts are not counted, because the test for a bone comes first. With 42 moves
    // a step, the 42nd one acts.
    if (!bone || ++stepCounter < movesPerStep) return;
    stepCounter = 0;

    const Ref<Node> display = bone->display();
    // From 255 the opacity goes to 204, 153, 102 and 51, where this test ends the rubbing. The
    // counter has been reset by then, so a finished part still uses up moves.
    if (!display || display->opacity() <= kOpacityStep) return;
    report(kLogicDoneEvent, bone->name());
    burst(prev);
    display->setOpacity(display->opacity() - kOpacityStep);
}

void Logic_8::burst(Vec2 point) {
    ParticleSystem* sparks = bean().particle.empty() ? nullptr : ParticleSystem::create(bean().particle);
    if (!sparks || !node) return;
    sparks->setRemovesWhenFinished(true);
    sparks->setPosition(point);
    node->addChild(sparks);
}

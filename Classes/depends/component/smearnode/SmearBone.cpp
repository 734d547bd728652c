/*
 * Mounts a smear canvas in a bone's display slot and converts strokes and placement to the
 * armature's space. setBone records where the armature stands, and draw maps its points by that
 * record, so an armature that has moved needs setBone again. setSkinData keeps the canvas's place
 * on the bone, which is then combined with the bone's own transform.
 */
#include "depends/component/smearnode/SmearBone.h"

#include "engine/core/Log.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr const char* kNullBone = "Bone can't be null.";

}  // namespace

SmearBone* SmearBone::createWithBone(Bone* host, Sprite* targetSprite, Sprite* paintSprite) {
    return createWith<SmearBone>(&SmearBone::initWithBone, host, targetSprite, paintSprite);
}

SmearBone* SmearBone::createWithBone(Bone* host, const std::string& targetPath, const std::string& paintPath) {
    return createWithBone(host, Sprite::create(targetPath), Sprite::create(paintPath));
}

bool SmearBone::initWithBone(Bone* host, Sprite* targetSprite, Sprite* paintSprite) {
    // Failing before setBone leaves the bone's display untouched.
    if (!init(targetSprite, paintSprite)) return false;
    setBone(host);
    return true;
}

Sprite* SmearBone::getTargetByBone(const Bone* host) {
    if (!host) return nullptr;
    const auto* canvas = host->display<SmearNode>();
    const Sprite* shown = canvas ? canvas->getTarget() : host->display<Sprite>();
    return shown ? Sprite::create(shown->frame()) : nullptr;
}

void SmearBone::setBone(Bone* host) {
    if (!expect(host, kNullBone)) return;
    bone = host;
    if (const Armature* armature = host->armature()) armatureTransform = armature->worldTransform();
    host->setDisplay(0, this);
    host->showDisplay(0);
}

void SmearBone::setSkinData(const SkinData& data) {
    skinData = data;
    // compose is given degrees with the y skew negated: a skew of (pi/2, pi/4) becomes (90, -45).
    skinTransform = Affine::compose(data.position, glm::degrees(Vec2(data.skew.x, -data.skew.y)), data.scale);
    updateArmatureTransform();
}

void SmearBone::updateArmatureTransform() {
    // The base class is named because this class's own setMount ignores its argument and calls
    // back here, which would recurse without end.
    if (expect(bone.get(), kNullBone)) SmearNode::setMount(bone->transform() * skinTransform);
}

// Undoes the shift and then the scale: with the armature at (100, 50) and scaled by 2, the world
// point (300, 150) becomes (100, 50). This relies on an armature that is not turned or skewed and
// whose scale is not zero.
Vec2 SmearBone::positionInArmature(Vec2 worldPoint) const {
    const Affine& placed = armatureTransform;
    return (worldPoint - Vec2(placed.tx, placed.ty)) / Vec2(placed.a, placed.d);
}

void SmearBone::draw(const std::vector<Vec2>& points) {
    std::vector<Vec2> mapped;
    mapped.reserve(points.size());
    for (const Vec2& point : points) mapped.push_back(positionInArmature(point));
    SmearNode::draw(mapped);
}

// A bone's display is never on stage, so it runs actions only between an explicit enter and exit.
void SmearBone::fadeAndClear(float seconds) {
    enter();
    // Dropping a fade still under way also drops its closing call, which would otherwise clear the
    // canvas in the middle of this one.
    picture()->stopAllActions();
    picture()->run(sequence(spawn(fadeOut(seconds), tintTo(seconds, kBlack)), call([this] {
                                clearSelf();
                                exit();
                            })));
}

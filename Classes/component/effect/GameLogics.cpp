/*
 * Fills in the steps in which the game's logics differ from the framework's. Most overrides call
 * their base and add one action before or after it, and that order matters. The make-up logics
 * share the index, which pictureName turns into a file path, and the area logics share boneRects.
 */
#include "component/effect/GameLogics.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

constexpr std::size_t kThickFoam = 200;
constexpr float kExtraLeft = 60;
constexpr float kExtraRight = 40;
constexpr float kExtraBelow = 50;

}  // namespace

void MyLogic_1::createBubbles(Vec2 point) {
    // With 200 results the pace is unchanged; the 201st is the first to pause. A point that gives
    // no bubble never pauses.
    if (addLooseBubble(point) && logicResults.size() > kThickFoam) pauseBubbles();
}

MyLogic_2::MyLogic_2()
    : Rinsing({.samples = [](Vec2 from) { return RinseStream::slant(from, 50); },
               .checkInterval = 0.1f,
               .shrinkSeconds = 0.2f,
               .clearSeconds = 0.1f}) {}

void OwnBrushMakeUp::touchDown(Vec2 point) {
    Logic_10::touchDown(point);
    if (SmearBone* canvas = getCanvas()) paintSoftly(*canvas, bean().brushPath);
}

void MyLogic_4::updateIndex(long value) {
    OwnBrushMakeUp::updateIndex(value);
    applyPicture();
}

std::string Logic_10_Type::pictureName() const {
    // Type 2 and index 5 give "makeup/<targetPath>/2/5.png".
    return formatText("makeup/%s/%d/%ld.png", bean().targetPath.c_str(), type, index);
}

void MyLogic_4_s::updateIndex(int value) {
    // The long picks the inherited overload; a plain int would call this method again without end.
    updateIndex(long{value});
    applyPicture();
}

void MyLogic_6::updateIndex(long value) {
    applyPicture();
    OwnBrushMakeUp::updateIndex(value);
}

std::string MyLogic_6::pictureName() const {
    return formatText("cake/%s/%ld.png", bean().targetPath.c_str(), index);
}

void MyLogic_11::touchEnd(Vec2 point) {
    applyBrush();
    Logic_11::touchEnd(point);
}

void MyLogic_3::dataRefresh() {
    if (!checkArmature()) return;
    for (const std::string& name : listedBoneNames()) {
        logDebug("bone name = %s", name.c_str());
        // A name already measured keeps its first rectangle, and a bone without a display gets
        // none.
        if (const Bone* bone = findBone(name); bone && bone->display()) boneRects.try_emplace(name, displayRect(*bone));
    }
}

void MyLogic_3::touchMove(Vec2 prev, Vec2) {
    if (const Bone* bone = boneAt(prev)) report(kLogicDoneEvent, bone->name());
}

void MyLogic_e8::dataRefresh() {
    Logic_8::dataRefresh();
    for (auto& [name, area] : boneRects)
        area = {area.x - kExtraLeft, area.y - kExtraBelow, area.width + kExtraLeft + kExtraRight,
                area.height + kExtraBelow};
}

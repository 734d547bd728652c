/*
 * Turns touches into strokes on the smear canvas that a bone displays, either painting a target
 * picture or erasing. Logic_1, Logic_2 and Logic_10 look the canvas up again when the finger goes
 * down, since another tool may have replaced it or changed its settings, and then set their own
 * before drawing. Logic_1 draws on each move, while Logic_2 stores the latest segment and lets a
 * timer draw it. Clearing fades the painting but leaves the canvas mounted for the next stroke.
 */
#include "depends/component/runtimetool/tool_effect/SmearLogics.h"

#include <algorithm>

#include "depends/component/runtimetool/tool_core/AddOnce.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;
using enum SmearNode::PaintType;

namespace {

constexpr float kCanvasFadeSeconds = 0.3f;
constexpr float kSoftHardness = 0.08f;
constexpr float kEraseInterval = 0.05f;
constexpr int kParticleOverToolsZ = 150;

}  // namespace

bool BoneCanvas::adopt(const Bone* bone) {
    // A failed search empties the hold too, so a canvas from an earlier search is not kept by
    // mistake.
    canvas = bone ? bone->display<SmearBone>() : nullptr;
    return canvas != nullptr;
}

void BoneCanvas::mount(Bone* bone, const std::string& targetPath, const std::string& brushPath) {
    canvas = bone ? SmearBone::createWithBone(bone, targetPath, brushPath) : nullptr;
    if (canvas) canvas->antiAliasing();
}

void BoneCanvas::fadeAndClear() const {
    if (SmearBone* shown = *this) shown->fadeAndClear(kCanvasFadeSeconds);
}

BoneCanvas::operator SmearBone*() const {
    const Bone* bone = canvas ? canvas->getBone() : nullptr;
    // Once another display has replaced this canvas, callers get null and skip their drawing
    // instead of painting out of sight.
    return bone && bone->display() == canvas ? canvas.get() : nullptr;
}

void paintSoftly(SmearNode& canvas, const std::string& brushPath) {
    canvas.setAntiAliasingPaint(true);
    canvas.setPaint(brushPath, PAINT);
}

// Logic_1 and Logic_9

void Logic_1::dataRefresh() {
    OperateLogic::dataRefresh();
    checkArmature();
}

void Logic_1::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    Bone* bone = findBone(bean().boneName);
    if (!canvas.adopt(bone)) {
        canvas.mount(bone, bean().targetPath, bean().brushPath);
        if (canvas) paintSoftly(*canvas, bean().brushPath);
        return;
    }
    // An adopted canvas may still hold another tool's picture, whereas one just mounted was built
    // with this tool's.
    canvas->setTarget(bean().targetPath);
    paintSoftly(*canvas, bean().brushPath);
    addResult(canvas);
}

void Logic_1::touchMove(Vec2 prev, Vec2 cur) {
    OperateLogic::touchMove(prev, cur);
    if (canvas) canvas->draw(prev, cur);
}

void Logic_1::clearResults() {
    // The result listed by touchDown is the canvas itself, which has to stay on its bone, so the
    // list is emptied without removing anything.
    logicResults.clear();
    canvas.fadeAndClear();
}

void Logic_9::touchEnd(Vec2 point) {
    Logic_1::touchEnd(point);
    clearResults();
}

// Logic_2

void Logic_2::dataRefresh() {
    refreshParticle(kParticleOverToolsZ);
    if (!checkArmature()) return;
    Bone* bone = findBone(bean().boneName);
    // Adopting first lets cover reuse a canvas that is already there instead of mounting a second
    // one in its place.
    canvas.adopt(bone);
    if (TextureCache::instance().loadIfPresent(bean().targetPath)) cover(bone);
}

void Logic_2::cover(Bone* bone) {
    if (!canvas) canvas.mount(bone, bean().targetPath, bean().brushPath);
    if (!canvas) return;
    canvas->setTarget(bean().targetPath);
    canvas->drawSelf();
    canvas->antiAliasing();
}

void Logic_2::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    if (canvas.adopt(findBone(bean().boneName))) {
        canvas->setPaint(bean().brushPath, ERASE);
        canvas->setPaintHardness(kSoftHardness);
        // Both ends start at the touch, so the first tick stamps that spot instead of drawing a
        // line from where the last stroke ended.
        prev = cur = point;
        repeatWhileDown("erase", kEraseInterval, [this] { wear(); });
    }
    report(kLogicBeginEvent);
}

// Runs every 0.05 s, about 20 times a second, while the finger is down. The segment is not used up
// here, so a finger that stops after a move goes over its last segment again at each tick.
void Logic_2::wear() {
    if (!canvas) return;
    // A segment under one point long has no stamps, but a finger that rests should still wear off its spot.
    if (glm::distance(prev, cur) < 1) return canvas->draw(cur);
    canvas->draw(prev, cur);
}

void Logic_2::touchMove(Vec2 from, Vec2 to) {
    OperateLogic::touchMove(from, to);
    prev = from;
    cur = to;
}

void Logic_2::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    if (canvas) canvas->sweepLeftovers();
    report(kLogicDoneEvent);
}

// Logic_10

void Logic_10::dataRefresh() {
    Logic_MakeUp::dataRefresh();
    if (!checkArmature()) return;
    Bone* bone = findBone(bean().boneName);
    if (!bone) return logError("逻辑要操作的骨骼不存在：%s", bean().boneName.c_str());
    texturePath = pictureName();
    if (!canvas.adopt(bone)) canvas.mount(bone, texturePath, bean().brushPath);
}

// Changes only the name. The canvas takes the new picture at the next touchDown, so a choice made
// during a stroke does not alter that stroke.
void Logic_10::updateIndex(long value) {
    Logic_MakeUp::updateIndex(value);
    texturePath = pictureName();
}

std::string Logic_10::pictureName() const {
    // The category "lips" with index 3 gives "makeup/lips/3.png".
    return formatText("makeup/%s/%ld.png", bean().targetPath.c_str(), index);
}

void Logic_10::applyPicture() {
    if (canvas) canvas->setTarget(texturePath);
}

void Logic_10::touchDown(Vec2 point) {
    Logic_MakeUp::touchDown(point);
    if (!canvas.adopt(findBone(bean().boneName))) return;
    applyPicture();
    // An eraser that shares this canvas leaves it in ERASE mode, so each stroke switches painting
    // back on.
    canvas->setPaintType(PAINT);
    addResult(canvas);
}

void Logic_10::touchMove(Vec2 prev, Vec2 cur) {
    Logic_MakeUp::touchMove(prev, cur);
    if (canvas) canvas->draw(prev, cur);
}

void Logic_10::clearResults() {
    logicResults.clear();
    canvas.fadeAndClear();
}

// Logic_11

void Logic_11::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!checkArmature()) return;
    std::ranges::copy(listedBoneNames(), std::back_inserter(scribbleBoneNames));
    addScibbleNodeByName();
}

void Logic_11::addScibbleNodeByName() {
    // Runs backwards because erasing shifts the later names down: when B is erased from A, B, C,
    // the C that takes its place has been checked already. The signed size makes an empty list
    // start at -1 and skip the loop.
    for (auto i = std::ssize(scribbleBoneNames) - 1; i >= 0; --i) {
        logDebug("bone name = %s", scribbleBoneNames[i].c_str());
        const Bone* bone = findBone(scribbleBoneNames[i]);
        SmearBone* canvas = bone ? bone->display<SmearBone>() : nullptr;
        if (!canvas) continue;
        addOnce(scribbleNodes, canvas);
        scribbleBoneNames.erase(scribbleBoneNames.begin() + i);
    }
}

void Logic_11::applyBrush() {
    for (SmearBone* canvas : scribbleNodes) canvas->setPaint(bean().brushPath, paintType);
}

void Logic_11::touchDown(Vec2 point) {
    OperateLogic::touchDown(point);
    // Another tool may have mounted a canvas since the last search, so the names still waiting are
    // tried again.
    addScibbleNodeByName();
    applyBrush();
    report(kLogicBeginEvent);
}

void Logic_11::touchMove(Vec2 prev, Vec2 cur) {
    OperateLogic::touchMove(prev, cur);
    for (SmearBone* canvas : scribbleNodes) canvas->draw(prev, cur);
}

void Logic_11::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    report(kLogicDoneEvent);
}

/*
 * Runs the sound, particle and timers of a stroke from touchDown through touchMove to touchEnd,
 * and stopWork ends them wherever the stroke breaks off. setToolAndNode has to come before
 * setData, because setData builds the particle on the host node. The bean is held by plain
 * pointer, while tool and node are weak, so detach has to clear it. Logic_7 adds an event after
 * each base step.
 */
#include "depends/component/runtimetool/tool_core/OperateLogic.h"

#include "data/StringHelper.h"
#include "depends/component/runtimetool/tool_core/AddOnce.h"
#include "depends/component/runtimetool/tool_core/Tool.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

// A hidden particle system goes on spraying, so it waits where nothing of that can be seen later.
constexpr Vec2 kOffScreen{-100, -100};

}  // namespace

void OperateLogic::setToolAndNode(Tool* owner, Node* host) {
    tool = owner;
    node = host;
}

void OperateLogic::setData(ToolBean* bean) {
    data = bean;
    if (data) dataRefresh();
}

void OperateLogic::detach() {
    stopWork();
    data = nullptr;
    tool = nullptr;
}

void OperateLogic::touchDown(Vec2) {
    // A second down without an up would overwrite loopSoundId, and the first loop could no longer
    // be stopped.
    stopWork();
    loopSoundId = RKAudioUtil::getInstance()->playEffect(bean().soundLoop, true);
    if (particle) particle->show();
    followTool();
}

void OperateLogic::touchMove(Vec2, Vec2) {
    followTool();
}

void OperateLogic::touchClick(Vec2) {
    RKAudioUtil::getInstance()->playEffect(bean().soundClick);
}

void OperateLogic::stopWork() {
    // The sound id and timer keys are taken out of the members as they are stopped, so a second
    // call does no harm.
    if (loopSoundId != kNoSound) RKAudioUtil::getInstance()->stopEffectBySoundId(std::exchange(loopSoundId, kNoSound));
    for (const std::string& key : std::exchange(strokeTimers, {})) Scheduler::instance().unschedule(this, key);
    parkParticle();
}

// The key is kept so that stopWork can unschedule it. A subclass must start its timers after the
// base touchDown, whose stopWork would remove them.
void OperateLogic::repeatWhileDown(std::string_view key, float interval, std::function<void()> tick) {
    strokeTimers.emplace_back(key);
    Scheduler::instance().schedule(this, key, interval, [tick = std::move(tick)](float) { tick(); });
}

void OperateLogic::refreshParticle(int z) {
    if (bean().particle.empty() || !node) return;
    if (particle) particle->removeFromParent();
    particle = ParticleSystem::create(bean().particle);
    if (particle) node->addChild(particle, z);
    parkParticle();
}

void OperateLogic::followTool() {
    // The world point serves as a local position only because the host sits unscaled at the
    // origin.
    if (particle && tool) particle->setPosition(tool->getActionPos());
}

void OperateLogic::parkParticle() {
    if (!particle) return;
    particle->hide();
    particle->setPosition(kOffScreen);
}

void OperateLogic::addResult(Node* result) {
    addOnce(logicResults, result);
}

void OperateLogic::fadeResultsAway(float seconds) {
    // The list is emptied at once, though the nodes stay in the scene until their fade ends.
    for (Node* result : std::exchange(logicResults, {})) result->run(sequence(fadeOut(seconds), removeSelf()));
}

const ToolBean& OperateLogic::bean() const {
    return data ? *data : immortal<ToolBean>();
}

Armature* OperateLogic::armature() const {
    return dynamic_cast<Armature*>(bean().target.get());
}

bool OperateLogic::checkArmature() const {
    if (!armature()) logError("传入数据与逻辑处理类所需数据不符...");
    return armature() != nullptr;
}

Bone* OperateLogic::findBone(std::string_view name) const {
    return armature() ? armature()->bone(name) : nullptr;
}

std::vector<std::string> OperateLogic::listedBoneNames() const {
    std::vector<std::string> names;
    StringHelper::splitWithForm(bean().boneName, names);
    return names;
}

// Through the armature, because only a skin knows its own way to the world.
Rect OperateLogic::displayRect(const Bone& bone) {
    // The bone needs both a display and an armature, since neither is tested here. The display's
    // local origin goes to armature space first and then to the world.
    const Node* display = bone.display();
    return {bone.armature()->toWorld(display->localTransform().apply(Vec2(0, 0))), display->size()};
}

void OperateLogic::report(std::string_view event, const std::string& name) const {
    LogicData logicData{tool, name};
    CustomEvents::instance().dispatch(event, &logicData);
}

void Logic_7::touchDown(Vec2 point) {
    // The base runs first, so a listener finds the stroke already started; in touchEnd it finds it
    // stopped.
    OperateLogic::touchDown(point);
    report(kLogicBeginEvent);
}

void Logic_7::touchMove(Vec2 prev, Vec2 cur) {
    OperateLogic::touchMove(prev, cur);
    report(kLogicMoveEvent);
}

void Logic_7::touchEnd(Vec2 point) {
    OperateLogic::touchEnd(point);
    report(kLogicDoneEvent);
}

void Logic_7::touchClick(Vec2 point) {
    OperateLogic::touchClick(point);
    report(kLogicClickEvent);
}

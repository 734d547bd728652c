/*
 * Lays a touch layer over the scene's content and bursts flower particles on it, once where a
 * finger lands and then along its drag.
 */
#include "scene/FlowerMotionStreakEffect.h"

#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kTrailZ = 1001;
constexpr float kBurstSpacing = 20;
constexpr float kBurstTime = 0.5f;

}  // namespace

bool FlowerMotionStreakEffect::init() {
    effectLayer = Layer::create();
    addChild(effectLayer, kTrailZ);
    TouchListener* listener = effectLayer->addTouchListener();
    listener->onBegan = [this](Touch* touch) { return onTouchBegin(touch); };
    listener->onMoved = [this](Touch* touch) { onTouchMoved(touch); };
    listener->onEnded = [this](Touch* touch) { onTouchEnded(touch); };
    return true;
}

bool FlowerMotionStreakEffect::onTouchBegin(Touch* touch) {
    genPartical(touch->location());
    return true;
}

void FlowerMotionStreakEffect::onTouchMoved(Touch* touch) {
    const Vec2 point = effectLayer->toLocal(touch->location());
    // The distance counts from the last burst, not from the last event, so slow drags add up:
    // three moves of 8 along a line burst once, at 24.
    if (glm::distance(point, lastPoint) < kBurstSpacing) return;
    lastPoint = point;
    genPartical(point);
}

void FlowerMotionStreakEffect::genPartical(Vec2 position) {
    ParticleSystem* burst = ParticleSystem::create("ui/public/Flower.plist");
    if (!burst) return;
    // Emission stops after half a second, and the node goes once its last particles have faded.
    burst->setRemovesWhenFinished(true);
    burst->setPosition(position);
    effectLayer->addChild(burst);
    burst->run(sequence(delay(kBurstTime), call([burst] { burst->stopEmitting(); })));
}

// A burst of particles that tidies up after itself.
#pragma once

#include <string>

#include "engine/scene/ParticleSystem.h"

// A missing file adds nothing.
inline void addSparkle(const std::string& file, engine::Node& parent, engine::Vec2 position, int z = 0) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
    if (!burst) return;
    burst->setRemovesWhenFinished(true);
    burst->setPosition(position);
    parent.addChild(burst, z);
}

/*
 * While a scene is walked, draws are queued with their state, to be replayed in the same order
 * after it.
 */
#include "engine/scene/TopmostSprite.h"

namespace engine {
namespace {

struct Postponed {
    Ref<TopmostSprite> sprite;
    DrawState state;
};

std::vector<Postponed>* postponed = nullptr;  // Set while a scene is walked.

}  // namespace

void TopmostSprite::visitScene(Node& scene) {
    std::vector<Postponed> met;
    postponed = &met;
    scene.visit();
    // Cleared before the replay, or draw would append to the list being looped over.
    postponed = nullptr;
    for (const auto& [sprite, state] : met) sprite->draw(state);
}

void TopmostSprite::draw(const DrawState& state) {
    if (!postponed) return Sprite::draw(state);
    postponed->push_back({this, state});
}

}  // namespace engine

/*
 * Places each layer anew whenever the container moves, after forgetting layers that have died or
 * gone to another parent.
 */
#include "engine/scene/ParallaxNode.h"

namespace engine {

void ParallaxNode::addLayer(Node* layer, int z, Vec2 ratio, Vec2 offset) {
    addChild(layer, z);
    if (layer) place(m_layers.emplace_back(Entry{layer, ratio, offset}));
}

void ParallaxNode::onMove() {
    std::erase_if(m_layers, [this](const Entry& layer) { return !layer.node || layer.node->parent() != this; });
    if (!m_enabled) return;
    for (const Entry& layer : m_layers) place(layer);
}

void ParallaxNode::place(const Entry& layer) const {
    // The container's own movement is taken off again: at x 100, ratio 2 and offset 10 give 110
    // inside it, so 210 outside.
    layer.node->setPosition(layer.offset + position() * layer.ratio - position());
}

}  // namespace engine

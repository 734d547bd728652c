// A container whose layers move at speeds of their own: a layer of ratio 1 moves with it, one of 2 twice as far.
#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class ParallaxNode : public Node {
public:
    static ParallaxNode* create() { return make<ParallaxNode>(); }

    // `offset` is where the layer stands while this node is at the origin.
    void addLayer(Node* layer, int z, Vec2 ratio, Vec2 offset);
    // While off, the layers stay where they are and move with the container.
    void setParallaxEnabled(bool enabled) { m_enabled = enabled; }

protected:
    void onMove() override;

private:
    struct Entry {
        Weak<Node> node;
        Vec2 ratio;
        Vec2 offset;
    };

    void place(const Entry& layer) const;

    std::vector<Entry> m_layers;
    bool m_enabled = true;
};

}  // namespace engine

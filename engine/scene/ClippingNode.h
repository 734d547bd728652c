// Shows its children only where its stencil node draws or, inverted, only where it does not.
// The stencil is placed like a child and is never seen. For an upright rectangle, `ScissorClip` is cheaper.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create(Node* stencil) { return make<ClippingNode>(stencil); }
    explicit ClippingNode(Node* stencil) : m_stencil(stencil) {}

    Node* stencil() const { return m_stencil; }
    void setInverted(bool inverted) { m_inverted = inverted; }
    // Only the stencil's pixels of a greater alpha (0 to 1) count. Without a threshold its whole rectangles do.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }

protected:
    void onEnter() override;
    void onExit() override;
    void drawTree(const DrawState& state) override;

private:
    Ref<Node> m_stencil;
    bool m_inverted = false;
    std::optional<float> m_alphaThreshold;
};

}  // namespace engine

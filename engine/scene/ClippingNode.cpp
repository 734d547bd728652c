#include "engine/scene/ClippingNode.h"

#include "engine/gfx/Renderer.h"

namespace engine {

// A stencil that has a parent enters and leaves with that one.
void ClippingNode::onEnter() {
    if (m_stencil && !m_stencil->parent()) m_stencil->enter();
}

void ClippingNode::onExit() {
    if (m_stencil && !m_stencil->parent()) m_stencil->exit();
}

void ClippingNode::drawTree(const DrawState& state) {
    Renderer& renderer = Renderer::instance();
    renderer.pushMask(m_inverted, m_alphaThreshold);
    if (m_stencil) m_stencil->visit({state.transform});
    renderer.applyMask();
    Node::drawTree(state);
    renderer.popMask();
}

}  // namespace engine

/*
 * Keeps the fill as the node's colour and opacity, and paints its rectangle in the tint.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/gfx/Renderer.h"

namespace engine {

void ColorLayer::setFill(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(const DrawState& state) {
    Renderer::instance().fill({{}, size()}, state.transform, state.tint);
}

}  // namespace engine

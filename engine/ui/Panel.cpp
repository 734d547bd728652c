/*
 * Draws a picture at its widget's size; a panel first puts its fill under that picture, and can
 * clip what its tree draws.
 */
#include "engine/ui/Panel.h"

#include <optional>

#include "engine/gfx/Renderer.h"

namespace engine {

void ImageView::setImage(const std::string& path) {
    if (m_picture.load(path)) setSize(m_picture.size());
}

void ImageView::draw(const DrawState& state) {
    m_picture.draw(state, {{}, size()});
}

void Panel::drawTree(const DrawState& state) {
    std::optional<ScissorClip> clip;
    // Held in the optional so that the clip outlasts the `ImageView::drawTree` call.
    if (m_clips) clip.emplace(state.transform, Rect({}, size()));
    ImageView::drawTree(state);
}

void Panel::draw(const DrawState& state) {
    if (m_fill.a > 0) Renderer::instance().fill({{}, size()}, state.transform, m_fill * state.tint);
    ImageView::draw(state);
}

}  // namespace engine

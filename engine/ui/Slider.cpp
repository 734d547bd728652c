/*
 * Turns a finger's place along the track into a whole number from 0 to a maximum, and draws the
 * fill and thumb to match. Only a finger's change calls the handler.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/gfx/Renderer.h"

namespace engine {

Slider* Slider::create(const std::string& track, const std::string& fill, const std::string& thumb) {
    auto* slider = make<Slider>();
    slider->m_track.load(track);
    slider->m_fill.load(fill);
    slider->m_thumb.load(thumb);
    slider->setSize(slider->m_track.size());
    return slider;
}

void Slider::setPercent(int percent) {
    m_percent = std::clamp(percent, 0, m_maxPercent);
}

void Slider::setMaxPercent(int maxPercent) {
    // At least 1, because `draw` divides by it.
    m_maxPercent = std::max(maxPercent, 1);
    setPercent(m_percent);
}

bool Slider::contains(Vec2 worldPoint) const {
    const Size thumb = m_thumb.size();
    // Half a thumb beyond each end: a track 200 wide with a thumb 30 wide takes touches from -15
    // to 215.
    const Size reach{size().width + thumb.width, std::max(size().height, thumb.height)};
    return Rect(size().center() - reach.center(), reach).contains(toLocal(worldPoint));
}

void Slider::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Cancelled || size().width <= 0) return;
    const float share = std::clamp(toLocal(touch.location()).x / size().width, 0.f, 1.f);
    const int percent = static_cast<int>(std::lround(share * m_maxPercent));
    if (std::exchange(m_percent, percent) == percent) return;
    // Runs a copy, so that the handler may replace itself during the call.
    if (const ChangeHandler handler = m_changeHandler) handler(this);
}

void Slider::draw(const DrawState& state) {
    const Rect track{{}, size()};
    const float filled = track.width * m_percent / m_maxPercent;
    m_track.draw(state, track);
    {
        // Cuts the full-size fill rather than squeezing it, and ends before the thumb, which
        // reaches past it.
        const ScissorClip clip(state.transform, {0, 0, filled, track.height});
        m_fill.draw(state, track);
    }
    m_thumb.drawAround(state, {filled, track.center().y});
}

}  // namespace engine

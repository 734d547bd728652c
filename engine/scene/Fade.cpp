/*
 * Draws one of two scenes under a veil that is opaque at half time, so that the swap between them
 * is hidden.
 */
#include "engine/scene/Fade.h"

#include <cmath>

#include "engine/core/Scheduler.h"
#include "engine/scene/ColorLayer.h"

namespace engine {

Fade* Fade::create(float duration, Scene* incoming, Color color) {
    return incoming ? make<Fade>(duration, incoming, color) : nullptr;
}

Fade::Fade(float duration, Scene* incoming, Color color)
    : m_duration(duration), m_incoming(incoming), m_veil(ColorLayer::create(color)) {}

Scene* Fade::showing() const {
    return m_elapsed < m_duration / 2 ? m_outgoing : m_incoming;
}

bool Fade::isOver() const {
    return m_elapsed + kTimeTolerance >= m_duration;
}

void Fade::draw(const DrawState& state) {
    if (Scene* scene = showing()) scene->visit(state);
    // A quarter of the way through, this is 1 - |0.5 - 1| = 0.5. `isOver` is asked first, so a
    // duration of 0 is never divided by.
    const double cover = isOver() ? 0 : 1 - std::abs(2 * m_elapsed / m_duration - 1);
    m_veil->setOpacity(static_cast<int>(std::lround(255 * cover)));
    m_veil->visit(state);
}

}  // namespace engine

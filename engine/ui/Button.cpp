/*
 * Chooses which picture a pressable widget shows and, where a state has no picture of its own,
 * alters the look of the resting one. drawTree changes the state that the widget and its children
 * are drawn with, then draw paints the picture that face picks. A check box takes part by
 * overriding restingFace, so its pressed and disabled pictures still win over the selected one.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {

constexpr float kPressedScale = 0.93f;
constexpr Color kPressedTint{242, 226, 236, 255};
constexpr Color kDisabledTint{246, 234, 255, 135};

// Leaves the point itself in place: at 100 with a scale of 0.93, 100 * 0.93 + 7 is 100 again.
Affine scalingAbout(Vec2 point, float scale) {
    return Affine::compose(point * (1 - scale), {}, Vec2(scale));
}

}  // namespace

void Pressable::setImages(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    // The old size stays when the normal picture does not load.
    if (m_normal.load(normal)) setSize(m_normal.size());
    m_pressed.load(pressed);
    m_disabled.load(disabled);
}

void Pressable::setSlice(Vec2 corner) {
    for (WidgetPicture* picture : {&m_normal, &m_pressed, &m_disabled}) picture->setSlice(corner);
}

const WidgetPicture& Pressable::face() const {
    if (!isEnabled() && !m_disabled.isEmpty()) return m_disabled;
    if (isPressed() && !m_pressed.isEmpty()) return m_pressed;
    return restingFace();
}

void Pressable::drawTree(const DrawState& state) {
    // Only the drawing changes: the node's own scale and colour belong to its user and its actions.
    DrawState look = state;
    if (!isEnabled()) {
        if (m_disabled.isEmpty()) look.tint = look.tint * kDisabledTint;
    } else if (isPressed() && m_pressed.isEmpty()) {
        look.transform = look.transform * scalingAbout(size().center(), kPressedScale);
        look.tint = look.tint * kPressedTint;
    }
    Widget::drawTree(look);
}

void Pressable::draw(const DrawState& state) {
    // A look that is larger than the normal one overhangs it evenly.
    const Vec2 overhang = face().size().vec() - m_normal.size().vec();
    face().draw(state, {-overhang / 2.f, Size(size().vec() + overhang)});
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    auto* button = make<Button>();
    button->setImages(normal, pressed, disabled);
    return button;
}

CheckBox* CheckBox::create(const std::string& normal, const std::string& selected) {
    auto* box = make<CheckBox>();
    box->setImages(normal);
    box->setSelectedImage(selected);
    return box;
}

const WidgetPicture& CheckBox::restingFace() const {
    return m_selected && !m_selectedFace.isEmpty() ? m_selectedFace : Pressable::restingFace();
}

void CheckBox::onTouch(TouchPhase phase, const Touch&) {
    if (phase != TouchPhase::Ended) return;
    // Toggled before the handler runs, so isSelected agrees with the event.
    m_selected = !m_selected;
    // A copy, so the handler may replace itself while it runs.
    if (const ToggleHandler handler = m_toggleHandler)
        handler(this, m_selected ? CheckEvent::Selected : CheckEvent::Unselected);
}

}  // namespace engine

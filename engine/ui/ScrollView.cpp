/*
 * Moves a content node inside a clipped view by finger, by timed glide or by momentum. Touches
 * pass through `onTouch` to `beginDrag`, `drag` and `endDrag`, while `update` runs at most one of
 * a glide, the sampling of the finger's speed, or a coast. Glide, drag and coast place the content
 * through `moveContent`, which clamps it unless the view bounces. Offsets within range are zero or
 * negative, as the content's bottom-left corner lies at or below the view's.
 */
#include "engine/ui/ScrollView.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Scheduler.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

constexpr float kDragSlop = 12;          // Points that a tap may stray.
constexpr float kPullResistance = 0.4f;  // The share of a drag that counts beyond an end.
constexpr float kSpeedMemory = 0.04f;    // Seconds over which the finger's speed is averaged.
constexpr float kFriction = 4;           // Rates of decay, per second.
constexpr float kFrictionPastEnd = 40;
constexpr float kRestingSpeed = 12;
constexpr float kSpringTime = 0.3f;

constexpr float kBarWidth = 5;
constexpr float kBarFadeTime = 0.6f;
constexpr Color kBarColor{138, 58, 106, 110};

template <class View>
View* makeView(Size viewSize, ScrollDirection direction) {
    auto* view = make<View>();
    view->setSize(viewSize);
    view->setDirection(direction);
    return view;
}

}  // namespace

ScrollView* ScrollView::create(Size viewSize, ScrollDirection direction) {
    return makeView<ScrollView>(viewSize, direction);
}

ScrollView::ScrollView() {
    setClipsChildren(true);
    setTouchEnabled(true);
    setContent(Node::create());
}

void ScrollView::setContent(Node* content) {
    // Ignoring null keeps `m_content` set from the constructor on, as `offset` and `contentSize`
    // use it unchecked.
    if (!content) return;
    if (m_content) m_content->removeFromParent();
    m_content = content;
    content->setAnchor({});
    content->setCascadesTint(true);
    addChild(content);
}

void ScrollView::setContentSize(Size size) {
    // How far the content's top lies above the view's, by the old sizes. With a view 100 high,
    // content 300 and offset -200 it is 0; if the content grows to 400, the new offset is -300 +
    // 0, and the top still shows.
    const float aboveView = offset().y + contentSize().height - m_viewSize.height;
    m_wantedContentSize = size;
    m_viewSize = this->size();
    m_content->setSize(Size(glm::max(size.vec(), m_viewSize.vec())));
    m_content->setPosition(clamped({offset().x, minOffset().y + aboveView}));
}

void ScrollView::onResize() {
    setContentSize(m_wantedContentSize);
}

Vec2 ScrollView::minOffset() const {
    return glm::min(size().vec() - contentSize().vec(), Vec2(0));
}

Vec2 ScrollView::clamped(Vec2 offset) const {
    return glm::clamp(offset, minOffset(), Vec2(0));
}

void ScrollView::setOffset(Vec2 offset) {
    m_glide.reset();
    m_velocity = {};
    moveContent(offset);
}

void ScrollView::moveContent(Vec2 to) {
    // Clamping comes before the comparison, so pushing against an end does not keep the bar lit.
    if (!m_bounces) to = clamped(to);
    if (to != offset()) m_scrollBarTime = kBarFadeTime;
    m_content->setPosition(to);
}

void ScrollView::scrollTo(Vec2 target, float duration, Easing easing) {
    setOffset(duration > 0 ? offset() : target);
    if (duration > 0) m_glide = Glide{offset(), target, duration, std::move(easing)};
}

void ScrollView::scrollToLeft(float duration) {
    scrollTo({0, offset().y}, duration, curveNamed("out"));
}

void ScrollView::scrollToRight(float duration) {
    scrollTo({minOffset().x, offset().y}, duration, curveNamed("out"));
}

// 1 for each axis that a finger can scroll along, else 0.
Vec2 ScrollView::freeAxes() const {
    const Vec2 range = -minOffset();
    return {m_direction != ScrollDirection::Vertical && (m_bounces || range.x > 0),
            m_direction != ScrollDirection::Horizontal && (m_bounces || range.y > 0)};
}

void ScrollView::onTouch(TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::Began)
        beginDrag();
    else if (phase == TouchPhase::Moved)
        drag(touch);
    else
        endDrag();
}

void ScrollView::beginDrag() {
    setOffset(offset());
    m_draggedThisFrame = {};
    m_drag = Drag::Held;
}

bool ScrollView::drag(const Touch& touch) {
    if (m_drag == Drag::None) return false;
    // The first step runs from where the finger came down, so the content catches up the slop once
    // the drag starts.
    const Vec2 from = m_drag == Drag::Held ? touch.startLocation() : touch.previousLocation();
    const Vec2 step = (toLocal(touch.location()) - toLocal(from)) * freeAxes();
    if (m_drag == Drag::Held && glm::length(step) < kDragSlop) return false;

    m_drag = Drag::Moving;
    m_glide.reset();
    m_draggedThisFrame += step;
    // Splits the step at the end of the range. From offset -10 a step of 30 has 10 within and 20
    // beyond, which counts as 8, so the content lands at 8.
    const Vec2 within = clamped(offset() + step) - clamped(offset());
    moveContent(offset() + within + (step - within) * kPullResistance);
    return true;
}

void ScrollView::endDrag() {
    m_drag = Drag::None;
    // A `scrollTo` made while the finger was down is left to finish.
    if (!m_glide) springBack();
}

void ScrollView::springBack() {
    if (const Vec2 home = clamped(offset()); home != offset()) scrollTo(home, kSpringTime, curveNamed("out"));
}

void ScrollView::onEnter() {
    m_drag = Drag::None;
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    m_scrollBarTime = std::max(m_scrollBarTime - dt, 0.f);
    if (m_glide) {
        glide(dt);
    } else if (m_drag == Drag::Moving && dt > 0) {
        const Vec2 speed = std::exchange(m_draggedThisFrame, {}) / dt;
        // A finger that rests before it lifts adds zeros here, so the speed fades and the content
        // does not fly off. At 60 frames a second the old speed keeps about 0.66 of the weight.
        m_velocity = glm::mix(speed, m_velocity, std::exp(-dt / kSpeedMemory));
    } else if (m_drag == Drag::None && m_velocity != Vec2(0)) {
        coast(dt);
    }
}

void ScrollView::glide(float dt) {
    m_glide->elapsed += dt;
    // Ends through `setOffset`, which takes the target itself rather than an eased value near it,
    // and clears the glide.
    if (m_glide->elapsed + kTimeTolerance >= m_glide->duration) return setOffset(m_glide->to);
    const float progress = m_glide->elapsed / m_glide->duration;
    moveContent(glm::mix(m_glide->from, m_glide->to, m_glide->easing ? m_glide->easing(progress) : progress));
}

void ScrollView::coast(float dt) {
    // Past an end the speed falls ten times as fast, so the content overshoots little before
    // `springBack` returns it.
    const float friction = offset() == clamped(offset()) ? kFriction : kFrictionPastEnd;
    m_velocity *= std::exp(-friction * dt);
    moveContent(offset() + m_velocity * dt);
    if (glm::length(m_velocity) > kRestingSpeed) return;
    m_velocity = {};
    springBack();
}

void ScrollView::drawTree(const DrawState& state) {
    Panel::drawTree(state);
    if (m_hasScrollBar && m_scrollBarTime > 0) drawScrollBar(state);
}

void ScrollView::drawScrollBar(const DrawState& state) const {
    Color color = kBarColor;
    color.a = static_cast<std::uint8_t>(color.a * m_scrollBarTime / kBarFadeTime);
    const Vec2 view = size().vec();
    // The view's share of the content. A view of 200 on content of 800 gives 0.25, so at offset
    // -400 the bar starts at 100 and is 50 long. The floor of 1 avoids dividing by an empty size.
    const Vec2 shrink = view / glm::max(contentSize().vec(), Vec2(1));
    const Vec2 start = -clamped(offset()) * shrink;
    const Vec2 length = view * shrink;
    if (shrink.x < 1) Renderer::instance().fill({start.x, 0, length.x, kBarWidth}, state.transform, color * state.tint);
    if (shrink.y < 1)
        Renderer::instance().fill({view.x - kBarWidth, start.y, kBarWidth, length.y}, state.transform,
                                  color * state.tint);
}

ScrollPane* ScrollPane::create(Size viewSize, ScrollDirection direction) {
    return makeView<ScrollPane>(viewSize, direction);
}

ScrollPane::ScrollPane() {
    setDirection(ScrollDirection::Both);
    setBounces(true);
    setScrollBarEnabled(false);
}

}  // namespace engine

/*
 * Turns raw touches into a sequence of reports: Began, then Moved, closed by Ended or Cancelled
 * unless the widget leaves the stage first. While one finger is tracked, a second one is refused.
 * An enclosing scroll view hears of the drag from the start and may claim it on a move, which
 * cancels the press here while the same listener goes on feeding the scroll view.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/ScrollView.h"

namespace engine {

Widget::Widget() {
    setAnchor(kAnchorCenter);
    setCascadesTint(true);
}

void Widget::setTouchEnabled(bool enabled) {
    m_touchEnabled = enabled;
    // The listener stays once it is there, so that a touch in progress still comes to its end.
    if (!enabled || std::exchange(m_listening, true)) return;
    TouchListener* listener = addTouchListener();
    listener->onBegan = [this, listener](Touch* touch) {
        listener->swallows = swallowsTouches();
        return touchBegan(*touch);
    };
    listener->onMoved = [this](Touch* touch) { touchMoved(*touch); };
    listener->onEnded = [this](Touch* touch) { touchFinished(*touch, true); };
    listener->onCancelled = [this](Touch* touch) { touchFinished(*touch, false); };
}

bool Widget::contains(Vec2 worldPoint) const {
    return Rect({}, size()).contains(toLocal(worldPoint));
}

void Widget::onExit() {
    // Off stage, the end of the touch will not arrive.
    m_tracking = m_pressed = false;
    if (ScrollView* view = std::exchange(m_scrollView, nullptr)) view->endDrag();
}

bool Widget::takes(Vec2 worldPoint) const {
    if (!m_enabled || !m_touchEnabled || !isShown() || !contains(worldPoint)) return false;
    for (const Node* node = parent(); node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        // A part that lies outside a clipping ancestor must not react, though the widget itself
        // contains the point.
        if (widget && widget->clipsChildren() && !widget->contains(worldPoint)) return false;
    }
    return true;
}

ScrollView* Widget::enclosingScrollView() const {
    for (Node* node = parent(); node; node = node->parent()) {
        auto* view = dynamic_cast<ScrollView*>(node);
        if (view && view->isEnabled() && view->isTouchEnabled()) return view;
    }
    return nullptr;
}

bool Widget::touchBegan(const Touch& touch) {
    if (m_tracking || !takes(touch.location())) return false;
    m_tracking = m_pressed = true;
    m_scrollView = yieldsDrags() ? enclosingScrollView() : nullptr;
    if (m_scrollView) m_scrollView->beginDrag();
    report(TouchPhase::Began, touch);
    return true;
}

void Widget::touchMoved(const Touch& touch) {
    // Comes before the tracking check, because the scroll view still needs the moves after this
    // widget has reported its cancel.
    const bool scrolling = m_scrollView && m_scrollView->drag(touch);
    if (!m_tracking) return;
    m_tracking = !scrolling;
    m_pressed = !scrolling && takes(touch.location());
    report(scrolling ? TouchPhase::Cancelled : TouchPhase::Moved, touch);
}

void Widget::touchFinished(const Touch& touch, bool lifted) {
    if (ScrollView* view = std::exchange(m_scrollView, nullptr)) view->endDrag();
    m_pressed = false;
    if (!std::exchange(m_tracking, false)) return;
    report(lifted && takes(touch.location()) ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Widget::report(TouchPhase phase, const Touch& touch) {
    // The handler may drop the last reference to this widget, so one is held until both calls
    // return. The handler is copied below because replacing it from inside would destroy the
    // function that is running.
    const Ref<Widget> alive = this;
    onTouch(phase, touch);
    if (const TouchHandler handler = m_touchHandler) handler(this, phase);
}

}  // namespace engine

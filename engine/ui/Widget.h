// The base of everything on an interface: a node that can be pressed, disabled and pinned with a margin.
// It takes a touch only when enabled, shown, and inside every clipping ancestor; a release outside it is a cancel.
#pragma once

#include <functional>

#include "engine/scene/Input.h"
#include "engine/scene/Node.h"

namespace engine {

class ScrollView;

// How far the layout pass keeps a widget from the edges that it is pinned to.
struct Margin {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Margin&) const = default;
};

class Widget : public Node {
public:
    using TouchHandler = std::function<void(Widget* sender, TouchPhase)>;

    Widget();

    // Replaces the earlier handler, and may be called from inside it.
    void setTouchHandler(TouchHandler handler) { m_touchHandler = std::move(handler); }
    // A disabled button or check box also looks it.
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    // Leaves the look alone. Starts on for buttons, check boxes, sliders, text fields and scroll views.
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled);
    // A finger is down on it.
    bool isPressed() const { return m_pressed; }

    const Margin& margin() const { return m_margin; }
    void setMargin(const Margin& margin) { m_margin = margin; }

    virtual bool contains(Vec2 worldPoint) const;
    virtual bool clipsChildren() const { return false; }

protected:
    // Comes before the touch handler.
    virtual void onTouch(TouchPhase /*phase*/, const Touch& /*touch*/) {}
    // Whether a scroll view around the widget may take a drag over from it.
    virtual bool yieldsDrags() const { return true; }
    virtual bool swallowsTouches() const { return true; }
    void onExit() override;

private:
    bool takes(Vec2 worldPoint) const;
    ScrollView* enclosingScrollView() const;
    bool touchBegan(const Touch& touch);
    void touchMoved(const Touch& touch);
    void touchFinished(const Touch& touch, bool lifted);
    void report(TouchPhase phase, const Touch& touch);

    TouchHandler m_touchHandler;
    Margin m_margin;
    Weak<ScrollView> m_scrollView;  // Follows the current touch too.
    bool m_enabled = true;
    bool m_touchEnabled = false;
    bool m_listening = false;
    bool m_tracking = false;  // Has reported a beginning, and no end yet.
    bool m_pressed = false;
};

}  // namespace engine

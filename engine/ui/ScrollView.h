// A clipped window onto a larger content node, which follows a drag and coasts on after it.
// Add what should scroll to `content()`. A drag that starts on a widget inside is taken over from it.
#pragma once

#include <optional>

#include "engine/scene/Easing.h"
#include "engine/ui/Panel.h"

namespace engine {

enum class ScrollDirection { Horizontal, Vertical, Both };

class ScrollView : public Panel {
public:
    static ScrollView* create(Size viewSize, ScrollDirection direction = ScrollDirection::Vertical);
    ScrollView();

    ScrollDirection direction() const { return m_direction; }
    void setDirection(ScrollDirection direction) { m_direction = direction; }
    // Whether the content can be pulled past its ends, and springs back. Starts off.
    void setBounces(bool bounces) { m_bounces = bounces; }
    // A thin bar that shows while the content moves. Starts on.
    void setScrollBarEnabled(bool enabled) { m_hasScrollBar = enabled; }

    Node* content() const { return m_content; }
    void setContent(Node* content);
    Size contentSize() const { return m_content->size(); }
    // Never smaller than the view. The content's top-left corner stays where it is.
    virtual void setContentSize(Size size);

    // The content's bottom-left corner in the view: from `minOffset`, at the right end and the top, up to (0, 0).
    Vec2 offset() const { return m_content->position(); }
    Vec2 minOffset() const;
    // Both stop any other motion. Only a view that bounces goes past its ends.
    void setOffset(Vec2 offset);
    void scrollTo(Vec2 offset, float duration, Easing easing = {});
    // These slow down as they arrive; with no duration they jump.
    void scrollToLeft(float duration = 0);
    void scrollToRight(float duration = 0);

    void update(float dt) override;

protected:
    void onTouch(TouchPhase phase, const Touch& touch) override;
    bool yieldsDrags() const override { return false; }
    void onResize() override;
    void onEnter() override;
    void drawTree(const DrawState& state) override;

private:
    friend class Widget;

    enum class Drag { None, Held, Moving };
    struct Glide {
        Vec2 from;
        Vec2 to;
        float duration = 0;
        Easing easing;
        float elapsed = 0;
    };

    void beginDrag();
    // Answers whether the finger has gone far enough to be scrolling.
    bool drag(const Touch& touch);
    void endDrag();
    Vec2 freeAxes() const;
    Vec2 clamped(Vec2 offset) const;
    void moveContent(Vec2 offset);
    void glide(float dt);
    void coast(float dt);
    void springBack();
    void drawScrollBar(const DrawState& state) const;

    Ref<Node> m_content;
    ScrollDirection m_direction = ScrollDirection::Vertical;
    Size m_wantedContentSize;
    Size m_viewSize;  // As it was before a resize.
    Drag m_drag = Drag::None;
    Vec2 m_draggedThisFrame;
    Vec2 m_velocity;
    std::optional<Glide> m_glide;
    float m_scrollBarTime = 0;
    bool m_bounces = false;
    bool m_hasScrollBar = true;
};

// The scroll view for scenery. It bounces, has no bar, lets touches through to what lies under it, and its content
// has exactly the size given and keeps its bottom-left corner.
class ScrollPane : public ScrollView {
public:
    static ScrollPane* create(Size viewSize, ScrollDirection direction = ScrollDirection::Both);
    ScrollPane();

    void setContentSize(Size size) override { content()->setSize(size); }

protected:
    bool swallowsTouches() const override { return false; }
    void onResize() override {}
};

}  // namespace engine

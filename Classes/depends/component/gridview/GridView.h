// The scrolling item grid: a clipped window onto rows and columns of nodes that follows a drag along one axis,
// coasts, springs back from its ends and reports taps. An Adapter fills it. Item indexes count from 1.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Input.h"
#include "engine/scene/Layer.h"

class Adapter;

using GridItems = std::vector<engine::Ref<engine::Node>>;

class GridView : public engine::Layer {
public:
    enum class Direction { Horizontal, Vertical };
    enum class ScrollState { DragStarted, AutoScrollStarted, AutoScrolling, Dragging, AutoScrollEnded, TouchEnded };
    using ItemClick = std::function<void(GridView*, long index)>;
    using ScrollCallback = std::function<void(ScrollState, float contentOffset)>;

    static GridView* create(engine::Size size) { return engine::createWith<GridView>(&GridView::initWithSize, size); }
    virtual bool initWithSize(engine::Size size);

    // `count` is the number of rows of a horizontal grid, or of columns of a vertical one. Set it before the items.
    void setDirection(Direction newDirection, int count);
    void setMarginTop(float margin) { setGap(marginTop, margin); }
    void setMarginLeft(float margin) { setGap(marginLeft, margin); }
    void setMarginRight(float margin) { setGap(marginRight, margin); }
    void setHSpace(float space) { setGap(hSpace, space); }
    void setVSpace(float space) { setGap(vSpace, space); }
    void setOnItemClick(ItemClick callback) { onItemClick = std::move(callback); }
    void setScrollCallback(ScrollCallback callback) { scrollCallback = std::move(callback); }
    void setAdapter(Adapter* newAdapter);
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener != nullptr; }

    void addGridChild(engine::Node* item);
    void addGridChildren(const GridItems& newItems);
    void removeItem(engine::Node* item);
    engine::Node* getItemNode(long index) const;
    // Lays the items out again and has the adapter bring their badges up to date.
    void refresh();

    // 0 at the start; negative towards the end of a horizontal grid, positive towards that of a vertical one.
    float getContentOffset() const;
    void setContentOffset(float offset);
    float getMaxOffset() const;
    // A request waits a few frames, and a later one replaces it. An animated one sets out from the other end.
    void scrollToLeftAndTop(float duration, bool animated) { requestScroll(End::Start, duration, animated); }
    void scrollToRightAndBottom(float duration, bool animated) { requestScroll(End::Far, duration, animated); }

    virtual bool touchBegin(engine::Touch* touch);
    virtual void touchMove(engine::Touch* touch);
    virtual void touchEnd(engine::Touch* touch);
    virtual void touchCancel(engine::Touch* touch);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch);

    void update(float dt) override;

protected:
    void drawTree(const engine::DrawState& state) override;

private:
    enum class End { Start, Far };

    bool isHorizontal() const { return direction == Direction::Horizontal; }
    engine::Vec2 axis() const { return {isHorizontal(), !isHorizontal()}; }
    float containerPos() const { return glm::dot(container->position(), axis()); }
    // The way back to within the limits; 0 from inside them.
    float distanceToLimits() const;
    engine::Rect getViewRect() const { return worldTransform().apply(engine::Rect({}, viewSize)); }
    engine::Node* getTouchNode(engine::Vec2 location) const;
    void cancelTouchedItem();
    void report(ScrollState state);

    void moveContainer(engine::Vec2 offset);
    void decelerate();
    void countAdjustDistance();
    int getAdjustDistance() const;
    void startAutoScroll(float distance, float duration);
    void stepAutoScroll(float dt);
    void requestScroll(End target, float duration, bool animated);
    void carryOutRequest();

    void setGap(float& gap, float value);
    void layOutIfDirty();
    engine::Size measureItems() const;
    void placeInColumns();
    void placeInRows();

    float touchDistance = 0;
    engine::Weak<engine::Node> touchedItem;
    ItemClick onItemClick;
    bool autoScrolling = false;
    float autoScrollDistance = 0;
    int pageSize = 0;
    float autoScrollSpeed = 0;
    engine::Vec2 scrollVelocity;  // Points a frame.
    engine::Vec2 touchBeganContainerPos;
    const bool inertiaEnabled = true;
    const bool snapEnabled = false;
    const bool scrollEnabled = true;
    bool dragging = false;
    bool requestPending = false;
    int requestFrames = 0;
    float requestDuration = 0;
    bool requestAnimated = false;
    End requestTarget = End::Start;
    ScrollCallback scrollCallback;
    bool layoutDirty = false;
    int rows = 1;
    int cols = 1;
    float maxContainerPos = 0;
    float minContainerPos = 0;
    float marginTop = 0;
    float marginLeft = 0;
    float marginRight = 0;
    const float marginBottom = 0;
    float hSpace = 0;
    float vSpace = 0;
    engine::Ref<Adapter> adapter;
    engine::Size viewSize;
    engine::Ref<engine::Layer> container;  // Placed by its top-left corner.
    GridItems items;
    engine::Weak<engine::TouchListener> touchListener;
    Direction direction = Direction::Vertical;
    bool autoScrollStartPending = true;
};

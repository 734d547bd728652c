/*
 * Scrolls a container layer behind a clipped window and lays the items out inside it. Changes to
 * items or gaps only mark the layout dirty; the next draw or scroll request recomputes sizes,
 * limits and positions. Touches move the container directly, and lifting the finger hands over to
 * decelerate, which ends in countAdjustDistance to spring back from beyond the limits. Timed
 * scrolling runs in update through startAutoScroll and stepAutoScroll. The limits are positions of
 * the container along the scroll axis, while offsets are measured from the start of the content.
 */
#include "depends/component/gridview/GridView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "depends/component/gridview/Adapter.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/Renderer.h"

using namespace engine;

namespace {

constexpr float kTapSlop = 10;
constexpr float kDeceleration = 0.9f;  // The share of its speed that the content keeps each frame.
constexpr float kRestingSpeed = 1;
constexpr float kBounceTime = 0.3f;
constexpr float kRowIndent = 10;
constexpr std::string_view kDecelerationKey = "deceleration";

void centerOnAnchor(Node& node) {
    node.setAnchor(kAnchorCenter);
    node.setPositionedByAnchor(true);
}

// Y points up, so the centre lies below the top-left corner: an item of 100 by 60 with its corner
// at (10, 200) is positioned at (60, 170).
void placeItem(Node& item, Vec2 topLeft) {
    centerOnAnchor(item);
    item.setPosition(topLeft + item.size().center() * Vec2(1, -1));
}

// Lengths 100 and 80 with a gap of 10 make 190. The empty case is handled apart because size() - 1
// is unsigned and would wrap round.
float lengthWithGaps(const std::vector<float>& lengths, float gap) {
    return lengths.empty() ? 0 : std::reduce(lengths.begin(), lengths.end()) + gap * (lengths.size() - 1);
}

}  // namespace

bool GridView::initWithSize(Size size) {
    viewSize = size;
    setSize(size);
    centerOnAnchor(*this);

    container = Layer::create();
    container->setSize(size);
    // Anchored by its top-left corner, the container keeps its top in place when a layout makes it
    // taller.
    container->setAnchor({0, 1});
    container->setPositionedByAnchor(true);
    container->setPosition({0, size.height});
    addChild(container, 1);

    layoutDirty = true;  // An empty grid needs its limits too.
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void GridView::setDirection(Direction newDirection, int count) {
    // Only the count across the scroll axis is fixed here; layOutIfDirty derives the other. At
    // least 1 is stored because that layout divides by it. The page size comes from viewSize,
    // which initWithSize must have set.
    direction = newDirection;
    (isHorizontal() ? rows : cols) = std::max(count, 1);
    pageSize = static_cast<int>(glm::dot(viewSize.vec(), axis()));
}

void GridView::setGap(float& gap, float value) {
    gap = value;
    layoutDirty = true;
}

void GridView::setAdapter(Adapter* newAdapter) {
    adapter = newAdapter;
}

// Items

void GridView::addGridChild(Node* item) {
    if (!item) return;
    items.emplace_back(item);
    container->addChild(item);
    layoutDirty = true;
}

void GridView::addGridChildren(const GridItems& newItems) {
    for (Node* item : newItems) addGridChild(item);
}

void GridView::removeItem(Node* item) {
    // Erasing the entry may drop the last other reference, and the node is still needed for
    // removeFromParent.
    const Ref<Node> alive = item;
    if (std::erase(items, item) == 0) return;
    item->removeFromParent();
    layoutDirty = true;
}

Node* GridView::getItemNode(long index) const {
    // Null past the last item is also what ends the placing loops in a row or column that is not
    // full.
    return index >= 1 && index <= std::ssize(items) ? items[index - 1].get() : nullptr;
}

void GridView::refresh() {
    layoutDirty = true;
    if (adapter) adapter->refresh();
}

// Touches

void GridView::setTouchEnabled(bool enabled) {
    // The old listener goes first, so enabling twice does not leave two of them moving the
    // content.
    removeTouchListener(std::exchange(touchListener, nullptr));
    if (!enabled) return;
    touchListener = addTouchListener();
    touchListener->swallows = true;
    touchListener->onBegan = [this](Touch* touch) { return touchBegin(touch); };
    touchListener->onMoved = [this](Touch* touch) { touchMove(touch); };
    touchListener->onEnded = [this](Touch* touch) { touchEnd(touch); };
    touchListener->onCancelled = [this](Touch* touch) { touchCancel(touch); };
}

bool GridView::touchBegin(Touch* touch) {
    if (!isShown() || !getViewRect().contains(touch->location())) return false;
    // A press stops a running automatic scroll where it is.
    autoScrolling = false;
    touchedItem = getTouchNode(touch->location());
    touchDistance = 0;
    scrollVelocity = {};
    touchBeganContainerPos = container->position();
    if (adapter && touchedItem) adapter->itemDown(touchedItem);
    return true;
}

void GridView::touchMove(Touch* touch) {
    scrollVelocity = touch->delta() * axis();
    // Once the finger leaves the window the content stops following it, and springs back if it was
    // beyond a limit.
    if (getViewRect().contains(touch->location()))
        handleMoveLogic(touch);
    else
        handleReleaseLogic(touch);
    // Adds up the path in both directions, not the distance from the start: 6 points right and 6
    // back make 12, which exceeds the slop and ends the tap.
    touchDistance += glm::length(touch->delta());
    if (touchDistance > kTapSlop) cancelTouchedItem();
}

void GridView::touchEnd(Touch* touch) {
    // Reported before the release logic, so the callback hears of the lifted finger before any
    // scroll that follows from it.
    report(ScrollState::TouchEnded);
    handleReleaseLogic(touch);
    touchDistance = 0;
    if (adapter && touchedItem) adapter->itemUp(touchedItem);
    // The items may have been exchanged under the finger.
    const auto tapped = std::ranges::find(items, touchedItem.get(), &Ref<Node>::get);
    // After a cancelled press touchedItem is null, which is never among the items, so a drag does
    // not count as a click.
    if (tapped != items.end() && onItemClick) onItemClick(this, tapped - items.begin() + 1);
    if (inertiaEnabled) schedule(kDecelerationKey, 0, [this](float) { decelerate(); });
}

void GridView::touchCancel(Touch* touch) {
    report(ScrollState::TouchEnded);
    handleReleaseLogic(touch);
    cancelTouchedItem();
}

void GridView::handleMoveLogic(Touch* touch) {
    moveContainer(touch->delta() * axis());
    // The first move after a release reports DragStarted and later ones Dragging. The container
    // has already moved, so the reported offset is the new one.
    report(std::exchange(dragging, true) ? ScrollState::Dragging : ScrollState::DragStarted);
}

void GridView::handleReleaseLogic(Touch*) {
    dragging = false;
    countAdjustDistance();
}

Node* GridView::getTouchNode(Vec2 location) const {
    const auto found = std::ranges::find_if(
        items, [location](const Node* item) { return Rect(item->toWorld({}), item->size()).contains(location); });
    return found == items.end() ? nullptr : found->get();
}

void GridView::cancelTouchedItem() {
    // Clearing the item first makes the cancel reach the adapter once per press, although
    // touchMove calls this on every move beyond the slop.
    Node* item = std::exchange(touchedItem, nullptr);
    if (adapter && item) adapter->itemCancel(item);
}

void GridView::report(ScrollState state) {
    if (scrollCallback) scrollCallback(state, getContentOffset());
}

// Scrolling

float GridView::getContentOffset() const {
    // A vertical container rests at the window's height: in a window of 300, position 450 is
    // offset 150.
    return isHorizontal() ? containerPos() : containerPos() - viewSize.height;
}

void GridView::setContentOffset(float offset) {
    // Places the content at once, without holding it to the limits or reporting to the callback.
    container->setPosition(Vec2(0, viewSize.height) + axis() * offset);
}

float GridView::getMaxOffset() const {
    // With 800 points of content in a window of 300 this is 500 for a vertical grid and -500 for a
    // horizontal one.
    return isHorizontal() ? minContainerPos : maxContainerPos - viewSize.height;
}

float GridView::distanceToLimits() const {
    // The sign gives the direction: with limits -500 and 0, position 30 gives -30 and position
    // -520 gives 20.
    return std::clamp(containerPos(), minContainerPos, maxContainerPos) - containerPos();
}

void GridView::moveContainer(Vec2 offset) {
    if (scrollEnabled) container->setPosition(container->position() + offset);
}

void GridView::decelerate() {
    // From a speed of 10 the steps are 9, 8.1 and so on, and the 22nd is the first not above 1,
    // after about 81 points. Going beyond a limit ends the coasting earlier, and
    // countAdjustDistance then brings the content back.
    scrollVelocity *= kDeceleration;
    moveContainer(scrollVelocity);
    if (glm::length(scrollVelocity) > kRestingSpeed && distanceToLimits() == 0) return;
    unschedule(kDecelerationKey);
    countAdjustDistance();
}

void GridView::countAdjustDistance() {
    // Returning to the limits comes before snapping, which applies only to content already within
    // them.
    if (distanceToLimits() != 0)
        startAutoScroll(distanceToLimits(), kBounceTime);
    else if (snapEnabled)
        startAutoScroll(static_cast<float>(getAdjustDistance()), kBounceTime);
}

// To the nearest whole number of pages from where the touch began.
int GridView::getAdjustDistance() const {
    // With pages of 300, a travel of 200 is past the half and gives 100 more, while a travel of
    // 100 gives -100, back to the start. A travel of -200 gives -100.
    const int travel = static_cast<int>(glm::dot(container->position() - touchBeganContainerPos, axis()));
    const int pastPage = pageSize > 0 ? std::abs(travel) % pageSize : 0;
    if (pastPage == 0) return 0;
    const int onwards = pastPage < pageSize / 2 ? -pastPage : pageSize - pastPage;
    return travel < 0 ? -onwards : onwards;
}

void GridView::startAutoScroll(float distance, float duration) {
    autoScrolling = true;
    // The distance is signed and the speed is in points a second: 90 points in 0.3 seconds is 300
    // a second, or 5 points in a step of 1/60 second.
    autoScrollDistance = distance;
    // Without a duration it arrives in its first step.
    autoScrollSpeed = distance / std::max(duration, static_cast<float>(kTimeTolerance));
}

void GridView::stepAutoScroll(float dt) {
    if (std::exchange(autoScrollStartPending, false)) report(ScrollState::AutoScrollStarted);
    float step = autoScrollSpeed * dt;
    // The last step is cut to what remains, so the content lands exactly on its target. A distance
    // of 0 ends in its first step, still reporting both start and end.
    if (std::abs(step) >= std::abs(autoScrollDistance)) {
        step = autoScrollDistance;
        autoScrolling = false;
        autoScrollStartPending = true;
    }
    autoScrollDistance -= step;
    moveContainer(axis() * step);
    report(autoScrolling ? ScrollState::AutoScrolling : ScrollState::AutoScrollEnded);
}

void GridView::requestScroll(End target, float duration, bool animated) {
    requestPending = true;
    requestTarget = target;
    requestDuration = duration;
    requestAnimated = animated;
}

void GridView::carryOutRequest() {
    layOutIfDirty();  // A hidden grid has not been drawn since its items changed.
    const bool toStart = requestTarget == End::Start;
    // For a vertical grid with a largest offset of 500, an animated scroll to the start jumps to
    // 500 and then runs -500. Otherwise it runs from the present position, over the same duration.
    if (requestAnimated) setContentOffset(toStart ? getMaxOffset() : 0);
    const float distance = (toStart ? 0 : getMaxOffset()) - getContentOffset();
    // Content that has been pulled past the end it is sent to stays there.
    const bool offsetGrows = toStart == isHorizontal();
    startAutoScroll(offsetGrows ? std::max(distance, 0.f) : std::min(distance, 0.f), requestDuration);
}

void GridView::update(float dt) {
    if (requestPending) {
        // For the first request the counter goes to 1 and then 2, and the third update carries it
        // out. The scroll then takes its first step in that same update.
        if (requestFrames > 1) {
            requestPending = false;
            requestFrames = 0;
            carryOutRequest();
        }
        ++requestFrames;
    }
    if (autoScrolling) stepAutoScroll(dt);
}

// Layout

void GridView::drawTree(const DrawState& state) {
    layOutIfDirty();
    // The clip lasts until the function returns, so it covers everything Layer::drawTree draws.
    const ScissorClip clip(state.transform, Rect({}, viewSize));
    Layer::drawTree(state);
}

void GridView::layOutIfDirty() {
    if (!std::exchange(layoutDirty, false)) return;
    // The division rounds up: 7 items in 3 columns need 3 rows.
    const int count = static_cast<int>(items.size());
    if (isHorizontal())
        cols = (count + rows - 1) / rows;
    else
        rows = (count + cols - 1) / cols;

    const Size needed = measureItems();
    // Content is never smaller than the window, which keeps the lower limit from exceeding the
    // upper one, as std::clamp requires. When all items fit, both limits are equal and the grid
    // springs back from any drag.
    const Size content{std::max(needed.width, viewSize.width), std::max(needed.height, viewSize.height)};
    container->setSize(content);
    minContainerPos = isHorizontal() ? viewSize.width - content.width : viewSize.height;
    maxContainerPos = isHorizontal() ? 0 : content.height;
    if (isHorizontal())
        placeInColumns();
    else
        placeInRows();
}

Size GridView::measureItems() const {
    std::vector<float> widths(cols);
    std::vector<float> heights(rows);
    for (int i = 0; i < std::ssize(items); ++i) {
        // A horizontal grid fills column by column and a vertical one row by row. With 2 rows, i =
        // 3 is column 1, row 1; with 3 columns, i = 4 is column 1, row 1. The largest item sets
        // each column's width and each row's height.
        float& width = widths[isHorizontal() ? i / rows : i % cols];
        float& height = heights[isHorizontal() ? i % rows : i / cols];
        width = std::max(width, items[i]->size().width);
        height = std::max(height, items[i]->size().height);
    }
    return {marginLeft + marginRight + lengthWithGaps(widths, hSpace),
            marginTop + marginBottom + lengthWithGaps(heights, vSpace)};
}

void GridView::placeInColumns() {
    Vec2 corner{marginLeft, 0};
    for (int column = 0; column < cols; ++column) {
        corner.y = container->size().height - marginTop;
        float columnWidth = 0;
        for (int row = 0; row < rows; ++row) {
            Node* item = getItemNode(column * rows + row + 1);
            if (!item) break;
            placeItem(*item, corner);
            logDebug("x = %f,y = %f", item->position().x, item->position().y);
            // Items stack by their own heights, so rows line up across columns only when the
            // heights match.
            corner.y -= item->size().height + vSpace;
            columnWidth = std::max(columnWidth, item->size().width);
        }
        corner.x += columnWidth + hSpace;
    }
}

void GridView::placeInRows() {
    Vec2 corner{0, container->size().height - marginTop};
    for (int row = 0; row < rows; ++row) {
        corner.x = marginLeft + kRowIndent;
        float rowHeight = 0;
        for (int column = 0; column < cols; ++column) {
            Node* item = getItemNode(row * cols + column + 1);
            if (!item) break;
            placeItem(*item, corner);
            corner.x += item->size().width + hSpace;
            rowHeight = std::max(rowHeight, item->size().height);
        }
        // The tallest item of the row decides where the next row starts, so uneven items do not
        // overlap.
        corner.y -= rowHeight + vSpace;
    }
}

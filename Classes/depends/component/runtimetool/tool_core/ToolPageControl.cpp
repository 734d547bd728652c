/*
 * Lays tools out on a row of pages and decides for each touch whether it moves a tool or the
 * pages. A touch on the shelf goes to the tool manager first: if it is taken, the gesture stays
 * undecided until the finger has travelled the drag distance, otherwise the pages scroll at once.
 * Adding a tool or setting a page only marks the layout as dirty, and `doLayout` catches up before
 * positions are used. `curPageIndex` counts from 0, while `getTool`, `setPage` and `scrollToPage`
 * count from 1.
 */
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"

#include <algorithm>
#include <cmath>

#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Color kClearYellow{255, 255, 0, 0};
constexpr int kDotZ = 100;
constexpr int kDotMarkTag = 1001;
constexpr float kDotGap = 20;
constexpr float kTurnSeconds = 0.2f;
// Pages turn when they are let go at least this part of their width away from rest.
constexpr float kTurnDivisor = 10;
// A swipe that has risen this far was a pull after all.
constexpr float kPullHeight = 30;

ToolManager& manager() {
    return *ToolManager::getInstance();
}

Sprite* loadDotPicture(const std::string& path) {
    Sprite* sprite = Sprite::create(path);
    if (!sprite) logError("not found img:%s", path.c_str());
    return sprite;
}

}  // namespace

ToolPageControl* ToolPageControl::create(float height) {
    return createWith<ToolPageControl>(&ToolPageControl::initPages, height);
}

bool ToolPageControl::initPages(float height) {
    setFill(kClearYellow);
    setSize({visibleSize().width, height});
    setPositionedByAnchor(true);

    TouchListener* listener = addTouchListener();
    listener->swallows = true;
    listener->onBegan = [this](Touch* touch) { return maskTouchBegin(touch); };
    listener->onMoved = [this](Touch* touch) { maskTouchMove(touch); };
    listener->onEnded = listener->onCancelled = [this](Touch* touch) { maskTouchEnd(touch); };
    return true;
}

// `pageIndex` counts from 0. With 3 pages, an index of 3 or more opens a fourth, and a negative
// one means the first page.
void ToolPageControl::addTool(Tool* tool, int pageIndex) {
    if (pages.empty() || pageIndex >= getPageCount()) return addTool(tool);
    addToolToPage(tool, std::max(pageIndex, 0));
}

void ToolPageControl::addTool(Tool* tool) {
    Layer* page = pages.emplace_back(Layer::create());
    page->setSize(size());
    addChild(page);
    pageTools.emplace_back();
    if (indicatorEnabled) addDot();
    addToolToPage(tool, getPageCount() - 1);
}

void ToolPageControl::addToolToPage(Tool* tool, int pageIndex) {
    pages[pageIndex]->addChild(tool);
    tool->setAnchor({0.5f, 0});
    Tools& row = pageTools[pageIndex];
    row.emplace_back(tool);
    // Each tool stands in the middle of an equal share of the width, so a new one moves the
    // others. On a width of 600, three tools land at 100, 300 and 500.
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i]->setPosition({(2 * i + 1) * size().width / (2 * row.size()), marginBottom});
    layoutDirty = true;
}

void ToolPageControl::setIndicate(const std::string& normalImage, const std::string& selectedImage) {
    if (!loadDotPicture(normalImage)) return;
    normalDotImage = normalImage;
    selectedDotImage = selectedImage;
    indicatorEnabled = true;
    for (Sprite* dot : std::exchange(dots, {})) dot->removeFromParent();
    for (int i = 0; i < getPageCount(); ++i) addDot();
}

void ToolPageControl::addDot() {
    Sprite* dot = dots.emplace_back(Sprite::create(normalDotImage));
    addChild(dot, kDotZ);
    Sprite* mark = loadDotPicture(selectedDotImage);
    // An empty sprite takes the place of a picture that did not load, because `setSelected`
    // expects a mark under every dot.
    if (!mark) mark = Sprite::create();
    mark->setPosition(dot->size().center());
    dot->addChild(mark, 0, kDotMarkTag);
}

Tool* ToolPageControl::getTool(int page, int position) const {
    if (!hasPage(page) || position < 1 || position > std::ssize(pageTools[page - 1])) return nullptr;
    return pageTools[page - 1][position - 1];
}

Tool* ToolPageControl::getTool(int page, const std::string& toolTag) const {
    for (Tool* tool : getTools(page))
        if (tool->getToolTag() == toolTag) return tool;
    return nullptr;
}

Tool* ToolPageControl::getTool(const std::string& toolTag) const {
    for (int page = 1; hasPage(page); ++page)
        if (Tool* tool = getTool(page, toolTag)) return tool;
    return nullptr;
}

ShelfPlace ToolPageControl::getPageIndexByTool(const Tool* tool) const {
    for (int page = 1; hasPage(page); ++page) {
        for (int position = 1; const Tool* candidate = getTool(page, position); ++position)
            if (candidate == tool) return {page, position};
    }
    return {};
}

// With a width of 600 and index 1 current, pages 0, 1 and 2 lie at -600, 0 and 600.
float ToolPageControl::getPositionXByIndex(int pageIndex) const {
    return size().width * (pageIndex - curPageIndex);
}

// A delta of (3, 4) pulls the tool out, while (4, 4) scrolls, since a tie goes to the pages.
// Without paging every move is a drag.
bool ToolPageControl::canDragTool(Vec2 delta) const {
    return !isPagingEnabled() || delta.x == 0 || std::abs(delta.y) > std::abs(delta.x);
}

// Layout

void ToolPageControl::drawTree(const DrawState& state) {
    doLayout();
    ColorLayer::drawTree(state);
}

void ToolPageControl::doLayout() {
    if (!std::exchange(layoutDirty, false)) return;
    // The lower limit is applied last, so that an empty shelf, where the upper limit is -1, still
    // gives 0. An index of 9 on 3 pages becomes 2.
    curPageIndex = std::max(0, std::min(curPageIndex, getPageCount() - 1));
    for (int i = 0; i < getPageCount(); ++i) {
        pages[i]->setPosition({getPositionXByIndex(i), 0});
        pages[i]->setSize(size());
    }
    // The pages are at rest now: what was left of a scroll would carry them off it.
    autoScrolling = false;
    autoScrollDistance = 0;
    updateIndicate();
}

void ToolPageControl::updateIndicate() {
    if (dots.empty()) return;
    const Size dotSize = dots.front()->size();
    // Three dots 20 wide on a width of 600 have a pitch of 40 and stand at 260, 300 and 340.
    const float pitch = dotSize.width + kDotGap;
    const float firstX = (size().width - pitch * (dots.size() - 1)) / 2;
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i]->setPosition({firstX + i * pitch, dotSize.height / 2});
    setSelected(curPageIndex);
}

void ToolPageControl::setSelected(int pageIndex) {
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->childByTag(kDotMarkTag)->setVisible(i == pageIndex);
}

// Touches

bool ToolPageControl::maskTouchBegin(Touch* touch) {
    if (!isShown() || !Rect({}, size()).contains(toLocal(touch->location()))) return false;
    moveDistance = 0;
    upwardTravel = 0;
    // Set before the manager sees the touch, so that a refusal at touch-down is not reported while
    // the finger may still turn the page.
    manager().setToolInScroll(true);
    gesture = manager().toolTouchBegin(touch) ? Gesture::Undecided : Gesture::FreeScroll;
    if (gesture == Gesture::FreeScroll) manager().setToolInScroll(false);
    return true;
}

void ToolPageControl::maskTouchMove(Touch* touch) {
    switch (gesture) {
        case Gesture::FreeScroll: return handleMoveLogic(touch);
        case Gesture::Undecided: return decideGesture(touch);
        case Gesture::ToolDrag: return manager().toolTouchMove(touch);
        case Gesture::PageScroll: return scrollWithToolInReach(touch);
    }
}

// Up to the drag distance the manager gets the moves too, so its own count passes the limit on the
// same move as this one. The delta of that single move settles the gesture, unless a hold has
// already put the tool to work.
void ToolPageControl::decideGesture(Touch* touch) {
    moveDistance += glm::length(touch->delta());
    if (moveDistance <= ToolManager::kDragDistance) return manager().toolTouchMove(touch);

    if (manager().isExecuteMove() || canDragTool(touch->delta())) {
        gesture = Gesture::ToolDrag;
        manager().setToolInScroll(false);
        manager().toolTouchMove(touch);
    } else {
        gesture = Gesture::PageScroll;
        manager().toolExitUse();
    }
    manager().stopExecuteMoveEffect(false);
}

void ToolPageControl::scrollWithToolInReach(const Touch* touch) {
    handleMoveLogic(touch);
    // Downward moves count against the rise: 20, -5 and 15 make 30, which is just enough.
    upwardTravel += touch->delta().y;
    if (upwardTravel < kPullHeight) return;
    gesture = Gesture::ToolDrag;
    manager().setToolInScroll(false);
    manager().toolEnterUse();
    handleReleaseLogic(false);
}

void ToolPageControl::maskTouchEnd(Touch* touch) {
    // Cleared first, so that a tap the scene refuses is reported. After a page scroll the manager
    // has no tool in use and does no work on the release.
    manager().setToolInScroll(false);
    if (gesture != Gesture::FreeScroll) manager().toolTouchEnd(touch);
    if (gesture != Gesture::ToolDrag) handleReleaseLogic(true);
}

void ToolPageControl::handleMoveLogic(const Touch* touch) {
    if (!isPagingEnabled()) return;
    const float dx = touch->delta().x;
    if (dx != 0) touchMoveDirection = dx < 0 ? Direction::Left : Direction::Right;
    scrollPages(dx);
}

void ToolPageControl::handleReleaseLogic(bool mayTurn) {
    if (pages.empty()) return;
    doLayout();
    // Only what the finger has moved counts, or a tap on pages that are still gliding would turn them.
    const float offset = pages[curPageIndex]->position().x + autoScrollDistance;
    const int current = getCurPageIndex();
    const int neighbour = offset < 0 ? current + 1 : current - 1;
    // On a width of 600 the pages turn from an offset of 60: at -70 the next page comes in, at -50
    // the current one slides back. It also slides back when there is no neighbour on that side.
    const bool turns = mayTurn && std::abs(offset) >= size().width / kTurnDivisor && hasPage(neighbour);
    scrollToPage(turns ? neighbour : current, turns);
}

// Scrolling

void ToolPageControl::setPage(int page) {
    curPageIndex = page - 1;
    layoutDirty = true;
}

void ToolPageControl::scrollToPage(int page, bool withCallback) {
    if (!hasPage(page)) return;
    startAutoScroll(page, kTurnSeconds);
    // Called as the glide starts, not on arrival, and through a copy so that the callback may
    // replace itself.
    if (withCallback && pageChangeCallback) PageCallback{pageChangeCallback}(page);
}

void ToolPageControl::scrollToPage(int page, float seconds, const PageCallback& arrived) {
    if (!hasPage(page) || seconds < 0) return;
    const auto report = [arrived, page] {
        if (arrived) arrived(page);
    };
    // Zero is handled apart because `startAutoScroll` divides by the seconds.
    if (seconds == 0) {
        setPage(page);
        report();
    } else {
        startAutoScroll(page, seconds);
        run(sequence(delay(seconds), call(report)));
    }
}

void ToolPageControl::startAutoScroll(int page, float seconds) {
    // Must come first: a layout still pending would place the pages anew at the next draw and stop
    // this scroll.
    doLayout();
    curPageIndex = page - 1;
    autoScrollDistance = -pages[curPageIndex]->position().x;
    autoScrollSpeed = std::abs(autoScrollDistance) / seconds;
    autoScrolling = true;
}

void ToolPageControl::update(float dt) {
    if (!autoScrolling) return;
    const float reach = autoScrollSpeed * dt;
    // The last step is whatever distance is left, so the remainder becomes exactly 0 and the test
    // below can end the glide. At a speed of 3000 and a dt of 0.05, a distance of -600 takes four
    // steps of -150.
    const float step = std::clamp(autoScrollDistance, -reach, reach);
    autoScrollDistance -= step;
    scrollPages(step);
    autoScrolling = autoScrollDistance != 0;
    if (!autoScrolling) setSelected(curPageIndex);
}

// A page's boundaries lie half a width to the left of its edges, so either end gives way by half a page.
void ToolPageControl::scrollPages(float dx) {
    // Only the end that the finger last moved towards is checked. With the right boundary of the
    // last page at 300, a dx of -400 is cut to -300.
    if (touchMoveDirection == Direction::Left) return movePages(std::max(dx, -getRightBoundary(pages.back())));
    movePages(std::min(dx, -getLeftBoundary(pages.front())));
}

void ToolPageControl::movePages(float dx) {
    for (Layer* page : pages) page->setPositionX(page->position().x + dx);
}

float ToolPageControl::getLeftBoundary(const Node* page) {
    return page->position().x - page->anchor().x * page->size().width;
}

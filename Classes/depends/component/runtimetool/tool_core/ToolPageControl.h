// The shelf: tools on pages side by side, with a dot for each page. A swipe and a pull both start on a tool, so the
// shelf decides for every touch whether it turns pages or goes to the tool manager. Put it above the manager.
#pragma once

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "engine/scene/ColorLayer.h"

// Both count from 1; (0, 0) is off the shelf.
struct ShelfPlace {
    int page = 0;
    int position = 0;

    bool operator==(const ShelfPlace&) const = default;
};

// A `page` counts from 1, a `pageIndex` from 0.
class ToolPageControl : public engine::ColorLayer {
public:
    using PageCallback = std::function<void(int page)>;
    using Tools = std::vector<engine::Ref<Tool>>;

    // As wide as the screen.
    static ToolPageControl* create(float height);
    bool initPages(float height);

    // Filling

    void setMarginBottom(float y) { marginBottom = y; }
    // Any index past the last page opens one new page.
    void addTool(Tool* tool, int pageIndex);
    // On a new page.
    void addTool(Tool* tool);
    // The dots are placed by the layout that follows the next `addTool` or `setPage`.
    void setIndicate(const std::string& normalImage, const std::string& selectedImage);

    // Queries. What is out of range answers null or empty.

    int getPageCount() const { return static_cast<int>(pages.size()); }
    const std::vector<engine::Ref<engine::Layer>>& getPages() const { return pages; }
    // From 1.
    int getCurPageIndex() const { return curPageIndex + 1; }
    // Left to right, which the page's children are not: a tool that has been picked up comes last among those.
    Tools getTools(int page) const { return hasPage(page) ? pageTools[page - 1] : Tools{}; }
    Tool* getTool(int page, int position) const;
    Tool* getTool(int page, const std::string& toolTag) const;
    Tool* getTool(const std::string& toolTag) const;
    ShelfPlace getPageIndexByTool(const Tool* tool) const;
    float getPositionXByIndex(int pageIndex) const;
    // Whether a move in that direction pulls a tool out rather than turning pages.
    bool canDragTool(engine::Vec2 delta) const;

    // Paging

    // Told as the pages start to move.
    void setPageChaneCallback(PageCallback callback) { pageChangeCallback = std::move(callback); }
    // Shows at the next draw, without the callback. A number past the end means the last page.
    void setPage(int page);
    void scrollToPage(int page, bool withCallback);
    // Calls `arrived` at the end, and not the page-change callback.
    void scrollToPage(int page, float seconds, const PageCallback& arrived);
    // Marks that page's dot.
    void setSelected(int pageIndex);

    void update(float dt) override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void drawTree(const engine::DrawState& state) override;

private:
    enum class Gesture { FreeScroll, Undecided, ToolDrag, PageScroll };
    enum class Direction { Left, Right };

    bool hasPage(int page) const { return page >= 1 && page <= getPageCount(); }
    bool isPagingEnabled() const { return getPageCount() > 1; }
    void addToolToPage(Tool* tool, int pageIndex);
    void addDot();
    void doLayout();
    void updateIndicate();

    bool maskTouchBegin(engine::Touch* touch);
    void maskTouchMove(engine::Touch* touch);
    void maskTouchEnd(engine::Touch* touch);
    void decideGesture(engine::Touch* touch);
    void scrollWithToolInReach(const engine::Touch* touch);
    void handleMoveLogic(const engine::Touch* touch);
    void handleReleaseLogic(bool mayTurn);

    void startAutoScroll(int page, float seconds);
    void scrollPages(float dx);
    void movePages(float dx);
    static float getLeftBoundary(const engine::Node* page);
    static float getRightBoundary(const engine::Node* page) { return getLeftBoundary(page) + page->size().width; }

    std::vector<engine::Ref<engine::Layer>> pages;
    std::vector<Tools> pageTools;
    float marginBottom = 0;
    int curPageIndex = 0;
    bool layoutDirty = false;
    PageCallback pageChangeCallback;

    std::vector<engine::Ref<engine::Sprite>> dots;
    std::string normalDotImage;
    std::string selectedDotImage;
    bool indicatorEnabled = false;

    Gesture gesture = Gesture::FreeScroll;
    float moveDistance = 0;
    float upwardTravel = 0;
    Direction touchMoveDirection = Direction::Left;

    bool autoScrolling = false;
    float autoScrollDistance = 0;  // Signed: what the pages still have to travel.
    float autoScrollSpeed = 0;
};

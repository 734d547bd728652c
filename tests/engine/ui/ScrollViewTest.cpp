/*
 * Drives scrolling with simulated fingers and checks the offset, the place of the content and
 * which touches a button or panel still hears. The horizontal offset is 0 at the left end and
 * falls to view width minus content width at the right. Waiting between touches decides whether a
 * release flings the content.
 */
#include "engine/ui/ScrollView.h"

#include "UiStage.h"

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;

namespace {

using Scrolling = UiStage;

constexpr const char* kList = R"({"children": [
    {"type": "scroll", "name": "list", "size": [200, "50%"], "content": [200, 2000], "children": [
        {"type": "button", "name": "first", "image": "red.png", "pin": "top", "at": [0, -100]}]}]})";

TEST_F(Scrolling, AListStartsAtItsTopAndTakesADragOverFromAButton) {
    Layout* layout = showLayout(kList);
    auto* first = layout->find<Widget>("first");
    record(first);
    ASSERT_EQ(first->worldBox().center(), Vec2(100, 468));

    // A move of 5 is too short to scroll, so the button keeps the touch.
    drag({100, 468}, {100, 473}, 1);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended));

    phases.clear();
    down({100, 468});
    move({130, 498});
    // The content follows the finger's whole upward travel, 518 - 468 = 50, including the part
    // before the list took over. The sideways 30 is ignored.
    move({130, 518});
    EXPECT_EQ(first->worldBox().center(), Vec2(100, 518));
    up({130, 518});
    EXPECT_THAT(phases, ElementsAre(Began, Cancelled));
}

TEST_F(Scrolling, ContentThatFitsLeavesTheDragToItsButton) {
    Layout* layout = showLayout(kList);
    layout->find<ScrollView>("list")->setContentSize({});
    // The button is pinned to the content's top, so the new size calls for another layout pass.
    layout->layOut();
    record(layout->find<Widget>("first"));
    drag({100, 450}, {100, 490}, 1);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended));
}

TEST_F(Scrolling, AFlingCoastsToRestButAFingerThatPausedDoesNot) {
    ScrollView* view = add(ScrollView::create({640, 400}, ScrollDirection::Horizontal));
    view->setContentSize({5000, 400});
    down({500, 100});
    move({300, 100});
    wait(0.5f);
    up({300, 100});
    wait(1);
    EXPECT_NEAR(view->offset().x, -200, 1);

    drag({500, 100}, {300, 100});
    wait(2);
    const Vec2 rest = view->offset();
    // The two drags account for -400; the rest is coasting.
    EXPECT_LT(rest.x, -500);
    step();
    EXPECT_EQ(view->offset(), rest);

    drag({10, 100}, {630, 100});
    wait(1);
    EXPECT_EQ(view->offset(), Vec2(0, 0));
}

TEST_F(Scrolling, AnAnimatedScrollSlowsDownAndEndsOnItsTarget) {
    ScrollView* view = add(ScrollView::create({640, 400}, ScrollDirection::Horizontal));
    view->setContentSize({1180, 400});
    view->scrollToRight();
    EXPECT_EQ(view->offset(), Vec2(-540, 0));
    view->scrollToLeft(2);
    wait(1);
    // An even pace would be at -270 by now; being nearer 0 means a fast start and a slow end.
    EXPECT_THAT(view->offset().x, testing::AllOf(testing::Gt(-270), testing::Lt(0)));
    wait(1);
    EXPECT_EQ(view->offset(), Vec2(0, 0));
}

TEST_F(Scrolling, APaneSpringsBackAndLetsTouchesThrough) {
    Panel* under = add(Panel::create());
    under->setSize(visibleSize());
    under->setTouchEnabled(true);
    record(under);
    ScrollPane* pane = add(ScrollPane::create(visibleSize(), ScrollDirection::Horizontal));
    pane->setContentSize({2000, 1136});

    // The pane was added last and lies on top, yet the panel below hears the whole touch. Pulling
    // right at offset 0 drags the content past its end.
    drag({100, 100}, {300, 100}, 1);
    EXPECT_GT(pane->offset().x, 50);
    wait(0.4f);
    EXPECT_EQ(pane->offset(), Vec2(0, 0));
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended));
}

}  // namespace

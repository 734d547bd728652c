/*
 * Fills parallax views with pieces of known size and compares where they end up, then drags one to
 * compare the speed of its layers. Backgrounds follow one another along the scroll direction and
 * stretch the content, while the rebound pieces sit just outside both ends. Whether a layer moves
 * at its own speed is settled when it is added, not when the view is dragged.
 */
#include "ui/ParallaxScrollView.h"

#include <gtest/gtest.h>

#include "support/Stage.h"

using namespace engine;

namespace {

class Parallax : public Stage, public testing::Test {
protected:
    Node* piece(Size size) {
        Node* node = Node::create();
        node->setSize(size);
        return node;
    }

    // Built after the Stage base, so the stage is already there when the view is created and
    // added.
    ParallaxScrollView* view = add(ParallaxScrollView::create({640, 600}));
};

TEST_F(Parallax, BackgroundsAreLaidEndToEndBetweenTheReboundPieces) {
    struct Case {
        ScrollDirection direction;
        Size start, end;
        Rect second, before, after;
    };
    for (const Case& c : {
             Case{ScrollDirection::Horizontal,
                  {0, 600},
                  {1800, 600},
                  {1000, 0, 800, 600},
                  {-50, 275, 50, 50},
                  {1800, 275, 50, 50}},
             Case{ScrollDirection::Vertical,
                  {800, 0},
                  {800, 1300},
                  {0, 700, 800, 600},
                  {375, -50, 50, 50},
                  {375, 1300, 50, 50}},
             Case{ScrollDirection::Both,
                  {800, 600},
                  {800, 600},
                  {400, 300, 800, 600},
                  {375, -50, 50, 50},
                  {375, 600, 50, 50}},
         }) {
        view = ParallaxScrollView::create({640, 600});
        view->setDirection(c.direction);
        view->setContentSize(c.start);
        view->addChildToBg(piece({1000, 700}));
        view->addChildToBg(piece({800, 600}));
        view->addChildToLeftOrBottomRebound(piece({50, 50}));
        view->addChildToRightOrTopRebound(piece({50, 50}));

        // Children stand in the order they were added: two backgrounds, then the two rebound
        // pieces.
        const auto& pieces = view->content()->children();
        EXPECT_EQ(view->contentSize(), c.end);
        EXPECT_EQ(pieces[1]->worldBox(), c.second);
        EXPECT_EQ(pieces[2]->worldBox(), c.before);
        EXPECT_EQ(pieces[3]->worldBox(), c.after);
    }
}

TEST_F(Parallax, NearLayersMoveFasterUnlessAddedWhileSwitchedOff) {
    view->setDirection(ScrollDirection::Horizontal);
    view->setContentSize({2000, 600});
    Node* near = Node::create();
    Node* flat = Node::create();
    view->addChildToParallax(near, ParallaxScrollView::ShotType::Medium, false);
    view->setParallaxEnable(false);
    view->addChildToParallax(flat, ParallaxScrollView::ShotType::Medium, false);
    // Switching back on does not give the flat layer a speed of its own.
    view->setParallaxEnable(true);

    down({300, 100});
    move({200, 100});
    // The drag is -100; the medium layer goes 1.5 times as far, the flat one just as far as the
    // content.
    EXPECT_EQ(near->toWorld({}).x, -150);
    EXPECT_EQ(flat->toWorld({}).x, -100);
}

}  // namespace

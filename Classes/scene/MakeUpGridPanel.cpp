/*
 * Slides a framed grid in from the right edge and out again. The first open() fills the grid and
 * moves the whole panel; further calls while it is open move only the grid aside, refill it and
 * bring it back. The opened flag decides between the two and makes a second close() do nothing.
 */
#include "scene/MakeUpGridPanel.h"

#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr Vec2 kMiddleRight{1, 0.5f};
constexpr float kLevel = 550;
constexpr Vec2 kBorder{30, 40};
constexpr int kGridZ = 50;
constexpr int kFrameZ = 100;
// The chosen mark shows this much around its item.
constexpr float kMarkOverhang = 12;

constexpr float kOpenSeconds = 0.15f;
constexpr float kCloseSeconds = 0.35f;
constexpr float kHideGridDelay = 0.5f;
constexpr float kRollSeconds = 0.5f;
constexpr Vec2 kSwapSlide{150, 0};
constexpr float kSwapSeconds = 0.15f;

}  // namespace

MakeUpGridPanel::MakeUpGridPanel() {
    setImage("ui/makeup/make_nail_popup_bg2.png");
    setAnchor(kMiddleRight);
    // The anchor is at the right edge, so minus its own width puts the panel just off the screen.
    setPosition(placeAt(-size().width));
    hide();

    Sprite* frame = Sprite::create();
    frame->setImage("ui/makeup/make_nail_popup_bg1.png");
    frame->setPosition(size().center());
    addChild(frame, kFrameZ);

    gridHome = {size().width, size().height / 2 + 3};
    grid = GridView::create({size().width - kBorder.x, size().height - kBorder.y});
    grid->setAnchor(kMiddleRight);
    grid->setPosition(gridHome);
    grid->setDirection(GridView::Direction::Vertical, 1);
    grid->setVSpace(10);
    grid->setMarginTop(kMarkOverhang);
    grid->hide();
    addChild(grid, kGridZ);
}

Vec2 MakeUpGridPanel::placeAt(float distanceFromEdge) const {
    return RKVisibleRect::getPosition(distanceFromEdge, kLevel, BorderType::Right, BorderType::Design);
}

void MakeUpGridPanel::open(const std::function<void()>& fill) {
    // Cancels the delayed hiding that close() leaves on the grid, which would otherwise blank a
    // panel opened again. It also drops a swap still under way, so a fill not yet reached does not
    // run.
    grid->stopAllActions();
    if (std::exchange(opened, true)) {
        swapItems(fill);
        return;
    }
    fill();
    stopAllActions();
    show();
    run(moveTo(kOpenSeconds, placeAt(0)));
    grid->setPosition(gridHome);
    grid->show();
    // Jumps to the end first, so that the next call has a way to roll back to the top.
    grid->scrollToRightAndBottom(0, true);
    grid->scrollToLeftAndTop(kRollSeconds, true);
}

void MakeUpGridPanel::swapItems(const std::function<void()>& fill) {
    grid->run(sequence(moveTo(kSwapSeconds, gridHome + kSwapSlide), call(fill), moveTo(kSwapSeconds, gridHome),
                       call([this] { grid->scrollToLeftAndTop(0.1f, true); })));
}

void MakeUpGridPanel::close() {
    if (!std::exchange(opened, false)) return;
    stopAllActions();
    run(sequence(moveTo(kCloseSeconds, placeAt(-size().width)), hideSelf()));
    // Longer than the 0.35 seconds of the slide, so the items stay on the panel until it is out.
    grid->run(sequence(delay(kHideGridDelay), hideSelf()));
}

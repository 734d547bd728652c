/*
 * Slides a panel of stars up from below the screen, plays its timeline once it has arrived, and
 * uses one flag to keep the climbs and descents in step.
 */
#include "scene/RatingPanel.h"

#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Format.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr const char* kLayout = "res/rating.csb";
constexpr float kLoweredY = -200;
constexpr float kRise = 350;

ActionRef slideBy(float dy) {
    return ease(moveBy(1, {0, dy}), easeIn(2));
}

}  // namespace

bool RatingPanel::init() {
    addChild(Layout::load(kLayout));
    timeline = Timeline::runOn(this, kLayout);
    RKVisibleRect::setPosition(this, RKVisibleRect::getDesignCenter().x, kLoweredY);
    return timeline;
}

void RatingPanel::raise(int stars) {
    for (int number = 1; number <= kMostStars; ++number) {
        if (Node* star = find(formatText("Panel_%d", number))) star->setVisible(number <= stars);
    }
    show();
    // While it is up, a further call only changes which stars show: another climb of 350 would
    // take it from 150 to 500.
    if (std::exchange(raised, true)) return;
    timeline->play("rising");
    run(sequence(slideBy(kRise), call([this] { timeline->playFromStart(); })));
}

void RatingPanel::lower() {
    hide();
    // Back to -200, where the next climb has to start.
    if (std::exchange(raised, false)) run(slideBy(-kRise));
}

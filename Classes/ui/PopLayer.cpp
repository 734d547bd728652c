#include "ui/PopLayer.h"

#include "component/helper/NodeHelper.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr int kDimOpacity = 160;

}  // namespace

bool PopLayer::init(Color color) {
    setFill(color);
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(this);
    layerSize = size();

    TouchListener* touchListener = addTouchListener();
    touchListener->swallows = true;
    touchListener->onBegan = std::bind_front(&PopLayer::touchBegan, this);
    return true;
}

bool PopLayer::touchBegan(Touch*) {
    logDebug(".......................popLayer touch began.......................");
    return isVisible();
}

void PopLayer::showWithScale(float duration) {
    showAt(kAnchorCenter, layerSize.center());
    setScale(0);
    run(scaleTo(duration, 1));
}

void PopLayer::hideWithScale(float duration) {
    leaveAfter(scaleTo(duration, 0));
}

void PopLayer::showWithMove(float duration) {
    if (!std::exchange(canMoveIn, false)) return;
    showAt({0, 1}, {});
    run(moveBy(duration, {0, layerSize.height}));
}

void PopLayer::hideWithMove(float duration) {
    leaveAfter(sequence(moveBy(duration, {0, -layerSize.height}), call([this] { canMoveIn = true; })));
}

void PopLayer::showWithFade(float duration) {
    showAt(kAnchorCenter, layerSize.center());
    run(fadeTo(duration, kDimOpacity));
}

void PopLayer::hideWithFade(float duration) {
    leaveAfter(fadeOut(duration));
}

void PopLayer::showAt(Vec2 anchor, Vec2 position) {
    setAnchor(anchor);
    setPosition(position);
    show();
}

void PopLayer::leaveAfter(const ActionRef& action) {
    run(sequence(action, hideSelf(), removeSelf()));
}

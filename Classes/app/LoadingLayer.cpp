#include "app/LoadingLayer.h"

#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Color kBackdropColor{255, 208, 234, 0};

}  // namespace

bool LoadingLayer::initWithName(int) {
    if (!init()) return false;
    addChild(NodeHelper::getInstance()->createLayerColor({visibleSize().center(), visibleSize()}, kBackdropColor));
    addChild(NoBannerNode::create());
    return true;
}

void LoadingLayer::onEnter() {
    LoadingLayerBase::onEnter();
    layout = StudioLayer::createWithCSB("res/loading.csb");
    layout->hide();
    addChild(layout);
}

void LoadingLayer::onTransitionFinished() {
    layout->show();
    layout->playAnimation("loading");
}

void LoadingLayer::onExit() {
    std::exchange(layout, nullptr)->removeFromParent();
    LoadingLayerBase::onExit();
    RKAdsManager::getInstance()->hideNativeAds();
}

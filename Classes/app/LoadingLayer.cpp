/*
 * Brings up the loading animation when its pictures are in, the layer is on stage and the fade
 * into it is over, whatever the order of these. The picture callback and onEnter both try layOut,
 * and whichever of layOut and onTransitionFinished comes last starts the animation. Leaving the
 * stage undoes it all, so that the layer can enter again.
 */
#include "app/LoadingLayer.h"

#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

namespace {

constexpr Color kBackdropColor{255, 208, 234, 0};
constexpr const char* kLayout = "res/loading.csb";

}  // namespace

LoadingLayer::~LoadingLayer() = default;

bool LoadingLayer::initWithName(int) {
    if (!init()) return false;
    addChild(NodeHelper::getInstance()->createLayerColor({visibleSize().center(), visibleSize()}, kBackdropColor));
    addChild(NoBannerNode::create());
    askForPictures();
    return true;
}

void LoadingLayer::askForPictures() {
    if (!pictures) pictures.emplace(picturesOfLayout(kLayout), 0, [this] { layOut(); });
}

void LoadingLayer::layOut() {
    if (layout || !pictures || !pictures->isReady() || !isOnStage()) return;
    layout = StudioLayer::createWithCSB(kLayout);
    layout->hide();
    addChild(layout);
    if (isFadedIn) play();
}

void LoadingLayer::play() {
    layout->show();
    layout->playAnimation("loading");
}

void LoadingLayer::onEnter() {
    LoadingLayerBase::onEnter();
    // This asks again after an exit, which gave the pictures up; on a first entry initWithName has
    // already asked.
    askForPictures();
    layOut();
}

void LoadingLayer::onTransitionFinished() {
    isFadedIn = true;
    if (layout) play();
}

void LoadingLayer::onExit() {
    if (layout) std::exchange(layout, nullptr)->removeFromParent();
    isFadedIn = false;
    pictures.reset();
    LoadingLayerBase::onExit();
    RKAdsManager::getInstance()->hideNativeAds();
}

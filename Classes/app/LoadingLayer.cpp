#include "app/LoadingLayer.h"

#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "engine/core/Scheduler.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

namespace {

constexpr Color kBackdropColor{255, 208, 234, 0};
constexpr const char* kLayout = "res/loading.csb";

// The cache drops the pictures that nothing but it holds once they are let go. That waits for the next update, when
// the sprites of a layout removed in this one have gone too.
void giveBack(std::vector<Ref<Texture>> pictures) {
    if (pictures.empty()) return;
    Scheduler::instance().runOnMainThread([pictures = std::move(pictures)] {
        for (const Ref<Texture>& picture : pictures) {
            // Held by the cache and here alone.
            if (picture->referenceCount() == 2) TextureCache::instance().remove(picture.get());
        }
    });
}

}  // namespace

LoadingLayer::~LoadingLayer() {
    giveBack(std::move(pictures));
}

bool LoadingLayer::initWithName(int) {
    if (!init()) return false;
    addChild(NodeHelper::getInstance()->createLayerColor({visibleSize().center(), visibleSize()}, kBackdropColor));
    addChild(NoBannerNode::create());
    askForPictures();
    return true;
}

void LoadingLayer::askForPictures() {
    if (picturesIn || isAsking) return;
    isAsking = true;
    TextureCache::instance().loadAllPresentAsync(
        picturesOfLayout(kLayout), 0, [layer = Weak(this), asked = ++request](std::vector<Ref<Texture>> loaded) {
            // The layer has gone, or left the stage since it asked.
            if (!layer || layer->request != asked) return giveBack(std::move(loaded));
            layer->isAsking = false;
            layer->picturesIn = true;
            layer->pictures = std::move(loaded);
            layer->layOut();
        });
}

void LoadingLayer::layOut() {
    if (layout || !picturesIn || !isOnStage()) return;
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
    askForPictures();
    layOut();
}

void LoadingLayer::onTransitionFinished() {
    isFadedIn = true;
    if (layout) play();
}

void LoadingLayer::onExit() {
    if (layout) std::exchange(layout, nullptr)->removeFromParent();
    ++request;
    isAsking = picturesIn = isFadedIn = false;
    giveBack(std::move(pictures));
    pictures.clear();
    LoadingLayerBase::onExit();
    RKAdsManager::getInstance()->hideNativeAds();
}

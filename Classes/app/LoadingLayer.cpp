#include "app/LoadingLayer.h"

#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/LayoutReader.h"

using namespace engine;

namespace {

constexpr Color kBackdropColor{255, 208, 234, 0};
constexpr const char* kLayout = "res/loading.csb";

}  // namespace

bool LoadingLayer::initWithName(int) {
    if (!init()) return false;
    addChild(NodeHelper::getInstance()->createLayerColor({visibleSize().center(), visibleSize()}, kBackdropColor));
    addChild(NoBannerNode::create());
    return true;
}

void LoadingLayer::keepPictures() {
    // Those of an earlier context are inert.
    auto& kept = immortal<std::vector<Ref<Texture>>>();
    kept.clear();
    TextureCache::instance().loadInTurn(picturesOfLayout(kLayout), [&kept](Texture* picture) {
        if (picture) kept.push_back(picture);
    });
}

void LoadingLayer::onEnter() {
    LoadingLayerBase::onEnter();
    layout = StudioLayer::createWithCSB(kLayout);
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

/*
 * Frees what the previous scene used once the fade is over, then starts the loading through the
 * scene manager. Pictures asked for through loadRes are counted, and the last one to arrive
 * reports the loading as complete.
 */
#include "app/LoadingScene.h"

#include "app/SceneManager.h"
#include "engine/core/Memory.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;

bool LoadingScene::init() {
    SceneManager::getInstance()->loadingComplete();
    return true;
}

void LoadingScene::addLoadingLayer(Node* layer) {
    if (layer && !layer->parent()) addChild(layer);
}

void LoadingScene::onTransitionFinished() {
    TextureCache::instance().removeUnused();
    // The scene before has gone, and what it held is free.
    giveBackFreeMemory();
    SceneManager::getInstance()->asynLoadRes({});
}

void LoadingScene::loadRes(const std::string& path) {
    if (!std::exchange(resLoadingStarted, true)) SceneManager::getInstance()->resLoading();
    // The request is counted before it is made, so a callback that came at once would already
    // compare with the right total.
    ++resRequested;
    TextureCache::instance().loadAsync(path, [scene = Weak(this)](Texture* texture) {
        if (scene) scene->loadCallback(texture);
    });
}

void LoadingScene::loadCallback(Texture*) {
    // With three requests outstanding, the third callback is the one that brings both counts to 3.
    if (++resLoaded == resRequested) SceneManager::getInstance()->loadingComplete();
}

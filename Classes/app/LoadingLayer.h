// The loading screen of every scene change: a layout that plays its animation once the fade into it is over.
#pragma once

#include "app/LoadingLayerBase.h"
#include "ui/StudioLayer.h"

class LoadingLayer : public LoadingLayerBase {
public:
    // There is one look, whatever the name.
    static LoadingLayer* createWithName(int name) {
        return engine::createWith<LoadingLayer>(&LoadingLayer::initWithName, name);
    }
    virtual bool initWithName(int name);
    // The loading screen comes between any two screens, so its pictures are loaded once, in turn, and kept.
    static void keepPictures();

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

private:
    engine::Ref<StudioLayer> layout;
};

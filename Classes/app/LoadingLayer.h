// The loading screen of every scene change: a layout that plays its animation once the fade into it is over.
#pragma once

#include <optional>

#include "app/LoadingLayerBase.h"
#include "engine/gfx/PictureHold.h"
#include "ui/StudioLayer.h"

class LoadingLayer : public LoadingLayerBase {
public:
    // There is one look, whatever the name.
    static LoadingLayer* createWithName(int name) {
        return engine::createWith<LoadingLayer>(&LoadingLayer::initWithName, name);
    }
    ~LoadingLayer() override;
    // Its pictures are decoded away from the frame from here on, while the fade into the screen runs.
    virtual bool initWithName(int name);

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

private:
    // Asks for the pictures unless they are held or on their way.
    void askForPictures();
    // Builds the layout once the layer is on stage and its pictures are in, and shows it once the fade is over.
    void layOut();
    void play();

    engine::Ref<StudioLayer> layout;
    // Held from the request until the layer leaves the stage.
    std::optional<engine::PictureHold> pictures;
    bool isFadedIn = false;
};

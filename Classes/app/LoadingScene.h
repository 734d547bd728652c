// The scene that stands between two others and carries the loading layer. Once it has faded in, the scene before it
// is gone: it then drops the textures that nothing uses, and has the next scene's pictures loaded.
#pragma once

#include <string>

#include "engine/gfx/Texture.h"
#include "engine/scene/Layer.h"

class LoadingScene : public engine::Scene {
public:
    static LoadingScene* create() { return engine::create<LoadingScene>(); }
    bool init();

    // A layer that has a parent stays where it is.
    virtual void addLoadingLayer(engine::Node* layer);
    // Holds the loading until this picture is in as well.
    virtual void loadRes(const std::string& path);
    virtual void loadCallback(engine::Texture* texture);

protected:
    void onTransitionFinished() override;

private:
    int resRequested = 0;
    int resLoaded = 0;
    bool resLoadingStarted = false;
};

// The base of the game's application delegate: what the platform asks and tells the game over its life.
// The one object that exists is the one that `Runtime` launches.
#pragma once

#include "engine/platform/Window.h"

namespace engine {

class Application {
public:
    Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    // Null until the game has made its delegate.
    static Application* current();
    // Makes that one current, or none, and answers the one before: for running the engine without the game.
    static Application* exchangeCurrent(Application* application);

    // Asked before the window exists.
    virtual SurfaceFormat surfaceFormat() const { return {}; }
    // The window is open by now. Starts the first scene; false gives the launch up.
    virtual bool onLaunch() = 0;
    virtual void onBackground() {}
    virtual void onForeground() {}
};

}  // namespace engine

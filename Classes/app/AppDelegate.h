// The application's delegate: it loads what every screen relies on, fixes the design resolution and shows the splash,
// and it rests the game while it is in the background.
#pragma once

#include "engine/platform/Application.h"

class AppDelegate : public engine::Application {
public:
    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
};

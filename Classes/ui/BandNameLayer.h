// The settings dialog: switches for music and effects, one volume for both, and the game's version.
// The audio service keeps and saves all that it changes.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Slider.h"
#include "ui/StudioLayer.h"

class BandNameLayer : public StudioLayer {
public:
    using DismissCallback = std::function<void(const std::string&)>;
    static constexpr const char* kLayout = "res/setting.csb";

    static void showInNode(engine::Node* parent, DismissCallback dismissCallback);
    static BandNameLayer* create() { return engine::create<BandNameLayer>(); }
    bool init();

    // Binds the widgets to the audio settings.
    void updateUI();
    // Kept, and never called.
    void setDismissCallback(DismissCallback callback) { dismissCallback = std::move(callback); }

    void onButtonClick(engine::Widget* sender, engine::TouchPhase type) override;
    void onCheckBoxClick(engine::CheckBox* sender, engine::CheckEvent type) override;
    bool onBackKeyDown() override { return false; }

protected:
    void onTransitionFinished() override;

private:
    void bindVolume();

    DismissCallback dismissCallback;
    // A selected box means that its sound is off.
    engine::Weak<engine::CheckBox> musicCheckBox;
    engine::Weak<engine::CheckBox> effectCheckBox;
    engine::Weak<engine::Slider> volumeSlider;
};

// The collage of all ten flowers, in which those that have yet to blossom are silhouettes.
// Its camera takes a photo to save or share; back leads to the garden, and next to the spa.
#pragma once

#include <array>

#include "engine/gfx/PictureHold.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "ui/PhotoFrame.h"

class PhotoLayer : public engine::Layer {
public:
    enum ButtonTag { kBackTag = 4080, kCameraTag, kSaveTag, kShareTag, kNextTag };
    // What the record of pictures ahead knows the scene by.
    static constexpr const char* kName = "photo";

    static PhotoLayer* create() { return engine::create<PhotoLayer>(); }
    static engine::Scene* createScene();
    bool init();
    ~PhotoLayer() override;

    void showUIButtons();
    void dissmissButtons();
    void onUIButtonClicked(engine::Widget* sender);

    void startCapture();
    void showPhotoFrame();
    void removePhotoFrame();

protected:
    void onTransitionFinished() override;

private:
    struct SlidingButton {
        engine::Weak<engine::Button> button;
        engine::Vec2 slideIn;  // From its place off the screen.
    };

    SlidingButton addButton(ButtonTag tag, const std::string& image, engine::Vec2 place, engine::Vec2 slideIn);
    void wire(engine::Button& button, ButtonTag tag);
    void slideButtons(bool in);

    std::array<SlidingButton, 3> buttons;
    engine::Weak<PhotoFrame> frame;
    engine::PictureHold gardenPictures;
};

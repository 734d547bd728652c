// The bar of buttons over a scene. It handles those that mean the same everywhere and then passes every tap on to
// the scene. With the preview on, "done" leads to a view of the finished look, in which photos are taken.
#pragma once

#include <optional>

#include "engine/gfx/PictureHold.h"
#include "ui/PhotoFrame.h"
#include "ui/StudioLayer.h"

class UIButtonLayer : public StudioLayer {
public:
    static constexpr int kNewTipsTag = 20202;

    // An empty path makes a bar without a layout; a layout that cannot be read makes none.
    static UIButtonLayer* create(const std::string& path, bool preview) {
        return engine::create<UIButtonLayer>(path, preview);
    }
    virtual bool init(const std::string& path, bool preview);

    void setDelegate(ButtonCallback function) { delegate = std::move(function); }
    // Entering or leaving the preview replaces it.
    void setLastFrameDelegate(std::function<void()> function);

    // The pulsing "new" badge on a button.
    void addNewTips(const std::string& name);
    void removeNewTips(const std::string& name);
    // The badge itself, on any node's top right corner.
    static void addNewDot(engine::Node& node, int z, int tag);
    void setButtonVisable(const std::string& name, bool visible);

    void playUIAction(const std::string& animation, bool loop) { playAnimation(animation, loop); }
    void playUIAction(const std::string& nodeName, const engine::Ref<engine::Action>& action);
    void stopUIAction(const std::string& nodeName);
    void playEnterAction() { playAnimation("btn_in"); }
    void playExitAction() { playAnimation("btn_out"); }
    void playRewardBtnAnimate();

    void showSuitPreviewLayer();

    void showPreview();
    void hidePreview();
    void startCapture();
    void showPhotoFrame();
    void hidePhotoFrame();

    virtual bool getPreviewEnable() const { return previewEnable; }
    virtual void setPreviewEnable(bool enable) { previewEnable = enable; }
    // What a photo shows, bottom first.
    virtual std::vector<engine::Node*> getCaptureLayers() const;
    virtual void setCaptureLayers(const std::vector<engine::Node*>& layers) {
        captureLayers.assign(layers.begin(), layers.end());
    }
    // Told true when the preview opens, and false when it has closed.
    virtual std::function<void(bool)> getPreviewActionCallBack() const { return previewActionCallBack; }
    virtual void setPreviewActionCallBack(std::function<void(bool)> callback) {
        previewActionCallBack = std::move(callback);
    }
    // Stamped into photos, and never on the screen.
    virtual engine::Sprite* getLogo() const { return logo; }
    virtual void setLogo(engine::Sprite* sprite) { logo = sprite; }
    virtual StudioLayer* getLVLayer() const { return lvLayer; }
    virtual void setLVLayer(StudioLayer* layer) { lvLayer = layer; }

    void onButtonClick(engine::Widget* sender, engine::TouchPhase type) override;
    void onCheckBoxClick(engine::CheckBox* sender, engine::CheckEvent type) override;

private:
    void applyPlatformRules();
    // Both answer the sound to play, or null.
    const char* handleCommonButton(const std::string& name);
    const char* handlePreviewButton(engine::Widget& button);

    void initPreview();
    void celebrate();
    void slideOutAndIn(std::function<void()> whileOut);
    void recastButton(const std::string& name, const std::string& newName, const std::string& image);
    void wire(engine::Button* button);
    void followSuitsButton(engine::TouchPhase phase);
    void openSuits();

    ButtonCallback delegate;
    std::function<void()> lastFrameDelegate;
    engine::Ref<engine::Button> previewButton;
    bool previewEnable = false;
    bool sliding = false;
    std::vector<engine::Weak<engine::Node>> captureLayers;
    std::function<void(bool)> previewActionCallBack;
    engine::Ref<engine::Sprite> logo;
    engine::Ref<StudioLayer> lvLayer;
    engine::Weak<PhotoFrame> frameLayer;

    // From the moment the finger comes down on the suits' button until they open, and whether it has lifted.
    std::optional<engine::PictureHold> suitPictures;
    bool suitsAsked = false;
};

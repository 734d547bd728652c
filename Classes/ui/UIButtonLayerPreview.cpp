// The button bar's preview of the finished look, and its camera.
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "ui/PopLayer.h"
#include "ui/UIButtonLayer.h"

using namespace engine;

namespace {

// Its presence in the background layer marks the preview as open: showPreview adds it, and
// hidePreview does nothing without it.
constexpr const char* kBlockerName = "remove_banner";
constexpr const char* kMapImage = "ui/public/button/btn_map.png";
constexpr const char* kBackImage = "ui/public/button/btn_back.png";
constexpr const char* kDoneImage = "ui/public/button/btn_done.png";
constexpr const char* kNextImage = "ui/public/button/btn_next.png";
// One distance for both ways, so that the camera button ends where it began.
constexpr Vec2 kCameraRise{0, 150};
constexpr float kCameraRiseTime = 0.3f;
constexpr int kBurstZ = 100;
// Higher than kBurstZ in the same layer, so that a photo's frame covers a burst that is still
// going.
constexpr int kFrameZ = 110;

}  // namespace

// Without a preview or a layout previewButton stays null, which showPreview takes as its sign to
// do nothing.
void UIButtonLayer::initPreview() {
    if (!previewEnable || !rootNode) return;
    recastButton("btn_next", "btn_done", kDoneImage);

    previewButton = Button::create("ui/public/button/btn_photos.png");
    previewButton->setName("btn_photos");
    previewButton->setAnchor({0.5f, 0});
    wire(previewButton);
    // The anchor is the button's bottom edge. A button 100 high spans -100 to 0 here, just out of
    // sight, and 50 to 150 after kCameraRise.
    RKVisibleRect::setPosition(previewButton, 320, -previewButton->size().height, BorderType::Design,
                               BorderType::Bottom);
    previewButton->hide();
    addToUILayer(previewButton);
}

void UIButtonLayer::wire(Button* button) {
    button->setTouchHandler([this](Widget* sender, TouchPhase type) { onButtonClick(sender, type); });
}

// Changes a button's role by changing its name, since handlePreviewButton tells taps apart by
// name. Later lookups must use the new name; when no button has the old one, nothing happens.
void UIButtonLayer::recastButton(const std::string& name, const std::string& newName, const std::string& image) {
    if (auto* button = findView<Button>(name)) {
        button->setImages(image);
        button->setName(newName);
    }
}

const char* UIButtonLayer::handlePreviewButton(Widget& button) {
    const std::string& name = button.name();
    if (name == "btn_photos") {
        NodeHelper::getInstance()->lockScreen();
        run(sequence(delay(0.5f), call([] { NodeHelper::getInstance()->unlockScreen(); })));
        startCapture();
        return "sound/bgm/camera.wav";
    }

    if (name == "btn_pre") {
        hidePreview();
    } else if (name == "btn_done") {
        // The same button stays on as btn_next, so what runs on it ends here.
        button.stopAllActions();
        celebrate();
        showPreview();
    } else if (name == "btn_Restart") {
        hidePhotoFrame();
        hidePreview();
    } else if (name == "btn_close") {
        hidePhotoFrame();
    } else {
        return nullptr;
    }
    return kButtonSound;
}

void UIButtonLayer::celebrate() {
    ParticleSystem* burst = ParticleSystem::create("particle/finish_2.plist");
    if (!burst) return;
    burst->setRemovesWhenFinished(true);
    RKVisibleRect::setPosition(burst, 50, 50, BorderType::Right, BorderType::Top);
    addToUILayer(burst, kBurstZ);
}

// Tells the callback at once, but swaps the buttons only when the bar has slid out, so that the
// change is not seen.
void UIButtonLayer::showPreview() {
    if (!previewButton || !actionTimeline) return;
    PopLayer* blocker = PopLayer::create(kTransparent);
    blocker->setName(kBlockerName);
    blocker->setSize({});
    blocker->setPosition({});
    addToBgLayer(blocker);

    if (previewActionCallBack) previewActionCallBack(true);
    slideOutAndIn([this] {
        recastButton("btn_map", "btn_pre", kBackImage);
        recastButton("btn_done", "btn_next", kNextImage);
        previewButton->show();
        previewButton->run(moveBy(kCameraRiseTime, kCameraRise));
    });
}

// The blocker is added after showPreview has checked previewButton and actionTimeline, so finding
// it means that both were there. It stays until the bar is out.
void UIButtonLayer::hidePreview() {
    if (!backgroundLayer->childByName(kBlockerName)) return;
    previewButton->run(sequence(moveBy(kCameraRiseTime, -kCameraRise), hideSelf()));
    slideOutAndIn([this] {
        recastButton("btn_pre", "btn_map", kMapImage);
        recastButton("btn_next", "btn_done", kDoneImage);
        if (previewActionCallBack) previewActionCallBack(false);
        if (Node* blocker = backgroundLayer->childByName(kBlockerName)) blocker->removeFromParent();
    });
}

// Runs whileOut on the last frame of the exit animation, then brings the bar back. The callback is
// taken off before that, or the enter animation's last frame would run whileOut again.
void UIButtonLayer::slideOutAndIn(std::function<void()> whileOut) {
    sliding = true;
    actionTimeline->setLastFrameCallback([this, whileOut = std::move(whileOut)] {
        actionTimeline->setLastFrameCallback({});
        sliding = false;
        whileOut();
        playEnterAction();
    });
    playExitAction();
}

// Weak references to nodes that are gone turn up as null and are dropped; the others keep their
// order.
std::vector<Node*> UIButtonLayer::getCaptureLayers() const {
    std::vector<Node*> layers(captureLayers.begin(), captureLayers.end());
    std::erase(layers, nullptr);
    return layers;
}

void UIButtonLayer::startCapture() {
    addToUILayer(PhotoFrame::createFlash([this] { showPhotoFrame(); }));
}

void UIButtonLayer::showPhotoFrame() {
    hidePhotoFrame();
    frameLayer = PhotoFrame::create(getCaptureLayers(), logo);
    if (!frameLayer) return;
    if (previewButton) previewButton->hide();
    wire(frameLayer->getSaveButton());
    wire(frameLayer->getShareButton());
    frameLayer->setOnTurnedAway([this] {
        if (previewButton) previewButton->show();
        hidePhotoFrame();
    });
    addToUILayer(frameLayer, kFrameZ);
}

// Clears frameLayer before the removal, so that a second call finds nothing to do.
void UIButtonLayer::hidePhotoFrame() {
    if (PhotoFrame* frame = std::exchange(frameLayer, nullptr)) frame->removeFromParent();
}

/*
 * Shows the flower collage with three buttons that slide on and off the screen, and lets her
 * photograph it. The buttons start out of sight and come in once the scene's transition has
 * finished. The camera button sends them away and starts a flash, whose callback puts up the photo
 * frame; turning the frame away brings them back. These steps share one frame pointer, which is
 * null while no photo is shown. Taps, the frame's own save and share among them, meet in one
 * handler that tells them apart by tag.
 */
#include "scene/PhotoLayer.h"

#include "app/SceneEnter.h"
#include "data/FlowerConfig.h"
#include "depends/module/ModuleScene.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "scene/FloricultureScene.h"

using namespace engine;

namespace {

constexpr const char* kCollageFile = "pintu.ExportJson";
// Flowers are lit from one level below kFlowerBloomLevel upwards, since the stored level is
// compared with >=.
constexpr int kLitLevel = kFlowerBloomLevel - 1;
constexpr Color kSilhouette{50, 50, 50};

constexpr int kButtonZ = 100;
constexpr int kFrameZ = 102;
constexpr float kSlide = 300;
constexpr float kSlideTime = 0.5f;

// Flower 3 is the bone "3_1" and its veil "veil_3". Display 0 is chosen before the tint, so that
// the colour goes to the picture that is shown. A silhouette keeps its veil, and a flower without
// a bone is skipped.
void darkenUngrownFlowers(Armature& collage) {
    for (int id = 1; id <= kFlowerCount; ++id) {
        Bone* bone = collage.bone(formatText("%d_1", id));
        if (!bone) continue;
        bone->showDisplay(0);
        const bool isLit = FlowerInfo::storedLevel(id) >= kLitLevel;
        if (bone->display() && !isLit) bone->display()->setColor(kSilhouette);
        if (Bone* veil = collage.bone(formatText("veil_%d", id)); veil && isLit) veil->showDisplay(-1);
    }
}

}  // namespace

Scene* PhotoLayer::createScene() {
    Node* layer = create();
    if (!layer) return nullptr;
    Scene* scene = Scene::create();
    scene->addChild(layer);
    return scene;
}

bool PhotoLayer::init() {
    const Size screen = visibleSize();
    ArmatureCache::instance().add(kCollageFile);
    if (Armature* collage = Armature::create("pintu")) {
        collage->setPosition(screen.center());
        darkenUngrownFlowers(*collage);
        addChild(collage);
    }
    buttons = {
        addButton(kCameraTag, "content/photos/btn_photos.png", {screen.width / 2, 160}, {0, kSlide}),
        addButton(kBackTag, "ui/public/button/btn_back.png", {80, screen.height - 80}, {kSlide, 0}),
        addButton(kNextTag, "ui/public/button/btn_next.png", {screen.width - 80, screen.height - 80}, {-kSlide, 0}),
    };
    // Built while the garden is still shown: what it shows stays while the collage is shown, its bloomed flowers'
    // spirits among them, so that the back button builds it again as quickly as it came.
    gardenPictures = PictureHold::of(TextureCache::instance().inUse());
    return true;
}

// The children go before removeUnused, because pictures that they still use would not count as
// unused. gardenPictures is a member, so its hold lasts until this body has ended.
PhotoLayer::~PhotoLayer() {
    ArmatureCache::instance().remove(kCollageFile);
    removeAllChildren();
    TextureCache::instance().removeUnused();
}

void PhotoLayer::onTransitionFinished() {
    showUIButtons();
    speak("sound/voice/VO_029.mp3");
}

PhotoLayer::SlidingButton PhotoLayer::addButton(ButtonTag tag, const std::string& image, Vec2 place, Vec2 slideIn) {
    Button* button = Button::create(image);
    // The button waits one slide away from its place: the camera, placed at y 160 with a slide of
    // 300, starts at y -140.
    button->setPosition(place - slideIn);
    wire(*button, tag);
    addChild(button, kButtonZ);
    return {button, slideIn};
}

void PhotoLayer::wire(Button& button, ButtonTag tag) {
    button.setTag(tag);
    button.setTouchHandler([this](Widget* sender, TouchPhase phase) {
        if (phase == TouchPhase::Ended) onUIButtonClicked(sender);
    });
}

void PhotoLayer::showUIButtons() {
    slideButtons(true);
}

void PhotoLayer::dissmissButtons() {
    slideButtons(false);
}

// The moves are relative, so in and out must alternate: a second slide in would carry the camera
// from y 160 to 460. Disabling the buttons on the way out keeps another tap on the camera from
// sending them out twice.
void PhotoLayer::slideButtons(bool in) {
    for (const auto& [button, slideIn] : buttons) {
        button->setEnabled(in);
        button->run(moveBy(kSlideTime, in ? slideIn : -slideIn));
    }
}

void PhotoLayer::onUIButtonClicked(Widget* sender) {
    const char* sound = kButtonSound;
    switch (sender->tag()) {
        case kBackTag: Director::instance().replaceScene(FloricultureScene::createScene()); break;
        case kCameraTag:
            dissmissButtons();
            startCapture();
            sound = "sound/bgm/camera.wav";
            break;
        case kSaveTag:
            if (frame) frame->save();
            break;
        case kShareTag:
            if (frame) frame->share();
            break;
        case kNextTag: SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Spa); break;
        // An unknown tag leaves here without the click sound that the known ones share.
        default: return;
    }
    RKAudioUtil::getInstance()->playEffect(sound);
}

void PhotoLayer::startCapture() {
    addChild(PhotoFrame::createFlash([this] { showPhotoFrame(); }), kFrameZ);
}

void PhotoLayer::showPhotoFrame() {
    removePhotoFrame();
    // The flash is over before the buttons have left the screen.
    for (const SlidingButton& each : buttons) each.button->hide();
    frame = PhotoFrame::create({this}, Sprite::create(PhotoFrame::kLogoPicture));
    for (const SlidingButton& each : buttons) each.button->show();
    // Without a frame there is nothing to turn away, so the buttons must be brought back here.
    if (!frame) return showUIButtons();

    frame->setClicksOnTap(false);
    wire(*frame->getSaveButton(), kSaveTag);
    wire(*frame->getShareButton(), kShareTag);
    frame->setOnTurnedAway([this] {
        showUIButtons();
        removePhotoFrame();
    });
    addChild(frame, kFrameZ);
}

void PhotoLayer::removePhotoFrame() {
    // The pointer is cleared before the frame is removed, so calling this with no frame shown does
    // nothing.
    if (PhotoFrame* shown = std::exchange(frame, nullptr)) shown->removeFromParent();
}

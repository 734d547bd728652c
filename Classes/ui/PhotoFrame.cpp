#include "ui/PhotoFrame.h"

#include <array>

#include "component/helper/NodeHelper.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKSocialNetwork.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/gfx/PictureHold.h"
#include "engine/io/Image.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr Color kDimColor{0, 0, 0, 160};
constexpr Color kFlashColor{255, 255, 255, 180};
constexpr Vec2 kLogoPosition{30, 900};
constexpr Vec2 kPhotoOffset{0, 60};
constexpr Vec2 kButtonOffset{80, 85};
constexpr int kGridZ = 110;

constexpr const char* kFramePicture = "content/photos/photos_bg.png";
constexpr const char* kPhotoPicture = "content/photos/photos.png";
constexpr const char* kButtonFolder = "content/photos/";
constexpr std::array kPictures{kFramePicture, kPhotoPicture, "content/photos/btn_save.png",
                               "content/photos/btn_share.png", PhotoFrame::kLogoPicture};

}  // namespace

// The frame's pictures are decoded while the flash blinks, and held until the frame has been made of them.
Node* PhotoFrame::createFlash(std::function<void()> then) {
    ColorLayer* flash =
        NodeHelper::getInstance()->createLayerColor({visibleSize().center(), visibleSize()}, kFlashColor);
    flash->hide();
    const auto pictures =
        std::make_shared<PictureHold>(std::vector<std::string>{std::begin(kPictures), std::end(kPictures)});
    flash->run(sequence(blink(0.35f, 2), call([then = std::move(then), pictures] { then(); }), removeSelf()));
    return flash;
}

bool PhotoFrame::init(const std::vector<Node*>& layers, Node* logo) {
    Sprite* frameSprite = Sprite::create(kFramePicture);
    Sprite* photoSprite = Sprite::create(kPhotoPicture);
    if (!frameSprite || !photoSprite) return false;
    takePhoto(layers, logo, photoSprite->size());
    if (!capture) return false;

    setName(kName);
    setFill(kDimColor);
    NodeHelper::getInstance()->setLayerColorCenterOfScreen(this);

    Sprite* shot = Sprite::create(capture->texture());
    shot->setFlippedY(true);
    shot->setScale(NodeHelper::coveringScale(photoSprite->size()));
    shot->setPosition(photoSprite->size().center());
    photoSprite->addChild(shot);
    photoSprite->setPosition(frameSprite->size().center() + kPhotoOffset);
    frameSprite->addChild(photoSprite, -1);

    frameSprite->setName("photo_frame");
    RKVisibleRect::setPosition(frameSprite, RKVisibleRect::getDesignCenter());
    saveButton = addButton(frameSprite, "btn_save", kButtonOffset.x);
    shareButton = addButton(frameSprite, "btn_share", -kButtonOffset.x);

    frameGrid = GridNode::create();
    frameGrid->setSize(visibleSize());
    frameGrid->addChild(frameSprite);
    addChild(frameGrid, kGridZ);

    NodeHelper::getInstance()->addNodeEvent(this, [this](NodeHelper::_EventParams event) {
        if (!event.isTouchEndedInSide()) return;
        if (clicksOnTap) RKAudioUtil::getInstance()->playEffect(kButtonSound);
        turnAway();
    });
    return true;
}

void PhotoFrame::takePhoto(const std::vector<Node*>& layers, Node* logo, Size size) {
    if (logo && !layers.empty()) {
        logo->setAnchor({0, 1});
        RKVisibleRect::setPosition(logo, kLogoPosition);
        layers.back()->addChild(logo, NodeHelper::kTopZ);
    }
    capture = NodeHelper::getInstance()->captureScreenWithSize(layers, size);
    if (logo) logo->removeFromParent();
}

Button* PhotoFrame::addButton(Node* frameSprite, const std::string& name, float offsetX) {
    Button* button = Button::create(kButtonFolder + name + ".png");
    button->setName(name);
    button->setPosition({frameSprite->size().width / 2 + offsetX, kButtonOffset.y});
    frameSprite->addChild(button);
    return button;
}

void PhotoFrame::save() {
    if (!capture) return;
    bool saved = false;
    const auto tell = [&saved](bool written) {
        saved = written;
        RKSystemFunction().popAlertDialog(written ? kPhotoSavedMessage : kPhotoNotSavedMessage, "");
    };
    RKSystemFunction().saveToAlbum(capture->toImage(), tell, "default");
    // A photo that could not be saved stays, to be saved again, shared or turned away.
    if (!saved) return;
    capture = nullptr;
    turnAway();
}

void PhotoFrame::share() const {
    if (capture) RKSocialNetwork::getInstance()->shareWithImage(capture->toImage());
}

void PhotoFrame::turnAway() {
    NodeHelper::getInstance()->lockScreen();
    frameGrid->run(sequence(pageTurn(0.5f, 10, 15), call([then = onTurnedAway] {
                                NodeHelper::getInstance()->unlockScreen();
                                if (then) then();
                            })));
}

#include "ui/UIButtonLayer.h"

#include "app/GameNames.h"
#include "app/GamePlatform.h"
#include "app/SceneEnter.h"
#include "component/helper/Pulse.h"
#include "data/SuitDataCenter.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "engine/gfx/PictureHold.h"
#include "engine/gfx/PicturesAhead.h"
#include "engine/scene/Actions.h"
#include "scene/suit/SuitPreviewLayer.h"
#include "ui/PopDialog.h"

using namespace engine;

namespace {

constexpr int kDialogZ = 100;
constexpr const char* kSuitsButton = "btn_suit";

void offer(Widget* widget, bool offered) {
    if (!widget) return;
    widget->setVisible(offered);
    widget->setEnabled(offered);
}

Button* firstNamelessButton(Node* node) {
    if (auto* button = dynamic_cast<Button*>(node); button && button->name().empty()) return button;
    for (Node* child : node->children()) {
        if (Button* found = firstNamelessButton(child)) return found;
    }
    return nullptr;
}

}  // namespace

bool UIButtonLayer::init(const std::string& path, bool preview) {
    if (!(path.empty() ? CFLayer::init() : initWithCSBFile(path))) return false;
    // The layout has said why it failed. A bar without its buttons would leave the player no way off the screen.
    if (!path.empty() && !rootNode) return false;
    setName(kUIButtonLayerName);
    setPreviewEnable(preview);
    initPreview();
    applyPlatformRules();
    if (!SuitDataCenter::getInstance()->didViewedAllGiftSuitComponent()) addNewTips(kSuitsButton);
    return true;
}

void UIButtonLayer::applyPlatformRules() {
    using enum GamePlatform::Platform;
    auto* music = findView<CheckBox>("btn_music");
    offer(music, GamePlatform::isReleasePlatform(Android));
    if (music) music->setSelected(!RKAudioUtil::getInstance()->getAudioState());
    offer(findView<Button>("btn_forparrents"), false);
    if (GamePlatform::isReleasePlatform(AndroidStoreWithoutRating)) offer(findView<Button>("btn_rateus"), false);
}

void UIButtonLayer::setLastFrameDelegate(std::function<void()> function) {
    lastFrameDelegate = std::move(function);
    if (actionTimeline) actionTimeline->setLastFrameCallback(lastFrameDelegate);
}

void UIButtonLayer::onButtonClick(Widget* sender, TouchPhase type) {
    if (sender->name() == kSuitsButton && type != TouchPhase::Moved) followSuitsButton(type);
    if (type != TouchPhase::Ended) return;
    // A second "done" or "back" during the slide would stack a second touch blocker that nothing removes.
    if (sliding && (sender->name() == "btn_done" || sender->name() == "btn_pre" || sender == previewButton)) return;

    const char* sound = handleCommonButton(sender->name());
    if (!sound && previewEnable) sound = handlePreviewButton(*sender);
    if (sound) RKAudioUtil::getInstance()->playEffect(sound);
    if (delegate) delegate(sender, type);
}

const char* UIButtonLayer::handleCommonButton(const std::string& name) {
    if (name == "btn_forparrents") {
        RKSystemFunction().showPrivacy();
        return "sound/bgm/button2.mp3";
    }
    if (name == "btn_rateus") {
        PopDialog::showInNode(
            this, "rateus_in", [] { RKSystemFunction().rateUs(); }, nullptr, {}, "res/rateus_c.csb");
        return "sound/ui/bt_pop.mp3";
    }
    if (name == kSuitsButton) return nullptr;

    if (name == "btn_home") {
        SceneEnter::getInstance()->enterScene(SceneEnter::SceneType::Home);
    } else if (name.empty()) {
        RKSystemFunction().showMoreGame();
    } else if (name == "btn_save") {
        if (frameLayer) frameLayer->save();
    } else if (name == "btn_share") {
        if (frameLayer) frameLayer->share();
    } else if (name != "btn_map" && name != "btn_next") {
        return nullptr;
    }
    return kButtonSound;
}

void UIButtonLayer::onCheckBoxClick(CheckBox* sender, CheckEvent type) {
    RKAudioUtil* audio = RKAudioUtil::getInstance();
    if (sender->name() == "fold" && actionTimeline) {
        playAnimation(type == CheckEvent::Selected ? "btn_fold_open" : "btn_fold_unfold");
        audio->playEffect("sound/ui/bt_folder.mp3");
    } else if (sender->name() == "btn_music") {
        audio->switchAllAudio();
        audio->playEffect(kButtonSound);
    }
}

void UIButtonLayer::addNewTips(const std::string& name) {
    Node* button = findView(name);
    if (button && !button->childByTag(kNewTipsTag)) addNewDot(*button, 0, kNewTipsTag);
}

void UIButtonLayer::addNewDot(Node& node, int z, int tag) {
    Sprite* badge = Sprite::create("ui/public/guidance.png");
    if (!badge) return;
    badge->setPosition(node.size().vec() - badge->size().vec());
    badge->run(pulse());
    node.addChild(badge, z, tag);
}

void UIButtonLayer::removeNewTips(const std::string& name) {
    if (Node* button = findView(name)) button->removeChildByTag(kNewTipsTag);
}

void UIButtonLayer::setButtonVisable(const std::string& name, bool visible) {
    if (auto* button = findView<Button>(name)) button->setVisible(visible);
}

void UIButtonLayer::playUIAction(const std::string& nodeName, const Ref<Action>& action) {
    if (Node* node = findView(nodeName)) node->run(action);
}

void UIButtonLayer::stopUIAction(const std::string& nodeName) {
    if (Node* node = findView(nodeName)) node->stopAllActions();
}

void UIButtonLayer::playRewardBtnAnimate() {
    if (Button* button = rootNode ? firstNamelessButton(rootNode) : nullptr) {
        button->run(repeat(sequence(rotateTo(0.3f, 10), rotateTo(0.5f, -10), rotateTo(0.2f, 0)), 2));
    }
}

// The suits' pictures are many and large, so they are not held all the time: they are held from the moment the finger
// comes down on the button, and the suits open as it lifts, or as soon as the pictures are ready after that.
void UIButtonLayer::followSuitsButton(TouchPhase phase) {
    if (phase == TouchPhase::Cancelled) {
        suitPictures.reset();
        return;
    }
    if (!suitPictures) {
        suitPictures.emplace(PicturesAhead::instance().of(SuitPreviewLayer::kName), SuitPreviewLayer::kHalvings,
                             [this] {
                                 if (suitsAsked) openSuits();
                             });
        suitsAsked = false;
    }
    if (phase != TouchPhase::Ended) return;
    suitsAsked = true;
    if (suitPictures->isReady()) openSuits();
}

// Once built, the suits hold their own pictures.
void UIButtonLayer::openSuits() {
    showSuitPreviewLayer();
    suitPictures.reset();
}

void UIButtonLayer::showSuitPreviewLayer() {
    addToUILayer(PicturesAhead::instance().build(SuitPreviewLayer::kName, [] { return SuitPreviewLayer::create(); }),
                 kDialogZ);
}

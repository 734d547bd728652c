#include "ui/StudioLayer.h"

#include <algorithm>
#include <iterator>

#include "app/SceneEnter.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/SoundNode.h"

using namespace engine;

namespace {

constexpr int kLayoutZ = 100;

template <class Kind, class Deed>
void forEach(Node* node, const Deed& deed) {
    if (!node) return;
    if (auto* match = dynamic_cast<Kind*>(node)) deed(*match);
    for (Node* child : node->children()) forEach<Kind>(child, deed);
}

}  // namespace

StudioLayer* StudioLayer::createWithCSB(const std::string& path) {
    return createWith<StudioLayer>(&StudioLayer::initWithCSBFile, path);
}

StudioLayer* StudioLayer::create(const std::string& path) {
    return createWith<StudioLayer>(&StudioLayer::initWithFile, path);
}

bool StudioLayer::initWithFile(const std::string& path) {
    if (!CFLayer::init()) return false;
    // Its pictures are decoded side by side, rather than one after another as the layout is built.
    const std::vector<Ref<Texture>> pictures = TextureCache::instance().loadAllPresent(picturesOfLayout(path));
    rootNode = Layout::load(path);
    if (rootNode) addToUILayer(rootNode, kLayoutZ);
    return true;
}

void StudioLayer::keepPicturesOf(const std::string& layout) {
    keepPictures(picturesOfLayout(layout));
}

void StudioLayer::keepPictures(const std::vector<std::string>& paths, int halvings) {
    keptPictures.emplace_back(paths, halvings);
}

bool StudioLayer::initWithCSBFile(const std::string& path) {
    if (!initWithFile(path)) return false;
    // The layout has said why it failed. What is left of the screen may have no button that leads away.
    if (!rootNode) {
        setBackFunc([] { return SceneEnter::getInstance()->leaveForMap(); });
        return true;
    }
    rootNode->setSize(visibleSize());
    setClickForBtns(rootNode);
    setClickForCheckBoxs(rootNode);
    actionTimeline = Timeline::runOn(rootNode, path);
    return true;
}

void StudioLayer::playAnimation(std::string_view name, bool loop) {
    if (actionTimeline) actionTimeline->play(name, loop);
}

// A hook may remove this very layer, so the handlers hold it while they run.
void StudioLayer::setClickForBtns(Node* node, const ButtonCallback& callback) {
    const ButtonCallback own = [layer = Weak(this)](Widget* sender, TouchPhase type) {
        if (const Ref<StudioLayer> held = layer.get()) held->onClick(sender, type);
    };
    forEach<Button>(node, [&](Button& button) { button.setTouchHandler(callback ? callback : own); });
}

void StudioLayer::setClickForCheckBoxs(Node* node, const CheckBoxCallback& callback) {
    const CheckBoxCallback own = [layer = Weak(this)](CheckBox* sender, CheckEvent type) {
        if (const Ref<StudioLayer> held = layer.get()) held->onCBClick(sender, type);
    };
    forEach<CheckBox>(node, [&](CheckBox& box) { box.setToggleHandler(callback ? callback : own); });
}

void StudioLayer::setBtnClickCall(Node* node, const ButtonCallback& callback) {
    if (!node) return;
    for (Node* child : node->children()) {
        if (auto* button = dynamic_cast<Button*>(child)) button->setTouchHandler(callback);
    }
}

void StudioLayer::setMusicClick(const std::string& name, const std::string& soundPath) {
    auto* box = findView<CheckBox>(name);
    if (!box) return;
    box->setToggleHandler([soundPath](CheckBox* sender, CheckEvent) {
        RKAudioUtil::getInstance()->switchAllAudio();
        if (soundPath.empty()) return playEffectByNode(sender);
        RKAudioUtil::getInstance()->playEffect(soundPath);
    });
    box->setSelected(!RKAudioUtil::getInstance()->getAudioState());
}

void StudioLayer::onClick(Widget* sender, TouchPhase type) {
    buttonCallback ? buttonCallback(sender, type) : onButtonClick(sender, type);
    if (type == TouchPhase::Ended) playEffectByNode(sender);
}

void StudioLayer::onCBClick(CheckBox* sender, CheckEvent type) {
    checkBoxCallback ? checkBoxCallback(sender, type) : onCheckBoxClick(sender, type);
    playEffectByNode(sender);
}

void StudioLayer::onButtonClick(Widget*, TouchPhase) {
    logDebug("do something here...");
}

void StudioLayer::onCheckBoxClick(CheckBox*, CheckEvent) {
    logDebug("do something here...");
}

void StudioLayer::setBackground(const std::string& path) {
    if (backgroundSprite) {
        backgroundSprite->setImage(path);
    } else if ((backgroundSprite = Sprite::create(path))) {
        RKVisibleRect::setPositionAdapted(backgroundSprite, RKVisibleRect::getDesignCenter(), BorderType::Design,
                                          BorderType::Design);
        addToBgLayer(backgroundSprite);
    }
}

void StudioLayer::releasePictures() {
    removeAllChildren();
    backgroundLayer = contentLayer = uiLayer = nullptr;
    rootNode = backgroundSprite = nullptr;
    TextureCache::instance().removeUnused();
}

void StudioLayer::playEffectByNode(Node* node) {
    const auto* sound = node ? node->find<SoundNode>(node->name() + "_Audio") : nullptr;
    if (sound && RKAudioUtil::getInstance()->getAudioState()) sound->play();
}

/*
 * Puts a dark overlay under an inverted clip, so that the mask's shape stays open, and waits for a
 * tap there. The public entries turn an image, a node or a table into a mask and words, and meet
 * in showGuideWithMaskNodeWithTipWords. With words, a panel steps through them and then gives way
 * to the hand; without words the hand comes at once. Hand and panel are children of the guide's
 * parent and not of the overlay, so they must be removed on their own. The tap in the hole runs
 * doneCallback, which takes away the clip and the overlay with it.
 */
#include "ui/GuideLayer.h"

#include <limits>

#include "component/helper/NodeHelper.h"
#include "data/CSVParse.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/io/Store.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr const char* kTipLayout = "res/map_guide.csb";
constexpr const char* kWordsHeardKey = "isFirstGuideword";
constexpr const char* kSkipButtonName = "btn_skip";
constexpr int kOverlayZ = 32767;
constexpr int kTopmostZ = std::numeric_limits<int>::max();

// Null for a missing node or a failed capture. initWithGuideNode refuses a null mask, so in that
// case no guide appears.
Sprite* pictureOf(Node* node) {
    const RenderTexture* capture = node ? NodeHelper::getInstance()->captureNodeImage(node) : nullptr;
    if (!capture) return nullptr;
    Sprite* picture = Sprite::create(capture->texture());
    picture->setFlippedY(true);
    picture->setPosition(node->toWorld(node->size().center()));
    return picture;
}

GuideLayer::Words readWords(const std::string& configFile) {
    GuideLayer::Words words;
    const auto table = CSVParse::createKeyed(configFile, "value");
    // Row 0 is passed over, so a table of 4 rows gives 3 texts. A table that cannot be loaded
    // gives none, and the guide starts with the hand.
    for (unsigned row = 1; table && row < table->getRows(); ++row) words.emplace_back(table->getDatas(row, "value"));
    return words;
}

}  // namespace

void GuideLayer::showGuideWithImageFileAndPosition(Node* parent, const std::string& imageFile, Vec2 pos) {
    Sprite* mask = Sprite::create(imageFile);
    if (!mask) return;
    mask->setPosition(pos);
    showGuideWithMaskNodeWithTipWords(parent, mask, {});
}

void GuideLayer::showGuideWithMaskNodeWithTipWords(Node* parent, Node* maskNode, const Words& tipWords) {
    ClippingNode* clip = ClippingNode::create(maskNode);
    // Inverted, the clip draws the overlay outside the mask's shape and leaves the shape itself
    // clear.
    clip->setInverted(true);
    clip->setAlphaThreshold(0);
    GuideLayer* overlay = createWithGuideNode(
        parent, maskNode, [clip] { clip->removeFromParent(); }, tipWords);
    if (!overlay) return;
    clip->addChild(overlay);
    parent->addChild(clip, kOverlayZ);
}

void GuideLayer::showGuideWithMaskNodeWithTipConfig(Node* parent, Node* maskNode, const std::string& configFile) {
    showGuideWithMaskNodeWithTipWords(parent, maskNode, readWords(configFile));
}

void GuideLayer::showGuideOnNodeWithTipWords(Node* parent, Node* node, const Words& tipWords) {
    showGuideWithMaskNodeWithTipWords(parent, pictureOf(node), tipWords);
}

void GuideLayer::showGuideOnNodeWithTipConfig(Node* parent, Node* node, const std::string& configFile) {
    showGuideWithMaskNodeWithTipConfig(parent, pictureOf(node), configFile);
}

GuideLayer* GuideLayer::createWithGuideNode(Node* parent, Node* guideNode, std::function<void()> done,
                                            const Words& tipWords) {
    return createWith<GuideLayer>(&GuideLayer::initWithGuideNode, parent, guideNode, std::move(done), tipWords);
}

bool GuideLayer::init() {
    // Black at 160 of 255, about 63 percent, so the scene stays visible beneath.
    setFill({0, 0, 0, 160});
    return true;
}

bool GuideLayer::initWithGuideNode(Node* parent, Node* node, std::function<void()> done, const Words& words) {
    if (!init() || !parent || !node) return false;
    tipWords = words;
    doneCallback = std::move(done);
    guideNode = node;
    guideParent = parent;
    // Touches are tested against this rectangle, not against the exact shape of the picture. It is
    // taken once, so a mask that moves later would no longer match it.
    guideRect = NodeHelper::getInstance()->getNodeRect(node);

    touchListener = addTouchListener();
    touchListener->swallows = true;
    touchListener->onBegan = std::bind_front(&GuideLayer::touchBegin, this);
    touchListener->onMoved = std::bind_front(&GuideLayer::touchMove, this);
    touchListener->onEnded = std::bind_front(&GuideLayer::touchEnd, this);
    touchListener->onCancelled = std::bind_front(&GuideLayer::touchCancel, this);

    // Comes last, because both ways use the parent, and the words or the guide node, stored above.
    tipWords.empty() ? showHandClickAnimation() : loadTipModelAndWords();
    return true;
}

bool GuideLayer::touchBegin(Touch* touch) {
    // A touch that begins in the hole must also reach the node beneath, so swallowing is turned
    // off for it. One that begins elsewhere is claimed and held back.
    if (guideRect.contains(touch->location())) touchListener->swallows = false;
    return true;
}

void GuideLayer::touchEnd(Touch* touch) {
    if (!doneCallback || !guideRect.contains(touch->location())) return;
    if (hand) hand->removeFromParent();
    // The callback is moved out before it is called: this keeps it from running twice, and keeps
    // it alive while it removes the clip that holds this layer.
    std::exchange(doneCallback, {})();
}

void GuideLayer::showHandClickAnimation() {
    // Panel and hand do not stand together: the panel goes before the hand comes.
    if (tipPanel) tipPanel->removeFromParent();
    hand = NodeHelper::getInstance()->loadRunCSBAction("res/click.csb", "click", true);
    // Without the hand the guide still works, as the hole takes the tap by itself.
    if (!hand) return;
    hand->setPosition(guideNode->position());
    hand->setName("hand");
    guideParent->addChild(hand, kTopmostZ);
}

void GuideLayer::onTransitionFinished() {
    ColorLayer::onTransitionFinished();
    if (!tipTimeline) return;
    // "in" plays once and hands over to the looping "standby". The callback is cleared, or each
    // round of the loop would start "standby" afresh.
    tipTimeline->setLastFrameCallback([timeline = tipTimeline.get()] {
        timeline->setLastFrameCallback({});
        timeline->play("standby", true);
    });
    tipTimeline->play("in");
}

void GuideLayer::loadTipModelAndWords() {
    tipPanel = Layout::load(kTipLayout);
    // Without the panel the words cannot be shown, so the guide goes straight to the hand.
    if (!tipPanel) return showHandClickAnimation();
    tipPanel->setSize(visibleSize());
    guideParent->addChild(tipPanel, kTopmostZ);
    tipTimeline = Timeline::runOn(tipPanel, kTipLayout);

    NodeHelper::findViewByName(tipPanel, kSkipButtonName, std::bind_front(&GuideLayer::onSkipButtonClicked, this));
    if (Node* spare = tipPanel->find("skip_ScrollView")) spare->hide();

    TouchListener* listener = tipPanel->addTouchListener();
    listener->swallows = true;
    // tipTouchBegin declines a touch on the skip button, which leaves it to the button's own
    // handler.
    listener->onBegan = std::bind_front(&GuideLayer::tipTouchBegin, this);
    listener->onMoved = std::bind_front(&GuideLayer::tipTouchMove, this);
    listener->onEnded = std::bind_front(&GuideLayer::tipTouchEnd, this);
    listener->onCancelled = std::bind_front(&GuideLayer::tipTouchCancel, this);
    // Shows the first text at once; each later one waits for a tap.
    loadNextTipWords();
}

bool GuideLayer::isOnSkipButton(const Touch& touch) const {
    const Node* button = tipPanel->find(kSkipButtonName);
    // If the layout has no such button, the answer is false and a tap anywhere goes on to the next
    // text.
    return button && button->worldBox().contains(touch.location());
}

void GuideLayer::tipTouchEnd(Touch* touch) {
    // A touch that began elsewhere but ends on the button does not turn the page.
    if (!isOnSkipButton(*touch)) loadNextTipWords();
}

void GuideLayer::loadNextTipWords() {
    if (tipIndex >= tipWords.size()) return finishTipWords();
    // The index is raised here, so the voice files count from 1: text 0 plays "map_leadinline1".
    // With 3 texts, the fourth call finishes.
    const std::string& words = tipWords[tipIndex++];
    if (auto* text = NodeHelper::findViewByName<Text>(tipPanel, "Text_1")) text->setText(words);
    // Once the words have been finished or skipped, later guides show the text without the voice.
    if (Store::instance().readBool(kWordsHeardKey, false)) return;
    RKAudioUtil::getInstance()->stopAllEffect();
    RKAudioUtil::getInstance()->playEffect(formatText("sounds/voice/map_leadinline%d.mp3", static_cast<int>(tipIndex)));
}

void GuideLayer::onSkipButtonClicked(Widget*, TouchPhase type) {
    if (type != TouchPhase::Ended) return;
    finishTipWords();
    // Cuts off the voice of the skipped text. It must come before the click sound, which it would
    // silence as well.
    RKAudioUtil::getInstance()->stopAllEffect();
    RKAudioUtil::getInstance()->playEffect("sounds/ui/bt_common.mp3");
}

void GuideLayer::finishTipWords() {
    // Also takes the panel away, and with it the listener that turned the pages.
    showHandClickAnimation();
    Store::instance().setBool(kWordsHeardKey, true);
    Store::instance().flush();
}

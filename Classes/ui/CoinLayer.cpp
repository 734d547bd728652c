/*
 * Shows the sunshine balance and animates what changes it. init loads the layout, plays the entry
 * and notes on its last frame where the sun icon rests; addCoinWithAction sends a sun there and
 * credits the amount through IRCManager when the flight is over. The number on screen is a copy,
 * so a change made elsewhere shows after updateUI has read the total again. Texts, hints and the
 * tapping hand go on the running scene, not on the counter, and remove themselves.
 */
#include "ui/CoinLayer.h"

#include <cstdlib>

#include "app/GameNames.h"
#include "data/IRCManager.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Layout.h"

using namespace engine;

namespace {

constexpr const char* kSunSound = "sound/bgm/Common_sun.mp3";
constexpr const char* kHandLayout = "res/click.csb";
constexpr const char* kPanelName = "star_Panel";

constexpr int kFlightZ = 65534;
constexpr float kFlightTime = 0.75f;
constexpr int kHintZ = 200;
constexpr int kConfirmHintTag = 10002;

constexpr float kAmountFontSize = 65;
constexpr Color kGainColor{255, 226, 96};
constexpr Color kAmountOutlineColor{194, 90, 44};
constexpr float kAmountOutlineWidth = 4;

void playSound(const char* path) {
    RKAudioUtil::getInstance()->playEffect(path);
}

void showOnScene(Node* node, Vec2 position) {
    node->setPosition(position);
    if (Scene* scene = runningScene()) scene->addChild(node, kHintZ);
}

ActionRef floatUp(float height) {
    return ease(moveBy(2, {0, height}), easeOut(0.6f));
}

}  // namespace

bool CoinLayer::init(const std::string& csbPath) {
    if (!initWithCSBFile(csbPath)) return false;
    setName(CoinLayerCommonName);
    coinLabel = findView<AtlasNumber>("AtlasLabel_1");
    showBalance();
    playAnimation("star_in");
    // The icon moves during the entry, so its place is read on the last frame and not here.
    if (actionTimeline) actionTimeline->setLastFrameCallback([this] { recordFlyTarget(); });
    findViewByName<Widget>(rootNode, kPanelName, std::bind_front(&CoinLayer::uiClick, this));
    return true;
}

void CoinLayer::recordFlyTarget() {
    // One reading is enough; without this, the end of a later "star" animation would take it
    // again.
    actionTimeline->setLastFrameCallback({});
    if (const Node* star = sunIcon()) flyTarget = star->toWorld(star->size().center());
}

void CoinLayer::showBalance() {
    if (coinLabel) coinLabel->setText(std::to_string(IRCManager::getInstance()->getTotalVGC()));
}

void CoinLayer::updateUI() {
    playAnimation("star");
    showBalance();
}

void CoinLayer::uiClick(Widget* sender, TouchPhase type) {
    if (type != TouchPhase::Ended || sender->name() != kPanelName) return;
    playAnimation("star");
    playSound(kSunSound);
}

void CoinLayer::addCoinWithAction(int amount, Vec2 from) {
    // With the anchor {1, 0} the lower right corner of the text sits on the starting point.
    showText(amount, from, {1, 0}, HAlign::Right, VAlign::Bottom);

    // The amount arrives even if the picture is missing.
    Sprite* sun = Sprite::create();
    sun->setImage("res/assets_ld/public/sun/sun.png");
    sun->setScale(1.5f);
    sun->setPosition(from);
    addChild(sun, kFlightZ);

    if (ParticleSystem* sparkle = ParticleSystem::create("particle/star_2.plist")) {
        sparkle->setPosition(from);
        sparkle->setDuration(0.1f);
        sparkle->setRemovesWhenFinished(true);
        addChild(sparkle, kFlightZ);
    }
    playSound("sound/ui/the stars flash.mp3");

    const ActionRef flight = spawn(moveTo(kFlightTime, flyTarget), rotateBy(kFlightTime, 360), scaleTo(kFlightTime, 1));
    // Flight and fade take 0.75 s + 0.25 s, so the credit comes after 1 s; the sun, invisible by
    // then, stays another 0.5 s. It is a child of the counter.
    sun->run(sequence(flight, fadeOut(0.25f), call([this, amount] { credit(amount); }), delay(0.5f), removeSelf()));
}

void CoinLayer::credit(int amount) {
    // The total must change first, because updateUI reads it.
    IRCManager::getInstance()->addVGC(amount);
    updateUI();
    playSound(kSunSound);
}

void CoinLayer::showText(int n, Vec2 pos, Vec2 anchor, HAlign h, VAlign v) {
    if (n < 0) playSound("sound/ui/pay_to_unlock.mp3");
    // The sign is written apart from the number: 25 gives "+25", and -40 gives "-" and 40.
    const std::string text = formatText("%s%d", n > 0 ? "+" : "-", std::abs(n));
    Label* label = Label::create(text, "fonts/POETSENONE-REGULAR.OTF", kAmountFontSize);
    label->setTextColor(n > 0 ? kGainColor : kWhite);
    label->setOutline(kAmountOutlineColor, kAmountOutlineWidth);
    label->setAnchor(anchor);
    label->setAlignment(h, v);
    showOnScene(label, pos);
    label->run(sequence(floatUp(100), removeSelf()));
}

void CoinLayer::showConfirmImageOrGoShop(int price, Vec2 pos, Vec2 anchor) {
    // Prices of 30 and -30 both need a balance of 30, and exactly 30 is enough.
    if (IRCManager::getInstance()->getTotalVGC() < std::abs(price)) return;

    Sprite* hint = Sprite::create();
    hint->setImage("ui/public/tipClick.png");
    hint->setAnchor(anchor);
    hint->setTag(kConfirmHintTag);
    showOnScene(hint, pos);
    showingConfirmImage = true;

    // The hint belongs to the scene, and may outlive the counter.
    const auto expire = [counter = Weak(this)] {
        if (counter) counter->showingConfirmImage = false;
    };
    // The flag stays up for the 2 s of the rise, and is lowered just before the hint goes.
    hint->run(sequence(floatUp(150), call(expire), removeSelf()));
    showClickTipAnimation(pos);
}

void CoinLayer::showClickTipAnimation(Vec2 pos) {
    Layout* hand = Layout::load(kHandLayout);
    Timeline* timeline = Timeline::runOn(hand, kHandLayout);
    // The hand is removed by its timeline's last frame, so without a timeline it is not shown at
    // all.
    if (!timeline) return;
    showOnScene(hand, pos);
    timeline->setLastFrameCallback([hand] { hand->removeFromParent(); });
    timeline->play("click");
}

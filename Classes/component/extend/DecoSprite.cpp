/*
 * Turns the touches on a sprite into dragging, scaling and twisting. setTouchEnable binds the
 * listener; a first finger then goes through pick and a second through beginPinch, and a move
 * drags or pinches by how many fingers heldTouches holds. The flag behind isClassHeld is shared by
 * the sprites of one class, so the sprite that set it has to clear it again, through letGo or
 * loseFingers.
 */
#include "component/extend/DecoSprite.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/scene/TopmostSprite.h"

using namespace engine;

namespace {

constexpr int kHighlightOpacity = 60;
constexpr std::size_t kTouchesPerEvent = 1;
// Fingers closer than this give neither a length to scale by nor a direction.
constexpr float kMinPinchDistance = 1;

float angleOf(Vec2 vector) {
    return std::atan2(vector.y, vector.x);
}

// A node arrives anew whenever its z changes.
void raiseAmongEquals(Node& node) {
    const int z = node.z();
    // The detour has to differ from the present z to count as a change: 5 goes by way of 0, and 0
    // by way of 1.
    node.setZ(z == 0 ? 1 : 0);
    node.setZ(z);
}

}  // namespace

DecoSpriteBase::~DecoSpriteBase() {
    DecoSpriteBase::setTouchEnable(false);
}

bool DecoSpriteBase::init(const std::string& image) {
    if (image.empty() || !setImage(image)) return false;
    initData(image);
    return true;
}

void DecoSpriteBase::initData(const std::string& image) {
    imageName = image;
    highlight = makeRef<TopmostSprite>();
    highlight->setImage(imageName);
    highlight->setPosition(highlight->size().center());
    highlight->setOpacity(kHighlightOpacity);
    highlight->hide();
    addChild(highlight);
}

void DecoSpriteBase::setTouchEnable(bool enable) {
    for (const auto& listener : std::vector(touchListeners())) removeTouchListener(listener);
    loseFingers();
    if (!enable) return;

    TouchListener* listener = addTouchListener();
    listener->swallows = true;
    listener->onBegan = std::bind_front(&DecoSpriteBase::touchBegan, this);
    listener->onMoved = std::bind_front(&DecoSpriteBase::touchMoved, this);
    listener->onEnded = std::bind_front(&DecoSpriteBase::touchEnded, this);
    listener->onCancelled = std::bind_front(&DecoSpriteBase::touchcancel, this);
}

void DecoSpriteBase::loseFingers() {
    // A sprite that holds nothing must leave the flag alone, since another of its class may have
    // set it.
    if (heldTouches.empty()) return;
    heldTouches.clear();
    isClassHeld = false;
    highlight->hide();
}

bool DecoSpriteBase::touchBegan(Touch* touch) {
    if (parent() && !parent()->isShown()) return false;
    logDebug("touchBegan : pEventTouch->getTouches().size()%lu", kTouchesPerEvent);
    logDebug("touchBegan : touch point count %ld", std::ssize(heldTouches));
    const bool claimed = heldTouches.empty() ? pick(touch) : addSecondFinger(touch);
    logDebug("touchBegan : return valeue %d", claimed);
    return claimed;
}

bool DecoSpriteBase::pick(Touch* touch) {
    if (isClassHeld || !hitRect().contains(touch->location())) return false;
    isClassHeld = true;
    heldTouches.emplace_back(touch);
    highlight->show();
    onPicked();
    raiseAmongEquals(*this);
    achorMagic(touch->location());
    return true;
}

bool DecoSpriteBase::addSecondFinger(Touch* touch) {
    // A third finger is refused. The finger already held only moves the pivot, as holding it twice
    // would give a span of length 0.
    if (heldTouches.size() != 1) return false;
    if (heldTouches.front() == touch) {
        achorMagic(touch->location());
    } else {
        heldTouches.emplace_back(touch);
        beginPinch();
    }
    return true;
}

void DecoSpriteBase::touchMoved(Touch* touch) {
    if (heldTouches.size() == 1) setPosition(position() + touch->delta());
    if (heldTouches.size() == 2) pinch();
}

void DecoSpriteBase::beginPinch() {
    start = {glm::length(fingerSpan()), scale().x, angleOf(fingerSpan()), rotation()};
}

void DecoSpriteBase::pinch() {
    // Fingers that landed on one point start their pinch once they are apart.
    if (start.distance < kMinPinchDistance) return beginPinch();

    // Measured from the start of the pinch, so rounding does not add up: from 100 apart at scale
    // 0.8, 150 apart gives 1.2, and 25 apart gives 0.2, which the default minimum lifts to 0.3.
    const float stretched = start.scale * glm::length(fingerSpan()) / start.distance;
    setScale(std::min(std::max(stretched, minScale), maxScale));
    const float degrees = glm::degrees(angleOf(fingerSpan()));
    // Rotation counts clockwise and the angle anticlockwise, hence the minus: a pinch begun at
    // rotation 10 and angle 0 stands at -80 once the fingers lie at 90 degrees.
    setRotation(start.rotation - degrees + glm::degrees(start.angle));
    logDebug("touchMoved : %f,%f,%f", start.rotation, degrees, start.angle);
}

void DecoSpriteBase::touchEnded(Touch* touch) {
    if (!letGo(touch)) return;
    highlight->hide();
    if (!activeRect.intersects(hitRect())) onDroppedOutside();
}

void DecoSpriteBase::touchcancel(Touch* touch) {
    letGo(touch);
}

bool DecoSpriteBase::letGo(Touch* touch) {
    std::erase(heldTouches, touch);
    if (heldTouches.empty()) isClassHeld = false;
    return heldTouches.empty();
}

void DecoSpriteBase::achorMagic(Vec2 worldPoint) {
    // Taken before the anchor changes, because the conversion depends on it. In a sprite of 200 by
    // 100 the local point (50, 25) becomes the anchor (0.25, 0.25).
    const Vec2 local = toLocal(worldPoint);
    logDebug("achorMagic : %f,%f", local.x, local.y);
    setAnchor(local / size().vec());
    setPosition(parent() ? parent()->toLocal(worldPoint) : worldPoint);
}

Rect DecoSpriteBase::getViewRect() const {
    const Rect box = boundingBox();
    logDebug("getViewRect : %f,%f,%f,%f", box.x, box.y, box.width, box.height);

    Vec2 extent = size().vec();
    // Mirroring makes the extent negative: a width of 100 at scale -0.5 gives -50, so the
    // rectangle starts 50 to the left of the origin and is 50 wide.
    for (const Node* node = this; node; node = node->parent()) extent *= node->scale();
    return {toWorld({}) + glm::min(extent, Vec2{}), Size{std::abs(extent.x), std::abs(extent.y)}};
}

Vec2 DecoSpriteBase::fingerSpan() const {
    return heldTouches[1]->location() - heldTouches[0]->location();
}

// The ancestors move the box, but do not scale it.
Rect DecoSpriteBase::hitRect() const {
    const Rect box = boundingBox();
    return {parent() ? parent()->toWorld(box.origin()) : box.origin(), box.size()};
}

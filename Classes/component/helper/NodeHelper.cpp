// Touches, the screen lock, delayed calls and the debug overlays.
#include "component/helper/NodeHelper.h"

#include "engine/core/Log.h"
#include "engine/rig/Armature.h"
#include "engine/scene/Actions.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

constexpr Color kLockColor{255, 0, 0, 0};
constexpr Color kDebugColor{255, 255, 0, 160};

template <class Kind>
void wireOutermost(Node* node, const NodeHelper::WidgetCallback& callback) {
    if (!node) return;
    for (Node* child : node->children()) {
        if (auto* widget = dynamic_cast<Kind*>(child)) {
            widget->setTouchHandler(callback);
        } else {
            wireOutermost<Kind>(child, callback);
        }
    }
}

NodeHelper::NodeCallback onRelease(std::function<void()> function) {
    return [function = std::move(function)](NodeHelper::_EventParams event) {
        if (event.isTouchEnded() && function) function();
    };
}

}  // namespace

bool NodeHelper::_EventParams::isTouchInSide() const {
    const Node* parent = ref->parent();
    return ref->boundingBox().contains(parent ? parent->toLocal(touch->location()) : touch->location());
}

Node* NodeHelper::orRunningScene(Node* node) {
    return node ? node : runningScene();
}

TouchListener* NodeHelper::setNodeEvent(Node* node, bool moveNode, NodeCallback callback, bool swallow) {
    if (!node) return nullptr;
    const auto report = [node, callback = std::move(callback)](TouchPhase phase, Touch* touch) {
        if (callback) callback({node, phase, touch});
    };
    TouchListener* listener = node->addTouchListener();
    listener->swallows = swallow;
    listener->onBegan = [=](Touch* touch) {
        if (!node->isShown() || !_EventParams{node, TouchPhase::Began, touch}.isTouchInSide()) return false;
        report(TouchPhase::Began, touch);
        return true;
    };
    listener->onMoved = [=](Touch* touch) {
        if (moveNode) node->setPosition(node->position() + touch->delta());
        report(TouchPhase::Moved, touch);
    };
    listener->onEnded = std::bind_front(report, TouchPhase::Ended);
    listener->onCancelled = std::bind_front(report, TouchPhase::Cancelled);
    return listener;
}

TouchListener* NodeHelper::addNodeEvent(Node* node, NodeCallback callback, bool swallow) {
    return setNodeEvent(node, false, std::move(callback), swallow);
}

void NodeHelper::addNodeMoveEvent(Node* node, NodeCallback callback) {
    setNodeEvent(node, true, std::move(callback), true);
}

TouchListener* NodeHelper::addCSBEvent(Node* root, const std::string& name, NodeCallback callback) {
    return addNodeEvent(findViewByName(root, name), std::move(callback));
}

void NodeHelper::addWidgetEvent(Node* root, const std::string& name, const WidgetCallback& callback) {
    if (Widget* widget = findViewByName(root, name)) widget->setTouchHandler(callback);
}

void NodeHelper::addBoneEvent(Node* parent, Armature* armature, const std::string& boneName, NodeCallback callback) {
    const Bone* bone = armature ? armature->bone(boneName) : nullptr;
    if (!expect(bone, "The Bone is nullptr") || !bone->display()) return;

    const Node* display = bone->display();
    Node* area = Node::create();
    area->setName(boneName);
    area->setAnchor(kAnchorCenter);
    area->setPosition(display->toWorld(display->size().center()));
    area->setSize(display->size());
    area->setScale(bone->restScale());
    parent->addChild(area);
    addNodeEvent(area, std::move(callback));
}

void NodeHelper::setWidgetsEvent(Node* node, const WidgetCallback& callback) {
    wireOutermost<Widget>(node, callback);
}

void NodeHelper::setButtonsEvent(Node* node, const WidgetCallback& callback) {
    wireOutermost<Button>(node, callback);
}

void NodeHelper::lockScreen(Node* node) {
    node = orRunningScene(node);
    if (!node || node->childByTag(kScreenLockTag)) return;
    ColorLayer* lock = createLayerColor({{}, visibleSize()}, kLockColor);
    lock->setAnchor({});
    node->addChild(lock, kTopZ, kScreenLockTag);
    addNodeEvent(lock, {});
}

void NodeHelper::unlockScreen(Node* node) {
    if (Node* locked = orRunningScene(node)) locked->removeChildByTag(kScreenLockTag);
}

std::string NodeHelper::delayInvoked(float seconds, std::function<void()> function, Node* node) {
    if (Node* owner = orRunningScene(node)) {
        Node* timer = Node::create();
        owner->addChild(timer);
        timer->run(sequence(delay(seconds), call(std::move(function)), removeSelf()));
    }
    return randomUUID(false);
}

ColorLayer* NodeHelper::createLayerColor(const Rect& rect, Color color) {
    ColorLayer* layer = ColorLayer::create(color);
    layer->setPositionedByAnchor(true);
    layer->setPosition(rect.origin());
    layer->setSize(rect.size());
    return layer;
}

void NodeHelper::setLayerColorCenterOfScreen(ColorLayer* layer) {
    layer->setPosition(visibleSize().center());
    layer->setSize(visibleSize());
    layer->setAnchor(kAnchorCenter);
    layer->setPositionedByAnchor(true);
}

void NodeHelper::debugRect(const Rect& rect, Node* node) {
    node = orRunningScene(node);
    if (!debugEnable || !node) return;
    ColorLayer* overlay = createLayerColor(rect, kDebugColor);
    overlay->setAnchor({});
    node->addChild(overlay, kTopZ);
    addNodeMoveEvent(overlay, onRelease([overlay] {
                         const Rect box = overlay->boundingBox();
                         logDebug("Rect(%.01f, %.01f, %.01f, %.01f);", box.x, box.y, box.width, box.height);
                     }));
}

void NodeHelper::debugEnter(Vec2 point, Node* node, std::function<void()> function) {
    if (debugEnable && node) addDebugButton(node, {point, {100, 100}}, std::move(function));
}

void NodeHelper::debugPosition(Node* node, Vec2 reference) {
    if (!debugEnable || !node) return;
    addNodeMoveEvent(node, onRelease([=] {
                         const Vec2 offset = node->position() - reference;
                         logDebug("Vec2(%.2ff, %.2ff)", offset.x, offset.y);
                     }));
}

void NodeHelper::debugScale(Node* node, float step) {
    if (!debugEnable || !node) return;
    for (const float side : {-1.0f, 1.0f}) {
        addDebugButton(node, {node->size().center() + Vec2{35 * side, 0}, {50, 50}}, [=] {
            node->setScale(node->scale() + side * step);
            logDebug("scaleX:%f, scaleY:%f", node->scale().x, node->scale().y);
        });
    }
}

void NodeHelper::addDebugButton(Node* node, const Rect& rect, std::function<void()> function) {
    ColorLayer* button = createLayerColor(rect, kDebugColor);
    node->addChild(button, kTopZ);
    addNodeEvent(button, onRelease(std::move(function)));
}

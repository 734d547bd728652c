/*
 * Keeps the scene tree and leads its nodes through enter, finishTransition, exit and cleanUp, each
 * of which walks down the subtree. Parents own their children through Ref, while m_parent is a
 * bare pointer that has to be cleared when the two part. Call-backs may change the tree at any
 * step, so the code sets its flags before it walks, holds the nodes it works on and checks again
 * afterwards. Drawing goes from visit to drawTree, passing the transform and tint down.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Action.h"
#include "engine/scene/Input.h"

namespace engine {
namespace {

constexpr std::string_view kUpdateKey = "update";

}  // namespace

Node::Node() = default;

Node::~Node() {
    stopAllActions();
    // Somebody else may hold a child for longer.
    for (const auto& child : m_children) child->m_parent = nullptr;
}

void Node::setSize(Size size) {
    // An unchanged size stops here, so an onResize that sets the same size again does not recurse.
    if (size == m_size) return;
    place(m_size, size);
    onResize();
}

Affine Node::localTransform() const {
    // Cached until `place` changes a field that goes into it.
    if (!m_transform) {
        const Vec2 pivot = m_anchor * m_size.vec();
        // With size 100 by 50 and anchor (0.5, 0.5), the pivot is (50, 25). Position (200, 100)
        // then puts the corner at (150, 75), or at (200, 100) itself when positioned by the
        // corner. This holds without rotation, scale or mount.
        const Vec2 at = m_positionedByAnchor ? m_position : m_position + pivot;
        const Affine own = Affine::compose(at, Vec2(m_rotation), m_scale);
        m_transform = (m_mount ? own * *m_mount : own) * Affine::translation(-pivot);
    }
    return *m_transform;
}

Affine Node::worldTransform() const {
    return m_parent ? m_parent->worldTransform() * localTransform() : localTransform();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setOpacity(int opacity) {
    m_tint.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, 255));
}

void Node::setZ(int z) {
    if (z == m_z) return;
    m_z = z;
    if (!m_parent) return;
    // The parent's list may hold the last reference, and erasing it would destroy the node before
    // it is inserted again.
    const Ref<Node> keepAlive = this;
    std::erase(m_parent->m_children, this);
    m_parent->insertChild(this);
}

void Node::insertChild(Node* child) {
    // Goes behind its equals: a child of z 0 added to z values 0, 0, 1 lands at index 2. Drawing
    // relies on this order.
    m_children.emplace(std::ranges::upper_bound(m_children, child->m_z, {}, &Node::m_z), child);
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_z : 0);
}

void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->m_tag : kNoTag);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return logError("A null child cannot be added to \"%s\"", m_name.c_str());
    if (!expect(!child->m_parent, "The child has a parent already")) return;

    // Entering runs call-backs that may remove the child again, so it is held until the end.
    const Ref<Node> keepAlive = child;
    child->m_z = z;
    child->m_tag = tag;
    child->m_parent = this;
    insertChild(child);
    // The parent must be set by now, because enter looks at whether it is on stage. Entering also
    // comes before finishTransition, which ignores a node that is off stage.
    if (m_onStage) child->enter();
    if (m_transitionFinished) child->finishTransition();
}

void Node::removeFromParent() {
    if (!m_parent) return;
    autorelease(this);
    detach();
}

void Node::detach() {
    const Ref<Node> keepAlive = this;
    // Cleaning up after the exit also stops actions and timers that onExit started.
    exit();
    cleanUp();
    // Leaving the stage may have removed the node already.
    if (Node* parent = std::exchange(m_parent, nullptr)) std::erase(parent->m_children, this);
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag)) child->removeFromParent();
}

void Node::removeAllChildren() {
    forEachChild(&Node::detach);
}

Node* Node::childByTag(int tag) const {
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::childByName(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &Node::m_name);
    return found == m_children.end() ? nullptr : found->get();
}

Node* Node::find(std::string_view name) {
    if (m_name == name) return this;
    for (const auto& child : m_children) {
        if (Node* found = child->find(name)) return found;
    }
    return nullptr;
}

// A step may add, remove or reorder children.
void Node::forEachChild(void (Node::*step)()) {
    // The copy keeps every child alive during the walk, and the parent check skips those that an
    // earlier step took away. Children added meanwhile are not in the copy; addChild brings them
    // up to date from the flags.
    for (const auto& child : std::vector(m_children)) {
        if (child->m_parent == this) (child.get()->*step)();
    }
}

void Node::enter() {
    // A node cannot enter ahead of its parent; it enters later, when the parent's walk reaches it.
    if (m_onStage || (m_parent && !m_parent->m_onStage)) return;
    const Ref<Node> keepAlive = this;
    m_onStage = true;
    onEnter();
    forEachChild(&Node::enter);
}

void Node::finishTransition() {
    if (!m_onStage || m_transitionFinished) return;
    const Ref<Node> keepAlive = this;
    m_transitionFinished = true;
    forEachChild(&Node::finishTransition);
    // A child's call-back may have taken this node off stage, in which case the transition no
    // longer concerns it.
    if (m_onStage) onTransitionFinished();
}

void Node::exit() {
    if (!m_onStage) return;
    const Ref<Node> keepAlive = this;
    m_onStage = false;
    m_transitionFinished = false;
    forEachChild(&Node::exit);
    onExit();
}

void Node::cleanUp() {
    stopAllActions();
    // The flag spares the scheduler a search for nodes that never set a timer.
    if (std::exchange(m_hasTimers, false)) Scheduler::instance().unscheduleAll(this);
    forEachChild(&Node::cleanUp);
}

void Node::run(const Ref<Action>& action) {
    if (expect(action, "A null action cannot be run")) ActionRunner::instance().start(*this, action);
}

void Node::stop(Action* action) {
    ActionRunner::stop(*this, action);
}

void Node::stopActionByTag(int tag) {
    const auto found = std::ranges::find(m_actions, tag, &Action::tag);
    if (found != m_actions.end()) stop(*found);
}

// Asks for the last action anew each time, since stopping one may change the list. The loop counts
// on stop to take the action off m_actions.
void Node::stopAllActions() {
    while (!m_actions.empty()) stop(m_actions.back());
}

void Node::schedule(std::string_view key, float interval, std::function<void(float)> tick) {
    m_hasTimers = true;
    Scheduler::instance().schedule(this, key, interval, std::move(tick));
}

void Node::scheduleOnce(std::string_view key, float delay, std::function<void()> task) {
    m_hasTimers = true;
    Scheduler::instance().scheduleOnce(this, key, delay, std::move(task));
}

void Node::unschedule(std::string_view key) {
    Scheduler::instance().unschedule(this, key);
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

TouchListener* Node::addTouchListener() {
    return m_touchListeners.emplace_back(makeRef<TouchListener>(this));
}

void Node::removeTouchListener(TouchListener* listener) {
    if (!listener || listener->m_node != this) return;
    const Ref<TouchListener> keepAlive = listener;
    // Whoever still holds the listener can see from the null node that it is detached.
    listener->m_node = nullptr;
    std::erase(m_touchListeners, listener);
}

void Node::visit(const DrawState& inherited) {
    if (!m_visible) return;
    drawTree({inherited.transform * localTransform(), inherited.tint == kWhite ? m_tint : inherited.tint * m_tint});
}

// By index and holding each child, because drawing may change the list.
void Node::drawTree(const DrawState& state) {
    const DrawState inherited = passedOn(state);
    std::size_t i = 0;
    // The list is sorted by z, so this loop ends at the first child that belongs above the node,
    // and the second loop goes on from the same index.
    for (; i < m_children.size() && m_children[i]->m_z < 0; ++i) Ref(m_children[i])->visit(inherited);
    draw(state);
    for (; i < m_children.size(); ++i) Ref(m_children[i])->visit(inherited);
}

}  // namespace engine

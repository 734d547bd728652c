/*
 * Routes touches to listeners on the stage, and keys to listeners that an object owns. `begin`
 * walks the node tree once for a new touch and stores those that claim it with its finger; later
 * phases go to these claimants alone, and `finish` removes the finger. A handler may cancel
 * touches or remove listeners while it runs, so the loops use copies and weak references, and look
 * the finger up again by its id.
 */
#include "engine/scene/Input.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace engine {
namespace {

// Kept by the constructor and destructor, so a disabled or detached listener counts for as long as
// it exists.
std::size_t liveTouchListeners = 0;

// Bottom first. Of one node's listeners the oldest counts as the topmost.
void collectInDrawingOrder(const Node& node, std::vector<Weak<TouchListener>>& listeners) {
    const auto& children = node.children();
    // Children with a negative z lie below their parent and so come before its own listeners. The
    // search relies on children sorted by z.
    const auto above = std::ranges::lower_bound(children, 0, {}, &Node::z);
    for (auto child = children.begin(); child != above; ++child) collectInDrawingOrder(**child, listeners);
    listeners.insert(listeners.end(), node.touchListeners().rbegin(), node.touchListeners().rend());
    for (auto child = above; child != children.end(); ++child) collectInDrawingOrder(**child, listeners);
}

}  // namespace

TouchListener::TouchListener(Node* node) : m_node(node) {
    ++liveTouchListeners;
}

TouchListener::~TouchListener() {
    --liveTouchListeners;
}

void Input::touch(TouchPhase phase, int id, Vec2 location) {
    if (phase == TouchPhase::Began) return begin(id, location);

    const Finger* finger = findFinger(id);
    if (!finger) return;
    // Held, because a handler may finish the touch and erase the finger, after which `finger` must
    // not be used.
    const Ref<Touch> touch = finger->touch;
    touch->moveTo(location);
    if (phase != TouchPhase::Moved) {
        return finish(id, phase == TouchPhase::Ended ? &TouchListener::onEnded : &TouchListener::onCancelled);
    }
    for (const auto& listener : std::vector(finger->claimants)) {
        // If an earlier handler cancelled the touch, `finish` has told the claimants already, and
        // no move may follow.
        if (findFinger(id)) tell(listener, &TouchListener::onMoved, touch);
    }
}

Input::Finger* Input::findFinger(int id) {
    const auto found = std::ranges::find(m_fingers, id, [](const Finger& finger) { return finger.touch->id(); });
    return found == m_fingers.end() ? nullptr : &*found;
}

void Input::begin(int id, Vec2 location) {
    finish(id, &TouchListener::onCancelled);  // In case its release was lost.
    if (!m_enabled || !runningScene() || (!m_multiTouch && !m_fingers.empty())) return;

    const auto touch = makeRef<Touch>(id, location);
    m_fingers.push_back({touch, {}});
    // Gathered before any handler runs, so a listener that a handler adds does not get this touch.
    // Those that it destroys turn null here.
    std::vector<Weak<TouchListener>> listeners;
    collectInDrawingOrder(*runningScene(), listeners);

    for (auto next = listeners.rbegin(); next != listeners.rend(); ++next) {
        const Ref<TouchListener> listener = next->get();
        const Ref<Node> node = listeningNode(listener);
        if (!node || !listener->onBegan) continue;
        const bool claimed = std::function(listener->onBegan)(touch);

        Finger* finger = findFinger(id);
        // The handler itself brought the touch to an end, for example by switching input off. This
        // listener was not among the claimants yet, so `finish` passed it over; if it claimed the
        // touch, it hears of the cancelling here.
        if (!finger) return claimed ? tell(listener, &TouchListener::onCancelled, touch) : void();
        if (!claimed) continue;
        finger->claimants.emplace_back(listener);
        if (listener->swallows) return;
    }
}

void Input::finish(int id, TouchHandler handler) {
    const Finger* found = findFinger(id);
    if (!found) return;
    // Copied and erased before anyone is told, so that a handler that calls `cancelTouches` does
    // not meet this finger again.
    const Finger finger = *found;
    m_fingers.erase(m_fingers.begin() + (found - m_fingers.data()));
    for (const auto& listener : finger.claimants) tell(listener, handler, finger.touch);
}

// Asked anew for each event: a listener that is disabled, removed or off the stage after its claim
// hears nothing more, not even the cancelling.
Node* Input::listeningNode(const TouchListener* listener) {
    return listener && listener->enabled && listener->m_node && listener->m_node->isOnStage() ? listener->m_node.get()
                                                                                              : nullptr;
}

// The handler runs as a copy, with its node held: it may replace itself or remove the node.
void Input::tell(TouchListener* listener, TouchHandler handler, Touch* touch) {
    const Ref<Node> node = listeningNode(listener);
    if (node && listener->*handler) std::function(listener->*handler)(touch);
}

void Input::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) cancelTouches();
}

void Input::cancelTouches() {
    while (!m_fingers.empty()) finish(m_fingers.front().touch->id(), &TouchListener::onCancelled);
}

void Input::addKeyListener(const Object* owner, KeyHandler onPressed, KeyHandler onReleased) {
    // Entries whose owner has gone are swept out only here; until then `tellKey` and
    // `listenerCount` skip them.
    std::erase_if(m_keyListeners, [](const KeyListener& listener) { return !listener.owner; });
    m_keyListeners.push_back({owner, std::move(onPressed), std::move(onReleased)});
}

void Input::pressKey(Key key) {
    tellKey(&KeyListener::onPressed, key);
}

void Input::releaseKey(Key key) {
    tellKey(&KeyListener::onReleased, key);
}

void Input::tellKey(KeyHandler KeyListener::*handler, Key key) {
    if (!m_enabled) return;
    // Nobody can claim a key, so it goes on to the other listeners in the order of adding. The
    // copy lets a handler add a listener, which first hears the next key.
    for (const KeyListener& listener : std::vector(m_keyListeners)) {
        const Ref<const Object> owner = listener.owner.get();
        if (owner && listener.*handler) (listener.*handler)(key);
    }
}

std::size_t Input::listenerCount() const {
    return liveTouchListeners +
           std::ranges::count_if(m_keyListeners, [](const KeyListener& listener) { return listener.owner != nullptr; });
}

}  // namespace engine

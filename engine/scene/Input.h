// Touches and keys. A new touch is offered to the listeners of the running scene from the topmost-drawn node
// down, without any test of visibility or position; those that claim it get the rest of it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Node;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger from down to up. Locations are in world space.
class Touch : public Object {
public:
    Touch(int id, Vec2 location) : m_id(id), m_start(location), m_previous(location), m_location(location) {}

    int id() const { return m_id; }
    Vec2 location() const { return m_location; }
    Vec2 previousLocation() const { return m_previous; }
    Vec2 startLocation() const { return m_start; }
    Vec2 delta() const { return m_location - m_previous; }

    void moveTo(Vec2 location) { m_previous = std::exchange(m_location, location); }

private:
    int m_id;
    Vec2 m_start;
    Vec2 m_previous;
    Vec2 m_location;
};

// Made by `Node::addTouchListener`. Any handler may be left empty.
class TouchListener : public Object {
public:
    explicit TouchListener(Node* node);
    ~TouchListener() override;

    // Answers whether it claims the touch.
    std::function<bool(Touch*)> onBegan;
    std::function<void(Touch*)> onMoved;
    std::function<void(Touch*)> onEnded;
    std::function<void(Touch*)> onCancelled;
    // A claimed touch goes no further down. Read after `onBegan`.
    bool swallows = false;
    bool enabled = true;

private:
    friend class Input;
    friend class Node;

    Weak<Node> m_node;  // Null once the listener has been removed.
};

enum class Key { Back = 6, Menu = 18 };

class Input {
public:
    using KeyHandler = std::function<void(Key)>;

    static Input& instance() { return immortal<Input>(); }

    // From the platform.
    void touch(TouchPhase phase, int id, Vec2 location);
    void pressKey(Key key);
    void releaseKey(Key key);

    // Switching off cancels the touches in progress.
    void setEnabled(bool enabled);
    void cancelTouches();
    // When off, further fingers are ignored while one is down. Starts off.
    void setMultiTouch(bool on) { m_multiTouch = on; }

    // Belongs to no node, so it works across scenes until its owner goes.
    void addKeyListener(const Object* owner, KeyHandler onPressed, KeyHandler onReleased);

    // Touch and key listeners that exist.
    std::size_t listenerCount() const;

private:
    struct Finger {
        Ref<Touch> touch;
        std::vector<Weak<TouchListener>> claimants;
    };
    struct KeyListener {
        Weak<const Object> owner;
        KeyHandler onPressed;
        KeyHandler onReleased;
    };
    using TouchHandler = std::function<void(Touch*)> TouchListener::*;

    Finger* findFinger(int id);
    void begin(int id, Vec2 location);
    void finish(int id, TouchHandler handler);
    static Node* listeningNode(const TouchListener* listener);
    static void tell(TouchListener* listener, TouchHandler handler, Touch* touch);
    void tellKey(KeyHandler KeyListener::*handler, Key key);

    std::vector<Finger> m_fingers;
    std::vector<KeyListener> m_keyListeners;
    bool m_enabled = true;
    bool m_multiTouch = false;
};

}  // namespace engine

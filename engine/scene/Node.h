// A node of the scene tree: a transform, a tint and children, which it owns. It runs actions and timers and
// listens for touches while it is on stage. The tree may be changed from any call-back, also during a walk.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Object.h"

namespace engine {

class Action;
class TouchListener;

// What a node inherits when it is drawn. The default draws it by its own transform and tint alone.
struct DrawState {
    Affine transform;
    Color tint = kWhite;  // Colour and opacity, not premultiplied.
};

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Placement

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) {
        place(m_position, position);
        onMove();
    }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale) { place(m_scale, scale); }
    void setScale(float scale) { setScale({scale, scale}); }
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { place(m_rotation, degrees); }
    Size size() const { return m_size; }
    void setSize(Size size);
    // The point, in fractions of the size, that the node turns and scales about and that `position` places.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { place(m_anchor, anchor); }
    // When off, as for layers and scenes, `position` places the bottom-left corner instead.
    bool isPositionedByAnchor() const { return m_positionedByAnchor; }
    void setPositionedByAnchor(bool on) { place(m_positionedByAnchor, on); }

    // How a bone carries its display: applied inside the node's own position, rotation and scale, so
    // that moving a display moves it by that much in the armature's space.
    virtual void setMount(const Affine& mount) { place(m_mount, std::optional(mount)); }

    // From the node's space into its parent's, and into the world's.
    virtual Affine localTransform() const;
    virtual Affine worldTransform() const;
    Vec2 toWorld(Vec2 point) const { return worldTransform().apply(point); }
    Vec2 toLocal(Vec2 worldPoint) const { return worldTransform().inverse().apply(worldPoint); }
    // The upright box around the node, in its parent's space and in the world's.
    Rect boundingBox() const { return localTransform().apply(Rect{{}, m_size}); }
    Rect worldBox() const { return worldTransform().apply(Rect{{}, m_size}); }

    // Look

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Visible, and so is every ancestor.
    bool isShown() const;
    int opacity() const { return m_tint.a; }
    void setOpacity(int opacity);
    // The alpha of a node's colour is not used: that is its opacity.
    Color color() const { return {m_tint.r, m_tint.g, m_tint.b}; }
    void setColor(Color color) { m_tint = {color.r, color.g, color.b, m_tint.a}; }
    // Whether colour and opacity pass on to the children.
    void setCascadesTint(bool cascades) { m_cascadesTint = cascades; }

    // Tree

    Node* parent() const { return m_parent; }
    // In drawing order: by z, then by arrival. Copy the list to change the tree while walking it.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    int z() const { return m_z; }
    // A new z also counts as a new arrival. Negative z draws under the parent.
    void setZ(int z);
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);
    // The node is cleaned up, and stays alive until the end of the frame.
    void removeFromParent();
    void removeChildByTag(int tag);
    // Lets the children go at once.
    void removeAllChildren();
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    // The first node of that name, depth first, beginning with this one. Null as well when it is not a T.
    Node* find(std::string_view name);
    template <class T>
    T* find(std::string_view name) {
        return dynamic_cast<T*>(find(name));
    }

    // Stage. The tree calls these; each does nothing when it has been done already.

    bool isOnStage() const { return m_onStage; }
    bool isAwake() const override { return m_onStage; }
    void enter();
    void finishTransition();
    void exit();
    // Stops the actions and timers of the whole subtree.
    void cleanUp();

    // Actions (Actions.h) and timers

    void run(const Ref<Action>& action);
    void stop(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    std::size_t runningActionCount() const { return m_actions.size(); }

    void schedule(std::string_view key, float interval, std::function<void(float)> tick);
    void scheduleOnce(std::string_view key, float delay, std::function<void()> task);
    void unschedule(std::string_view key);
    // Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // Touches (Input.h)

    // A new listener, which the node owns, for the caller to fill in.
    TouchListener* addTouchListener();
    void removeTouchListener(TouchListener* listener);
    const std::vector<Ref<TouchListener>>& touchListeners() const { return m_touchListeners; }

    // Draws the node and its subtree, when it is visible.
    void visit(const DrawState& inherited = {});

protected:
    // On stage already, before the children enter.
    virtual void onEnter() {}
    virtual void onTransitionFinished() {}
    // Off stage already, after the children have left.
    virtual void onExit() {}
    virtual void onResize() {}
    virtual void onMove() {}

    // Children of negative z, then `draw`, then the other children. Override it to wrap or replace all of that.
    virtual void drawTree(const DrawState& state);
    // The node's own picture, in its own space.
    virtual void draw(const DrawState& /*state*/) {}
    // What the node's children inherit from it.
    DrawState passedOn(const DrawState& state) const { return {state.transform, m_cascadesTint ? state.tint : kWhite}; }

private:
    friend class ActionRunner;

    template <class T>
    void place(T& field, const T& value) {
        field = value;
        m_transform.reset();
    }
    void insertChild(Node* child);
    void detach();
    void forEachChild(void (Node::*step)());

    Vec2 m_position;
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    Vec2 m_anchor;
    Size m_size;
    std::optional<Affine> m_mount;
    mutable std::optional<Affine> m_transform;
    Color m_tint = kWhite;
    bool m_visible = true;
    bool m_cascadesTint = false;
    bool m_positionedByAnchor = true;
    bool m_onStage = false;
    bool m_transitionFinished = false;
    bool m_hasTimers = false;
    int m_z = 0;
    int m_tag = kNoTag;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<Action>> m_actions;
    std::vector<Ref<TouchListener>> m_touchListeners;
    std::string m_name;
};

}  // namespace engine

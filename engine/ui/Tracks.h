// How one node of a layout moves over time, and the puppet that poses a node by such tracks.
// Timelines and idle motions are both made of these.
#pragma once

#include <string>

#include "engine/io/Json.h"
#include "engine/scene/Action.h"
#include "engine/scene/Keyframes.h"
#include "engine/scene/Node.h"

namespace engine {

struct Tracks {
    // `ownKey` is one more key that the caller reads itself. Throws a std::exception that says what is wrong.
    static Tracks read(const Json& source, std::string_view ownKey);
    float duration() const;

    Keyframes<Vec2> offset;
    Keyframes<Vec2> scale;
    Keyframes<float> rotation;
    Keyframes<float> opacity;
    Keyframes<Color> color;
    Keyframes<bool> visible;
    Keyframes<std::string> image;
};

// Remembers how far it has moved its node, so that offsets add to whatever else moves it.
class Puppet {
public:
    explicit Puppet(Node* node) : m_node(node) {}

    Node* node() const { return m_node; }
    void pose(const Tracks& tracks, float time);

private:
    void setOffset(Vec2 offset);

    Weak<Node> m_node;
    Vec2 m_place;
    Vec2 m_position;  // Where the last pose left the node.
};

// Plays the tracks on a node for ever, beginning `phase` seconds in.
class IdleMotion : public Action {
public:
    IdleMotion(Tracks tracks, float phase) : m_tracks(std::move(tracks)), m_time(phase) {}

    void start(Node& node) override;
    bool step(Node& node, float dt) override;

private:
    Tracks m_tracks;
    Puppet m_puppet{nullptr};
    float m_time;
};

}  // namespace engine

/*
 * Turns the keys of a JSON object into tracks and poses one node by them. Reading fills one track
 * for each known key. Posing samples just the tracks that have keys, so a property without a track
 * keeps what other code gave it. An idle motion drives this with a clock that wraps at the end of
 * the longest track.
 */
#include "engine/ui/Tracks.h"

#include <cmath>

#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

template <class T>
void readInto(Keyframes<T>& track, const Json& keys) {
    track = Keyframes<T>::read(keys);
}

void showImage(Node* node, const std::string& path) {
    // Comparing the paths first spares a node that is posed every frame a setImage call each time.
    if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->imagePath() != path) sprite->setImage(path);
    if (auto* view = dynamic_cast<ImageView*>(node); view && view->imagePath() != path) view->setImage(path);
}

}  // namespace

Tracks Tracks::read(const Json& source, std::string_view ownKey) {
    Tracks tracks;
    for (const auto& [name, keys] : source.get_ref<const Json::object_t&>()) {
        // clang-format off
        if (name == "offset") readInto(tracks.offset, keys);
        else if (name == "scale") readInto(tracks.scale, keys);
        else if (name == "rotation") readInto(tracks.rotation, keys);
        else if (name == "opacity") readInto(tracks.opacity, keys);
        else if (name == "color") readInto(tracks.color, keys);
        else if (name == "visible") readInto(tracks.visible, keys);
        else if (name == "image") readInto(tracks.image, keys);
        else if (name != ownKey) throw std::runtime_error("unknown track \"" + name + '"');
        // clang-format on
    }
    return tracks;
}

float Tracks::duration() const {
    return std::max({offset.duration(), scale.duration(), rotation.duration(), opacity.duration(), color.duration(),
                     visible.duration(), image.duration()});
}

void Puppet::pose(const Tracks& tracks, float time) {
    Node* node = m_node;
    if (!node) return;
    if (!tracks.offset.isEmpty()) setOffset(tracks.offset.at(time));
    if (!tracks.scale.isEmpty()) node->setScale(tracks.scale.at(time));
    if (!tracks.rotation.isEmpty()) node->setRotation(tracks.rotation.at(time));
    if (!tracks.opacity.isEmpty()) node->setOpacity(static_cast<int>(std::lround(tracks.opacity.at(time))));
    if (!tracks.color.isEmpty()) node->setColor(tracks.color.at(time));
    if (!tracks.visible.isEmpty()) node->setVisible(tracks.visible.at(time));
    if (!tracks.image.isEmpty()) showImage(node, tracks.image.at(time));
}

void Puppet::setOffset(Vec2 offset) {
    // Any movement since the last pose becomes part of the resting place. With a place of 100 and
    // an offset of 10 the node stands at 110; if something moves it to 115, the place becomes 105
    // and the next offset counts from there.
    m_place += m_node->position() - m_position;
    m_position = m_place + offset;
    m_node->setPosition(m_position);
}

void IdleMotion::start(Node& node) {
    m_puppet = Puppet(&node);
    step(node, 0);
}

bool IdleMotion::step(Node&, float dt) {
    const float duration = m_tracks.duration();
    // A duration of 0 would make fmod give NaN. Otherwise the time wraps: 2.9 plus 0.2 in a cycle
    // of 3 goes on at 0.1.
    m_time = duration > 0 ? std::fmod(m_time + dt, duration) : 0;
    m_puppet.pose(m_tracks, m_time);
    return false;
}

}  // namespace engine

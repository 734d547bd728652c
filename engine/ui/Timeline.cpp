/*
 * Reads a layout file's animations and poses nodes from them, one animation at a time. `load`
 * turns each into roles: a path of node names, its tracks and a delay. `start` hands the root to
 * the player, `play` casts the roles to nodes under it and shows time 0, and `step` moves the
 * clock on and poses them again. The cast holds raw pointers to roles, which stay valid because
 * `m_animations` keeps the animations as long as the timeline lives.
 */
#include "engine/ui/Timeline.h"

#include <cmath>
#include <list>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Tracks.h"

namespace engine {

struct Timeline::Animation {
    struct Role {
        std::vector<std::string> path;
        Tracks tracks;
        float delay = 0;
    };

    std::vector<Role> roles;
    float duration = 0;
};

namespace {

// The pieces between separators, without the spaces that follow those.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream >> std::ws, piece, separator);) pieces.push_back(piece);
    return pieces;
}

Timeline::Animation readAnimation(const Json& source) {
    Timeline::Animation animation;
    for (const auto& [names, motion] : source.get_ref<const Json::object_t&>()) {
        if (names == "length") continue;
        const Tracks tracks = Tracks::read(motion, "stagger");
        float delay = 0;
        for (const std::string& name : split(names, ',')) {
            // With a stagger of 0.1 and tracks of 0.5, the names "a, b, c" start at 0, 0.1 and
            // 0.2, which makes the duration 0.7.
            animation.roles.push_back({split(name, '/'), tracks, delay});
            animation.duration = std::max(animation.duration, delay + tracks.duration());
            delay += motion.value("stagger", 0.f);
        }
    }
    animation.duration = std::max(source.value("length", animation.duration), 0.f);
    return animation;
}

}  // namespace

// Gives the roles of an animation to the nodes under a root, and poses them.
class Timeline::Player {
public:
    void setRoot(Node* root) { m_root = root; }

    void cast(const Animation& animation) {
        // Emptied first, because it points into the list that is pruned next.
        m_cast.clear();
        std::erase_if(m_puppets, [](const Puppet& puppet) { return !puppet.node(); });
        for (const Animation::Role& role : animation.roles) {
            Node* node = m_root;
            // A missing name makes the rest of the path null, and the role is skipped.
            for (const std::string& name : role.path) node = node ? node->find(name) : nullptr;
            if (node) m_cast.emplace_back(&role, &puppetOf(node));
        }
    }

    void show(float time) {
        for (const auto& [role, puppet] : m_cast) puppet->pose(role->tracks, time - role->delay);
    }

private:
    // A node keeps its puppet from one animation to the next, and so its place.
    Puppet& puppetOf(Node* node) {
        const auto found = std::ranges::find(m_puppets, node, &Puppet::node);
        return found != m_puppets.end() ? *found : m_puppets.emplace_back(node);
    }

    Weak<Node> m_root;
    // A list, because `m_cast` keeps pointers to puppets while others are added.
    std::list<Puppet> m_puppets;
    std::vector<std::pair<const Animation::Role*, Puppet*>> m_cast;
};

Timeline* Timeline::load(const std::string& path) {
    const Json file = readJson(path);
    if (!file.contains("animations")) return nullptr;
    Animations animations;
    try {
        for (const auto& [name, source] : file["animations"].get_ref<const Json::object_t&>())
            animations.emplace(name, std::make_shared<Animation>(readAnimation(source)));
    } catch (const std::exception& error) {
        logError("%s has a malformed animation: %s", path.c_str(), error.what());
        return nullptr;
    }
    return animations.empty() ? nullptr : make<Timeline>(std::move(animations));
}

Timeline* Timeline::runOn(Node* root, const std::string& path) {
    Timeline* timeline = root ? load(path) : nullptr;
    if (timeline) root->run(timeline);
    return timeline;
}

Timeline::Timeline(Animations animations) : m_animations(std::move(animations)), m_player(std::make_unique<Player>()) {}

// Defined here, where `Player` is complete, as the unique_ptr needs to delete it.
Timeline::~Timeline() = default;

void Timeline::play(std::string_view name, bool loop) {
    const auto found = m_animations.find(name);
    if (found == m_animations.end()) return logError("A timeline has no animation \"%s\"", std::string(name).c_str());
    if (m_playing) m_player->show(m_playing->duration);
    m_current = found->first;
    m_playing = found->second;
    m_loops = loop;
    m_time = 0;
    m_player->cast(*m_playing);
    m_player->show(0);
}

void Timeline::start(Node& node) {
    m_player->setRoot(&node);
    // A `play` before the first root cast nobody, so the animation begins again now.
    if (m_playing) play(m_current, m_loops);
}

bool Timeline::step(Node&, float dt) {
    if (!m_playing) return false;
    const float duration = m_playing->duration;
    m_time += dt;
    if (m_time + kTimeTolerance < duration) {
        m_player->show(static_cast<float>(m_time));
        return false;
    }

    m_player->show(duration);
    // A pass of 0.5 reached at 0.52 starts the next one at 0.02, so loops do not drift. A duration
    // of 0 skips `fmod`, which would give NaN.
    m_time = m_time > duration && duration > 0 ? std::fmod(m_time, duration) : 0;
    // Cleared before the callback, which may `play` another that must not be wiped.
    if (!m_loops) m_playing = nullptr;
    // Holds this timeline if the callback removes the node that runs it.
    const Ref<Timeline> alive = this;
    // A copy, so that the callback may clear itself while it runs.
    if (const auto callback = m_lastFrameCallback) callback();
    return false;
}

}  // namespace engine

// The named animations of a layout file, as an action: run it on a node, then play one. It finds its nodes by name
// under that node and skips those that are missing. Hold it in a Ref or a Weak: `stopAllActions` lets it go.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class Timeline : public Action {
public:
    // Null when the file has no animations, and with a line in the log when it is missing or malformed.
    [[nodiscard]] static Timeline* load(const std::string& path);
    // Loads it and has `root` run it.
    static Timeline* runOn(Node* root, const std::string& path);

    struct Animation;
    using Animations = std::map<std::string, std::shared_ptr<const Animation>, std::less<>>;
    explicit Timeline(Animations animations);
    ~Timeline() override;

    // Shows the first frame at once; an animation that is cut short is left on its last. An unknown name is logged
    // and changes nothing.
    void play(std::string_view name, bool loop = false);
    // Plays the animation "default".
    void playFromStart(bool loop = false) { play("default", loop); }
    // The name last played.
    const std::string& current() const { return m_current; }

    // Called at the end of every pass. It may clear itself, play another animation or remove the node.
    void setLastFrameCallback(std::function<void()> callback) { m_lastFrameCallback = std::move(callback); }

    void start(Node& node) override;
    bool step(Node& node, float dt) override;

private:
    class Player;

    Animations m_animations;
    std::unique_ptr<Player> m_player;
    std::shared_ptr<const Animation> m_playing;
    std::string m_current;
    std::function<void()> m_lastFrameCallback;
    double m_time = 0;
    bool m_loops = false;
};

}  // namespace engine

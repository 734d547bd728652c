// `Playtest` with a player's ways of waiting for things, finding them and touching them.
// What cannot be found, or never happens, throws std::runtime_error, which says what it was.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playtest/Playtest.h"

class Player : public Playtest {
public:
    using Filter = std::function<bool(const NodeInfo&)>;

    // Waiting

    static bool isFading();
    void wait(float seconds);
    // Skips until the condition holds, and answers how many seconds that took.
    float waitUntil(const std::function<bool()>& condition, float timeout = 20);
    // Until a node of that class is in the running scene and no fade runs.
    float waitForScene(const std::string& type, float timeout = 20);

    // Looking. Filters: see below the class.

    // Hidden nodes too, in drawing order.
    std::vector<NodeInfo> findAll(const Filter& filter) const;
    // The topmost that is shown, else the topmost that is hidden.
    NodeInfo find(const Filter& filter) const;
    NodeInfo find(const std::string& name) const;
    bool shows(const Filter& filter) const;
    bool shows(const std::string& name) const;
    // The topmost node of that class; null when there is none.
    template <class T>
    T* node() const {
        T* found = nullptr;
        for (const NodeInfo& info : tree()) {
            if (auto* match = dynamic_cast<T*>(info.node.get())) found = match;
        }
        return found;
    }

    // Touching. Every touch event takes a frame.

    void tap(engine::Vec2 point);
    // The centre of a node, which must be shown.
    void tap(const NodeInfo& target);
    void tap(const std::string& name) { tap(find(name)); }
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 12);
    // These two move a finger that is down already: along a line, and to and fro over a whole area.
    void slide(engine::Vec2 from, engine::Vec2 to, int moves = 12);
    void scribble(const engine::Rect& area, float rowPitch = 20);
};

Player::Filter named(std::string name);
Player::Filter ofType(std::string type);
Player::Filter tagged(int tag);
// The path ends so.
Player::Filter withImage(std::string ending);
Player::Filter withText(std::string text);
// Matches below a node of that name.
Player::Filter inside(std::string ancestor, Player::Filter filter);

/*
 * Waits, lookups and touches built on the frame calls of the base class. A wait alternates between
 * testing and skipping a frame, so its seconds are counted in frames and not in real time. Each
 * lookup filters a fresh node list, and what it answers is a snapshot: a touch runs a frame, after
 * which the boxes in it may be out of date.
 */
#include "playtest/Player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"

using namespace engine;

namespace {

// The finger moves less than this in one event of a scribble: a row 100 wide gets 1 + 6 = 7 moves
// of about 14.3.
constexpr float kScribbleStep = 16;

}  // namespace

bool Player::isFading() {
    return dynamic_cast<Fade*>(runningScene()) != nullptr;
}

void Player::wait(float seconds) {
    skip(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

float Player::waitUntil(const std::function<bool()>& condition, float timeout) {
    // The test comes before the first skip, so a condition that already holds answers 0 and runs
    // no frame. A timeout of 20 tests frames 0 to 1200.
    for (int frames = 0; frames <= timeout * kFramesPerSecond; ++frames, skip()) {
        if (condition()) return static_cast<float>(frames) / kFramesPerSecond;
    }
    throw std::runtime_error("What the test waited for never happened");
}

float Player::waitForScene(const std::string& type, float timeout) try {
    // A fade lists the scene that shows through it too, so finding the node is not enough while
    // one runs.
    return waitUntil([&] { return !isFading() && !findAll(ofType(type)).empty(); }, timeout);
} catch (const std::runtime_error& error) {
    // The inner sum has to come first: what() and the literal are both plain pointers, which
    // cannot be added.
    throw std::runtime_error(error.what() + (": " + type));
}

std::vector<NodeInfo> Player::findAll(const Filter& filter) const {
    std::vector<NodeInfo> nodes = tree();
    std::erase_if(nodes, std::not_fn(filter));
    return nodes;
}

NodeInfo Player::find(const Filter& filter) const {
    std::vector<NodeInfo> nodes = findAll(filter);
    if (nodes.empty()) throw std::runtime_error("No such node");
    // Hidden sorts before shown and the stable sort keeps the drawing order within both, so the
    // last is the topmost shown one. A shown, B hidden, C shown, D hidden becomes B, D, A, C.
    std::ranges::stable_sort(nodes, {}, &NodeInfo::shown);
    return nodes.back();
}

NodeInfo Player::find(const std::string& name) const try {
    return find(named(name));
} catch (const std::runtime_error& error) {
    throw std::runtime_error(error.what() + (": " + name));
}

bool Player::shows(const Filter& filter) const {
    return std::ranges::any_of(findAll(filter), &NodeInfo::shown);
}

bool Player::shows(const std::string& name) const {
    return shows(named(name));
}

void Player::tap(Vec2 point) {
    down(point);
    up(point);
}

void Player::tap(const NodeInfo& target) {
    if (!target.shown) throw std::runtime_error("Cannot tap the hidden " + target.type + " " + target.name);
    tap(target.box.center());
}

void Player::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    slide(from, to, moves);
    up(to);
}

void Player::slide(Vec2 from, Vec2 to, int moves) {
    // Starts at 1 because the finger is at `from` already; the last move lands on `to`.
    for (int i = 1; i <= moves; ++i) move(from + (to - from) * (static_cast<float>(i) / moves));
}

void Player::scribble(const Rect& area, float rowPitch) {
    const int moves = 1 + static_cast<int>(area.width / kScribbleStep);
    float from = area.x;
    float to = area.right();
    // Swapping the ends makes the rows run to and fro without a jump across. The pitch must be
    // above 0 for the loop to end.
    for (float y = area.y; y <= area.top(); y += rowPitch, std::swap(from, to)) {
        move({from, y});
        slide({from, y}, {to, y}, moves);
    }
}

Player::Filter named(std::string name) {
    return [name = std::move(name)](const NodeInfo& info) { return info.name == name; };
}

Player::Filter ofType(std::string type) {
    return [type = std::move(type)](const NodeInfo& info) { return info.type == type; };
}

Player::Filter tagged(int tag) {
    return [tag](const NodeInfo& info) { return info.tag == tag; };
}

Player::Filter withImage(std::string ending) {
    return [ending = std::move(ending)](const NodeInfo& info) { return info.image && info.image->ends_with(ending); };
}

Player::Filter withText(std::string text) {
    return [text = std::move(text)](const NodeInfo& info) { return info.text == text; };
}

Player::Filter inside(std::string ancestor, Player::Filter filter) {
    return [ancestor = std::move(ancestor), filter = std::move(filter)](const NodeInfo& info) {
        // Starts at the parent, so a node is not inside itself. A slot has no node and does not
        // match.
        for (const Node* above = info.node ? info.node->parent() : nullptr; above; above = above->parent()) {
            if (above->name() == ancestor) return filter(info);
        }
        return false;
    };
}

// A patient player who knows the way: she gets from any state of the game to any screen, by touch alone,
// closing whatever is open. Where she cannot, the game is stuck.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "playtest/Player.h"

enum class Screen { Home, Map, Spa, MakeUp, DressUp, Garden, Collage };
inline constexpr int kScreenCount = 7;

// The class that shows it.
std::string_view nameOf(Screen screen);
// Nothing for the splash, the loading screen and a fade.
std::optional<Screen> screenOf(std::span<const NodeInfo> nodes);
// The game tried to build it, or the only screen that leads to it, failed for a damaged file and showed another
// screen instead.
bool couldNotBeBuilt(Screen screen);
// It is shown, not disabled, and its centre is on the screen. Something else may still lie over it.
bool isWithinReach(const NodeInfo& node);
// A tap on it leads to another screen.
bool isExit(const NodeInfo& node, std::optional<Screen> screen);
// The button that closes the topmost dialog; null when none is open.
const NodeInfo* findCloser(std::span<const NodeInfo> nodes);

class Walker {
public:
    explicit Walker(Player& game) : m_game(game) {}

    // Takes the "next" button where that leads there, else goes by the map. Returns as the screen's fade ends, or
    // once the game has shown that it cannot build it.
    // Throws std::runtime_error when one screen holds her for a minute.
    void goTo(Screen destination);
    // Waits until a screen is there to be played.
    Screen arrive();

private:
    using Nodes = std::span<const NodeInfo>;

    void leave(Screen screen, Screen destination);
    void tryToLeave(Nodes nodes, Screen screen, Screen destination);
    void tryToEnter(Nodes map, Screen module);

    Player& m_game;
};

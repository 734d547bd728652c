// A seeded player who does anything at any moment, and watches for what must never happen: a failed assertion,
// a missing file, a negative balance, something that does not come to rest, or a state that the Walker cannot get
// out of. One event is one whole gesture.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>

#include "playtest/monkey/Walker.h"

class Monkey {
public:
    // The game must have been launched.
    Monkey(Player& game, unsigned long seed) : m_game(game), m_walker(game), m_random(seed) {}

    // Visits the screens in a random order, each for about `stay` events. Ends early only when the game is stuck.
    void play(int events, int stay);

    // Called at the end of each visit, when the game has been left alone for a while.
    std::function<void(int event)> onRest;

    // Each is told once, with the event at which it first happened.
    const std::vector<std::string>& faults() const { return m_faults; }
    int eventsIn(Screen screen) const { return m_eventsIn[static_cast<int>(screen)]; }
    // The latest events, oldest first.
    const std::deque<std::string>& journal() const { return m_journal; }

private:
    struct Gesture {
        const char* name;
        int weight;
        void (Monkey::*perform)();
    };
    static const std::vector<Gesture> kGestures;

    Screen drawNextScreen();
    void visit(Screen screen, int stay, int lastEvent);
    void performEvent();
    void check();
    void checkAtRest();
    void report(const std::string& fault);

    void tapTarget() { m_game.tap(target()); }
    void tapAnywhere() { m_game.tap(anywhere()); }
    void tapTwice();
    void tapTwoTargets();
    void dragTarget() { drag(target()); }
    void dragAnywhere() { drag(anywhere()); }
    void scribble();
    void holdThroughInterruption();
    void pressBack() { m_game.back(); }
    void leaveAndReturn();
    void jumpClock();
    void changeNetwork() { m_game.setNetwork(!oneIn(3)); }
    void changeVideo();
    void findSunshine();
    void wait() { m_game.skip(between(10, 90)); }
    void look() { m_game.step(); }

    void drag(engine::Vec2 from);
    // Something that takes touches: a widget, a tool, a grid's cell or a node with a listener.
    engine::Vec2 target();
    engine::Vec2 anywhere();
    engine::Vec2 pointIn(const engine::Rect& area);
    int between(int least, int most) { return least + static_cast<int>(m_random() % (most - least + 1)); }
    bool oneIn(int cases) { return between(1, cases) == 1; }

    Player& m_game;
    Walker m_walker;
    std::mt19937 m_random;
    // As the event began.
    std::vector<NodeInfo> m_nodes;
    std::optional<Screen> m_screen;
    std::vector<Screen> m_unvisited;
    int m_events = 0;
    std::array<int, kScreenCount> m_eventsIn{};
    std::deque<std::string> m_journal;
    std::vector<std::string> m_faults;
    std::set<std::string> m_reported;
};

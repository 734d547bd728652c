// One long sitting of a new player who has plenty of sunshine: from the splash through every screen and its big
// dialogs, by touch alone. She looks at each for a while, and then tries what it offers.
#pragma once

#include <functional>
#include <string>

#include "playtest/Player.h"
#include "playtest/monkey/Walker.h"

class Tool;

class Lap {
public:
    // Told what she does from now on, such as "spa, idle".
    using Announcer = std::function<void(const std::string& activity)>;

    // The game must have been launched.
    Lap(Player& player, Announcer announce) : m_player(player), m_walker(player), m_announce(std::move(announce)) {}

    // Throws std::runtime_error when the game does not let her through.
    void play();
    // Once she has played a lap, and is home again: the same screens, now that she knows them, and without growing
    // flowers or claiming a day. Each of them comes back to what its first visit built.
    void playAgain();

private:
    void playHome();
    void playWelcome();
    void claimBonus(const std::string& day);
    void playShelf(Screen screen, const std::string& name);
    void playDressUp();
    void playGarden();
    void revisitGarden();
    void playCollage();
    void playMap();

    void arriveAt(Screen screen, const std::string& name);
    void look(const std::string& name);
    void press(const std::string& button, float seconds = 1);
    // Scrolls to the right and back.
    void browse();
    void growFlower(std::size_t index);
    void tryTool(const Tool& tool);
    void tryItems(long count);

    Player& m_player;
    Walker m_walker;
    Announcer m_announce;
};

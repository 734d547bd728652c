/*
 * Steers a Player through the game's screens with taps, drags and waits, and announces each change
 * of activity so that a listener can sort what it measures. The walker moves between screens,
 * arriveAt and look split a visit into time in play and time idle, and the try methods use what a
 * screen offers. The order of a lap matters: growing flowers moves the clock on by days, which
 * brings the second daily bonus that playMap claims. playAgain counts on all this being done.
 */
#include "Lap.h"

#include <array>
#include <stdexcept>

#include "data/IRCManager.h"
#include "depends/component/gridview/GridView.h"
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "scene/PhotoLayer.h"

using namespace engine;

namespace {

constexpr int kSunshine = 5000;
constexpr float kLookTime = 3;
constexpr int kDay = 86'400;
constexpr int kMostGardenRounds = 100;

constexpr Rect kHead{110, 440, 420, 480};
constexpr float kRowPitch = 120;
constexpr Vec2 kLift{0, 40};
constexpr Vec2 kLeft{60, 760};
constexpr Vec2 kRight{580, 760};
constexpr int kSwipeMoves = 30;
constexpr int kSwipesAcross = 4;
// Of the pots on the garden's first screen.
constexpr std::array kSeedPackets{Vec2{190, 480}, Vec2{510, 600}};

}  // namespace

void Lap::play() {
    IRCManager::getInstance()->addVGC(kSunshine);
    playHome();
    playWelcome();
    playShelf(Screen::Spa, "spa");
    playShelf(Screen::MakeUp, "make-up");
    playDressUp();
    playGarden();
    playCollage();
    playMap();
}

// Visits the map through arriveAt and not playMap, which would wait for a daily bonus.
void Lap::playAgain() {
    playShelf(Screen::Spa, "spa");
    playShelf(Screen::MakeUp, "make-up");
    playDressUp();
    revisitGarden();
    playCollage();
    arriveAt(Screen::Map, "map");
    browse();
    m_walker.goTo(Screen::Home);
    look("home");
}

void Lap::playHome() {
    m_announce("splash");
    m_player.waitForScene("HomeScene");
    m_announce("home, in play");
    m_player.wait(2);
    look("home");
    for (int swipes = 0; swipes < 3; ++swipes) m_player.drag(kLeft, kRight, kSwipeMoves);
}

void Lap::playWelcome() {
    m_walker.goTo(Screen::Map);
    claimBonus("day_1");
    look("guide");
}

// Returns only when the dialog has gone, so that the next tap reaches the screen below it.
void Lap::claimBonus(const std::string& day) {
    m_announce("daily bonus, in play");
    m_player.waitUntil([this] { return m_player.shows(ofType("DailyBoundsLayer")); });
    look("daily bonus");
    press(day);
    m_player.tap(m_player.find(inside(day, named("daily_sun_q"))));
    m_player.waitUntil([this] { return !m_player.shows(ofType("DailyBoundsLayer")); });
}

// Pages count from 1 and the first is already open, so a shelf of three pages takes two presses of
// btn_next.
void Lap::playShelf(Screen screen, const std::string& name) {
    arriveAt(screen, name);
    const ToolPageControl& shelf = *m_player.node<ToolPageControl>();
    for (int page = 1; page <= shelf.getPageCount(); ++page) {
        if (page > 1) press("btn_next");
        for (const Tool* tool : shelf.getTools(page)) tryTool(*tool);
    }
}

void Lap::playDressUp() {
    arriveAt(Screen::DressUp, "dress-up");
    tryItems(4);
    for (const char* tab : {"dress", "headwear", "earrings", "necklace", "shoes"}) {
        press(tab);
        tryItems(4);
    }

    m_announce("suits, in play");
    press("btn_suit");
    look("suits");
    tryItems(12);
    m_announce("dress-up, in play");
    press("btn_cloes");

    m_announce("preview, in play");
    // The bar has to slide out before btn_photos appears, and the button then takes another 0.3
    // seconds to rise, hence a longer wait than usual.
    press("btn_done", 2.5f);
    look("preview");
    m_announce("photo, in play");
    press("btn_photos", 2);
    look("photo");
    press("btn_share");
    press("btn_save");
}

void Lap::playGarden() {
    arriveAt(Screen::Garden, "garden help");
    m_announce("garden, in play");
    // Other dialogs have a btn_cloes too, so this one is looked for inside the help.
    m_player.tap(m_player.find(inside("help_bg", named("btn_cloes"))));
    for (std::size_t pot = 0; pot < kSeedPackets.size(); ++pot) growFlower(pot);
    look("garden");
    browse();
}

void Lap::revisitGarden() {
    arriveAt(Screen::Garden, "garden");
    browse();
}

// The index picks both the packet to tap and the flower among those found, so the pots must be
// filled in the order of kSeedPackets.
void Lap::growFlower(std::size_t index) {
    const Vec2 packet = kSeedPackets[index];
    m_player.tap(packet);
    look("seed shop");
    press("btn_buy_sun");
    m_announce("garden, in play");
    m_player.tap(packet);
    // Each round is one day of care. The flower may take 100 of them; if btn_rateit is still not
    // there after that, the lap fails instead of going on forever.
    for (int rounds = 0; !m_player.shows("btn_rateit"); ++rounds) {
        if (rounds == kMostGardenRounds) throw std::runtime_error("The flower does not blossom");
        m_player.wait(1);
        Node* pot = m_player.findAll(ofType("Flower")).at(index).node;
        for (const char* care : {"btn_sunshine", "btn_water"}) {
            // The pot holds both buttons throughout, and the one that is shown tells what the
            // flower needs.
            if (const Node* button = pot->find(care); button->isShown()) m_player.tap(button->worldBox().center());
        }
        m_player.shiftClock(kDay);
    }
    look("blossom");
    m_announce("garden, in play");
    press("btn_cloes");
}

void Lap::playCollage() {
    arriveAt(Screen::Collage, "collage");
    for (const auto button : {PhotoLayer::kCameraTag, PhotoLayer::kSaveTag}) {
        m_player.tap(m_player.find(tagged(button)));
        m_player.wait(1.5f);
    }
}

// Now that she has been everywhere, the guide leaves her alone.
void Lap::playMap() {
    m_walker.goTo(Screen::Map);
    claimBonus("day_2");  // Days have passed in the garden.
    look("map");
    browse();
    m_announce("settings, in play");
    press("btn_convert");
    m_player.waitUntil([this] { return m_player.shows(ofType("BandNameLayer")); });
    look("settings");
    m_announce("map, in play");
    m_walker.goTo(Screen::Home);
}

// Four swipes of 520 each way, so the finger covers 2080 to one side and the same back.
void Lap::browse() {
    for (const auto& [from, to] : {std::pair{kRight, kLeft}, {kLeft, kRight}}) {
        for (int swipes = 0; swipes < kSwipesAcross; ++swipes) {
            m_player.drag(from, to, kSwipeMoves);
            m_player.wait(0.3f);
        }
    }
}

// Announces after the walk, so that the way there still counts for the activity before. The wait
// keeps the screen's opening out of its idle time.
void Lap::arriveAt(Screen screen, const std::string& name) {
    m_walker.goTo(screen);
    m_announce(name + ", in play");
    m_player.wait(2.5f);
    look(name);
}

// Leaves the same name in play. After a dialog the caller announces the screen again, or what
// follows would count for the dialog.
void Lap::look(const std::string& name) {
    m_announce(name + ", idle");
    m_player.wait(kLookTime);
    m_announce(name + ", in play");
}

void Lap::press(const std::string& button, float seconds) {
    m_player.tap(button);
    m_player.wait(seconds);
}

// Taps the tool first, since that may open a grid to choose from. Then one unbroken touch lifts
// it, rubs it over the head and lets go there.
void Lap::tryTool(const Tool& tool) {
    const Vec2 grip = tool.worldBox().center();
    m_player.tap(grip);
    m_player.wait(0.8f);
    if (m_player.shows(ofType("GridView"))) tryItems(2);
    m_player.down(grip);
    m_player.slide(grip, grip + kLift, 3);
    m_player.scribble(kHead, kRowPitch);
    m_player.up(kHead.center());
    m_player.wait(0.7f);
}

// Items count from 1, and a grid with fewer than asked for ends the loop early: asked for 12 of 8,
// it stops at the ninth.
void Lap::tryItems(long count) {
    GridView& grid = *m_player.node<GridView>();
    for (long index = 1; index <= count; ++index) {
        const Rect view = grid.worldBox();
        const Node* item = grid.getItemNode(index);
        if (!item) return;
        if (const Vec2 place = item->worldBox().center(); !view.contains(place)) {
            // Drags against the item's offset by half of it: an item 300 right of the centre gets
            // a drag of 150 to the left. Its place is then read again, and it is tapped only if
            // its centre has come into view.
            m_player.drag(view.center(), view.center() - (place - view.center()) / 2.0f, kSwipeMoves);
            m_player.wait(0.5f);
        }
        if (view.contains(item->worldBox().center())) m_player.tap(item->worldBox().center());
        m_player.wait(0.8f);
    }
}

/*
 * Plays the game at random and gathers the faults it meets. A run draws a screen, walks there,
 * spends a stay on weighted random gestures, then lets the game settle. Trace events and the saved
 * balance are checked after each event, while checks that make sense only when nothing moves wait
 * for the end of a visit. performEvent takes the node list and the screen and opens a journal
 * entry before it calls a gesture, because gestures choose from that list and add their points to
 * that entry.
 */
#include "playtest/monkey/Monkey.h"

#include <algorithm>
#include <stdexcept>

#include "data/IRCManager.h"
#include "depends/component/gridview/GridView.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"
#include "engine/ui/Widget.h"
#include "ui/CoinLayer.h"

using namespace engine;

namespace {

// Events kept in the journal; the oldest makes room for the next.
constexpr std::size_t kJournalLength = 40;
// Left to chance, she would spend most of her time behind the loading screen.
constexpr int kExitReluctance = 30;
// Or tapping on what a dialog covers.
constexpr int kDialogPatience = 8;
// How much faster a visit runs out once she has left its screen.
constexpr int kCostOfStraying = 5;
// Six seconds of game time, 360 frames, for movements and sounds to run out.
constexpr int kFramesToRest = 6 * Playtest::kFramesPerSecond;
constexpr int kEdgeOvershoot = 20;
// In seconds: two seconds, a minute, an hour, a day and 400 days.
constexpr std::array kClockJumps{2, 60, 3600, 86'400, 400 * 86'400};

bool takesTouches(const NodeInfo& info) {
    const Node* node = info.node;
    if (!node) return false;
    // A widget is judged by its own switch alone, whatever listeners it has.
    if (const auto* widget = dynamic_cast<const Widget*>(node)) return widget->isTouchEnabled();
    // A cell is a grandchild of its grid and counts even without listeners of its own. The cast of
    // a null grandparent gives null.
    const bool isCell = node->parent() && dynamic_cast<const GridView*>(node->parent()->parent());
    return isCell || info.type == "Tool" || !node->touchListeners().empty();
}

// Keeps the drawing order and includes hidden nodes. The pointers own nothing, so use them before
// another frame can change the tree.
template <class T>
std::vector<T*> nodesOfType(std::span<const NodeInfo> nodes) {
    std::vector<T*> found;
    for (const NodeInfo& info : nodes) {
        if (auto* node = dynamic_cast<T*>(info.node.get())) found.push_back(node);
    }
    return found;
}

int balance() {
    return IRCManager::getInstance()->getTotalVGC();
}

// As saved: the balance reads as 0 when it is below, which would hide a spending that did not look first.
std::int64_t savedBalance() {
    return Store::instance().readInt64("data_key_vgc");
}

// Holds only for a game that has settled: a page still sliding or a counter still counting would
// be told as a fault.
std::vector<std::string> faultsAtRest(std::span<const NodeInfo> nodes) {
    std::vector<std::string> faults;
    bool isToolAtWork = false;
    for (const Tool* tool : nodesOfType<Tool>(nodes)) {
        const bool isActive = ToolManager::getInstance()->isActive(tool);
        // A lock is normal on a tool in use, so only an inactive one is at fault. Whether some
        // tool is active also decides below if a looping sound is in order.
        if (!isActive && tool->isActionLock()) faults.push_back("The tool " + tool->getToolTag() + " stays locked");
        isToolAtWork |= isActive;
    }
    for (const ToolPageControl* shelf : nodesOfType<ToolPageControl>(nodes)) {
        // The page index counts from 1. A page at rest stands at x 0, give or take 1; an empty
        // shelf has no page to ask.
        if (shelf->getPageCount() > 0 && std::abs(shelf->getPages()[shelf->getCurPageIndex() - 1]->position().x) > 1)
            faults.emplace_back("The shelf stands between two pages");
    }
    for (CoinLayer* counter : nodesOfType<CoinLayer>(nodes)) {
        // Nodes without a text compare unequal, so one label below the counter must read exactly
        // the balance.
        if (std::ranges::count(listNodes(counter), std::to_string(balance()), &NodeInfo::text) == 0)
            faults.emplace_back("The counter does not show the balance");
    }
    const Audio& audio = Audio::instance();
    const RKAudioUtil& settings = *RKAudioUtil::getInstance();
    if (audio.isAnyEffectLooping() && !isToolAtWork) faults.emplace_back("A sound goes on");
    // Music may stay paused while either setting is off.
    if (audio.isMusicPaused() && settings.getAudioState() && settings.getBgMusicState())
        faults.emplace_back("The music stays paused");
    return faults;
}

}  // namespace

// The weights are relative and add up to 318, so a plain tap comes up in about 41% of the events
// and the back button in one of 318.
const std::vector<Monkey::Gesture> Monkey::kGestures{
    {"tap", 130, &Monkey::tapTarget},     {"tap anywhere", 25, &Monkey::tapAnywhere},
    {"tap twice", 35, &Monkey::tapTwice}, {"tap two", 25, &Monkey::tapTwoTargets},
    {"drag", 25, &Monkey::dragTarget},    {"drag anywhere", 15, &Monkey::dragAnywhere},
    {"scribble", 25, &Monkey::scribble},  {"hold through an interruption", 6, &Monkey::holdThroughInterruption},
    {"back", 1, &Monkey::pressBack},      {"leave and return", 4, &Monkey::leaveAndReturn},
    {"clock", 6, &Monkey::jumpClock},     {"network", 3, &Monkey::changeNetwork},
    {"video", 3, &Monkey::changeVideo},   {"sunshine", 1, &Monkey::findSunshine},
    {"wait", 12, &Monkey::wait},          {"look", 2, &Monkey::look},
};

void Monkey::play(int events, int stay) try {
    // The limit counts on from the events already played, so a second call plays as many again.
    for (const int lastEvent = m_events + events; m_events < lastEvent;) visit(drawNextScreen(), stay, lastEvent);
    m_walker.goTo(drawNextScreen());
    check();
} catch (const std::runtime_error& error) {
    // Events from before the failure are taken first, so a missing file that led to it is listed
    // ahead of it.
    check();
    report(error.what());
}

Screen Monkey::drawNextScreen() {
    // Screens are drawn without being put back: each comes up once before a new round starts,
    // though the last of one round may open the next.
    if (m_unvisited.empty()) {
        for (int screen = 0; screen < kScreenCount; ++screen) m_unvisited.push_back(static_cast<Screen>(screen));
    }
    const auto drawn = m_unvisited.begin() + between(0, static_cast<int>(m_unvisited.size()) - 1);
    const Screen screen = *drawn;
    m_unvisited.erase(drawn);
    return screen;
}

void Monkey::visit(Screen screen, int stay, int lastEvent) {
    m_walker.goTo(screen);
    const bool hasLittleToDo = screen == Screen::Home || screen == Screen::Collage;
    // Screens with little to do get a fifth of the stay: 100 becomes 20, and a stay below 5 leaves
    // them no events.
    for (int left = hasLittleToDo ? stay / 5 : stay; left > 0 && m_events < lastEvent;) {
        performEvent();
        // m_screen is where the event began, and an unknown screen counts as straying. A stay of
        // 100 thus lasts 100 events at home but only 20 elsewhere.
        left -= m_screen == screen ? 1 : kCostOfStraying;
    }
    checkAtRest();
}

void Monkey::performEvent() {
    m_nodes = m_game.tree();
    m_screen = screenOf(m_nodes);
    if (m_screen) ++m_eventsIn[static_cast<int>(*m_screen)];

    int totalWeight = 0;
    for (const Gesture& gesture : kGestures) totalWeight += gesture.weight;
    auto gesture = kGestures.begin();
    // Walks the table, taking off each weight passed. A draw of 140 leaves 10 after the tap's 130,
    // which falls within the 25 of "tap anywhere". The draw is at most the total, so the walk ends
    // inside the table.
    for (int drawn = between(1, totalWeight); drawn > gesture->weight; ++gesture) drawn -= gesture->weight;

    if (m_journal.size() == kJournalLength) m_journal.pop_front();
    // Written before the gesture runs, so that a gesture that throws is in the journal too.
    m_journal.push_back(formatText("%d %s: %s", ++m_events, m_screen ? nameOf(*m_screen).data() : "-", gesture->name));
    (this->*gesture->perform)();
    // Few events are spent where nothing can be touched.
    m_game.skip(m_screen ? between(0, 4) : between(0, 90));
    check();
}

void Monkey::check() {
    for (const TraceEvent& event : m_game.takeEvents()) {
        if (event.kind == TraceKind::Missing) report("Missing file: " + event.name);
        if (event.kind == TraceKind::Assert) report("Failed assertion: " + event.name);
    }
    if (savedBalance() < 0) report("Negative balance");
    // The texts are not looked at, only taken, so that they do not pile up in Java over a long
    // run.
    m_game.host().takeShown();
}

void Monkey::checkAtRest() {
    // A change of screen may be under way, and the new one has to come to rest too.
    do {
        m_screen = m_walker.arrive();
        m_game.skip(kFramesToRest);
        m_nodes = m_game.tree();
    } while (screenOf(m_nodes) != m_screen);

    for (const std::string& fault : faultsAtRest(m_nodes)) report(fault + " in " + nameOf(*m_screen).data());
    if (onRest) onRest(m_events);
}

void Monkey::report(const std::string& fault) {
    // The set holds the text without the event number, so a fault that comes back is listed once,
    // under the event that first showed it.
    if (m_reported.insert(fault).second) m_faults.push_back(formatText("Event %d: %s", m_events, fault.c_str()));
}

void Monkey::tapTwice() {
    // Chosen once, so the second tap hits the same spot up to 12 frames later, whatever is there
    // by then.
    const Vec2 point = target();
    m_game.tap(point);
    m_game.skip(between(0, 12));
    m_game.tap(point);
}

void Monkey::tapTwoTargets() {
    // Both targets come from the list taken before the event, so the second tap goes where its
    // node stood before the first.
    m_game.tap(target());
    m_game.tap(target());
}

void Monkey::scribble() {
    const Size screen = visibleSize();
    // On a view of 640 by 1136 the strokes aim between 107,284 and 533,994; only the first starts
    // elsewhere.
    const Rect middle(screen.width / 6, screen.height / 4, screen.width * 2 / 3, screen.height * 5 / 8);
    Vec2 finger = target();
    m_game.down(finger);
    if (oneIn(3)) m_game.skip(between(15, 25));
    for (int strokes = between(2, 8); strokes > 0; --strokes) {
        // Each stroke starts where the last one ended, as the finger stays down.
        const Vec2 from = std::exchange(finger, pointIn(middle));
        m_game.slide(from, finger, between(2, 8));
    }
    m_game.up(finger);
}

void Monkey::holdThroughInterruption() {
    const Vec2 from = target();
    const Vec2 to = oneIn(2) ? from : anywhere();
    m_game.down(from);
    // With 0 moves the finger stays at `from`, and the jump to `to` comes only after the
    // interruption.
    m_game.slide(from, to, between(0, 4));
    m_game.skip(between(0, 40));
    oneIn(8) ? pressBack() : leaveAndReturn();
    m_game.move(to);
    m_game.up(to);
}

void Monkey::leaveAndReturn() {
    m_game.background();
    m_game.skip(between(0, 90));
    // The jump falls between leaving and returning, so the game comes back to a changed clock.
    if (oneIn(2)) jumpClock();
    m_game.foreground();
}

void Monkey::jumpClock() {
    const int seconds = kClockJumps[between(0, kClockJumps.size() - 1)];
    m_game.shiftClock(oneIn(3) ? -seconds : seconds);
}

void Monkey::changeVideo() {
    // Watched stands twice, which gives it half of the draws.
    constexpr std::array kVideos{Video::Watched, Video::Watched, Video::Skipped, Video::None};
    m_game.setVideo(kVideos[between(0, kVideos.size() - 1)]);
}

// Enough to get at what has a price, and too little to stay rich.
void Monkey::findSunshine() {
    for (CoinLayer* counter : nodesOfType<CoinLayer>(m_nodes)) counter->addCoinWithAction(between(1, 30), {});
}

void Monkey::drag(Vec2 from) {
    const Vec2 to = anywhere();
    m_game.drag(from, to, between(1, 10));
}

Vec2 Monkey::target() {
    if (const NodeInfo* closer = findCloser(m_nodes); closer && oneIn(kDialogPatience)) return closer->box.center();

    // Drawn once for the whole choice, so in most of them no exit is a candidate at all.
    const bool mayLeave = oneIn(kExitReluctance);
    std::vector<const NodeInfo*> targets;
    for (const NodeInfo& node : m_nodes) {
        if (isWithinReach(node) && takesTouches(node) && (mayLeave || !isExit(node, m_screen)))
            targets.push_back(&node);
    }
    if (targets.empty()) return anywhere();

    const NodeInfo& chosen = *targets[between(0, static_cast<int>(targets.size()) - 1)];
    m_journal.back() += formatText(" [%s %s]", chosen.type.c_str(), chosen.name.c_str());
    // The centre is a sure hit; a random point also tries the edges, where the box may be larger
    // than what takes the touch.
    return oneIn(2) ? chosen.box.center() : pointIn(chosen.box);
}

// A mouse can be dragged out of the window.
Vec2 Monkey::anywhere() {
    const Size screen = visibleSize();
    // Twice the overshoot makes up for the shifted origin: a width of 640 gives x from -20 to 660.
    return pointIn(
        {-kEdgeOvershoot, -kEdgeOvershoot, screen.width + 2 * kEdgeOvershoot, screen.height + 2 * kEdgeOvershoot});
}

Vec2 Monkey::pointIn(const Rect& area) {
    // Steps are whole units from the corner, so an area narrower than 1 yields its own edge.
    const float x = area.x + between(0, static_cast<int>(area.width));
    const float y = area.y + between(0, static_cast<int>(area.height));
    m_journal.back() += formatText(" %.0f,%.0f", x, y);
    return {x, y};
}

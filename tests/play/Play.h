// The fixture of the played-through tests: the whole game through `Playtest`, with a player's ways of finding and
// touching things. A test fails when the game misses a file or fails an assertion, unless it says that it expects so.
// What cannot be found, or never happens, ends the test with an exception that says what it was.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SceneEnter.h"
#include "engine/io/Store.h"
#include "playtest/Playtest.h"

class Play : public testing::Test, public Playtest {
public:
    using SceneType = SceneEnter::SceneType;
    using Filter = std::function<bool(const NodeInfo&)>;

    // Before the launch

    // Its data folder is a temporary one that lasts the whole test.
    PlaytestOptions options;
    // Writes the saves that the game will start with.
    void prepareSave(const std::function<void(engine::Store&)>& write);
    // The game will find every file but this one, and may miss it.
    void loseAsset(const std::string& path);
    // An earlier life of the game on the same data folder, in a child process: launch and play inside `run`.
    // It ends as closing the window does. Call it any number of times before the test's own launch.
    void earlierRun(const std::function<void()>& run);

    // Getting there

    // Leaves the splash running.
    void launch();
    // Straight to the scene, without the loading screen, and on until its fade is over. Launches first if need be.
    void enter(SceneType type);
    void enter(const SceneFactory& factory);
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
    static engine::Store& store() { return engine::Store::instance(); }

    // Touching. Every touch event takes a frame.

    void tap(engine::Vec2 point);
    // The centre of a node, which must be shown.
    void tap(const NodeInfo& target);
    void tap(const std::string& name) { tap(find(name)); }
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 12);
    // These two move a finger that is down already: along a line, and to and fro over a whole area.
    void slide(engine::Vec2 from, engine::Vec2 to, int moves = 12);
    void scribble(const engine::Rect& area, float rowPitch = 20);

    // What has happened since the launch or `forgetEvents`, oldest first

    // The paths of sounds, music or missing files, the texts of assertions, or the names of Java methods.
    std::vector<std::string> events(engine::TraceKind kind);
    // The arguments of each call of that method.
    std::vector<std::vector<std::string>> javaCalls(const std::string& method);
    void forgetEvents();
    // A missing file or a failed assertion with this in its text does not fail the test.
    void tolerate(std::string text) { m_tolerated.push_back(std::move(text)); }

protected:
    Play() { options.data = m_data.path(); }
    void TearDown() override { finish(); }

private:
    void collectEvents();
    void finish();

    TemporaryFolder m_data;
    std::vector<engine::TraceEvent> m_history;
    std::size_t m_forgotten = 0;
    std::vector<std::string> m_tolerated;
};

Play::Filter named(std::string name);
Play::Filter ofType(std::string type);
Play::Filter tagged(int tag);
// The path ends so.
Play::Filter withImage(std::string ending);
Play::Filter withText(std::string text);
// Matches below a node of that name.
Play::Filter inside(std::string ancestor, Play::Filter filter);

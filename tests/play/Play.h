// The fixture of the played-through tests: a `Player` with saves of her own and short cuts into the scenes.
// A test fails when the game misses a file or fails an assertion, unless it says that it expects so.
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SceneEnter.h"
#include "engine/io/Store.h"
#include "playtest/Player.h"

class Play : public testing::Test, public Player {
public:
    using SceneType = SceneEnter::SceneType;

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

    static engine::Store& store() { return engine::Store::instance(); }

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

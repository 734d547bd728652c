/*
 * Carries out the fixture: it prepares saves and assets before the launch, enters scenes, and
 * records what the game reports. Events are taken from the player into `m_history`, which only
 * grows; `m_forgotten` marks where the part visible to `events` and `javaCalls` begins. `finish`
 * closes the game and searches the whole history for missing files and failed assertions,
 * forgotten ones included. Earlier runs are played in a forked child that shares nothing but the
 * data folder.
 */
#include "play/Play.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>
#include <thread>

#include "engine/io/SaveFolder.h"
#include "engine/scene/Director.h"

using namespace engine;

void Play::prepareSave(const std::function<void(Store&)>& write) {
    if (isRunning() || !openSaveFolder(options.data)) throw std::runtime_error("The saves are in use");
    write(store());
    // Closed again so that the launch can open the folder itself.
    closeSaveFolder();
}

void Play::loseAsset(const std::string& path) {
    namespace fs = std::filesystem;
    options.assets = options.data / "assets";
    fs::create_directory(options.assets);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SUNPETAL_ASSET_ROOT)) {
        const fs::path twin = options.assets / entry.path().lexically_relative(SUNPETAL_ASSET_ROOT);
        // Folders are made anew and only files are linked, so the removal below takes away a link
        // and leaves the real asset alone. The iterator names a folder before its contents, so
        // each link's parent exists. Call it once per test: a second copy would meet the links of
        // the first and throw.
        entry.is_directory() ? void(fs::create_directory(twin)) : fs::create_symlink(entry, twin);
    }
    if (!fs::remove(options.assets / path)) throw std::runtime_error("No such asset: " + path);
    tolerate(path);
}

namespace {

// A child of a fork has only the thread that forked, and any lock that another thread held then stays taken in it for
// good. The thread that syncs saves ends when it has done its work, but it may still be on its way out, holding a
// lock of the runtime's own; so a fork waits until it has gone.
void waitUntilAlone() {
    waitForSyncs();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    const auto threads = [] {
        // Linux lists one entry here for each thread of the process. If others remain after five
        // seconds, the fork goes ahead all the same.
        const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
        return std::distance(begin(tasks), end(tasks));
    };
    while (threads() > 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

void Play::earlierRun(const std::function<void()>& run) {
    if (isRunning()) throw std::runtime_error("An earlier run must come before the launch");
    waitUntilAlone();
    // Text still in a buffer would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // An exception must not leave this block, or the child would carry on with the test as a
        // second copy of it.
        EXPECT_NO_THROW(run());
        finish();
        std::fflush(nullptr);
        // Failures noted in the child stay in its memory, so the exit status carries them over.
        // `_exit` runs no destructors, so the child does not tear down the temporary folder its
        // parent still uses; nor does it flush, hence the line above.
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    // A status other than 0 covers both a failing exit and a death by signal.
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("The earlier run failed");
}

void Play::launch() {
    Playtest::launch(options);
    skip();
}

void Play::enter(SceneType type) {
    // Wrapped in a function so that the scene is built only after the other overload has launched
    // the game.
    enter([type] { return SceneEnter::getInstance()->getSceneByType(type)(); });
}

void Play::enter(const SceneFactory& factory) {
    if (!isRunning()) launch();
    Director::instance().replaceScene(factory());
    skip();
    waitUntil([] { return !isFading(); });
}

std::vector<std::string> Play::events(TraceKind kind) {
    collectEvents();
    std::vector<std::string> names;
    for (const TraceEvent& event : std::span(m_history).subspan(m_forgotten)) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

std::vector<std::vector<std::string>> Play::javaCalls(const std::string& method) {
    collectEvents();
    std::vector<std::vector<std::string>> calls;
    for (const TraceEvent& event : std::span(m_history).subspan(m_forgotten)) {
        if (event.kind == TraceKind::Java && event.name == method) calls.push_back(event.args);
    }
    return calls;
}

void Play::forgetEvents() {
    collectEvents();
    // Collected first, so that events not yet taken are forgotten too. With 7 in the history,
    // `events` then starts at the eighth.
    m_forgotten = m_history.size();
}

void Play::collectEvents() {
    std::ranges::move(takeEvents(), std::back_inserter(m_history));
}

void Play::finish() {
    // Quits before collecting, so that faults during the closing count as well.
    quit();
    collectEvents();
    std::set<std::string> faults;
    for (const TraceEvent& event : m_history) {
        const auto excuses = [&](const std::string& text) { return event.name.find(text) != std::string::npos; };
        const bool isFault = event.kind == TraceKind::Missing || event.kind == TraceKind::Assert;
        // Any tolerated text found within the name excuses it, and an empty one excuses
        // everything. The set reports a repeated fault once.
        if (isFault && std::ranges::none_of(m_tolerated, excuses)) faults.insert(event.name);
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << "Files were missing, or assertions failed";
}

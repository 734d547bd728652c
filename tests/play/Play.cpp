#include "play/Play.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/io/SaveFolder.h"
#include "engine/scene/Director.h"

using namespace engine;

void Play::prepareSave(const std::function<void(Store&)>& write) {
    if (isRunning() || !openSaveFolder(options.data)) throw std::runtime_error("The saves are in use");
    write(store());
    closeSaveFolder();
}

void Play::loseAsset(const std::string& path) {
    namespace fs = std::filesystem;
    options.assets = options.data / "assets";
    fs::create_directory(options.assets);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(SUNPETAL_ASSET_ROOT)) {
        const fs::path twin = options.assets / entry.path().lexically_relative(SUNPETAL_ASSET_ROOT);
        entry.is_directory() ? void(fs::create_directory(twin)) : fs::create_symlink(entry, twin);
    }
    if (!fs::remove(options.assets / path)) throw std::runtime_error("No such asset: " + path);
    tolerate(path);
}

void Play::earlierRun(const std::function<void()>& run) {
    if (isRunning()) throw std::runtime_error("An earlier run must come before the launch");
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run());
        finish();
        std::fflush(nullptr);
        _exit(HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error("The earlier run failed");
}

void Play::launch() {
    Playtest::launch(options);
    skip();
}

void Play::enter(SceneType type) {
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
    m_forgotten = m_history.size();
}

void Play::collectEvents() {
    std::ranges::move(takeEvents(), std::back_inserter(m_history));
}

void Play::finish() {
    quit();
    collectEvents();
    std::set<std::string> faults;
    for (const TraceEvent& event : m_history) {
        const auto excuses = [&](const std::string& text) { return event.name.find(text) != std::string::npos; };
        const bool isFault = event.kind == TraceKind::Missing || event.kind == TraceKind::Assert;
        if (isFault && std::ranges::none_of(m_tolerated, excuses)) faults.insert(event.name);
    }
    EXPECT_THAT(faults, testing::IsEmpty()) << "Files were missing, or assertions failed";
}

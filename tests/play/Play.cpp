#include "play/Play.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/io/SaveFolder.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"

using namespace engine;

namespace {

constexpr float kScribbleStep = 16;

bool isFading() {
    return dynamic_cast<Fade*>(runningScene()) != nullptr;
}

}  // namespace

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

void Play::wait(float seconds) {
    skip(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

float Play::waitUntil(const std::function<bool()>& condition, float timeout) {
    for (int frames = 0; frames <= timeout * kFramesPerSecond; ++frames, skip()) {
        if (condition()) return static_cast<float>(frames) / kFramesPerSecond;
    }
    throw std::runtime_error("What the test waited for never happened");
}

float Play::waitForScene(const std::string& type, float timeout) try {
    return waitUntil([&] { return !isFading() && !findAll(ofType(type)).empty(); }, timeout);
} catch (const std::runtime_error& error) {
    throw std::runtime_error(error.what() + (": " + type));
}

std::vector<NodeInfo> Play::findAll(const Filter& filter) const {
    std::vector<NodeInfo> nodes = tree();
    std::erase_if(nodes, std::not_fn(filter));
    return nodes;
}

NodeInfo Play::find(const Filter& filter) const {
    std::vector<NodeInfo> nodes = findAll(filter);
    if (nodes.empty()) throw std::runtime_error("No such node");
    std::ranges::stable_sort(nodes, {}, &NodeInfo::shown);
    return nodes.back();
}

NodeInfo Play::find(const std::string& name) const try {
    return find(named(name));
} catch (const std::runtime_error& error) {
    throw std::runtime_error(error.what() + (": " + name));
}

bool Play::shows(const Filter& filter) const {
    return std::ranges::any_of(findAll(filter), &NodeInfo::shown);
}

bool Play::shows(const std::string& name) const {
    return shows(named(name));
}

void Play::tap(Vec2 point) {
    down(point);
    up(point);
}

void Play::tap(const NodeInfo& target) {
    if (!target.shown) throw std::runtime_error("Cannot tap the hidden " + target.type + " " + target.name);
    tap(target.box.center());
}

void Play::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    slide(from, to, moves);
    up(to);
}

void Play::slide(Vec2 from, Vec2 to, int moves) {
    for (int i = 1; i <= moves; ++i) move(from + (to - from) * (static_cast<float>(i) / moves));
}

void Play::scribble(const Rect& area, float rowPitch) {
    const int moves = 1 + static_cast<int>(area.width / kScribbleStep);
    float from = area.x;
    float to = area.right();
    for (float y = area.y; y <= area.top(); y += rowPitch, std::swap(from, to)) {
        move({from, y});
        slide({from, y}, {to, y}, moves);
    }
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

Play::Filter named(std::string name) {
    return [name = std::move(name)](const NodeInfo& info) { return info.name == name; };
}

Play::Filter ofType(std::string type) {
    return [type = std::move(type)](const NodeInfo& info) { return info.type == type; };
}

Play::Filter tagged(int tag) {
    return [tag](const NodeInfo& info) { return info.tag == tag; };
}

Play::Filter withImage(std::string ending) {
    return [ending = std::move(ending)](const NodeInfo& info) { return info.image && info.image->ends_with(ending); };
}

Play::Filter withText(std::string text) {
    return [text = std::move(text)](const NodeInfo& info) { return info.text == text; };
}

Play::Filter inside(std::string ancestor, Play::Filter filter) {
    return [ancestor = std::move(ancestor), filter = std::move(filter)](const NodeInfo& info) {
        for (const Node* above = info.node ? info.node->parent() : nullptr; above; above = above->parent()) {
            if (above->name() == ancestor) return filter(info);
        }
        return false;
    };
}

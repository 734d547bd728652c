/*
 * Sets up a private world for one test and puts the engine's global hooks back afterwards. The
 * constructor makes a temporary folder, installs a log sink and a trace watcher, pins the clock,
 * then opens assets and saves, so what those last steps report is recorded too. Sink and watcher
 * append under one mutex, and the readers copy under the same mutex. The hooks hold `this`, so the
 * destructor removes them before the members go.
 */
#include "support/Sandbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path makeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so after the call `pattern` holds the real path.
    std::string pattern = fs::temp_directory_path() / "sunpetal-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
    return pattern;
}

fs::path withFolders(const fs::path& file) {
    fs::create_directories(file.parent_path());
    return file;
}

}  // namespace

Sandbox::Sandbox(Assets assets) : m_root(makeTemporaryFolder()), m_assets(assets) {
    setVerboseLog(true);
    setLogSink([this](LogLevel level, std::string_view line) {
        const std::lock_guard lock(m_mutex);
        m_lines.emplace_back(line);
        if (level == LogLevel::Error) m_errors.emplace_back(line);
    });
    setTraceWatcher([this](TraceEvent event) {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(event));
    });
    pinWallClock(kStartMillis);

    fs::create_directories(assetFolder());
    setAssetRoot(assetFolder());
    addSearchPaths();
    EXPECT_TRUE(openSaveFolder(dataFolder()));
}

Sandbox::~Sandbox() {
    // The mixer's settings outlast a launch.
    Audio::instance().setMusicVolume(1);
    Audio::instance().setEffectsVolume(1);
    Audio::instance().setMusicPaused(false);
    closeSaveFolder();
    pinWallClock(std::nullopt);
    setTraceWatcher({});
    setLogSink({});
    setVerboseLog(false);
    // The errors are repeated for a failed test only, and straight to stderr, as the sink is gone
    // by now.
    if (testing::Test::HasFailure()) {
        for (const std::string& line : m_errors) std::fprintf(stderr, "logged: %s\n", line.c_str());
    }
    // The overload with an error code reports failure without throwing, which matters inside a
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_root, ignored);
}

void Sandbox::addSearchPaths() const {
    if (m_assets != Assets::Built) return;
    // The empty entry stands for SUNPETAL_ASSET_ROOT itself; the other two are folders below it.
    for (const char* folder : {"", "content", "res"}) addSearchPath((fs::path(SUNPETAL_ASSET_ROOT) / folder).native());
}

void Sandbox::writeFile(const fs::path& name, std::string_view bytes) const {
    // The `/` operator drops its left side when `name` is absolute, which is how absolute names
    // work here. Missing parent folders are made first, because ofstream creates none.
    std::ofstream(withFolders(assetFolder() / name), std::ios::binary) << bytes;
}

void Sandbox::writePicture(const fs::path& name, Size size, Color color) const {
    const Image picture(static_cast<int>(size.width), static_cast<int>(size.height), color);
    EXPECT_TRUE(picture.save(withFolders(assetFolder() / name)));
}

void Sandbox::reloadStore() const {
    Store::instance().open(dataFolder() / "store.json");
}

std::vector<std::string> Sandbox::logLines() const {
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

std::vector<std::string> Sandbox::errors() const {
    const std::lock_guard lock(m_mutex);
    return m_errors;
}

int Sandbox::logged(std::string_view text) const {
    const auto mentions = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // logLines() takes the lock and returns a copy, so the count runs unlocked. Taking m_mutex
    // here as well would lock a non-recursive mutex twice.
    return static_cast<int>(std::ranges::count_if(logLines(), mentions));
}

std::vector<std::string> Sandbox::traced(TraceKind kind) const {
    const std::lock_guard lock(m_mutex);
    std::vector<std::string> names;
    for (const TraceEvent& event : m_events) {
        if (event.kind == kind) names.push_back(event.name);
    }
    return names;
}

void Sandbox::clearRecord() {
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
    m_errors.clear();
    m_events.clear();
}

namespace engine {

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the types they print.
void PrintTo(Color color, std::ostream* out) {
    *out << formatText("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " by " << size.height;
}

void PrintTo(const Rect& rect, std::ostream* out) {
    *out << formatText("%g by %g at (%g, %g)", rect.width, rect.height, rect.x, rect.y);
}

}  // namespace engine

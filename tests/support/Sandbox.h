// Temporary asset and save folders for a test that needs no window, and a record of what the code under test
// logs and traces. The wall clock is held at a fixed time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Trace.h"

// With `Built` the game's real content is found too, under the game's search paths, behind the fixture files.
enum class Assets { Fixtures, Built };

class Sandbox {
public:
    static constexpr std::int64_t kStartMillis = 1'750'000'000'000;

    explicit Sandbox(Assets assets = Assets::Fixtures);
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    std::filesystem::path assetFolder() const { return m_root / "assets"; }
    std::filesystem::path dataFolder() const { return m_root / "data"; }

    // The name is relative to the asset folder, or absolute.
    void writeFile(const std::filesystem::path& name, std::string_view bytes) const;
    void writePicture(const std::filesystem::path& name, engine::Size size, engine::Color color = engine::kWhite) const;
    // Reloads the store from disk, as a launch after a crash does: what was not flushed is lost.
    void reloadStore() const;

    // Debug lines included.
    std::vector<std::string> logLines() const;
    std::vector<std::string> errors() const;
    // How many lines contain the text.
    int logged(std::string_view text) const;
    // The names in the trace events of that kind, oldest first.
    std::vector<std::string> traced(engine::TraceKind kind) const;
    // Forgets the lines and the events so far.
    void clearRecord();

protected:
    void addSearchPaths() const;

private:
    std::filesystem::path m_root;
    Assets m_assets;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    std::vector<engine::TraceEvent> m_events;
};

namespace engine {

void PrintTo(Color color, std::ostream* out);
void PrintTo(Size size, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);

}  // namespace engine

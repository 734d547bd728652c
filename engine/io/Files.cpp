/*
 * Resolves names against one ordered list of folders and reads the files found. The first folder
 * that has a regular file of that name wins; requireFile adds the report of a miss, and readFile
 * goes through it. Lookups share the lock, while the functions that change the list hold it alone.
 */
#include "engine/io/Files.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <shared_mutex>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct SearchPaths {
    std::shared_mutex mutex;
    // Until a root is set, the empty path makes names relative to the working directory.
    std::vector<fs::path> folders{fs::path()};  // The first is the asset root.
};

}  // namespace

void setAssetRoot(const fs::path& root) {
    std::error_code ignored;
    auto& paths = immortal<SearchPaths>();
    const std::unique_lock lock(paths.mutex);
    paths.folders = {(fs::absolute(root, ignored) / "").lexically_normal()};
}

void addSearchPath(std::string_view folder) {
    auto& paths = immortal<SearchPaths>();
    const std::unique_lock lock(paths.mutex);
    // The closing slash and the normal form give one spelling to "art", "art/" and "ui/../art",
    // which the duplicate check compares.
    fs::path full = (paths.folders.front() / folder / "").lexically_normal();
    if (std::ranges::find(paths.folders, full) == paths.folders.end()) paths.folders.push_back(std::move(full));
}

std::string nameInAssets(const std::string& file) {
    auto& paths = immortal<SearchPaths>();
    const std::shared_lock lock(paths.mutex);
    if (paths.folders.empty()) return file;
    // With the root /game/, /game/ui/a.png becomes ui/a.png, while /other/a.png starts with ".."
    // and is returned whole.
    const fs::path relative = fs::path(file).lexically_relative(paths.folders.front());
    return relative.empty() || *relative.begin() == ".." ? file : relative.string();
}

std::optional<std::string> findFile(std::string_view name) {
    auto& paths = immortal<SearchPaths>();
    const std::shared_lock lock(paths.mutex);
    for (const fs::path& folder : paths.folders) {
        // Joining an absolute name drops the folder, so a path that findFile returned can be
        // passed in again.
        const fs::path candidate = folder / name;
        std::error_code ignored;
        if (fs::is_regular_file(candidate, ignored)) return candidate.lexically_normal().string();
    }
    return std::nullopt;
}

bool fileExists(std::string_view name) {
    return findFile(name).has_value();
}

std::optional<std::string> requireFile(std::string_view name) {
    auto path = findFile(name);
    if (!path) {
        logError("File not found: %s", std::string(name).c_str());
        trace(TraceKind::Missing, name);
    }
    return path;
}

std::optional<std::string> readFile(std::string_view name) {
    const auto path = requireFile(name);
    if (!path) return std::nullopt;

    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    // Opened at its end, the file tells its size. A failed open gives -1, taken as 0, and the read
    // below then fails; an empty file succeeds with no bytes.
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) {
        logError("Cannot read %s", path->c_str());
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine

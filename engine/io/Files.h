// The game's content files, found by name: in the asset root first, then in each search path below it.
// An absolute name is taken as it stands. Any thread may look up and read.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Also forgets the search paths.
void setAssetRoot(const std::filesystem::path& root);
// Appends a folder, relative to the asset root or absolute. One that is added twice counts once.
void addSearchPath(std::string_view folder);

// The full path, the same for every name of one file. These two report nothing, so they suit probing.
[[nodiscard]] std::optional<std::string> findFile(std::string_view name);
[[nodiscard]] bool fileExists(std::string_view name);

// The name of a found file within the asset root, which finds it whatever the search paths are. A file outside the
// root keeps its full path.
[[nodiscard]] std::string nameInAssets(const std::string& file);

// As `findFile`, for a file that ought to be there: a missing one is logged and traced.
[[nodiscard]] std::optional<std::string> requireFile(std::string_view name);
// The file's bytes. Nothing, after one log line, when it is missing or cannot be read.
[[nodiscard]] std::optional<std::string> readFile(std::string_view name);

}  // namespace engine

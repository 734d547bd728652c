// JSON files, found through the search paths.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace engine {

using Json = nlohmann::json;

// Null, after one log line with the name, when the file is missing or malformed.
[[nodiscard]] Json readJson(std::string_view name);

}  // namespace engine

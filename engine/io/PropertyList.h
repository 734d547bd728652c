// XML property lists, held as JSON values: dict, array, string, integer, real, true and false.
// Dates and data are read as strings.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/Json.h"

namespace engine {

// Null, after one log line with the name, when the file is missing or malformed.
[[nodiscard]] Json readPropertyList(std::string_view name);
// Whether a dictionary whose key is given twice keeps the last value or is malformed.
enum class RepeatedKeys { LastCounts, Malformed };
// Null, with what is wrong in `problem`, when the text is malformed.
[[nodiscard]] Json parsePropertyList(std::string_view text, std::string& problem,
                                     RepeatedKeys repeated = RepeatedKeys::LastCounts);
std::string formatPropertyList(const Json& value);
bool writePropertyList(const std::filesystem::path& path, const Json& value);

}  // namespace engine

/*
 * Turns the parser's exceptions into a null value; a file that holds just `null` gives the same,
 * but without a log line.
 */
#include "engine/io/Json.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {

Json readJson(std::string_view name) {
    const auto text = readFile(name);
    if (!text) return nullptr;
    try {
        return Json::parse(*text);
    } catch (const Json::exception& error) {
        logError("Malformed file %s: %s", std::string(name).c_str(), error.what());
        return nullptr;
    }
}

}  // namespace engine

// What the readers of rigs and atlases share. They throw when something is wrong with a file, and
// `loadRigFile` turns that into a log line and a null result.
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/scene/Keyframes.h"

namespace engine {

// `read` makes a T of the file's JSON, or throws.
template <class T, class Read>
std::shared_ptr<const T> loadRigFile(const std::string& path, Read read) {
    const Json file = readJson(path);
    if (file.is_null()) return nullptr;
    try {
        return std::make_shared<const T>(read(file));
    } catch (const std::exception& error) {
        logError("%s: %s", path.c_str(), error.what());
        return nullptr;
    }
}

// The entries of the object under `key`, if there is one, without its note.
template <class Visit>
void forEachEntry(const Json& parent, const std::string& key, Visit visit) {
    if (!parent.contains(key)) return;
    for (const auto& [name, entry] : parent[key].get_ref<const Json::object_t&>())
        if (name != "note") visit(name, entry);
}

// The index of the item of that name.
template <class Named>
std::optional<std::size_t> findNamed(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::name);
    if (found == items.end()) return std::nullopt;
    return static_cast<std::size_t>(found - items.begin());
}

template <class Named>
std::size_t requireNamed(const std::vector<Named>& items, const std::string& name) {
    if (const auto index = findNamed(items, name)) return *index;
    throw std::runtime_error("nothing is named \"" + name + '"');
}

// The [x, y] or single number under a key.
inline Vec2 readVec(const Json& object, const char* key, Vec2 fallback) {
    return object.contains(key) ? readKeyValue<Vec2>(object[key]) : fallback;
}

}  // namespace engine

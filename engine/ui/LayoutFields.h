// The keys of one object in a layout file, over the defaults of its style. Each is taken once; one that is left
// at the end is a mistake in the file. Everything here throws a std::exception that says what is wrong.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/io/Json.h"
#include "engine/scene/Keyframes.h"
#include "engine/ui/Layout.h"

namespace engine {

class LayoutFields {
public:
    // Both must outlive it.
    LayoutFields(const Json& source, const Json& styles);

    // Null when there is no such key.
    const Json* take(const std::string& key);
    template <class T>
    std::optional<T> take(const std::string& key) {
        const Json* value = take(key);
        return value ? std::optional(readKeyValue<T>(*value)) : std::nullopt;
    }
    template <class T>
    T take(const std::string& key, T fallback) {
        return take<T>(key).value_or(std::move(fallback));
    }
    std::string takeText(const std::string& key) { return take(key, std::string()); }
    Size takeSize(const std::string& key);
    // A point of a box, in shares of its size: words such as "top left", or two numbers.
    std::optional<Vec2> takeShares(const std::string& key);
    // A size whose sides are points, "50%" or "100%-240".
    std::optional<Placement::Measure> takeMeasure(const std::string& key);

    void checkAllTaken() const;

private:
    void addDefaults(const Json& source);

    std::map<std::string, const Json*> m_left;
};

// What `table` has under that name.
template <class Table>
const auto& lookUp(const Table& table, const std::string& name, const std::string& what) {
    const auto found = table.find(name);
    if (found == table.end()) throw std::runtime_error("unknown " + what + " \"" + name + '"');
    return found->second;
}

}  // namespace engine

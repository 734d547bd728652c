/*
 * Loads particle recipes from property lists and shares one copy per file. `load` looks in the
 * cache first; otherwise `parse` finds each key in the table of fields, and the type of the member
 * found there picks the `read` that converts the value. Errors thrown on the way are caught in
 * `load`, which logs them and returns null.
 */
#include "engine/scene/ParticleRecipe.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <variant>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Keyframes.h"

namespace engine {
namespace {

using Recipe = ParticleRecipe;
using Field = std::variant<bool Recipe::*, float Recipe::*, Vec2 Recipe::*, Recipe::Range Recipe::*,
                           std::vector<Color> Recipe::*, std::vector<std::string> Recipe::*>;

// Maps each key to a pointer to the member it fills. A member that is not listed here cannot be
// set from a file.
const std::map<std::string_view, Field>& fields() {
    static const std::map<std::string_view, Field> table{
        {"pictures", &Recipe::pictures},   {"colors", &Recipe::colors},
        {"additive", &Recipe::additive},   {"staysInWorld", &Recipe::staysInWorld},
        {"duration", &Recipe::duration},   {"rate", &Recipe::rate},
        {"burst", &Recipe::burst},         {"limit", &Recipe::limit},
        {"warmUp", &Recipe::warmUp},       {"area", &Recipe::area},
        {"life", &Recipe::life},           {"speed", &Recipe::speed},
        {"direction", &Recipe::direction}, {"gravity", &Recipe::gravity},
        {"drag", &Recipe::drag},           {"sway", &Recipe::sway},
        {"size", &Recipe::size},           {"endScale", &Recipe::endScale},
        {"rotation", &Recipe::rotation},   {"spin", &Recipe::spin},
        {"twinkle", &Recipe::twinkle},     {"fadeIn", &Recipe::fadeIn},
        {"fadeOut", &Recipe::fadeOut},
    };
    return table;
}

template <class T>
void read(const Json& value, T& field) {
    // Points and colours have notations of their own, shared with keyframes; the rest use the JSON
    // library's conversions.
    if constexpr (std::is_same_v<T, Vec2> || std::is_same_v<T, Color>) {
        field = readKeyValue<T>(value);
    } else {
        value.get_to(field);
    }
}

void read(const Json& value, Recipe::Range& range) {
    // A single number makes both ends equal: 3 gives {3, 3}, while [1, 4] gives {1, 4}.
    const Vec2 ends = value.is_array() ? readKeyValue<Vec2>(value) : Vec2(value.get<float>());
    range = {ends.x, ends.y};
}

// One value stands for a list of one.
template <class T>
void read(const Json& value, std::vector<T>& list) {
    // The file's list replaces the default entries instead of adding to them.
    list.clear();
    for (const Json& item : value.is_array() ? value : Json::array({value})) read(item, list.emplace_back());
}

Recipe parse(const Json& document, const std::filesystem::path& folder) {
    // Keys that the file leaves out keep the recipe's defaults.
    Recipe recipe;
    for (const auto& item : document.items()) {
        const auto field = fields().find(item.key());
        // A misspelt key rejects the whole file, so it does not pass unnoticed.
        if (field == fields().end()) throw std::runtime_error("unknown key \"" + item.key() + '"');
        std::visit([&](auto member) { read(item.value(), recipe.*member); }, field->second);
    }
    if (recipe.pictures.empty() || recipe.colors.empty()) throw std::runtime_error("no pictures, or no colours");
    for (std::string& picture : recipe.pictures) {
        // A picture next to the recipe wins: in folder "fx", "spark.png" becomes "fx/spark.png" if
        // that exists. Otherwise the name stays as written.
        if (const std::string beside = folder / picture; fileExists(beside)) picture = beside;
    }
    return recipe;
}

}  // namespace

std::shared_ptr<const Recipe> ParticleRecipe::load(const std::string& path) {
    const std::optional<std::string> file = requireFile(path);
    if (!file) return nullptr;
    // A reference to the cache slot, so the assignment below also fills the cache. The key is the
    // file found, so different paths that lead to it share one recipe.
    auto& recipe = immortal<std::map<std::string, std::shared_ptr<const Recipe>>>()[*file];
    if (recipe) return recipe;
    const Json document = readPropertyList(path);
    if (document.is_null()) return nullptr;
    try {
        recipe = std::make_shared<const Recipe>(parse(document, std::filesystem::path(path).parent_path()));
    } catch (const std::exception& error) {
        // The slot is still null after a failure, so the next call reads the file again.
        logError("Not a particle file: %s: %s", path.c_str(), error.what());
    }
    return recipe;
}

}  // namespace engine

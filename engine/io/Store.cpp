#include "engine/io/Store.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path copyOf(fs::path file) {
    return file += ".copy";
}

}  // namespace

template <class T>
const T* Store::find(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Store::readBool(std::string_view key, bool fallback) const {
    const auto* value = find<bool>(key);
    return value ? *value : fallback;
}

int Store::readInt(std::string_view key, int fallback) const {
    const std::int64_t value = readInt64(key, fallback);
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Store::readInt64(std::string_view key, std::int64_t fallback) const {
    const auto* value = find<std::int64_t>(key);
    return value ? *value : fallback;
}

float Store::readFloat(std::string_view key, float fallback) const {
    if (const auto* whole = find<std::int64_t>(key)) return static_cast<float>(*whole);
    const auto* value = find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string Store::readString(std::string_view key, std::string fallback) const {
    if (const auto* value = find<std::string>(key)) return *value;
    return fallback;
}

void Store::set(std::string_view key, Value value) {
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = std::move(value);
    m_changed = true;
}

void Store::flush() {
    if (!m_changed || m_file.empty()) return;
    Json document = Json::object();
    for (const auto& [key, value] : m_values) {
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    const std::string text = document.dump(1, ' ', false, Json::error_handler_t::replace) + '\n';
    // After a failure the store stays changed, so the next flush tries again.
    if (!writeFileAtomically(m_file, text, Durability::Soon)) return;
    // Whole and synced, for a file that a power cut has left damaged: it is written once the file has been synced.
    afterSyncs(copyOf(m_file), [copy = copyOf(m_file), text] { writeFileAtomically(copy, text, Durability::Synced); });
    m_changed = false;
}

void Store::open(const fs::path& file) {
    // The copy may still be on its way.
    waitForSyncs();
    m_file = file;
    m_values.clear();
    m_changed = !load(file) && load(copyOf(file));
    flush();
}

void Store::close() {
    flush();
    waitForSyncs();
    m_file.clear();
    m_values.clear();
    m_changed = false;
}

bool Store::load(const fs::path& file) {
    if (!fileExists(file.native())) return false;
    const Json document = Json::parse(readFile(file.native()).value_or(""), nullptr, false);
    if (!document.is_object()) {
        logError("Malformed file %s: it is set aside", file.c_str());
        setAside(file);
        return false;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) m_values[key] = value.get<bool>();
        if (value.is_number_integer()) m_values[key] = value.get<std::int64_t>();
        if (value.is_number_float()) m_values[key] = value.get<double>();
        if (value.is_string()) m_values[key] = value.get<std::string>();
    }
    return true;
}

}  // namespace engine

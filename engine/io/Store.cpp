#include "engine/io/Store.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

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
    if (std::in_range<int>(value)) return static_cast<int>(value);
    if (m_outOfRange.emplace(key).second) {
        logError("The saved %.*s, %lld, is out of range: it reads as %d", static_cast<int>(key.size()), key.data(),
                 static_cast<long long>(value), fallback);
    }
    return fallback;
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
    if (m_batches > 0) {
        m_flushHeld = true;
        return;
    }
    write();
}

Store::Batch::~Batch() {
    Store& store = instance();
    if (--store.m_batches == 0 && std::exchange(store.m_flushHeld, false)) store.write();
}

void Store::write() {
    if (!m_changed || m_file.empty()) return;
    Json document = Json::object();
    for (const auto& [key, value] : m_values) {
        document[key] = std::visit([](const auto& held) { return Json(held); }, value);
    }
    // After a failure the store stays changed, so the next flush tries again.
    if (writeSave(m_file, document.dump(1, ' ', false, Json::error_handler_t::replace) + '\n')) m_changed = false;
}

void Store::open(const fs::path& file) {
    // The copy may still be on its way.
    waitForSyncs();
    m_file = file;
    m_values.clear();
    m_outOfRange.clear();
    m_changed = false;
    const Loaded save = load(file);
    if (save == Loaded::Whole) return;
    const Loaded copy = load(lastGoodCopyOf(file));
    if (copy == Loaded::Whole) {
        // Written again at once, as the file that a damaged one is set aside for.
        m_changed = true;
        write();
    } else if (save == Loaded::Damaged || copy == Loaded::Damaged) {
        reportUnreadableSave(file);
    }
}

void Store::close() {
    write();
    waitForSyncs();
    m_file.clear();
    m_values.clear();
    m_changed = false;
}

Store::Loaded Store::load(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) return Loaded::Missing;
    // A folder or the like in the place of the file is as damaged as a file that is not whole.
    const bool isFile = fs::is_regular_file(status);
    const Json document = isFile ? Json::parse(readFile(file.native()).value_or(""), nullptr, false) : Json();
    if (!document.is_object()) {
        if (setAside(file)) {
            logError("Malformed file %s: it is set aside", file.c_str());
        } else {
            logError("Malformed file %s: it is left where it is, since it cannot be set aside", file.c_str());
        }
        return Loaded::Damaged;
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) m_values[key] = value.get<bool>();
        if (value.is_number_integer()) m_values[key] = value.get<std::int64_t>();
        if (value.is_number_float()) m_values[key] = value.get<double>();
        if (value.is_string()) m_values[key] = value.get<std::string>();
        // Beyond every whole number of the store: it is kept, but no whole number is read from it.
        if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
            logError("The saved %s, %s, is out of range", key.c_str(), value.dump().c_str());
            m_values[key] = value.get<double>();
        }
    }
    return Loaded::Whole;
}

}  // namespace engine

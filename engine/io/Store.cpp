/*
 * Holds saved values by key in memory and keeps them on disk as one JSON object. Opening empties
 * the store and has `readSave` hand the file's bytes to `load`, which sorts the entries into typed
 * values and, for kinds that the store has no type for, JSON text that is written back as it was.
 * Reads give the fallback when the held type does not fit. Changes only mark the store; a flush
 * writes them, or is held until the last open batch ends. Closing writes, waits for the syncs and
 * empties everything.
 */
#include "engine/io/Store.h"

#include <charconv>
#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// "47", but not " 47", "4.7" or "47 suns".
std::optional<std::int64_t> wholeNumberIn(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit: "4.7" gives 4 with `stop` at the
    // point, short of `end`, and is refused. A number too large for 64 bits comes back as an
    // error.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

Json toJson(const Store::Value& value) {
    return std::visit([](const auto& held) { return Json(held); }, value);
}

}  // namespace

// Null both for a missing key and for one of another type; `holds` tells the two apart.
template <class T>
const T* Store::find(std::string_view key) const {
    const auto entry = m_values.find(key);
    return entry == m_values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool Store::holds(std::string_view key) const {
    return m_values.contains(key) || m_unreadable.contains(key);
}

// The key must be held, in one map or the other, since the second lookup is used unchecked. A key
// is logged once until `forget`, whatever type is asked for later.
void Store::mismatch(std::string_view key, const char* asked, const std::string& readsAs) const {
    if (!m_logged.emplace(key).second) return;
    const auto known = m_values.find(key);
    const std::string held = known != m_values.end() ? toJson(known->second).dump() : m_unreadable.find(key)->second;
    logError("The saved %.*s in %s is %s, not %s: it reads as %s", static_cast<int>(key.size()), key.data(),
             m_file.c_str(), held.c_str(), asked, readsAs.c_str());
}

bool Store::readBool(std::string_view key, bool fallback) const {
    if (const auto* value = find<bool>(key)) return *value;
    if (holds(key)) mismatch(key, "true or false", fallback ? "true" : "false");
    return fallback;
}

// The fallback always fits an int, so only a held number can fail the range check: a saved
// 3000000000 is over 2147483647 and gives the fallback.
int Store::readInt(std::string_view key, int fallback) const {
    const std::int64_t value = readInt64(key, fallback);
    if (std::in_range<int>(value)) return static_cast<int>(value);
    if (m_logged.emplace(key).second) {
        logError("The saved %.*s, %lld, is out of range: it reads as %d", static_cast<int>(key.size()), key.data(),
                 static_cast<long long>(value), fallback);
    }
    return fallback;
}

// Text that is wholly a number still counts, after a log line: "47" reads as 47. A saved 4.0 is a
// double and gives the fallback.
std::int64_t Store::readInt64(std::string_view key, std::int64_t fallback) const {
    if (const auto* value = find<std::int64_t>(key)) return *value;
    if (!holds(key)) return fallback;
    if (const auto* text = find<std::string>(key)) {
        if (const auto number = wholeNumberIn(*text)) {
            mismatch(key, "a number", std::to_string(*number));
            return *number;
        }
    }
    mismatch(key, "a whole number", std::to_string(fallback));
    return fallback;
}

// A saved 5 is as good as 5.0 and is not logged. Text counts only as a whole number, so "4.7"
// gives the fallback.
float Store::readFloat(std::string_view key, float fallback) const {
    if (const auto* whole = find<std::int64_t>(key)) return static_cast<float>(*whole);
    if (const auto* value = find<double>(key)) return static_cast<float>(*value);
    if (!holds(key)) return fallback;
    if (const auto* text = find<std::string>(key)) {
        if (const auto number = wholeNumberIn(*text)) {
            mismatch(key, "a number", std::to_string(*number));
            return static_cast<float>(*number);
        }
    }
    mismatch(key, "a number", std::to_string(fallback));
    return fallback;
}

std::string Store::readString(std::string_view key, std::string fallback) const {
    if (const auto* value = find<std::string>(key)) return *value;
    if (holds(key)) mismatch(key, "text", Json(fallback).dump());
    return fallback;
}

void Store::set(std::string_view key, Value value) {
    // `write` puts the unreadable entries in last, so an old one left here would overwrite the new
    // value.
    const bool wasUnreadable = m_unreadable.erase(std::string(key)) > 0;
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    // A new entry starts as a default value; without `isNew`, setting a fresh key to that same
    // value would pass for no change and never be written.
    if (!isNew && entry->second == value && !wasUnreadable) return;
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

Store::Batch::Batch() : m_opening(instance().m_opening) {
    ++instance().m_batches;
}

Store::Batch::~Batch() {
    Store& store = instance();
    // `forget` has set the count back to zero, so a batch that outlives its opening must not lower
    // the count of the next one.
    if (store.m_opening != m_opening) return;
    // With two batches nested, the inner one takes the count from 2 to 1 and leaves the held flush
    // to the outer. Without a held flush nothing is written.
    if (--store.m_batches == 0 && std::exchange(store.m_flushHeld, false)) store.write();
}

void Store::write() {
    // Values set while no file is open stay in memory only, and the next `open` drops them.
    if (!m_changed || m_file.empty()) return;
    Json document = Json::object();
    for (const auto& [key, value] : m_values) document[key] = toJson(value);
    for (const auto& [key, text] : m_unreadable) document[key] = Json::parse(text);
    // After a failure the store stays changed, so the next flush tries again.
    if (writeSave(m_file, document.dump(1, ' ', false, Json::error_handler_t::replace) + '\n')) m_changed = false;
}

void Store::forget() {
    m_file.clear();
    m_values.clear();
    m_unreadable.clear();
    m_logged.clear();
    m_changed = false;
    m_batches = 0;
    m_flushHeld = false;
    // Never set back, so that batches of an earlier opening can be told from those of this one.
    ++m_opening;
}

void Store::open(const fs::path& file) {
    forget();
    m_file = file;
    // May call `load` twice, for the save and then its copy. `load` refuses a file before storing
    // anything from it, so the two do not mix.
    readSave(file, [this](const std::string& bytes, const fs::path& read) { return load(bytes, read); });
}

void Store::close() {
    // An open batch may have made only part of its changes, and writing now would save that
    // half-done state.
    if (m_batches > 0) {
        logError(
            "The saved values of %s are closed with a batch of changes open: what changed since they were last "
            "written is not saved",
            m_file.c_str());
    } else {
        write();
    }
    // The copy of the save is written on the syncing thread, and has to be finished before the
    // caller gives up the folder's lock.
    waitForSyncs();
    forget();
}

std::string Store::load(const std::string& bytes, const fs::path& file) {
    // The keys of the file itself, to find one that is given twice.
    std::set<std::string, std::less<>> keys;
    std::set<std::string, std::less<>> repeated;
    const Json::parser_callback_t noteKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 1 is the outermost object: in {"a": {"b": 1}, "b": 2} the inner b is not counted,
        // and nothing is repeated.
        if (depth == 1 && event == Json::parse_event_t::key && !keys.insert(parsed.get<std::string>()).second) {
            repeated.insert(parsed.get<std::string>());
        }
        return true;
    };
    const Json document = Json::parse(bytes, noteKeys, false);
    if (document.is_discarded()) return "it is not whole";
    if (!document.is_object()) return "it holds no keys";
    for (const std::string& key : repeated) {
        logError("The saved %s is given twice in %s: the last is used", key.c_str(), file.c_str());
    }
    for (const auto& [key, value] : document.items()) {
        if (value.is_boolean()) {
            m_values[key] = value.get<bool>();
        } else if (value.is_number_integer() && !value.is_number_unsigned()) {
            // The parser holds 47 as unsigned and -47 as signed, so negative numbers come this way
            // and the others take the next branch.
            m_values[key] = value.get<std::int64_t>();
        } else if (value.is_number_unsigned()) {
            // Beyond every whole number of the store: it is kept, but no whole number is read from it.
            if (std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
                m_values[key] = value.get<std::int64_t>();
            } else {
                logError("The saved %s, %s, is out of range", key.c_str(), value.dump().c_str());
                // Counts as logged already, so a later read of it as a whole number gives the
                // fallback without a second line.
                m_logged.insert(key);
                m_values[key] = value.get<double>();
            }
        } else if (value.is_number_float()) {
            m_values[key] = value.get<double>();
        } else if (value.is_string()) {
            m_values[key] = value.get<std::string>();
        } else {
            // Arrays, objects and null: kept as text, so that the next write does not lose them.
            m_unreadable[key] = value.dump();
        }
    }
    return {};
}

}  // namespace engine

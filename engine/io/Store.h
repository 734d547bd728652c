// The key-value store: the small saved values of the game. Changes stay in memory until `flush`.
// A key that is missing, or holds a value of another type, reads as the fallback. Main thread only.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Object.h"

namespace engine {

class Store {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static Store& instance() { return immortal<Store>(); }

    bool readBool(std::string_view key, bool fallback = false) const;
    // A whole number beyond the range of an int reads as the fallback, after one log line for its key.
    int readInt(std::string_view key, int fallback = 0) const;
    std::int64_t readInt64(std::string_view key, std::int64_t fallback = 0) const;
    // A whole number will do.
    float readFloat(std::string_view key, float fallback = 0) const;
    std::string readString(std::string_view key, std::string fallback = {}) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, std::int64_t value) { set(key, value); }
    void setFloat(std::string_view key, double value) { set(key, value); }
    void setString(std::string_view key, std::string value) { set(key, std::move(value)); }

    const Values& values() const { return m_values; }

    // Writes the file, if anything has changed. It is synced soon after, away from the main thread.
    void flush();

    // Changes that belong together, such as a purchase and its price: while one lives, flushes wait, and all that
    // they asked for is written as one when the outermost ends.
    class Batch {
    public:
        Batch() { ++instance().m_batches; }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();
    };

    // Replaces the values by the file's. A damaged file is set aside and its last good copy is used; when that is
    // damaged or missing too, the store starts empty and the loss is reported.
    void open(const std::filesystem::path& file);
    // Flushes and waits for the syncs, then forgets the file and the values.
    void close();

private:
    template <class T>
    const T* find(std::string_view key) const;
    enum class Loaded { Whole, Missing, Damaged };

    void set(std::string_view key, Value value);
    void write();
    Loaded load(const std::filesystem::path& file);

    std::filesystem::path m_file;
    Values m_values;
    bool m_changed = false;
    int m_batches = 0;
    bool m_flushHeld = false;
    // Those whose value has been found out of range, so that each is logged once.
    mutable std::set<std::string, std::less<>> m_outOfRange;
};

}  // namespace engine

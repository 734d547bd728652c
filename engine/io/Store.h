// The key-value store: the small saved values of the game. Changes stay in memory until `flush`.
// A key that is missing reads as the fallback. One that holds a value of another type does too, after one log line
// naming the key and the file, except for a whole number written as text, which reads as that number; a value that
// cannot be read at all is kept in the file as it is until its key is set. Main thread only.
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

    // Those of a type that the store holds.
    const Values& values() const { return m_values; }

    // Writes the file, if anything has changed. It is synced soon after, away from the main thread.
    void flush();

    // Changes that belong together, such as a purchase and its price: while one lives, flushes wait, and all that
    // they asked for is written as one when the outermost ends. One that outlives the file it was opened on does
    // nothing more.
    class Batch {
    public:
        Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        ~Batch();

    private:
        std::uint64_t m_opening;
    };

    // Replaces the values by the file's, read as every save is, with no batch open. A store file that is missing
    // or damaged gives way to its last good copy; when that is damaged or missing too, the store starts empty.
    void open(const std::filesystem::path& file);
    // Flushes and waits for the syncs, then forgets the file and the values. With a batch open it is an error, which
    // is logged: the batch is not written in part, so what changed since the last write is not saved.
    void close();

private:
    template <class T>
    const T* find(std::string_view key) const;

    void set(std::string_view key, Value value);
    void write();
    void forget();
    // What is wrong with the file's bytes; empty when they are whole, and then they are taken.
    std::string load(const std::string& bytes, const std::filesystem::path& file);
    bool holds(std::string_view key) const;
    // Logs, once for each key, that it holds something else than was asked for, and how it reads.
    void mismatch(std::string_view key, const char* asked, const std::string& readsAs) const;

    std::filesystem::path m_file;
    Values m_values;
    // The JSON text of those that are of no type the store holds, written back as they are.
    std::map<std::string, std::string, std::less<>> m_unreadable;
    bool m_changed = false;
    int m_batches = 0;
    bool m_flushHeld = false;
    // Counts the opens and closes, so that a batch knows whether it belongs to the file that is open.
    std::uint64_t m_opening = 0;
    // The keys that have been logged, so that each is logged once.
    mutable std::set<std::string, std::less<>> m_logged;
};

}  // namespace engine

#include "engine/io/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Trace.h"
#include "engine/io/Store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kStoreFileName = "store.json";

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : m_number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(m_number);
    }

    bool isOpen() const { return m_number >= 0; }
    bool sync() const { return ::fsync(m_number) == 0; }
    // The system lifts the lock when the process ends, however it ends.
    bool lockUnlessTaken() const { return ::flock(m_number, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

    bool write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = ::write(m_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(written);
        }
        return true;
    }

private:
    int m_number;
};

struct OpenFolder {
    std::string path;
    std::optional<Descriptor> lock;
};

// What has failed in this run. A failure is logged once for each folder, and told to the player once for each kind.
struct SaveFailures {
    std::mutex mutex;
    std::set<fs::path> folders;
    std::set<SaveFailure> met;
    std::set<SaveFailure> untold;
    std::function<void(SaveFailure)> handler;

    // The mutex is held.
    void tell(SaveFailure failure) {
        if (!met.insert(failure).second) return;
        if (handler) {
            schedule(failure);
        } else {
            untold.insert(failure);
        }
    }

    void schedule(SaveFailure failure) const {
        Scheduler::instance().runOnMainThread([handler = handler, failure] { handler(failure); });
    }
};

// One thread at a time, which ends when there is nothing left to do. A child of a fork has none of its parent's
// threads, and starts its own.
class Syncer {
public:
    void add(const fs::path& key, std::function<void()> work) {
        const std::lock_guard lock(m_mutex);
        const auto waiting = std::ranges::find(m_work, key, &Work::first);
        if (waiting != m_work.end()) {
            waiting->second = std::move(work);
        } else {
            m_work.emplace_back(key, std::move(work));
        }
        startUnlessRunning();
    }

    void waitUntilDone() {
        std::unique_lock lock(m_mutex);
        if (!m_work.empty()) startUnlessRunning();
        m_done.wait(lock, [this] { return m_work.empty() && !isRunning(); });
    }

private:
    using Work = std::pair<fs::path, std::function<void()>>;

    bool isRunning() const { return m_owner == ::getpid(); }

    void startUnlessRunning() {
        if (isRunning()) return;
        m_owner = ::getpid();
        std::thread([this] { run(); }).detach();
    }

    void run() {
        std::unique_lock lock(m_mutex);
        while (!m_work.empty()) {
            const std::function<void()> work = std::move(m_work.front().second);
            m_work.pop_front();
            lock.unlock();
            work();
            lock.lock();
        }
        m_owner = 0;
        m_done.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_done;
    std::deque<Work> m_work;
    pid_t m_owner = 0;  // Of the running thread.
};

void reportWriteFailure(const fs::path& path, int error) {
    auto& failures = immortal<SaveFailures>();
    const std::lock_guard lock(failures.mutex);
    if (!failures.folders.insert(path.parent_path()).second) return;
    logError("Cannot save %s: %s", path.c_str(), std::strerror(error));
    if (path.parent_path() / "" == writablePath()) failures.tell(SaveFailure::CannotWrite);
}

// For a damaged save that neither it nor its copy can make good.
void reportUnreadableSave(const fs::path& path) {
    logError("The saved progress in %s cannot be read: the game starts without it", path.c_str());
    auto& failures = immortal<SaveFailures>();
    const std::lock_guard lock(failures.mutex);
    failures.tell(SaveFailure::CannotRead);
}

fs::path lastGoodCopyOf(fs::path save) {
    return save += ".copy";
}

// Renames a damaged save to a free name beside it. False when it cannot be moved.
bool setAside(const fs::path& path) {
    std::error_code error;
    fs::path spare;
    for (int number = 1; spare.empty() || fs::exists(spare, error); ++number) {
        spare = fs::path(path) += ".damaged-" + std::to_string(number);
    }
    fs::rename(path, spare, error);
    if (error) return false;
    logDebug("The damaged save is kept as %s", spare.c_str());
    return true;
}

// What is wrong with the file before its bytes are read: empty when it is a file of a sane size.
std::string checkFile(const fs::path& path, const fs::file_status& status) {
    if (!fs::is_regular_file(status)) return "it is not a file";
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return error.message();
    if (size > kSaveSizeLimit) return std::to_string(size) + " bytes, far more than the game writes";
    return {};
}

std::optional<std::string> readBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!file && !file.eof()) return std::nullopt;
    return bytes;
}

enum class Found { Whole, Missing, Damaged };

// A damaged file is set aside, after one log line.
Found readOne(const fs::path& path, const SaveReader& read, std::string& bytes) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) return Found::Missing;
    // A link to itself, for one.
    std::string problem = error ? error.message() : checkFile(path, status);
    if (problem.empty()) {
        auto text = readBytes(path);
        problem = text ? read(*text, path) : "it cannot be read";
        if (text) bytes = std::move(*text);
    }
    if (problem.empty()) return Found::Whole;
    if (setAside(path)) {
        logError("Damaged save %s (%s): it is set aside", path.c_str(), problem.c_str());
    } else {
        logError("Damaged save %s (%s): it is left where it is, since it cannot be set aside", path.c_str(),
                 problem.c_str());
    }
    return Found::Damaged;
}

}  // namespace

void setSaveFailureHandler(std::function<void(SaveFailure)> handler) {
    auto& failures = immortal<SaveFailures>();
    const std::lock_guard lock(failures.mutex);
    failures.handler = std::move(handler);
    if (!failures.handler) return;
    for (const SaveFailure failure : std::exchange(failures.untold, {})) failures.schedule(failure);
}

bool openSaveFolder(const fs::path& folder) {
    closeSaveFolder();
    std::error_code ignored;  // A folder that cannot be made is reported by the first save.
    const fs::path full = (fs::absolute(folder, ignored) / "").lexically_normal();
    fs::create_directories(full, ignored);

    // The lock is on the folder itself, so that it needs no right to write.
    auto& open = immortal<OpenFolder>();
    if (!open.lock.emplace(full, O_RDONLY | O_DIRECTORY).lockUnlessTaken()) {
        open.lock.reset();
        logError("The game is already running: another copy is using the saves in %s", full.c_str());
        return false;
    }
    open.path = full;
    {
        auto& failures = immortal<SaveFailures>();
        const std::lock_guard lock(failures.mutex);
        failures.folders.clear();
        failures.met.clear();
        failures.untold.clear();
    }
    Store::instance().open(full / kStoreFileName);
    return true;
}

void closeSaveFolder() {
    Store::instance().close();
    auto& open = immortal<OpenFolder>();
    open.path.clear();
    open.lock.reset();
}

const std::string& writablePath() {
    return immortal<OpenFolder>().path;
}

bool writeFileAtomically(const fs::path& path, std::string_view bytes, Durability durability) {
    const bool syncs = durability == Durability::Synced;
    const fs::path temporary = fs::path(path) += ".tmp";
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    const bool written = file.isOpen() && file.write(bytes) && (!syncs || file.sync());
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        reportWriteFailure(path, errno);
        ::unlink(temporary.c_str());
        return false;
    }
    trace(TraceKind::Save, path.native());
    const auto syncFolder = [folder = path.parent_path() / "."] { Descriptor(folder, O_RDONLY | O_DIRECTORY).sync(); };
    if (syncs) syncFolder();
    if (durability == Durability::Soon) {
        immortal<Syncer>().add(path, [path, syncFolder] {
            const Descriptor written(path, O_RDONLY);
            if (written.isOpen() && !written.sync()) reportWriteFailure(path, errno);
            syncFolder();
        });
    }
    return true;
}

void afterSyncs(const fs::path& key, std::function<void()> work) {
    immortal<Syncer>().add(key, std::move(work));
}

void waitForSyncs() {
    immortal<Syncer>().waitUntilDone();
}

bool writeSave(const fs::path& path, std::string bytes) {
    if (!writeFileAtomically(path, bytes, Durability::Soon)) return false;
    afterSyncs(lastGoodCopyOf(path), [path, bytes = std::move(bytes)] {
        writeFileAtomically(lastGoodCopyOf(path), bytes, Durability::Synced);
    });
    return true;
}

bool readSave(const fs::path& path, const SaveReader& read) {
    // The copy may still be on its way.
    waitForSyncs();
    std::string bytes;
    const Found save = readOne(path, read, bytes);
    if (save == Found::Whole) return true;
    const Found copy = readOne(lastGoodCopyOf(path), read, bytes);
    if (copy == Found::Whole) {
        if (save == Found::Missing) logError("The save %s is missing: its last good copy is used", path.c_str());
        // Written again at once, in the place of the damaged or missing save.
        writeSave(path, std::move(bytes));
        return true;
    }
    if (save == Found::Damaged || copy == Found::Damaged) reportUnreadableSave(path);
    return false;
}

}  // namespace engine

// The writable folder that holds the saves, which one running game has to itself,
// and the writing of files so that they are always wholly old or wholly new.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Creates and locks the folder, and loads the key-value store from it. False, after a log line, only when another
// running game holds it: a folder that cannot be written is no reason not to play.
[[nodiscard]] bool openSaveFolder(const std::filesystem::path& folder);
// Flushes and empties the store, and lets go of the lock.
void closeSaveFolder();
// Ends with a slash; empty while no folder is open.
const std::string& writablePath();
// What the player is told of, once a run for each: a write into the save folder has failed, or a save was damaged
// and had no last good copy to take its place.
enum class SaveFailure { CannotWrite, CannotRead };
// Called on the main thread, in the update after a failure; one that came before the handler was set is told to it
// as soon as it is.
void setSaveFailureHandler(std::function<void(SaveFailure)> handler);

// Only what is synced is sure to outlive a power cut; all three outlive the death of the process. A sync can wait
// for hundreds of milliseconds while something else writes to the disk, so `Soon` leaves it to a thread of its own.
enum class Durability { Synced, Soon, Cached };

// Writes a temporary file and renames it, syncing the file first or, when soon, both afterwards. A failure leaves
// the old file as it was, and is logged once for each folder, since a full or read-only disk fails every later
// write as well.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         Durability durability = Durability::Soon);
// On the thread that syncs, after the syncs asked for so far. Work of the same key that has not begun yet is
// replaced.
void afterSyncs(const std::filesystem::path& key, std::function<void()> work);
// Until every sync and every work asked for so far is done.
void waitForSyncs();

// A save that is written whole at once keeps a copy beside it, which is written again only once the save has been
// synced: a save that a power cut has damaged still has its last good copy. The game's saves are a few kilobytes; one
// over this size is not the game's, and is taken as damaged rather than slowing every start and every save.
inline constexpr std::uintmax_t kSaveSizeLimit = 4 << 20;
// Writes the save soon, and its copy after it.
bool writeSave(const std::filesystem::path& path, std::string bytes);
// What is wrong with the bytes of a save, read from the file given; empty when they are whole. It may keep what it
// can read of them either way.
using SaveReader = std::function<std::string(const std::string& bytes, const std::filesystem::path& file)>;
// Reads a save that `writeSave` keeps. One that is missing, is not a file, is over the limit or is not whole to the
// reader gives way to its copy, which is then written again as the save; a damaged file is set aside first, so that
// nothing overwrites it. Each file damaged, and a missing save beside a good copy, is logged in one line. When
// neither is whole and either was damaged, the loss is logged and told to the player. True when one was whole.
bool readSave(const std::filesystem::path& path, const SaveReader& read);

}  // namespace engine

#include "data/GiftSuitProgress.h"

#include <algorithm>
#include <optional>

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SaveFolder.h"

using namespace engine;

namespace {

constexpr const char* kIdKey = "KEY_SUIT_ID";
constexpr const char* kPresentedKey = "KEY_SUIT_PRESENTEDFLAG";
constexpr const char* kComponentsKey = "KEY_SUIT_COMPONENT_DATA";
constexpr std::size_t kShoes = kSuitComponentNames.size() - 2;

std::string progressPath() {
    return writablePath() + "GiftSuitPersistenceFileName.plist";
}

bool namesSuit(const Json& saved) {
    return saved.contains(kIdKey) && saved[kIdKey].is_string();
}

// A flag that is missing, or is not a boolean, is false.
GiftSuitEntry readEntry(const Json& saved) {
    GiftSuitEntry entry{.id = saved[kIdKey], .presented = saved.value(kPresentedKey, Json()) == true};
    const Json flags = saved.value(kComponentsKey, Json());
    const std::size_t count = flags.is_array() ? std::min(flags.size(), entry.components.size()) : 0;
    for (std::size_t component = 0; component < count; ++component) {
        if (flags[component] == true) entry.give(component);
    }
    return entry;
}

GiftSuitProgress readEntries(const Json& saved) {
    GiftSuitProgress entries;
    for (const Json& item : saved) {
        if (namesSuit(item)) entries.push_back(readEntry(item));
    }
    return entries;
}

// The entries of a sound file. A damaged one is set aside, and what can be read of it is kept in `readable`, unless
// that holds something already.
std::optional<GiftSuitProgress> readSound(const std::string& path, GiftSuitProgress& readable) {
    const Json saved = readPropertyList(path);
    GiftSuitProgress entries = readEntries(saved);
    if (saved.is_array() && entries.size() == saved.size()) return entries;
    setAside(path);
    if (readable.empty()) readable = std::move(entries);
    return std::nullopt;
}

}  // namespace

void GiftSuitEntry::give(std::size_t component) {
    components[component] = true;
    if (component != kShoes) return;
    components.back() = true;
    presented = true;
}

GiftSuitProgress loadGiftSuitProgress(const std::vector<std::string>& giftSuitIds) {
    // With no file at all the hand-out starts again; only a damaged one is replaced by its last good copy.
    const std::string path = progressPath();
    GiftSuitProgress readable;
    if (fileExists(path)) {
        if (auto sound = readSound(path, readable)) return *std::move(sound);
        const std::string copy = lastGoodCopyOf(path);
        if (fileExists(copy)) {
            if (auto sound = readSound(copy, readable)) {
                saveGiftSuitProgress(*sound);
                return *std::move(sound);
            }
        }
        reportUnreadableSave(path);
    }

    GiftSuitProgress progress;
    for (const std::string& id : giftSuitIds) {
        const auto known = std::ranges::find(readable, id, &GiftSuitEntry::id);
        progress.push_back(known == readable.end() ? GiftSuitEntry{.id = id} : *known);
    }
    saveGiftSuitProgress(progress);
    return progress;
}

void saveGiftSuitProgress(const GiftSuitProgress& progress) {
    // An empty list, saved while the suit table was missing, would end the gifts for good.
    if (progress.empty()) return;
    Json saved = Json::array();
    for (const GiftSuitEntry& entry : progress) {
        saved.push_back({{kIdKey, entry.id}, {kPresentedKey, entry.presented}, {kComponentsKey, entry.components}});
    }
    writeSave(progressPath(), formatPropertyList(saved));
}

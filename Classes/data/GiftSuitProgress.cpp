#include "data/GiftSuitProgress.h"

#include <algorithm>
#include <optional>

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

// What is wrong with a flag of the entry, which is taken as not given; empty when it is sound. A missing one is.
std::string readFlag(const Json& saved, const std::string& key, bool& flag) {
    flag = saved == true;
    if (saved.is_null() || saved.is_boolean()) return {};
    return key + " is " + saved.dump() + ", not true or false";
}

// What is wrong with the entry, if anything; what can be read of it is kept in `entry`.
std::string readEntry(const Json& saved, GiftSuitEntry& entry) {
    entry.id = saved[kIdKey];
    std::string problem = readFlag(saved.value(kPresentedKey, Json()), kPresentedKey, entry.presented);
    const Json flags = saved.value(kComponentsKey, Json());
    if (!flags.is_null() && !flags.is_array()) return kComponentsKey + (" is " + flags.dump() + ", not a list");
    const std::size_t count = flags.is_array() ? std::min(flags.size(), entry.components.size()) : 0;
    for (std::size_t component = 0; component < count; ++component) {
        bool given = false;
        const std::string flagProblem =
            readFlag(flags[component], kComponentsKey + ("[" + std::to_string(component) + "]"), given);
        if (given) entry.give(component);
        if (problem.empty()) problem = flagProblem;
    }
    return problem;
}

// What is wrong with the saved list, if anything, naming the first key at fault; what can be read of it is kept in
// `entries`, for a file that has no sound copy.
std::string readEntries(const std::string& bytes, GiftSuitProgress& entries) {
    std::string problem;
    const Json saved = parsePropertyList(bytes, problem, RepeatedKeys::Malformed);
    if (!problem.empty()) return problem;
    if (!saved.is_array()) return "it holds no list of suits";
    for (const Json& item : saved) {
        if (!item.is_object() || !item.contains(kIdKey) || !item[kIdKey].is_string()) {
            if (problem.empty()) problem = "an entry, " + item.dump() + ", names no suit";
            continue;
        }
        GiftSuitEntry entry;
        const std::string entryProblem = readEntry(item, entry);
        if (problem.empty() && !entryProblem.empty()) problem = "the " + entryProblem + " of suit " + entry.id;
        entries.push_back(std::move(entry));
    }
    return problem;
}

}  // namespace

void GiftSuitEntry::give(std::size_t component) {
    components[component] = true;
    if (component != kShoes) return;
    components.back() = true;
    presented = true;
}

GiftSuitProgress loadGiftSuitProgress(const std::vector<std::string>& giftSuitIds) {
    std::optional<GiftSuitProgress> whole;
    GiftSuitProgress readable;
    const bool read = readSave(progressPath(), [&](const std::string& bytes, const std::filesystem::path&) {
        GiftSuitProgress entries;
        std::string problem = readEntries(bytes, entries);
        if (problem.empty()) {
            whole = std::move(entries);
        } else if (readable.empty()) {
            readable = std::move(entries);
        }
        return problem;
    });
    if (read) return *std::move(whole);

    // With neither the file nor its copy the hand-out starts again, keeping what a damaged one still tells.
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

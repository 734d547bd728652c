/*
 * Records which pictures a build loads by watching the texture cache while it runs, and answers
 * from the shipped record which ones to decode ahead. The two sides stay apart: a run's own notes
 * go into loadedJson, not into what of returns.
 */
#include "app/PicturesAhead.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

using namespace engine;

PicturesAhead& PicturesAhead::instance() {
    return immortal<PicturesAhead>();
}

void PicturesAhead::watch(const std::string& name) {
    const auto note = [](std::vector<std::string>& pictures, const std::string& path) {
        // A repeated load is noted once, at the place of its first.
        if (std::ranges::find(pictures, path) == pictures.end()) pictures.push_back(path);
    };
    // The callback keeps references into the two maps, which stay valid when other names are
    // added, since a std::map does not move its entries.
    TextureCache::instance().watchLoads(
        [note, &loaded = m_loaded[name], &decoded = m_decoded[name]](const std::string& path, bool isNew) {
            // The build may have added the search path that found it, which is not there before the next build.
            const std::string file = nameInAssets(findFile(path).value_or(path));
            note(loaded, file);
            if (isNew) note(decoded, file);
        });
}

void PicturesAhead::stopWatching() {
    TextureCache::instance().watchLoads({});
}

const std::vector<std::string>& PicturesAhead::of(const std::string& name) {
    if (!m_shipped) {
        // The record exists before the file is read, so a missing or malformed file counts as an
        // empty record and is not read again.
        m_shipped.emplace();
        if (const Json json = readJson(kFile); json.is_object()) {
            try {
                json.get_to(*m_shipped);
            } catch (const Json::exception& error) {
                logError("Malformed %s: %s", kFile, error.what());
                m_shipped->clear();
            }
        }
    }
    // The result is returned by reference, so the empty list must outlive the call.
    static const std::vector<std::string> none;
    const auto found = m_shipped->find(name);
    return found == m_shipped->end() ? none : found->second;
}

std::string PicturesAhead::loadedJson() const {
    Json json = Json::object();
    for (const auto& [name, pictures] : m_loaded) {
        // Watching a name creates its entry even when the build loads nothing, and such entries
        // are left out.
        if (!pictures.empty()) json[name] = pictures;
    }
    return json.dump(1) + "\n";
}

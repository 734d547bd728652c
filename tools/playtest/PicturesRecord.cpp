#include "playtest/PicturesRecord.h"

#include <algorithm>

#include "engine/gfx/TextureCache.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

using namespace engine;

PicturesRecord::PicturesRecord() {
    PicturesAhead::instance().listen(this);
    TextureCache::instance().watchLoads([this](const std::string& path, bool isNew) { note(path, isNew); });
}

PicturesRecord::~PicturesRecord() {
    PicturesAhead::instance().listen(nullptr);
    TextureCache::instance().watchLoads({});
}

void PicturesRecord::began(const std::string& name) {
    m_building.push_back(name);
    // A build that loads nothing is still known to have been made.
    m_loaded[name];
    m_decoded[name];
}

void PicturesRecord::ended() {
    if (!m_building.empty()) m_building.pop_back();
}

void PicturesRecord::note(const std::string& path, bool isNew) {
    if (m_building.empty()) return;
    const auto add = [](std::vector<std::string>& pictures, const std::string& file) {
        if (std::ranges::find(pictures, file) == pictures.end()) pictures.push_back(file);
    };
    // The build may have added the search path that found it, which is not there before the next build.
    const std::string file = nameInAssets(findFile(path).value_or(path));
    for (const std::string& name : m_building) {
        add(m_loaded[name], file);
        if (isNew) add(m_decoded[name], file);
    }
}

std::string PicturesRecord::loadedJson() const {
    Json json = Json::object();
    for (const auto& [name, pictures] : m_loaded) {
        if (!pictures.empty()) json[name] = pictures;
    }
    return json.dump(1) + "\n";
}

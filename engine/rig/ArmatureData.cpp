/*
 * Reads armature files into shared, read-only data and keeps it by path. `add` loads a file
 * through `readArmature` and stores nothing when that fails; `find` searches by the name inside
 * the file, not by the path, and shares ownership with the caller.
 */
#include "engine/rig/ArmatureData.h"

#include "engine/rig/RigFile.h"

namespace engine {
namespace {

ArmatureData::Display readDisplay(const Json& entry) {
    // A plain string names an image that is centred and has no offset.
    if (entry.is_string()) return {entry, kAnchorCenter, {}};
    const Pose offset{readVec(entry, "offset", {0, 0}), entry.value("rotation", 0.f), readVec(entry, "scale", {1, 1})};
    return {entry.at("image"), readVec(entry, "anchor", kAnchorCenter), offset.transform()};
}

ArmatureData::BoneLook readLook(const Json& bone, const Atlas& atlas) {
    ArmatureData::BoneLook look;
    look.z = bone.value("z", 0);
    // The single display comes before the list, so with one "display" and two "displays" the
    // indexes are 0, 1 and 2.
    if (bone.contains("display")) look.displays.push_back(readDisplay(bone["display"]));
    for (const Json& entry : bone.value("displays", Json::array())) look.displays.push_back(readDisplay(entry));
    for (const auto& display : look.displays) atlas.check(display.image);
    return look;
}

ArmatureData readArmature(const Json& file) {
    ArmatureData data;
    data.name = file.at("armature");
    data.atlas = file.contains("atlas") ? Atlas::load(file["atlas"]) : std::make_shared<Atlas>();
    if (!data.atlas) throw std::runtime_error("its atlas cannot be loaded");
    data.tree = BoneTree::read(file.at("bones"));

    RigAnimation::Parts parts{"bones", {}};
    for (const Json& bone : file["bones"]) {
        // Pushed in the order of the file's bones, because an armature pairs looks and bones by
        // index.
        data.looks.push_back(readLook(bone, *data.atlas));
        parts.parts.push_back({bone["name"], data.looks.back().displays.size()});
    }
    data.movements = RigAnimation::readAll(file, data.tree, parts);
    return data;
}

}  // namespace

bool ArmatureCache::add(const std::string& path) {
    // A path already added counts as a success and is not read again.
    if (m_files.contains(path)) return true;
    auto data = loadRigFile<ArmatureData>(path, readArmature);
    if (!data) return false;
    m_files[path] = std::move(data);
    return true;
}

std::shared_ptr<const ArmatureData> ArmatureCache::find(std::string_view armatureName) const {
    // Two files may hold the same armature name; the one that comes first in the map is found.
    for (const auto& [path, data] : m_files)
        if (data->name == armatureName) return data;
    return nullptr;
}

}  // namespace engine

// An armature as its file describes it, and the cache that armatures are created from by name.
#pragma once

#include <map>
#include <memory>

#include "engine/rig/Atlas.h"
#include "engine/rig/RigAnimation.h"

namespace engine {

struct ArmatureData {
    struct Display {
        std::string image;
        Vec2 anchor = kAnchorCenter;
        Affine offset;  // From the bone.
    };
    struct BoneLook {
        int z = 0;
        std::vector<Display> displays;
    };

    std::string name;
    std::shared_ptr<const Atlas> atlas;
    BoneTree tree;
    std::vector<BoneLook> looks;  // One for each bone.
    std::vector<RigAnimation> movements;
};

class ArmatureCache {
public:
    static ArmatureCache& instance() { return immortal<ArmatureCache>(); }

    // Reads the file unless it is there already. False, after a log line, when it is missing or malformed.
    bool add(const std::string& path);
    // Armatures made from the file live on.
    void remove(const std::string& path) { m_files.erase(path); }
    void clear() { m_files.clear(); }
    std::shared_ptr<const ArmatureData> find(std::string_view armatureName) const;

private:
    std::map<std::string, std::shared_ptr<const ArmatureData>> m_files;
};

}  // namespace engine

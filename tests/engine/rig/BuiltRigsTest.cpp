// The content build checks a rig's bones and pictures. Only the readers themselves know the rest of the format.
#include <gmock/gmock.h>

#include "engine/rig/ArmatureData.h"
#include "engine/rig/SkeletonData.h"
#include "support/Stage.h"

namespace engine {
namespace {

TEST(BuiltRigs, AllLoad) {
    const Stage stage(Assets::Built);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SUNPETAL_ASSET_ROOT)) {
        const std::filesystem::path& path = entry.path();
        const auto atlas = std::filesystem::path(path).replace_extension(".atlas");
        if (path.extension() == ".ExportJson") {
            EXPECT_TRUE(ArmatureCache::instance().add(path)) << path;
        } else if (path.extension() == ".json" && exists(atlas)) {
            EXPECT_TRUE(SkeletonData::load(path, atlas)) << path;
        }
    }
    EXPECT_THAT(stage.errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine

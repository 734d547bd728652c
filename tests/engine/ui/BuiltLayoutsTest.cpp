#include <gmock/gmock.h>

#include "engine/io/Json.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"
#include "support/Stage.h"

using namespace engine;

namespace {

// A misspelt key or track in the game's content shows here, and not first on its screen.
TEST(BuiltLayouts, AllLoadAndPlay) {
    Stage stage(Assets::Built);
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(SUNPETAL_ASSET_ROOT)) {
        if (entry.path().extension() != ".csb") continue;
        const std::string path = entry.path();
        Timeline* timeline = Timeline::runOn(Layout::load(path), path);
        const Json animations = readJson(path).value("animations", Json::object());
        for (const auto& animation : animations.items()) {
            if (timeline) timeline->play(animation.key());
        }
        ++layouts;
    }
    EXPECT_GT(layouts, 0);
    EXPECT_THAT(stage.errors(), testing::IsEmpty());
}

}  // namespace

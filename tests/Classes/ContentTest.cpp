/*
 * Runs the built content through the engine's own loaders and plays the button bars as a screen
 * would. The first test walks the asset folder and picks a loader by file extension. The second
 * moves the bars in and measures their buttons at several screen sizes.
 */
#include <gmock/gmock.h>

#include "engine/io/Files.h"
#include "engine/rig/ArmatureData.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"
#include "support/Stage.h"

using namespace engine;

namespace {

// The content build checks what a file refers to; only the engine knows every key.
TEST(Content, TheEngineReadsEveryLayoutArmatureAndParticleFile) {
    Stage stage(Assets::Built);
    // Two steps up from the found file is the folder that holds res, so the relative paths below
    // start with "res/", the form in which the loaders are given them elsewhere.
    const auto root = std::filesystem::path(findFile("res/loading.csb").value()).parent_path().parent_path();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string path = entry.path().lexically_relative(root);
        if (path.ends_with(".csb")) {
            EXPECT_TRUE(Layout::load(path)) << path;
        }
        if (path.ends_with(".plist")) {
            EXPECT_TRUE(ParticleSystem::create(path)) << path;
        }
        if (path.ends_with(".ExportJson")) {
            EXPECT_TRUE(ArmatureCache::instance().add(path)) << path;
        }
    }
    EXPECT_THAT(stage.errors(), testing::IsEmpty());
}

TEST(Content, EveryBarBringsItsButtonsWhollyOnScreenAlsoAfterTheyAreRenamed) {
    constexpr float kSmallestButton = 64;
    Stage stage(Assets::Built);
    for (const std::string path : {"res/btn_ui.csb", "res/map_btn_ui.csb", "res/flowers_btn_ui.csb"}) {
        Layout* bar = stage.add(Layout::load(path));
        Timeline* timeline = Timeline::runOn(bar, path);
        timeline->play("default");
        std::vector<Node*> buttons;
        for (const auto& child : bar->children()) {
            // A child that is not itself named btn_ is taken as a holder whose first child is the
            // button, so it must have one.
            buttons.push_back(child->name().starts_with("btn_") ? child.get() : child->children().front().get());
            // The preview renames these two while they are out of sight.
            const std::string name = buttons.back()->name();
            if (path == "res/btn_ui.csb" && (name == "btn_map" || name == "btn_next"))
                buttons.back()->setName("renamed");
        }
        timeline->play("btn_in");
        stage.wait(1);
        for (const Size screen : {Size(640, 960), Size(720, 960), Size(640, 1400)}) {
            // No frame passes between resizing and measuring, so the new size has to take effect
            // at once.
            bar->setSize(screen);
            for (const Node* button : buttons) {
                SCOPED_TRACE(path + " " + button->name());
                const Rect box = button->worldBox();
                const Rect visible{{}, screen};
                EXPECT_GE(box.width, kSmallestButton);
                EXPECT_TRUE(visible.contains(box.origin()) && visible.contains(box.origin() + box.size().vec()));
            }
        }
    }
}

}  // namespace

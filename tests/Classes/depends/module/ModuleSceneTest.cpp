/*
 * Marks four modules as visited one by one and checks each mark after a reload of the store.
 */
#include "depends/module/ModuleScene.h"

#include <gmock/gmock.h>

#include "support/Sandbox.h"

namespace {

TEST(ModuleScene, AVisitIsSavedAtOnce) {
    const Sandbox sandbox;
    using enum SceneEnter::SceneType;
    for (const SceneEnter::SceneType module : {Spa, MakeUp, DressUp, Garden}) {
        EXPECT_FALSE(wasModuleVisited(module));
        markModuleVisited(module);
        // A mark held only in memory would be gone after this.
        sandbox.reloadStore();
        EXPECT_TRUE(wasModuleVisited(module)) << static_cast<int>(module);
    }
}

}  // namespace

/*
 * Upgrades a flower pot from several levels and checks the store file on disk after each upgrade.
 * The level must go up by one while the watered, sunshine and active marks are reset, all in a
 * single write. The writes are counted from the trace, so the test takes a count before and after
 * the upgrade.
 */
#include "scene/Flower.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/io/SaveFolder.h"
#include "engine/io/Store.h"
#include "support/Stage.h"

using namespace engine;

namespace {

class FlowerTest : public Stage, public testing::Test {
protected:
    FlowerTest() : Stage(Assets::Built) {
        addSearchPath(std::string(SUNPETAL_ASSET_ROOT) + "/content/floriculture/vamel");
    }

    int storeWrites() const {
        return static_cast<int>(std::ranges::count(traced(TraceKind::Save), writablePath() + "store.json"));
    }

    static Json onDisk() { return Json::parse(readFile(writablePath() + "store.json").value_or("{}")); }
};

TEST_F(FlowerTest, ALevelUpIsOneSaveThatStartsTheNewLevelAfresh) {
    for (const int level : {kFlowerSeedLevel, 3, kFlowerBloomLevel - 1}) {
        SCOPED_TRACE(level);
        Store& store = Store::instance();
        store.setInt("LEVEL_KEY_1", level);
        store.setBool("WATERED_KEY_1", true);
        store.setBool("SUNSHINE_KEY_1", true);
        store.setString("ACTIVE_KEY_1", "1");
        // Writing the starting state out now keeps it from being counted as part of the upgrade.
        store.flush();
        Flower* pot = add(Flower::create(1, nullptr));

        const int writes = storeWrites();
        pot->upgrade();
        EXPECT_EQ(storeWrites() - writes, 1);
        const Json saved = onDisk();
        // Each fallback differs from the value expected, so a key absent from the file fails the
        // test too.
        EXPECT_EQ(saved.value("LEVEL_KEY_1", 0), level + 1);
        EXPECT_EQ(saved.value("WATERED_KEY_1", true), false);
        EXPECT_EQ(saved.value("SUNSHINE_KEY_1", true), false);
        EXPECT_EQ(saved.value("ACTIVE_KEY_1", ""), "0");
        pot->removeFromParent();
    }
}

}  // namespace

/*
 * Checks how GameData reads the outfit table and how it puts clothes on the two kinds of model, an
 * Armature and a Skeleton. The first test goes from the table to the default outfit of a model and
 * the current one. The second dresses both models with the same steps and expects the same
 * pictures on both, then repeats it through the indices held in GameData.
 */
#include "depends/component/data/GameData.h"

#include <gmock/gmock.h>

#include "engine/gfx/TextureCache.h"
#include "support/Stage.h"

using namespace engine;

namespace {

using testing::ElementsAre;

TEST(GameDataTable, ReadsTypesUpToAnEmptyHeaderAndLetsLaterRowsWin) {
    Sandbox sandbox;
    GameData data;
    data.initConfig("missing.csv");
    EXPECT_EQ(sandbox.logged("csv file has some problems."), 1);

    // The types end at the empty header, so shoes is not one although its column has values. Model
    // 2 has no value for top and gets 0. Model 1 appears twice and the later row wins, with 6x
    // read as 6.
    sandbox.writeFile("clothes.csv", "modelId,hair,top,,shoes\r\n1,2,3,,4\r\n2,7\r\n1,5,6x,,4\r\n");
    data.initConfig("clothes.csv");
    EXPECT_THAT(data.getTypeNames(), ElementsAre("hair", "top"));
    EXPECT_EQ(data.getDefaultIndexMapByModelID(2), (GameData::Outfit{{"hair", 7}, {"top", 0}}));

    data.insertIndexData("top", 9);
    EXPECT_EQ(data.getIndexByType("top"), 9);
    EXPECT_EQ(data.getIndexByType("shoes"), 0);
    // Resetting replaces the current outfit with the defaults of model 1, so the 9 just set for
    // top is gone.
    data.resetModelIndex(1);
    EXPECT_EQ(data.getCurModelIndexMap(), (GameData::Outfit{{"hair", 5}, {"top", 6}}));
}

TEST(GameDataClothes, DressesBothKindsOfModelByTheFileNameRule) {
    Stage stage;
    // Top 1 has a picture for each part and a plain one, top 2 only a plain one, and top 3 none.
    for (const std::string name : {"1_1", "1_2", "1", "2"}) stage.writePicture("wear/top/" + name + ".png", {4, 4});
    stage.writeFile("doll.atlas", R"({"pages": []})");
    stage.writeFile("doll.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "top_1"}, {"name": "top_2"}]})");
    stage.writeFile("bust.ExportJson", R"({"armature": "bust",
        "bones": [{"name": "top_1", "display": ""}, {"name": "top_2", "display": ""}]})");
    ArmatureCache::instance().add("bust.ExportJson");
    Armature* bust = Armature::create("bust");
    Skeleton* doll = Skeleton::create("doll.json", "doll.atlas");
    const auto root = [](const std::string&) { return "wear"; };
    // An armature's bone loses its display when nothing is worn, while a skeleton's slot turns
    // transparent, so emptiness is read differently for each.
    const auto expectWorn = [&](const std::string& part, const std::string& picture) {
        const std::string path = picture.empty() ? "" : "wear/top/" + picture + ".png";
        const Sprite* display = bust->bone(part)->display<Sprite>();
        EXPECT_EQ(display ? display->imagePath() : "", path);
        EXPECT_EQ(doll->slot(part)->alpha() > 0 ? doll->slot(part)->attachment().image() : "", path);
    };

    GameData data;
    const struct {
        long index;
        bool hideMissing;
        std::string first, second;
    } steps[] = {{1, true, "1_1", "1_2"}, {2, false, "2", "1_2"}, {2, true, "2", ""}, {3, true, "", ""}};
    for (const auto& [index, hideMissing, first, second] : steps) {
        SCOPED_TRACE(index);
        data.changeClothes(bust, "top", index, root, hideMissing);
        data.changeClothesWithSpine(doll, "top", index, root, hideMissing);
        expectWorn("top_1", first);
        expectWorn("top_2", second);
    }
    EXPECT_EQ(TextureCache::instance().find("wear/top/1_1.png"), nullptr) << "what she took off is freed";
    // Looking for pictures that may not exist must not be traced as missing files.
    EXPECT_THAT(stage.traced(TraceKind::Missing), testing::IsEmpty());

    data.insertIndexData("top", 1);
    data.changedByIndexData(bust, root);
    data.changedByIndexData(doll, root);
    expectWorn("top_2", "1_2");

    // Without a model each call is reported by one assert and returns.
    data.changeClothes(nullptr, "top", 1, root, true);
    data.changeClothesWithSpine(nullptr, "top", 1, root, true);
    EXPECT_EQ(stage.traced(TraceKind::Assert).size(), 2u);
}

}  // namespace

/*
 * Runs the same dressing lambda twice on one layer, first with no armature and then with one, so
 * the armature is the only difference. The first run must end in one assert and one log line for
 * both calls together; the second puts a picture and a sprite on the bones.
 */
#include "depends/module/dressup/DressLayer.h"

#include <gmock/gmock.h>

#include "support/Stage.h"

using namespace engine;

namespace {

// The game's own dress-up scene has a skeleton; this is the other kind of model.
class ArmatureDressLayer : public DressLayer {
public:
    using DressLayer::armature;

    void initModel() override {}
    void replaceModel() override {}
    void initGridAndAdapter() override {}
    void showGrid() override {}
    void hideGrid() override {}
    std::string getDressRootPath() const override { return "wear"; }
};

TEST(DressLayer, DressesAndMakesUpAnArmatureOnceThereIsOne) {
    Stage stage;
    stage.writePicture("wear/top/2.png", {4, 4});
    stage.writeFile("bust.ExportJson", R"({"armature": "bust",
        "bones": [{"name": "top_1", "display": ""}, {"name": "lips", "at": [40, -20], "display": ""}]})");
    const auto layer = makeRef<ArmatureDressLayer>();
    const Ref<Sprite> lipstick = Sprite::create();
    const auto dress = [&] {
        layer->changeClothes("top", 2, true);
        // The second entry names a bone the armature lacks, and must not keep the lipstick from
        // being applied.
        layer->changeMakeUps({{"lips", lipstick}, {"no such bone", Sprite::create()}}, 0.25f);
    };

    dress();
    EXPECT_EQ(stage.traced(TraceKind::Assert).size(), 1u);
    EXPECT_EQ(stage.logged("dress model 未初始化..."), 1);

    ArmatureCache::instance().add("bust.ExportJson");
    const Ref<Armature> bust = Armature::create("bust");
    layer->armature = bust;
    dress();
    EXPECT_EQ(bust->bone("top_1")->display<Sprite>()->imagePath(), "wear/top/2.png");
    EXPECT_EQ(bust->bone("lips")->display(), lipstick.get());
    // The bone is at (40, -20), yet at scale 0.25 the sprite is expected at three quarters of
    // that: 40 * 0.75 = 30 and -20 * 0.75 = -15.
    EXPECT_EQ(lipstick->position(), Vec2(30, -15));
    EXPECT_EQ(lipstick->scale(), Vec2(0.25f));
}

}  // namespace

/*
 * Dresses a small skeleton in other pictures, textures and skins, and checks what is shown, what
 * is logged and how long a texture lives. The doll has a "hat" slot with a picture and a "shoe"
 * slot without one, and its "sport" skin covers the hat alone. Weak references show when the last
 * owner of a texture has let go. A separate table tests the edge crossing used with a ray.
 */
#include "depends/rklibrary/spine/SpineUtils.h"

#include <gmock/gmock.h>

#include "support/Stage.h"

using namespace engine;

namespace {

class SpineUtilsTest : public testing::Test, public Stage {
protected:
    SpineUtilsTest() {
        for (const char* name : {"hat.png", "cap.png"}) writePicture(name, {8, 8});
        writeFile("doll.atlas", R"({"pages": []})");
        writeFile("doll.json", R"({"bones": [{"name": "root"}],
            "slots": [{"name": "hat", "image": "hat.png"}, {"name": "shoe"}],
            "skins": {"sport": {"hat": {"image": "cap.png"}}}})");
        doll = add(Skeleton::create("doll.json", "doll.atlas"));
    }

    Weak<Texture> showNewTexture() {
        // This reference ends with the method, so afterwards the texture lives on only if
        // changeDisplay made something else hold it.
        const Ref<Texture> texture = Texture::transparent(4, 4);
        SpineUtils::changeDisplay(doll, "hat", texture);
        return texture;
    }
    std::string hat() const { return doll->slot("hat")->attachment().image(); }

    Skeleton* doll;
};

TEST_F(SpineUtilsTest, ATextureLivesUntilReplacedOrClearedOrTheSkeletonGoes) {
    const Weak<Texture> first = showNewTexture();
    // Setting the same texture again, a missing picture or an unknown slot must not release the
    // texture in use.
    SpineUtils::changeDisplay(doll, "hat", first.get());
    SpineUtils::changeDisplay(doll, "hat", "missing.png");
    SpineUtils::changeDisplay(doll, "no such slot", "cap.png");
    EXPECT_TRUE(first.get());

    const Weak<Texture> second = showNewTexture();
    EXPECT_FALSE(first.get());
    SpineUtils::clearDisplayTexs(doll);
    EXPECT_FALSE(second.get());
    EXPECT_EQ(hat(), "hat.png");

    const Weak<Texture> third = showNewTexture();
    doll->removeFromParent();
    // The skeleton's texture is checked after a step, once the removal has taken full effect.
    step();
    EXPECT_FALSE(third.get());
}

TEST_F(SpineUtilsTest, ChangeSkinSaysWhatIsMissing) {
    // The skin is looked up first, then the slot, then the skin's attachment for that slot, so
    // each call gets one stage further before it fails.
    SpineUtils::changeSkin(doll, "ball", "glove");
    SpineUtils::changeSkin(doll, "sport", "glove");
    SpineUtils::changeSkin(doll, "sport", "shoe");
    EXPECT_THAT(errors(), testing::ElementsAre("not found skin named : ball!", "not found slot named : glove!",
                                               "not found attachment in skin named : sport!"));
    SpineUtils::changeSkin(doll, "sport", "hat");
    EXPECT_EQ(hat(), "cap.png");
}

TEST_F(SpineUtilsTest, EveryOperationTakesNoSkeleton) {
    SpineUtils::changeDisplay(nullptr, "hat", "cap.png");
    SpineUtils::changeSkin(nullptr, "sport", "hat");
    SpineUtils::clearDisplayTexs(nullptr);
    EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST(SpineUtilsGeometry, ARayCrossesAnEdgeFromAboveItsLowerEndToItsHigher) {
    const struct {
        Vec2 a, b, point;
        // The ray runs to the right. At height 5 the slanted edge is at x = 5, so a point at x = 4
        // crosses it and one at 6 does not. The lower end does not count and the higher does, so a
        // corner shared by two rising edges counts once; a level edge gives 0.
        int crossings;
    } cases[] = {{{0, 0}, {10, 10}, {4, 5}, 1},  {{0, 0}, {10, 10}, {6, 5}, 0}, {{0, 0}, {10, 10}, {-1, 0}, 0},
                 {{10, 10}, {0, 0}, {0, 10}, 1}, {{5, 0}, {5, 10}, {5, 5}, 1},  {{0, 5}, {10, 5}, {-1, 5}, 0}};
    for (const auto& [a, b, point, crossings] : cases) {
        int count = 0;
        SpineUtils::isCross(a, b, point, &count);
        EXPECT_EQ(count, crossings) << point.x << ", " << point.y;
    }
}

}  // namespace

/*
 * Checks how a skeleton's slots are drawn and how its animation tracks combine over time. The
 * fixture writes an atlas page, an atlas and a skeleton file, and places one doll at the origin,
 * so coordinates in the file are also stage coordinates. Tests of drawing sample pixels at places
 * where a flag picture shows whether it is upright, mirrored or stretched. Tests of timing mostly
 * follow one bone, "hem", whose sideways offset tells which animation is in force. Changes made by
 * code, by skins and by animations meet on the same slots, and several tests settle which of them
 * holds.
 */
#include "engine/rig/Skeleton.h"

#include <gmock/gmock.h>

#include "engine/gfx/Texture.h"
#include "support/Stage.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Red above and green below, but for a blue top left quarter.
Image flag(int width, int height) {
    // Image rows run downwards, so the loop over the first half of them paints the upper half.
    Image image(width, height, kGreen);
    for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width; ++x) image.at(x, y) = x < width / 2 ? kBlue : kRed;
    return image;
}

class SkeletonTest : public testing::Test, public Stage {
protected:
    SkeletonTest() {
        // The region "flag" spans 20 to 60 of the page both ways. Its middle falls on the page's
        // middle at 40, so the cut-out is a smaller flag of the same pattern. "red" lies wholly in
        // the page's red quarter.
        writeFile("rig/doll.atlas", R"({"pages": [{"image": "page.png",
            "regions": {"flag": [20, 20, 40, 40], "red": [50, 10, 20, 20]}}]})");
        flag(80, 80).save(assetFolder() / "rig/page.png");
        // The slots stand apart so that each can be sampled alone. "swing" holds "hem" at 30 from
        // its first key, while "idle" swings it by 10 in a wave of 1 second.
        writeFile("rig/doll.json", R"({
          "bones": [{"name": "root"}, {"name": "hem", "parent": "root"}],
          "slots": [
            {"name": "region", "bone": "hem", "image": "flag", "at": [20, 20]},
            {"name": "mirrored", "image": "flag", "bounds": [0, 100, 40, 140], "mirror": true},
            {"name": "hat", "at": [400, 400], "scale": 0.5},
            {"name": "mesh", "image": "flag", "bounds": [100, 0, 140, 40],
             "points": [[100, 40], [140, 40], [100, 0]], "triangles": [0, 1, 2]},
            {"name": "skirt", "image": "flag", "bounds": [200, 0, 240, 40], "grid": [2, 4], "bend": [[0, "hem"], [20, "root"]]},
            {"name": "blank", "like": "skirt", "image": "", "bounds": [300, 0, 340, 40], "bend": [], "pull": [["hem", 340, 40, 1, 2]]}
          ],
          "skins": {"plain": {}, "red": {"region": {"image": "red"}}},
          "animations": {
            "idle": {"duration": 1, "bones": {"hem": {"move": {"wave": [10, 0]}}}},
            "swing": {"duration": 0.5, "bones": {"hem": {"move": [[0, [30, 0]]]}}, "slots": {"mesh": {"alpha": [[0, 0]]}}},
            "tick": {"duration": 0.1, "with": "idle"},
            "glide": {"duration": 2, "blend": 1, "bones": {"hem": {"move": [[0, [100, 0]]]}}}
          }})");
        doll = addDoll({0, 0});
    }

    Skeleton* addDoll(Vec2 position) {
        Skeleton* skeleton = add(Skeleton::create("rig/doll.json", "rig/doll.atlas"));
        skeleton->setPosition(position);
        return skeleton;
    }
    // Top left, top right and bottom left of a square of 40.
    std::vector<Color> corners(Vec2 origin) {
        // The three points also lie inside the one triangle of "mesh", so the same check serves
        // each kind of attachment.
        return {pixel(origin + Vec2(4, 36)), pixel(origin + Vec2(30, 36)), pixel(origin + Vec2(4, 10))};
    }
    // At rest "region" covers 0 to 40 and hangs on "hem", so its left edge equals the bone's
    // offset.
    float hemOffset() const { return doll->slot("region")->worldBox().x; }

    Skeleton* doll;
};

TEST_F(SkeletonTest, EveryKindOfAttachmentDrawsUpright) {
    const std::tuple<const char*, AttachmentKind, float> cases[] = {{"region", AttachmentKind::Region, 0},
                                                                    {"mesh", AttachmentKind::Mesh, 100},
                                                                    {"skirt", AttachmentKind::WeightedMesh, 200}};
    for (const auto& [name, kind, left] : cases) {
        SCOPED_TRACE(name);
        Attachment& attachment = doll->slot(name)->attachment();
        EXPECT_EQ(attachment.kind(), kind);
        EXPECT_THAT(corners({left, 0}), ElementsAre(kBlue, kRed, kGreen));
        // The new texture has the size of the old region, so the picture must not change for any
        // of the kinds.
        attachment.setTexture(Texture::fromImage(flag(40, 40)));
        EXPECT_THAT(corners({left, 0}), ElementsAre(kBlue, kRed, kGreen));
    }
    EXPECT_THAT(corners({0, 100}), ElementsAre(kRed, kBlue, kGreen));
    EXPECT_EQ(pixel({136, 4}), kBlack) << "outside the mesh's one triangle";
    EXPECT_EQ(pixel({320, 20}), kBlack) << "a blank";
}

TEST_F(SkeletonTest, ARegionStretchesANewTextureAndAMeshShowsItPixelForPixel) {
    const Ref<Texture> large = Texture::fromImage(flag(80, 80));
    for (Slot& slot : doll->slots()) slot.attachment().setTexture(large);
    EXPECT_THAT(corners({0, 0}), ElementsAre(kBlue, kRed, kGreen));
    EXPECT_EQ(doll->slot("region")->worldBox(), Rect(0, 0, 40, 40));
    // The picture is 80 wide and the slot's scale is 0.5, which makes 40 around (400, 400).
    EXPECT_EQ(doll->slot("hat")->worldBox(), Rect(380, 380, 40, 40)) << "a blank takes the picture's size";
    // The mesh covers 40 by 40 pixels of a picture of 80 by 80, which is just its blue quarter.
    EXPECT_THAT(corners({200, 0}), ElementsAre(kBlue, kBlue, kBlue));
    EXPECT_THAT(corners({300, 0}), ElementsAre(kBlue, kBlue, kBlue));
}

TEST_F(SkeletonTest, AWeightedMeshBendsWithItsBones) {
    doll->play(0, "swing", true);
    // From a height of 20 upwards the mesh follows "root", which stands still.
    EXPECT_EQ(pixel({204, 36}), kBlue);
    // At a height of 2 the weight of "hem" is 1 - 2/20 = 0.9, so the left edge has moved by 27 to
    // 227 and leaves this place bare.
    EXPECT_EQ(pixel({204, 2}), kBlack);
    EXPECT_EQ(pixel({260, 2}), kGreen);
    EXPECT_EQ(doll->slot("skirt")->worldBox(), Rect(200, 0, 70, 40));
    EXPECT_EQ(doll->slot("blank")->worldBox(), Rect(300, 0, 70, 40)) << "one corner is pulled along";
}

TEST_F(SkeletonTest, TwoSkeletonsOfOneFileKeepTheirOwnTexturesAndSkins) {
    Skeleton* other = addDoll({0, 500});
    other->slot("mirrored")->attachment().setTexture(Texture::fromImage(Image(8, 8, kWhite)));
    other->setSkin("red");
    EXPECT_EQ(pixel({20, 605}), kWhite);
    EXPECT_EQ(pixel({20, 105}), kGreen);
    EXPECT_EQ(pixel({15, 515}), kRed);
    EXPECT_EQ(pixel({15, 15}), kGreen);

    other->setSkin("plain");
    EXPECT_EQ(pixel({15, 515}), kGreen);
    // Neither skin mentions "mirrored", so the texture that code gave it outlasts the change of
    // skin.
    EXPECT_EQ(pixel({20, 605}), kWhite);
}

TEST_F(SkeletonTest, AlphaSetByCodeHoldsExceptWhileKeyed) {
    doll->slot("mesh")->setAlpha(0.5f);
    doll->slot("skirt")->setAlpha(0);
    doll->play(0, "swing", false);
    step();
    // While "swing" plays, its alpha key of 0 overrides the 0.5 set above.
    EXPECT_EQ(pixel({104, 36}), kBlack);
    wait(0.5f);
    // The animation has run its 0.5 seconds once, and the slot returns to the value from code:
    // half of 255.
    EXPECT_NEAR(pixel({104, 36}).b, 128, 1);
    EXPECT_EQ(pixel({204, 36}), kBlack);
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheEndOfThePass) {
    std::vector<int> completed;
    doll->setCompletionListener([&](int track) { completed.push_back(track); });
    doll->play(3, "idle", true);
    wait(1.25f);
    // A quarter of the way into the second pass the wave is at its peak of 10.
    EXPECT_NEAR(hemOffset(), 10, 0.01);
    doll->queue(3, "swing", false);
    doll->queue(3, "idle", true);
    // 1.95 seconds in, the second pass of "idle" is not yet over. It ends at 2, and the queued
    // "swing" then lasts until 2.5.
    wait(0.7f);
    EXPECT_EQ(doll->animationOn(3), "idle");
    wait(0.1f);
    EXPECT_EQ(doll->animationOn(3), "swing");
    wait(0.5f);
    EXPECT_EQ(doll->animationOn(3), "idle");
    // Once for each pass of "idle", at 1 and 2 seconds, and once for "swing", at 2.5. The number
    // is the track.
    EXPECT_THAT(completed, ElementsAre(3, 3, 3));
}

TEST_F(SkeletonTest, TheListenerMayChangeTracksAndRemoveTheSkeleton) {
    doll->setCompletionListener([&](int track) {
        if (track == 2) return doll->removeFromParent();
        doll->clearTracks();
        doll->play(2, "idle", true);
    });
    doll->play(10, "swing", false);
    doll->play(0, "idle", true);
    // No time has passed since play, so starting an animation poses the bones at once.
    EXPECT_EQ(hemOffset(), 30) << "the higher track wins";
    wait(0.6f);
    // "swing" ended at 0.5 seconds, and the listener cleared both tracks from inside that update
    // before starting "idle" on track 2.
    EXPECT_EQ(doll->animationOn(0), "");
    EXPECT_EQ(doll->animationOn(2), "idle");
    // The next completion removes the doll, so only a weak reference may be looked at afterwards.
    const Weak<Skeleton> alive = doll;
    wait(1);
    EXPECT_EQ(alive.get(), nullptr);
}

TEST_F(SkeletonTest, BlendsIntoAnAnimationAndPlaysOnAfterAMoveToAnotherParent) {
    doll->play(0, "glide", true);
    doll->removeFromParent();
    add(doll);
    wait(0.5f);
    // "glide" is keyed at 100 from the start and blends in over 1 second, so half that time gives
    // 50.
    EXPECT_NEAR(hemOffset(), 50, 0.1);
    wait(0.6f);
    EXPECT_EQ(hemOffset(), 100);
}

TEST_F(SkeletonTest, WhatLoopsUnderneathRunsOnThroughShortPasses) {
    doll->play(0, "tick", true);
    // Calls update directly to get exact steps: 15 frames make 0.25 seconds, or two and a half
    // passes of "tick". Were "idle" restarted with each pass, it would be only 0.05 seconds in,
    // with an offset near 3.
    for (int frame = 0; frame < 15; ++frame) doll->update(1 / 60.f);
    EXPECT_NEAR(hemOffset(), 10, 0.1f);
}

TEST_F(SkeletonTest, APictureDrawnSmallKeepsItsFineLinesAndStaysUpright) {
    // One column in four of its upper half is white: sampling the picture itself would miss them all.
    Image fine(160, 160, kGreen);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 160; ++x) fine.at(x, y) = x % 4 == 0 ? kWhite : kBlue;
    // Its halved copies are made on the GPU as it is drawn, or come made with the pixels.
    for (const int halvings : {0, 1, 3}) {
        SCOPED_TRACE(halvings);
        const Ref<Texture> texture = Texture::fromPixels(Texture::Pixels(fine, halvings), "fine");
        doll->slot("region")->attachment().setTexture(texture);
        // The picture shrinks from 160 to 40, so one screen pixel averages four columns. One of
        // them is white, which gives red 255 / 4 = 64.
        EXPECT_NEAR(pixel({20, 30}).r, 64, 3);
        EXPECT_EQ(pixel({20, 10}), kGreen);

        texture->write(0, 0, Image(160, 160, kRed));
        // Still drawn at a quarter of its size, so the halved copies must have followed the write.
        EXPECT_EQ(pixel({20, 10}), kRed);
    }
}

TEST_F(SkeletonTest, AMalformedFileIsLoggedWithItsPath) {
    // Among the mistakes are a slot modelled on itself, a grid without bounds, a triangle that
    // names a second point where there is one, and bend heights that do not rise.
    for (const std::string slot : {
             R"("bone": "nobody")",
             R"("image": "no_such_region")",
             R"("like": "a")",
             R"("bounds": [0, 0, -1, 1])",
             R"("grid": [1, 1])",
             R"("bounds": [0, 0, 1, 1], "grid": [0, 1])",
             R"("bounds": [0, 0, 1, 1], "points": [[0, 0]], "triangles": [0, 0, 1])",
             R"("bounds": [0, 0, 1, 1], "points": [[0, 0]], "triangles": [0, 0])",
             R"("bounds": [0, 0, 1, 1], "grid": [1, 1], "bend": [[1, "root"], [1, "root"]])",
         }) {
        SCOPED_TRACE(slot);
        writeFile("bad.json", R"({"bones": [{"name": "root"}], "slots": [{"name": "a", )" + slot + "}]}");
        clearRecord();
        EXPECT_EQ(Skeleton::create("bad.json", "rig/doll.atlas"), nullptr);
        EXPECT_EQ(logged("bad.json"), 1);
    }
    // The last atlas has a region that runs from 60 to 100 on a page 80 wide. The skeleton file is
    // the good one here, so the log must name the atlas.
    for (const char* atlas : {"{", R"({"pages": [{"image": "missing.png"}]})",
                              R"({"pages": [{"image": "page.png", "regions": {"flag": [60, 0, 40, 40]}}]})"}) {
        SCOPED_TRACE(atlas);
        writeFile("rig/bad.atlas", atlas);
        clearRecord();
        EXPECT_EQ(Skeleton::create("rig/doll.json", "rig/bad.atlas"), nullptr);
        EXPECT_EQ(logged("bad.atlas"), 1);
    }
}

}  // namespace
}  // namespace engine

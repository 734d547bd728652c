/*
 * Plays the collage screen: which flowers are lit, how a photo is taken, shared and saved, and
 * whether repeated visits leave objects behind. Each test enters the screen through enterCollage,
 * after preparing the save if it needs one. Buttons are pressed by their tags, and a press is
 * followed by a wait, since the photo frame appears only after the flash.
 */
#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"
#include "play/Play.h"
#include "scene/PhotoLayer.h"

using namespace engine;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

namespace {

class Collage : public Play {
protected:
    void enterCollage() {
        enter(SceneType::Photo);
        wait(0.6f);
    }

    void press(PhotoLayer::ButtonTag tag) { tap(find(tagged(tag))); }

    void takePhoto() {
        press(PhotoLayer::kCameraTag);
        wait(0.6f);
    }
};

TEST_F(Collage, LightsTheFlowersThatHaveBlossomed) {
    prepareSave([](Store& save) {
        // Each flower's level equals its number. Level 6 is not enough and 7 is, so 7 and 8 are
        // lit while 6 stays as dark as the flowers without a level.
        for (const int level : {6, 7, 8}) save.setInt(formatText("LEVEL_KEY_%d", level), level);
    });
    enterCollage();
    std::vector<int> lit;
    for (int id = 1; id <= 10; ++id) {
        const Color color = find(formatText("%d_1", id)).node->color();
        // The veil and the dark colour must agree: a flower has both or neither.
        EXPECT_EQ(shows(withImage(formatText("veil_%d.png", id))), color != kWhite) << id;
        if (color == kWhite)
            lit.push_back(id);
        else
            EXPECT_EQ(color, (Color{50, 50, 50}));
    }
    EXPECT_THAT(lit, ElementsAre(7, 8));
}

TEST_F(Collage, TheFramesPicturesAreDecodedWhileTheFlashBlinks) {
    enterCollage();
    press(PhotoLayer::kCameraTag);
    wait(0.1f);
    // Drops the textures that nothing holds. Those still found are held for the frame before it
    // shows, and are not just left over in the cache.
    TextureCache::instance().removeUnused();
    EXPECT_FALSE(shows("photo_frame"));
    for (const char* picture : {"content/photos/photos_bg.png", "content/photos/photos.png"})
        EXPECT_TRUE(TextureCache::instance().find(picture)) << picture;
    wait(0.6f);
    EXPECT_TRUE(shows("photo_frame"));
}

TEST_F(Collage, ItsPhotoIsSharedAndSavedOnce) {
    enterCollage();
    takePhoto();
    EXPECT_FALSE(shows(withImage("photos_logo.png")));
    press(PhotoLayer::kShareTag);
    wait(0.2f);
    EXPECT_THAT(host().takeShown(), ElementsAre(EndsWith(".jpg")));

    // Looked up while the frame is open, to be clicked again below once it has gone.
    const NodeInfo save = find(tagged(PhotoLayer::kSaveTag));
    const NodeInfo share = find(tagged(PhotoLayer::kShareTag));
    tap(save);
    wait(0.2f);
    EXPECT_THAT(host().takeShown(), ElementsAre("保存成功！"));
    EXPECT_FALSE(std::filesystem::is_empty(options.data / "photos/default"));

    // Calls the handler directly, as a late click would. Sharing left the photo available, but
    // saving used it up, so neither button may do anything now.
    for (const NodeInfo& button : {save, share})
        node<PhotoLayer>()->onUIButtonClicked(static_cast<Widget*>(button.node.get()));
    wait(1);
    EXPECT_THAT(host().takeShown(), IsEmpty()) << "the photo has been used up";
    EXPECT_FALSE(shows("photo_frame"));

    press(PhotoLayer::kNextTag);
    waitForScene("SpaScene");
}

TEST_F(Collage, PhotosAndVisitsLeaveNothingBehind) {
    prepareSave([](Store& save) { save.setBool("key_is_first_init_floriculture", false); });
    enterCollage();
    const auto round = [&] {
        takePhoto();
        // The frame is open already. Asking for it again must not stack a second one, as a single
        // tap beside it has to close it.
        node<PhotoLayer>()->showPhotoFrame();
        tap(Vec2{10, 500});
        wait(1.2f);
        EXPECT_FALSE(shows("photo_frame"));
        press(PhotoLayer::kBackTag);
        wait(0.7f);
        // Returns to the collage, where the next round starts.
        tap("btn_next");
        wait(0.6f);
        return std::pair(stats().objects, stats().textures);
    };
    // The first round may fill caches, so the second is compared with it and not with the state
    // before.
    const auto first = round();
    EXPECT_EQ(round(), first);
}

}  // namespace

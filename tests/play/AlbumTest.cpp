// Photos that the album cannot take: the player hears so, the photo waits in its frame, and nothing points at a
// file that is not there.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "Play.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "engine/io/Image.h"
#include "scene/DressUpScene.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

namespace fs = std::filesystem;

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The function is a plain pointer, so a lambda given for it cannot capture.
struct Breakage {
    const char* name;
    void (*spoil)(const fs::path& album);
};

void writeFile(const fs::path& path, const char* text) {
    std::ofstream(path) << text;
}

// The album has a folder for saved photos and one for shared ones.
const Breakage kBreakages[] = {
    {"AlbumIsAFile", [](const fs::path& album) { writeFile(album, "not a folder"); }},
    {"PhotoFoldersAreFiles",
     [](const fs::path& album) {
         // The album folder itself is good here; files stand where its two folders belong.
         fs::create_directories(album);
         for (const char* folder : {"default", "share"}) writeFile(album / folder, "not a folder");
     }},
    // No one may write into them, whoever runs the test.
    {"PhotoFoldersAreReadOnly",
     [](const fs::path& album) {
         // Read-only permissions would not stop root, but /sys takes no new files from anyone.
         fs::create_directories(album);
         for (const char* folder : {"default", "share"}) fs::create_directory_symlink("/sys", album / folder);
     }},
};

class Album : public Play, public testing::WithParamInterface<Breakage> {
protected:
    fs::path album() const { return options.data / "photos"; }

    // Dresses up, finishes and opens the photo frame, then discards the messages and events so
    // far. What a test sees afterwards comes from its own taps.
    void takePhoto() {
        enter([] { return DressUpScene::createScene(3); });
        wait(1);
        tap("btn_done");
        wait(2.5f);
        tap("btn_photos");
        wait(1.5f);
        host().takeShown();
        forgetEvents();
    }

    // takeShown also empties the list, so the result holds what was shown since the last look.
    std::vector<std::string> tapAndHear(const std::string& button) {
        tap(button);
        wait(1);
        return host().takeShown();
    }
};

// The album is spoilt before the photo is taken. Saving is tried twice because a failure must
// neither use the photo up nor leave the button dead.
TEST_P(Album, APhotoThatCannotBeSavedIsKeptAndTheNextSaveWorks) {
    GetParam().spoil(album());
    takePhoto();

    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        EXPECT_THAT(tapAndHear("btn_save"), ElementsAre(kPhotoNotSavedMessage));
        EXPECT_TRUE(shows("photo_frame"));
    }
    EXPECT_THAT(tapAndHear("btn_share"), ElementsAre(kPhotoNotSavedMessage));
    EXPECT_TRUE(shows("photo_frame"));
    EXPECT_EQ(store().readString(kLastPhotoKey), "");
    // Neither the gallery nor the share dialog may be told of a photo that was not written.
    EXPECT_THAT(javaCalls("refreshDCIM"), IsEmpty());
    EXPECT_THAT(javaCalls("shareWithImage"), IsEmpty());

    std::error_code notThere;
    // The folders go first, as remove takes only an empty directory. Of a link to /sys it removes
    // just the link. When the album is itself a file, removing the folders in it fails, and the
    // error code keeps that from throwing.
    for (const char* folder : {"default", "share"}) fs::remove(album() / folder, notThere);
    fs::remove(album(), notThere);
    EXPECT_THAT(tapAndHear("btn_save"), ElementsAre(kPhotoSavedMessage));
    EXPECT_FALSE(shows("photo_frame"));
    const std::string saved = store().readString(kLastPhotoKey);
    EXPECT_EQ(fs::path(saved).parent_path(), album() / "default");
    EXPECT_TRUE(Image::load(saved));
    // One call with one argument: the path that the store remembers.
    EXPECT_THAT(javaCalls("refreshDCIM"), ElementsAre(ElementsAre(saved)));
}

INSTANTIATE_TEST_SUITE_P(Broken, Album, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) { return info.param.name; });

}  // namespace

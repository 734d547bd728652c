/*
 * Saves small one-colour pictures to the album and checks the files, the stored path of the last
 * photo and the traced calls into Java. A save must fail before the host has started, or while a
 * file blocks the folder. Sharing builds on the same save, so it reports a failure in the same
 * blocked state. The remaining tests count files in asset folders and answer the dialogs that may
 * end the game.
 */
#include "depends/rklibrary/RKSystemFunction.h"

#include "Classes/depends/rklibrary/BridgeFixture.h"
#include "data/FileUtility.h"
#include "depends/rklibrary/RKSocialNetwork.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/io/Store.h"
#include "engine/scene/Director.h"

using namespace engine;
using namespace testing;

namespace {

using SystemFunctions = Bridges;

const Image kRed(40, 30, {250, 0, 0});
const Image kBlue(40, 30, {0, 0, 250});

// The result stays empty if the callback is not called before saveToAlbum returns, so comparing it
// with true or false also proves that an answer came at once.
std::optional<bool> save(const Image& image) {
    std::optional<bool> result;
    RKSystemFunction().saveToAlbum(
        image, [&](bool saved) { result = saved; }, "default");
    return result;
}

}  // namespace

TEST_F(SystemFunctions, TwoPhotosInOneMillisecondAreTwoJpegFiles) {
    startHost();
    EXPECT_EQ(save(kRed), true);
    EXPECT_EQ(save(kBlue), true);

    const std::string first = album() / "default/1750000000000.jpg";
    // The second name is the first plus one, so the blue picture does not overwrite the red one.
    const std::string second = album() / "default/1750000000001.jpg";
    EXPECT_THAT(readFile(first), Optional(StartsWith("\xff\xd8\xff")));
    const Image red = Image::load(first).value();
    EXPECT_EQ(Size(red.width(), red.height()), Size(40, 30));
    // JPEG is lossy, so a colour of 250 may come back up to 5 off.
    EXPECT_NEAR(red.at(20, 15).r, 250, 5);
    EXPECT_NEAR(Image::load(second).value().at(20, 15).b, 250, 5);
    EXPECT_EQ(traced(TraceKind::Java).back(), "refreshDCIM");
    reloadStore();
    EXPECT_EQ(Store::instance().readString(kLastPhotoKey), second) << "saved at once";
}

TEST_F(SystemFunctions, APhotoThatIsNotWrittenIsNeitherRecordedNorIndexed) {
    EXPECT_EQ(save(kRed), false) << "without a host";
    EXPECT_FALSE(std::filesystem::exists("/default"));
    startHost();
    // In the first round a file takes the place of the "default" folder, in the second that of the
    // album itself.
    for (const std::filesystem::path& inTheWay : {album() / "default", album()}) {
        SCOPED_TRACE(inTheWay);
        std::filesystem::remove_all(album());
        writeFile(inTheWay, "a file in the folder's place");
        clearRecord();
        EXPECT_EQ(save(kRed), false);
        EXPECT_EQ(Store::instance().readString(kLastPhotoKey), "");
        EXPECT_THAT(traced(TraceKind::Java), Not(Contains("refreshDCIM")));
    }
}

TEST_F(SystemFunctions, OnlyASavedPictureIsShared) {
    startHost();
    writeFile(album() / "share", "a file in the folder's place");
    RKSocialNetwork::getInstance()->shareWithImage(kRed);
    EXPECT_THAT(host->takeShown(), ElementsAre(kPhotoNotSavedMessage));

    std::filesystem::remove(album() / "share");
    RKSocialNetwork::getInstance()->shareWithImage(kRed);
    EXPECT_THAT(host->takeShown(), ElementsAre(album() / "share/1750000000000.jpg"));
}

TEST_F(SystemFunctions, OnlyFoldersInsideTheAssetRootAreCounted) {
    for (const char* name : {"my icons/1.png", "my icons/2.png", "my icons/more/3.png", "../assets2/4.png"})
        writeFile(name, "");
    // The link lies inside the asset root but leads out of it, so its target's 4.png must not be
    // counted.
    std::filesystem::create_directory_symlink("../assets2", assetFolder() / "link");
    startHost();

    // The answer is 2, not 3, as more/3.png lies in a subfolder.
    EXPECT_EQ(FileUtility::getImgFileCount("my icons"), 2);
    for (const char* other : {"missing", "my icons/1.png", "../assets2", "link", "/etc"}) {
        EXPECT_EQ(FileUtility::getImgFileCount(other), 0) << other;
    }
    EXPECT_THAT(errors(), IsEmpty());
}

TEST_F(SystemFunctions, OnlyTheQuitQuestionCanEndTheGame) {
    startHost();
    RKSystemFunction().popAlertDialog("保存成功！", "");
    // A confirmation that follows some other dialog must not count, nor may the quit question end
    // the game before it is answered.
    host->confirmQuit();
    RKSystemFunction().popAlertDialog("确认退出游戏吗？", "取消");
    step();
    EXPECT_FALSE(Director::instance().isEnding());
    host->confirmQuit();
    step();
    EXPECT_TRUE(Director::instance().isEnding());
    Director::instance().shutDown();  // As the game does once it has ended.
}

#include "engine/io/Files.h"

#include <gmock/gmock.h>

#include "engine/io/Image.h"
#include "engine/io/PropertyList.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

Image twoBands(Color top, Color bottom) {
    Image image(17, 32, top);
    std::ranges::fill(image.pixels().last(17 * 16), bottom);
    return image;
}

TEST(Files, LooksInTheRootThenInTheSearchPathsInOrder) {
    Sandbox sandbox;
    sandbox.writeFile("all.txt", "root");
    sandbox.writeFile("content/all.txt", "content");
    sandbox.writeFile("content/Two words.txt", "content");
    sandbox.writeFile("res/Two words.txt", "res");
    sandbox.writeFile("res/two words.txt", "lower case");
    for (const char* folder : {"content/", "res", "content"}) addSearchPath(folder);

    EXPECT_EQ(readFile("all.txt"), "root");
    EXPECT_EQ(readFile("Two words.txt"), "content");
    EXPECT_EQ(readFile("two words.txt"), "lower case");
    EXPECT_EQ(findFile("res//two words.txt"), findFile("two words.txt"));
    EXPECT_EQ(readFile((sandbox.assetFolder() / "res/Two words.txt").native()), "res");
}

TEST(Files, NameAFoundFileWithinTheRootSoThatItIsFoundWithoutItsSearchPath) {
    Sandbox sandbox;
    sandbox.writeFile("res/deep/one.png", "");
    addSearchPath("res");
    const std::string found = findFile("deep/one.png").value();
    EXPECT_EQ(nameInAssets(found), "res/deep/one.png");
    EXPECT_EQ(nameInAssets("/elsewhere/two.png"), "/elsewhere/two.png");
    setAssetRoot(sandbox.assetFolder());
    EXPECT_EQ(findFile(nameInAssets(found)), found);
}

TEST(Files, ReportsAMissingFileButNotAProbe) {
    Sandbox sandbox;
    sandbox.writeFile("folder/file", "");
    for (const char* name : {"gone.png", "folder", ""}) EXPECT_FALSE(fileExists(name)) << name;
    EXPECT_THAT(sandbox.logLines(), IsEmpty());

    EXPECT_FALSE(Image::load("gone.png"));
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("gone.png")));
    EXPECT_THAT(sandbox.traced(TraceKind::Missing), ElementsAre("gone.png"));
}

TEST(Json, IsNullAfterOneLogLineForBadInput) {
    Sandbox sandbox;
    for (const char* text : {"", R"({"a": [1, )", "\xFF", "1e999"}) {
        sandbox.clearRecord();
        sandbox.writeFile("bad.json", text);
        EXPECT_TRUE(readJson("bad.json").is_null()) << text;
        EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("bad.json"))) << text;
    }
}

TEST(PropertyList, ReadsBackWhatItWroteWithTheSameTypes) {
    Sandbox sandbox;
    const Json value = Json::parse(R"([{"a<&>": " 版本 & more", "": "", "big": 5000000000, "real": -2.0,
                                        "flags": [true, false], "none": [], "inner": {}}])");
    ASSERT_TRUE(writePropertyList(sandbox.assetFolder() / "a.plist", value));
    EXPECT_EQ(readPropertyList("a.plist").dump(), value.dump());
}

TEST(PropertyList, IsNullAfterOneLogLineForBadInput) {
    Sandbox sandbox;
    for (const char* text : {"", "<plist><array><true/>", "<plist/>", "<html><dict/></html>",
                             "<plist><dict><key>a</key></dict></plist>", "<plist><dict><true/><true/></dict></plist>",
                             "<plist><integer>many</integer></plist>", "<plist><array><what/></array></plist>"}) {
        sandbox.clearRecord();
        sandbox.writeFile("bad.plist", text);
        EXPECT_TRUE(readPropertyList("bad.plist").is_null()) << text;
        EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("bad.plist"))) << text;
    }
}

TEST(Image, PngIsExactAndJpegCloseAndUpright) {
    Sandbox sandbox;
    const Image image = twoBands({250, 10, 20, 128}, {5, 30, 240, 255});
    ASSERT_TRUE(image.save(sandbox.assetFolder() / "a.png"));
    ASSERT_TRUE(image.save(sandbox.assetFolder() / "a.jpg"));

    EXPECT_TRUE(std::ranges::equal(Image::load("a.png").value().pixels(), image.pixels()));
    EXPECT_TRUE(readFile("a.jpg")->starts_with("\xFF\xD8"));
    const Image jpeg = Image::load("a.jpg").value();
    EXPECT_EQ(jpeg.width(), 17);
    EXPECT_NEAR(jpeg.at(16, 0).r, 250, 6);
    EXPECT_NEAR(jpeg.at(16, 31).b, 240, 6);
    EXPECT_EQ(jpeg.at(0, 0).a, 255);
}

TEST(Image, RefusesEveryTruncationOfAFile) {
    Sandbox sandbox;
    for (const std::string name : {"a.png", "a.jpg"}) {
        ASSERT_TRUE(twoBands(kWhite, kBlack).save(sandbox.assetFolder() / name));
        const std::string whole = readFile(name).value();
        for (std::size_t length = 0; length < whole.size(); length += 7) {
            sandbox.clearRecord();
            sandbox.writeFile(name, whole.substr(0, length));
            EXPECT_FALSE(Image::load(name)) << name << " cut to " << length;
            EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr(name)));
        }
    }
}

TEST(Image, ReportsASaveThatFailed) {
    Sandbox sandbox;
    EXPECT_FALSE(Image(2, 2).save(sandbox.dataFolder() / "no such folder/a.png"));
    EXPECT_FALSE(Image().save(sandbox.dataFolder() / "empty.png"));
    EXPECT_EQ(sandbox.errors().size(), 2u);
}

TEST(Image, FlipsAndConvertsAlpha) {
    Image image = twoBands({255, 100, 0, 51}, kTransparent);
    image.flipVertically();
    image.premultiply();
    EXPECT_EQ(image.at(16, 15), kTransparent);
    EXPECT_EQ(image.at(0, 16), (Color{51, 20, 0, 51}));
    image.unpremultiply();
    EXPECT_EQ(image.at(16, 31), (Color{255, 100, 0, 51}));
}

}  // namespace

/*
 * Checks how files are looked up by name and how pictures, JSON and property lists are read and
 * written, using real files in a sandbox folder. A test writes its input there or saves it from
 * memory, reads it back through the engine and compares the result. Bad input has to give an empty
 * or null result and one logged error that names the file, so the loops over bad inputs clear the
 * sandbox's record before each round. Search paths and the asset root are shared by the whole
 * process, which is why the lookup tests set them up after making their sandbox.
 */
#include "engine/io/Files.h"

#include <gmock/gmock.h>

#include "engine/io/Image.h"
#include "engine/io/PropertyList.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using namespace std::literals;

namespace {

// Sixteen rows of one colour above sixteen of another. The border lies at row 16, a multiple of
// JPEG's 8-pixel block, so lossy compression does not mix the two colours across it.
Image twoBands(Color top, Color bottom) {
    Image image(17, 32, top);
    std::ranges::fill(image.pixels().last(17 * 16), bottom);
    return image;
}

// The root comes before the search paths, and those are tried in the order they were added. Adding
// "content" again, without its slash, must not move it behind "res", or "Two words.txt" would read
// as "res".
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
    // Case counts: "content" holds only "Two words.txt", so the search goes on to "res".
    EXPECT_EQ(readFile("two words.txt"), "lower case");
    // The doubled slash is tidied away, so one file has one path however it was asked for.
    EXPECT_EQ(findFile("res//two words.txt"), findFile("two words.txt"));
    EXPECT_EQ(readFile((sandbox.assetFolder() / "res/Two words.txt").native()), "res");
}

// A name within the assets carries its search folder, "res/deep/one.png", so the root alone is
// enough to find the file again. A path outside the root has no such name and comes back
// unchanged.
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
    // A folder and an empty name do not count as files, and asking about them logs nothing.
    for (const char* name : {"gone.png", "folder", ""}) EXPECT_FALSE(fileExists(name)) << name;
    EXPECT_THAT(sandbox.logLines(), IsEmpty());

    // Loading, unlike probing, needs the file, so its absence is both logged and traced, once
    // each.
    EXPECT_FALSE(Image::load("gone.png"));
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("gone.png")));
    EXPECT_THAT(sandbox.traced(TraceKind::Missing), ElementsAre("gone.png"));
}

// What decoding a file will take is counted from its header before it is decoded.
TEST(Image, TellsWhatItsPixelsWillTakeFromTheHeaderAlone) {
    const Sandbox sandbox;
    for (const char* name : {"wide.png", "wide.jpg"}) {
        const std::filesystem::path file = sandbox.assetFolder() / name;
        ASSERT_TRUE(Image(37, 21, Color{200, 40, 40, 255}).save(file));
        const std::optional<std::string> bytes = readFile(file.string());
        ASSERT_TRUE(bytes);
        // Four bytes for each pixel, in JPEG too, though that format stores no alpha: 37 * 21 * 4
        // = 3108.
        EXPECT_EQ(Image::bytesOfPixelsIn(*bytes), 37u * 21 * 4) << name;
        // Twelve bytes end before the size in both formats; a PNG gives its width only from byte
        // 16 on.
        EXPECT_EQ(Image::bytesOfPixelsIn(bytes->substr(0, 12)), std::nullopt) << name;
    }
    // The text is long enough for a header, so it is the format that is refused here and not the
    // length.
    EXPECT_EQ(Image::bytesOfPixelsIn("GIF89a and more than a header's worth of bytes"), std::nullopt);
}

TEST(Json, IsNullAfterOneLogLineForBadInput) {
    Sandbox sandbox;
    // Nothing at all, a list cut short, a byte that is not UTF-8, and a number too large for a
    // double.
    for (const char* text : {"", R"({"a": [1, )", "\xFF", "1e999"}) {
        sandbox.clearRecord();
        sandbox.writeFile("bad.json", text);
        EXPECT_TRUE(readJson("bad.json").is_null()) << text;
        EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("bad.json"))) << text;
    }
}

TEST(PropertyList, ReadsBackWhatItWroteWithTheSameTypes) {
    Sandbox sandbox;
    // Picked for what could get lost: markup characters in a key and a text, a leading space, an
    // empty key, an integer beyond 32 bits, a real without a fraction, and empty containers.
    const Json value = Json::parse(R"([{"a<&>": " 版本 & more", "": "", "big": 5000000000, "real": -2.0,
                                        "flags": [true, false], "none": [], "inner": {}}])");
    ASSERT_TRUE(writePropertyList(sandbox.assetFolder() / "a.plist", value));
    // The dumps are compared because their text tells the real -2.0 from the integer -2, which
    // comparing by value could take as equal.
    EXPECT_EQ(readPropertyList("a.plist").dump(), value.dump());
}

TEST(PropertyList, IsNullAfterOneLogLineForBadInput) {
    Sandbox sandbox;
    // In turn: an empty file, one cut short, no value, a wrong root, a key without a value, a
    // value where a key belongs, a number that is none, and an unknown element.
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
    // These two bytes begin every JPEG, so the extension did choose the format.
    EXPECT_TRUE(readFile("a.jpg")->starts_with("\xFF\xD8"));
    const Image jpeg = Image::load("a.jpg").value();
    EXPECT_EQ(jpeg.width(), 17);
    // Row 0 is red and row 31 blue, so a picture read upside down fails. Red stays near 250
    // although its alpha was 128: the alpha is dropped without darkening the colour.
    EXPECT_NEAR(jpeg.at(16, 0).r, 250, 6);
    EXPECT_NEAR(jpeg.at(16, 31).b, 240, 6);
    EXPECT_EQ(jpeg.at(0, 0).a, 255);
}

TEST(Image, RefusesEveryTruncationOfAFile) {
    Sandbox sandbox;
    for (const std::string name : {"a.png", "a.jpg"}) {
        ASSERT_TRUE(twoBands(kWhite, kBlack).save(sandbox.assetFolder() / name));
        const std::string whole = readFile(name).value();
        // Starts with an empty file and goes up in steps of seven, so the longest cut lacks
        // between one and seven bytes. A decoder that fills in a missing end would be caught
        // there.
        for (std::size_t length = 0; length < whole.size(); length += 7) {
            sandbox.clearRecord();
            sandbox.writeFile(name, whole.substr(0, length));
            EXPECT_FALSE(Image::load(name)) << name << " cut to " << length;
            EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr(name)));
        }
    }
}

// A picture of 2 by 2 red pixels, saved in four inks.
constexpr std::string_view kInkJpeg =
    "\xFF\xD8\xFF\xEE\x00\x0E\x41\x64\x6F\x62\x65\x00\x64\x00\x00\x00\x00\x02\xFF\xDB\x00\x43\x00\x10\x0B\x0C\x0E\x0C"
    "\x0A\x10\x0E\x0D\x0E\x12\x11\x10\x13\x18\x28\x1A\x18\x16\x16\x18\x31\x23\x25\x1D\x28\x3A\x33\x3D\x3C\x39\x33\x38"
    "\x37\x40\x48\x5C\x4E\x40\x44\x57\x45\x37\x38\x50\x6D\x51\x57\x5F\x62\x67\x68\x67\x3E\x4D\x71\x79\x70\x64\x78\x5C"
    "\x65\x67\x63\xFF\xDB\x00\x43\x01\x11\x12\x12\x18\x15\x18\x2F\x1A\x1A\x2F\x63\x42\x38\x42\x63\x63\x63\x63\x63\x63"
    "\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63"
    "\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\x63\xFF\xC0\x00\x14\x08\x00\x02\x00\x02\x04\x01\x11"
    "\x00\x02\x11\x01\x03\x11\x01\x04\x11\x00\xFF\xC4\x00\x15\x00\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\x00\x05\x07\xFF\xC4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF"
    "\xC4\x00\x15\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x05\x06\xFF\xC4\x00\x14\x11\x01"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\xFF\xDA\x00\x0E\x04\x01\x00\x02\x11\x03\x11\x04"
    "\x00\x00\x3F\x00\x68\xA2\x0D\x40\x7F\xFF\xD9"sv;

TEST(Image, ReportsAPictureInInksAndShowsItInLight) {
    Sandbox sandbox;
    // The literal's sv suffix gives the view its full length, so the zero bytes inside do not end
    // it early.
    sandbox.writeFile("inks.jpg", kInkJpeg);
    const std::optional<Image> image = Image::load("inks.jpg");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 2);
    for (const Color pixel : image->pixels()) {
        EXPECT_NEAR(pixel.r, 255, 8);
        EXPECT_NEAR(pixel.g, 0, 8);
        EXPECT_NEAR(pixel.b, 0, 8);
        EXPECT_EQ(pixel.a, 255);
    }
    // The picture loads and can be used, yet an error is logged as well.
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("inks.jpg")));
}

TEST(Image, ReportsASaveThatFailed) {
    Sandbox sandbox;
    // Saving does not create missing folders, and a picture without pixels cannot be saved. Each
    // failure returns false and logs one line.
    EXPECT_FALSE(Image(2, 2).save(sandbox.dataFolder() / "no such folder/a.png"));
    EXPECT_FALSE(Image().save(sandbox.dataFolder() / "empty.png"));
    EXPECT_EQ(sandbox.errors().size(), 2u);
}

TEST(Image, FlipsAndConvertsAlpha) {
    Image image = twoBands({255, 100, 0, 51}, kTransparent);
    // After the flip the transparent band is in rows 0 to 15 and the coloured one in rows 16 to
    // 31.
    image.flipVertically();
    image.premultiply();
    EXPECT_EQ(image.at(16, 15), kTransparent);
    // An alpha of 51 is a fifth of 255, so 255 and 100 become exactly 51 and 20, and dividing by
    // the alpha later restores them without a rounding error.
    EXPECT_EQ(image.at(0, 16), (Color{51, 20, 0, 51}));
    image.unpremultiply();
    EXPECT_EQ(image.at(16, 31), (Color{255, 100, 0, 51}));
}

}  // namespace

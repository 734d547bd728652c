/*
 * Checks the GIF decoder by writing small pictures as letters, encoding them into a sandbox file,
 * loading that file and comparing the composed canvas with expected letters. The cases run from
 * how frames build on one another, through timing, to files that are cut, damaged or declare huge
 * sizes. A refused file is a null movie plus a logged error, so the tests look at both the pointer
 * and the sandbox's record of errors.
 */
#include "component/extend/gif/GIFMovie.h"

#include <gmock/gmock.h>

#include "support/GifWriter.h"
#include "support/Sandbox.h"

namespace {

// The pixels as letters, the rows run together.
std::string lettersOf(const Bitmap* bitmap) {
    std::string letters;
    for (std::size_t i = 0; bitmap && i < bitmap->getPixelLenth(); ++i) {
        const Rgba pixel = bitmap->getRGBA()[i];
        // A channel counts as present at any value above zero, and blue is not looked at, so an
        // opaque black pixel would also read as B.
        const char color = pixel.red && pixel.green ? 'W' : pixel.red ? 'R' : pixel.green ? 'G' : 'B';
        letters += pixel.alpha == 0 ? '.' : color;
    }
    return letters;
}

class GifMovie : public Sandbox, public testing::Test {
protected:
    // Each call overwrites the same file, so a test can load many variants in turn. The result is
    // null when the decoder refuses the bytes.
    std::unique_ptr<GIFMovie> load(std::string_view bytes) {
        writeFile("movie.gif", bytes);
        return GIFMovie::create("movie.gif");
    }

    // Composed in order the canvas reads RR, GR, GB, because a dot is transparent and lets the
    // pixel of the frame before show through.
    const std::string threeFrames = encodeGif(2, 1, {{{"RR"}}, {{"G."}}, {{".B"}}});
};

TEST_F(GifMovie, FramesAreComposedTheSameInOrderBackwardsAndByJumping) {
    struct Case {
        const char* what;
        std::vector<GifPicture> pictures;
        std::vector<std::string> shown;
    };
    // A full red frame, two green pixels at the top left with the disposal under test, then one
    // blue pixel at column 2, row 1. With rows of three run together that pixel is letter 2 + 1 *
    // 3 = 5, the last one. The third canvas therefore tells what became of the green.
    const auto greenWith = [](int disposal) {
        return std::vector<GifPicture>{{{"RRR", "RRR"}}, {{"GG"}, 0, 0, disposal}, {{"B"}, 2, 1}};
    };
    for (const Case& c : std::vector<Case>{
             {"unspecified", greenWith(DISPOSAL_UNSPECIFIED), {"RRRRRR", "GGRRRR", "GGRRRB"}},
             {"kept", greenWith(DISPOSE_DO_NOT), {"RRRRRR", "GGRRRR", "GGRRRB"}},
             {"to background", greenWith(DISPOSE_BACKGROUND), {"RRRRRR", "GGRRRR", "WWRRRB"}},
             {"to previous", greenWith(DISPOSE_PREVIOUS), {"RRRRRR", "GGRRRR", "RRRRRB"}},
             {"cleared under a transparent frame, with no background left over from the files before",
              {{{"R."}, 0, 0, DISPOSE_BACKGROUND}, {{".G"}}},
              {"R.....", ".G...."}},
             {"a covered frame does not come back with the saved canvas",
              {{{"R"}}, {{"G"}, 0, 0, DISPOSE_PREVIOUS}, {{"B"}, 0, 0, DISPOSE_PREVIOUS}, {{"G"}, 2, 1}},
              {"RWWWWW", "GWWWWW", "BWWWWW", "RWWWWG"}},
             {"clipped", {{{"RGB", "GBR", "BBB"}, 1, 0, DISPOSE_BACKGROUND}, {{"R"}}}, {"WRGWGB", "RWWWWW"}},
             {"outside",
              {{{"RR"}, 4, 0, DISPOSE_BACKGROUND}, {{"GG"}, 0, 60000, DISPOSE_BACKGROUND}, {{"B"}}},
              {"WWWWWW", "WWWWWW", "BWWWWW"}},
         }) {
        SCOPED_TRACE(c.what);
        const auto movie = load(encodeGif(3, 2, c.pictures));
        ASSERT_TRUE(movie);
        for (int from = 0; from < std::ssize(c.shown); ++from) {
            for (int to = 0; to < std::ssize(c.shown); ++to) {
                // The first call only moves the movie to a starting frame, and the second must
                // then give the same canvas from wherever it stands. Going from 2 to 0 or staying
                // on 1 cannot simply draw the next frame over the current canvas.
                movie->getGifFrameByIndex(from);
                EXPECT_EQ(lettersOf(movie->getGifFrameByIndex(to).bitmap), c.shown[to]) << from << " to " << to;
            }
        }
        // The index one past the last frame gives a null bitmap, not a wrapped or clamped frame.
        EXPECT_EQ(movie->getGifFrameByIndex(movie->getGifCount()).bitmap, nullptr);
    }
}

TEST_F(GifMovie, NoFrameIsShorterThan50Milliseconds) {
    // Delays are in hundredths of a second: 7 gives 70 ms and 300 gives 3000 ms, while 4 would be
    // 40 ms and is raised to 50. A frame with no delay record gets the same minimum as a delay of
    // 0.
    const std::pair<std::optional<int>, unsigned> cases[] = {{0, 50}, {4, 50}, {7, 70}, {300, 3000}, {{}, 50}};
    for (const auto& [delay, duration] : cases) {
        EXPECT_EQ(load(encodeGif(1, 1, {{.rows = {"R"}, .delay = delay}}))->duration(), duration);
    }
}

TEST_F(GifMovie, TheTimeChoosesTheFrameAndWrapsAround) {
    const auto movie = load(threeFrames);
    // A frame lasts 100 ms and still holds at its end time: 100 shows the first frame, 101 the
    // second. The total of 300 belongs to the last frame, and 301 wraps to 1. The flag is true
    // only when the shown frame changes, so asking for 101 twice gives true, then false.
    const std::tuple<unsigned, bool, const char*> steps[] = {
        {0, true, "RR"},    {100, false, "RR"}, {101, true, "GR"},
        {101, false, "GR"}, {300, true, "GB"},  {301, true, "RR"},
    };
    for (const auto& [time, changes, shown] : steps) {
        EXPECT_EQ(movie->setTime(time), changes) << time;
        EXPECT_EQ(lettersOf(movie->bitmap()), shown) << time;
    }
    EXPECT_FALSE(GIFMovie().setTime(5));
    // A canvas of no area still loads as a movie, but has no bitmap to show.
    EXPECT_EQ(load(encodeGif(0, 0, {{{"R"}}}))->bitmap(), nullptr);
}

TEST_F(GifMovie, AMissingOrTruncatedFileIsRefusedWithOneLineNamingIt) {
    EXPECT_FALSE(GIFMovie::create("missing.gif"));
    EXPECT_THAT(errors(), testing::ElementsAre(testing::HasSubstr("missing.gif")));
    // The bound leaves out the full length, so each file here lacks at least its last byte. The
    // record is cleared before each load to prove one error per file.
    for (std::size_t length = 0; length < threeFrames.size(); ++length) {
        clearRecord();
        EXPECT_FALSE(load(threeFrames.substr(0, length))) << length;
        EXPECT_THAT(errors(), testing::ElementsAre(testing::HasSubstr("movie.gif"))) << length;
    }
}

TEST_F(GifMovie, ADamagedByteAnywhereGivesARefusalOrWholeFrames) {
    for (std::size_t at = 0; at < threeFrames.size(); ++at) {
        for (const char value : {'\x00', '\x03', '\xff'}) {
            std::string bytes = threeFrames;
            bytes[at] = value;
            const auto movie = load(bytes);
            for (int index = 0; movie && index < movie->getGifCount(); ++index) {
                // Damage to the header can turn the width or height into zero, so a frame's bitmap
                // has to be valid exactly when the canvas has an area.
                EXPECT_EQ(movie->getGifFrameByIndex(index).bitmap->isValid(), movie->width() * movie->height() > 0);
            }
        }
    }
}

TEST_F(GifMovie, HugeDeclaredSizesAreRefusedBeforeTheyAreAllocated) {
    EXPECT_FALSE(load(encodeGif(65535, 65535, {{{"R"}}})));

    // A frame of one colour packs very small, so repeating its record makes a short, valid file of 512 MB of pixels.
    const std::string one = encodeGif(1, 1, {{std::vector(1024, std::string(1024, 'R'))}});
    // A file with no frames is the header plus one closing byte, so this is the offset at which
    // the first frame's record starts. The loop below copies the record without that closing byte,
    // which is put back once at the very end.
    const std::size_t header = encodeGif(1, 1, {}).size() - 1;
    std::string many = one.substr(0, header);
    for (int i = 0; i < 512; ++i) many += one.substr(header, one.size() - header - 1);
    // The single record loads, so the refusal that follows comes from the sum over 512 frames and
    // not from a malformed record.
    EXPECT_TRUE(load(one));
    EXPECT_FALSE(load(many + one.back()));
}

TEST(GifBitmap, ATranslucentColourIsPremultipliedBy256ths) {
    const auto bitmap = Bitmap::getDebugBitmap();
    EXPECT_EQ(lettersOf(bitmap.get()),
              std::string(20 * 64, 'R') + std::string(20 * 64, 'G') + std::string(24 * 64, 'B'));
    // Alpha comes first here. Red becomes 255 * 128 / 256 = 127.5, cut to 127; dividing by 255
    // would give 128.
    bitmap->eraseColor({128, 255, 0, 0});
    EXPECT_EQ(*bitmap->getAddr(63, 63), Rgba(128, 127, 0, 0));
}

}  // namespace

/*
 * Lays out and draws text with real font files, then measures the result. The layout test reads
 * character positions directly; the others put a label in the middle of a square stage and find
 * the box around pixels of one colour in a screenshot. Font trouble is checked by comparing that
 * box with the one the fallback font gives, together with the errors the stage recorded. The fonts
 * are read from fixed system paths, so they have to be installed.
 */
#include "engine/scene/Label.h"

#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr const char* kLatin = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr const char* kChinese = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
constexpr int kSide = 200;

class LabelTest : public testing::Test {
protected:
    LabelTest() {
        // The folder must come first, since create_symlink makes no directories. The link puts the
        // Chinese font where the engine looks for its fallback.
        std::filesystem::create_directories(stage.assetFolder() / "fonts");
        std::filesystem::create_symlink(kChinese, stage.assetFolder() / kFallbackFontPath);
    }

    Label* addLabel(const char* text, const char* font, float size) {
        Label* label = stage.add(Label::create(text, font, size));
        label->setPosition(Vec2(kSide / 2));
        return label;
    }

    // Around the pixels of exactly that colour, y up.
    Rect inkBox(Color color = kWhite) {
        // The box starts inside out and grows with each match; right and top lie one past the last
        // pixel. Without a match it comes back as {200, 200, -200, -200}, so two empty screens
        // compare equal. Softened edge pixels differ in colour and are not counted.
        const Image screen = stage.screenshot();
        int left = kSide, right = 0, bottom = kSide, top = 0;
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Screenshot rows count from the top, so height 0 is row 199.
                if (screen.at(x, kSide - 1 - y) != color) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                bottom = std::min(bottom, y), top = std::max(top, y + 1);
            }
        }
        return {left, bottom, right - left, top - bottom};
    }

    Stage stage{{kSide, kSide}};
};

TEST_F(LabelTest, LinesBreakWhereAReaderExpects) {
    // The third word is wider than the box and breaks inside. The full stop may not begin a line,
    // so it takes the character before it along. Bad bytes become one replacement for the stray
    // byte and one for the cut-off sequence.
    const struct {
        const char* text;
        std::u32string lines;
    } cases[] = {
        {"rose and tulip", U"rose|and|tulip"},
        {"a\n\nb", U"a|b"},
        {"mmmmmm", U"mmm|mmm"},
        {"保护自己健康", U"保护自|己健康"},
        {"保护自。己", U"保护|自。己"},
        {"a\xff\xe4\xbf", U"a\ufffd\ufffd"},
    };
    for (const auto& row : cases) {
        const TextLayout layout = TextLayout::of(row.text, *Font::named(kLatin), {.fontSize = 20, .box = {64, 0}});
        std::u32string lines;
        float baseline = layout.characters.front().pen.y;
        for (const TextLayout::Character& character : layout.characters) {
            // A pen lower than the last one means a new line. An empty line has no characters and
            // leaves no mark, which is why the line count of 3 is checked separately.
            if (std::exchange(baseline, character.pen.y) > character.pen.y) lines += U'|';
            lines += character.code;
        }
        EXPECT_EQ(lines, row.lines) << row.text;
    }
    EXPECT_EQ(Label::create("a\n\nb", kLatin, 20)->lineCount(), 3);
    EXPECT_EQ(Label::create("", kLatin, 20)->size(), Size());
}

TEST_F(LabelTest, TextStandsWhereItIsAlignedInItsBox) {
    Label* label = addLabel("HH", kLatin, 40);
    label->setBox({kSide, kSide});
    // Left and top by default. The opposite corner below mirrors it: 200 - 29 = 171.
    EXPECT_LT(glm::distance(inkBox().center(), Vec2(29, 174)), 4);
    label->setAlignment(HAlign::Center, VAlign::Center);
    EXPECT_LT(glm::distance(inkBox().center(), Vec2(100, 100)), 4);
    label->setAlignment(HAlign::Right, VAlign::Bottom);
    EXPECT_LT(glm::distance(inkBox().center(), Vec2(171, 24)), 4);
}

TEST_F(LabelTest, AnOutlineSurroundsTheLettersInTheSameDrawCall) {
    Label* label = addLabel("HH", kLatin, 60);
    label->setTextColor(kGreen);
    const Rect letters = inkBox(kGreen);
    label->setOutline(kRed, 4);
    // The outline may only grow outwards: the letters keep their box, and 4 on either side make
    // the red one 8 wider.
    EXPECT_EQ(inkBox(kGreen), letters);
    EXPECT_NEAR(inkBox(kRed).width, letters.width + 8, 1);
    EXPECT_NEAR(inkBox(kRed).y, letters.y - 4, 1);
    EXPECT_EQ(Renderer::instance().drawCalls(), 1);
}

TEST_F(LabelTest, TheFallbackSuppliesMissingCharactersAndMissingFonts) {
    stage.writeFile("broken.ttf", "no font");
    Label* label = addLabel("花", kChinese, 80);
    const Size expected = inkBox().size();
    // Guards the comparisons below, which would also agree if nothing were drawn at all.
    EXPECT_GT(expected.width, 60);
    for (const char* font : {kLatin, "absent.ttf", "broken.ttf"}) {
        label->setFont(font, 80);
        EXPECT_EQ(inkBox().size(), expected) << font;
    }
    // The Latin font is sound and merely lacks the character, so it must not be reported; the
    // other two get one line each.
    EXPECT_THAT(stage.errors(),
                testing::ElementsAre(testing::HasSubstr("absent.ttf"), testing::HasSubstr("broken.ttf")));
}

TEST_F(LabelTest, ADamagedFontDrawsItsTextFromTheFallbackAfterOneLine) {
    const std::string game = readFile(std::string(SUNPETAL_ASSET_ROOT) + "/fonts/POETSENONE-REGULAR.OTF").value();
    stage.writeFile("halved.otf", std::string_view(game).substr(0, game.size() / 2));
    // Its outlines come first in the file.
    std::string latin = readFile(kLatin).value();
    // The first 400 bytes stay intact, and the formula does the same damage on each run; byte 400
    // becomes 231. The file must be longer than 60000 bytes for the indexing to be valid.
    for (std::size_t i = 400; i < 60000; i += 3) latin[i] = static_cast<char>(i * 7919 % 251);
    stage.writeFile("scrambled.ttf", latin);

    Label* label = addLabel("Hb", kChinese, 60);
    const Rect expected = inkBox();
    for (const char* font : {"halved.otf", "scrambled.ttf"}) {
        // Without this the second font's list would still hold the first one's line. Two letters
        // fail, yet only one line may appear.
        stage.clearRecord();
        label->setFont(font, 60);
        EXPECT_NEAR(inkBox().width, expected.width, 2) << font;
        EXPECT_NEAR(inkBox().height, expected.height, 2) << font;
        EXPECT_THAT(stage.errors(), testing::ElementsAre(testing::HasSubstr(font)));
    }
}

TEST_F(LabelTest, ADenseScreenGetsGlyphsOfItsOwnResolution) {
    Label* label = addLabel("R", kLatin, 120);
    const auto greys = [this] {
        const Image screen = stage.screenshot();
        // Counts the softened pixels along the edges; a small glyph stretched to size would have
        // more of them.
        return std::ranges::count_if(screen.pixels(), [](Color pixel) { return pixel != kWhite && pixel != kBlack; });
    };
    const auto sharp = greys();
    label->setFont(kLatin, 30);
    label->setPosition(Vec2(kSide / 8));
    // Draws once at the old density, so that the label already has small glyphs when the density
    // changes. A visible width of 50 on 200 pixels then makes size 30 cover 120 pixels again.
    stage.screenshot();
    Director::instance().setVisibleSize({kSide / 4, kSide / 4});
    EXPECT_EQ(greys(), sharp);
}

}  // namespace

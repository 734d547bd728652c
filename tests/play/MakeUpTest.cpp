/*
 * Works the make-up table the way a finger does and checks the paint itself, by comparing pixels
 * of a bone's canvas with the picture that a tool should reveal there. Landmarks are given in the
 * model's space; they are turned into screen points for the strokes and into image pixels for the
 * checks, so the zoom of a page does not matter to a test. start() comes first, turnTo() brings up
 * a page, and tools are then addressed by their position on that page. Choices, prices and videos
 * are checked through the balance, the locks and the pictures on screen.
 */
#include <gmock/gmock.h>

#include "Play.h"
#include "component/effect/GameLogics.h"
#include "data/IRCManager.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/io/Store.h"
#include "scene/DressUpScene.h"
#include "scene/MakeUpScene.h"

using namespace engine;
using enum MakeUpScene::Page;

namespace {

// Landmarks of her face, in the model's space.
constexpr Vec2 kLid{-70, 270};
constexpr Vec2 kLashes{-93, 252};
constexpr Vec2 kUnderEye{-80, 172};
constexpr Vec2 kCheek{-80, 140};
constexpr Vec2 kLowerLip{35, 80};
constexpr Vec2 kBrow{-60, 307};

class MakeUp : public Play {
protected:
    void start(int sunshine = 0) {
        prepareSave([=](Store& save) { save.setInt("data_key_vgc", sunshine); });
        enter(SceneType::MakeUp);
        // Lets the scene's opening finish before tools are touched.
        wait(2.2f);
    }

    ToolPageControl& shelf() const { return *node<ToolPageControl>(); }
    Armature& model() const { return *node<Armature>(); }
    // Looks on the page that is showing, so the same position means another tool after turnTo(). A
    // test that needs a tool of another page asks the shelf directly.
    Tool* tool(int position) const { return shelf().getTool(shelf().getCurPageIndex(), position); }
    Tool* sponge() const { return dynamic_cast<Tool*>(find(withImage("lip_b.png")).node->parent()); }
    static int balance() { return IRCManager::getInstance()->getTotalVGC(); }

    void swipeBack() { drag({100, 350}, {300, 350}, 3); }
    void turnTo(int page) {
        while (shelf().getCurPageIndex() < page) tap("btn_next");
        while (shelf().getCurPageIndex() > page) {
            // Swipes are spaced out, while the taps on the next button above may follow each other
            // at once.
            wait(0.25f);
            swipeBack();
        }
        wait(0.4f);
    }

    void tapTool(int position) {
        tap(tool(position)->worldBox().center());
        wait(0.8f);
    }
    void tapItem(long index) {
        GridView* grid = node<GridView>();
        // Items count from 1 and a row is 134 high, so item 4 scrolls to 402. Near the end the
        // grid cannot scroll that far and the offset stops at its maximum.
        grid->setContentOffset(std::min(grid->getMaxOffset(), (index - 1) * 134.f));
        // The grid needs a frame to lay out its items at the new offset before one can be located.
        skip();
        tap(grid->getItemNode(index)->worldBox().center());
    }

    // Works the tool's tip to and fro over an area of the screen.
    void rub(Tool* used, const Rect& area) {
        const Vec2 grip = used->worldBox().center();
        const Vec2 lifted = grip + Vec2(0, 40);
        down(grip);
        slide(grip, lifted, 3);
        // The tool is given time to settle at the finger, because the distance to its tip is
        // measured next.
        wait(0.35f);
        move(lifted);
        // How far the working point lies from the finger. With a tip 30 to the left and 90 above,
        // an area at (260, 362) is covered by moving the finger from (290, 272).
        const Vec2 tip = used->getReponsePos() - lifted;
        scribble({area.origin() - tip, area.size()}, 10);
        up(area.center() - tip);
        wait(0.6f);
    }
    // Rubs a square of 16 by 16 with the landmark in its middle. The position is worked out at the
    // time of the call, so it follows the model's present zoom.
    void dab(Tool* used, Vec2 landmark) { rub(used, {model().toWorld(landmark) - Vec2(8, 8), {16, 16}}); }

    // What the bone's canvas shows at a landmark, and what a picture would show there.
    Color paintAt(const std::string& bone, Vec2 landmark) const {
        return pixelAt(model().bone(bone)->display<SmearBone>()->toImage(), bone, landmark);
    }
    Color pictureAt(const std::string& path, const std::string& bone, Vec2 landmark) const {
        return pixelAt(Image::load("content/makeup/" + path).value(), bone, landmark);
    }
    void expectPainted(const std::string& bone, Vec2 landmark, const std::string& path) const {
        const Color wanted = pictureAt(path, bone, landmark);
        const Color painted = paintAt(bone, landmark);
        // Guards the comparison: where the picture is transparent, an untouched canvas would match
        // it too.
        EXPECT_GT(wanted.a, 40) << path << " has nothing there";
        EXPECT_NEAR(painted.a, wanted.a, 3) << path;
        for (const auto channel : {&Color::r, &Color::g, &Color::b})
            EXPECT_NEAR(painted.*channel, wanted.*channel, 8) << path;
    }
    void expectLashStyle(int style) const {
        const Image wanted = Image::load("makeup/eyelashes/" + std::to_string(style) + "/1.png").value();
        const Image painted = model().bone("eyelash_1")->display<SmearBone>()->toImage();
        const auto alike = [](Color a, Color b) { return std::abs(a.a - b.a) <= 3; };
        // Compares the opacity of the whole canvas and not of one landmark. Images with different
        // numbers of pixels are unequal as well.
        EXPECT_TRUE(std::ranges::equal(painted.pixels(), wanted.pixels(), alike)) << "style " << style;
    }

private:
    Color pixelAt(const Image& image, const std::string& bone, Vec2 landmark) const {
        // The picture is centred on its bone, and its rows run downwards while the model's y runs
        // upwards. In an image of 200 by 100 an offset of (10, 20) is therefore the pixel (110,
        // 30).
        const Vec2 offset = landmark - model().bone(bone)->position();
        return image.at(image.width() / 2 + static_cast<int>(offset.x),
                        image.height() / 2 - static_cast<int>(offset.y));
    }
};

// Mirrors a landmark across the middle of the face at x = 35, where the lower lip lies: the cheek
// at -80 becomes 150.
Vec2 otherSide(Vec2 landmark) {
    return {70 - landmark.x, landmark.y};
}

}  // namespace

TEST_F(MakeUp, StrokesRevealTheChosenColourUnderTheTool) {
    const struct {
        int page;
        int position;
        long item;
        const char* bone;
        Vec2 landmark;
        const char* picture;
    } strokes[] = {
        {kEyePage, 2, 0, "brow_1", kBrow, "brow/1.png"},
        {kShadowPage, 1, 3, "eye_shadow_1", kLid, "eye_shadow/3.png"},
        {kShadowPage, 2, 2, "bling_eye_shadow_1", {-80, 284}, "bling_eye_shadow/2.png"},
        {kLashBrushPage, 8, 0, "bling_eyelash_1", kUnderEye, "bling_eyelash/1/3.png"},
        {kBlusherPage, 1, 2, "blusher_1", kCheek, "blusher/2.png"},
        {kPaintingPage, 1, 3, "face_painting_1", {-93, 132}, "face_painting/3.png"},
    };
    start();
    for (const auto& stroke : strokes) {
        turnTo(stroke.page);
        // Item 0 stands for a tool that is used as it is, with no choice from the panel.
        if (stroke.item) {
            tapTool(stroke.position);
            tapItem(stroke.item);
            wait(0.6f);
        }
        dab(tool(stroke.position), stroke.landmark);
        expectPainted(stroke.bone, stroke.landmark, stroke.picture);
        // The stroke must uncover the picture under the tool only. If it were put on whole, the
        // other side of the face would have colour too.
        EXPECT_EQ(paintAt(stroke.bone, otherSide(stroke.landmark)).a, 0) << stroke.bone;
    }
}

TEST_F(MakeUp, ALashStyleIsPutOnWholeAndSetsTheMascaras) {
    start();
    expectLashStyle(1);
    turnTo(kLashStylePage);
    dab(tool(2), kLid);
    // The same style a second time; the balance at the end shows that it does not pay again.
    dab(tool(2), kLid);
    expectLashStyle(2);

    turnTo(kLashBrushPage);
    EXPECT_EQ(tool(9)->getUseSprite()->imagePath(), "makeup/eyelash/2/8.png");
    dab(tool(3), kLashes);
    expectPainted("eyelash_1", kLashes, "eyelashes/2/3.png");
    // The brushed eye has the brush's picture 3, while the other one keeps picture 1 of the same
    // style. The brush took its style from the lashes put on before.
    expectPainted("eyelash_1", otherSide(kLashes), "eyelashes/2/1.png");
    EXPECT_FALSE(shows(ofType("GridView")));
    EXPECT_EQ(balance(), 2) << "the style pays once";
}

TEST_F(MakeUp, TheSpongeWipesOnlyTheCurrentPage) {
    start();
    EXPECT_FALSE(sponge()->isShown());
    turnTo(kBlusherPage);
    // Blusher and face painting are laid on the same spot, so the sponge has both under it and
    // must take off only the one whose page is open.
    dab(tool(1), kCheek);
    turnTo(kPaintingPage);
    dab(tool(1), kCheek);
    ASSERT_GT(paintAt("face_painting_1", kCheek).a, 0);

    dab(sponge(), kCheek);
    EXPECT_EQ(paintAt("face_painting_1", kCheek).a, 0);
    expectPainted("blusher_1", kCheek, "blusher/1.png");
    dab(tool(1), kCheek);
    expectPainted("face_painting_1", kCheek, "face_painting/1.png");
}

TEST_F(MakeUp, LaterPagesZoomOutAndPagingBackKeepsStrokesInRegister) {
    start();
    const Vec2 home = model().position();
    turnTo(kHairPage);
    EXPECT_FLOAT_EQ(model().scale().x, 0.85f);
    EXPECT_TRUE(shows(withImage("makeup/hair/1.png")));
    EXPECT_FALSE(shows(withImage("towel_on_hair.png")));

    // Back and forth faster than the zoom.
    swipeBack();
    tap("btn_next");
    turnTo(kRougePage);
    EXPECT_FLOAT_EQ(model().scale().x, 1.15f);
    // Zooms that cut each other short must not leave a remainder in the model's place, or later
    // strokes would land beside their landmarks.
    EXPECT_LT(glm::distance(model().position(), home), 0.01f);
    EXPECT_FALSE(shows(withImage("makeup/hair/1.png")));
    EXPECT_TRUE(shows(withImage("towel_on_hair.png")));
    dab(tool(2), kLowerLip);
    expectPainted("lip_1", kLowerLip, "lip/2.png");
}

TEST_F(MakeUp, ItemsAreWornAndTheFirstOfEachCategoryPays) {
    const struct {
        int page;
        int position;
        std::string category;
    } choices[] = {{kEyePage, 1, "eye"},
                   {kHairPage, 1, "hair"},
                   {kHeadwearPage, 1, "headwear"},
                   {kJewelleryPage, 1, "earrings"},
                   {kJewelleryPage, 2, "necklace"}};
    start();
    for (const auto& [page, position, category] : choices) {
        turnTo(page);
        tapTool(position);
        tapItem(2);
        // The second choice in a category replaces the first and pays nothing, so five categories
        // with two choices each come to 5.
        tapItem(1);
        EXPECT_TRUE(shows(withImage("makeup/" + category + "/1.png"))) << category;
        EXPECT_EQ(GameData::getInstance()->getIndexByType(category), 1);
    }
    wait(1.1f);
    EXPECT_EQ(balance(), 5);
}

TEST_F(MakeUp, TheGridFollowsTheToolHoweverQuickTheTaps) {
    start();
    turnTo(kShadowPage);
    tapTool(1);
    EXPECT_TRUE(shows(withImage("makeup/eye_shadow/icon/1.png")));

    // The first tap closes the panel, and the second catches it on its way out.
    tap(tool(1)->worldBox().center());
    tapTool(2);
    EXPECT_TRUE(shows(withImage("bling_eye_shadow/icon/1.png")));
    // The panel's right edge lies on the screen's, so it has come all the way back after being
    // caught.
    EXPECT_NEAR(node<MakeUpGridPanel>()->worldBox().right(), 640, 0.01f);

    dab(tool(2), {220, 230});
    EXPECT_FALSE(shows(ofType("GridView"))) << "a tool dragged over the panel closes it";
}

TEST_F(MakeUp, OnlyAToolWithItemsOpensThePanel) {
    constexpr int kLens = 1;
    constexpr int kPencil = 2;  // It keeps the picture it paints where the others name their items.
    start();
    turnTo(kEyePage);
    const MakeUpGridPanel& panel = *node<MakeUpGridPanel>();
    // A panel still sliding counts as open, because its left edge is then short of the screen's
    // width of 640.
    const auto isOpen = [&] { return panel.isOpen() || panel.worldBox().x < 640; };

    tapTool(kPencil);
    EXPECT_FALSE(isOpen()) << "tapped";
    dab(tool(kPencil), kBrow);
    EXPECT_FALSE(isOpen()) << "used";

    tapTool(kLens);
    ASSERT_TRUE(isOpen());
    EXPECT_TRUE(shows(withImage("makeup/eye/icon/1.png")));
    tapTool(kPencil);
    EXPECT_FALSE(isOpen()) << "like any tool without items, it puts the lens's items away";
}

TEST_F(MakeUp, RougePaysOnceForColouringTheLipsWhereverTheScreenPutsThem) {
    options.size = Size(640, 960);
    start();
    turnTo(kRougePage);
    // The area is given in screen coordinates for this shorter screen. The lips are coloured
    // twice, and the balance of 3 shows one payment.
    for (int stroke = 0; stroke < 2; ++stroke) rub(tool(1), {260, 362, 120, 55});
    wait(1);
    EXPECT_EQ(balance(), 3);
}

TEST_F(MakeUp, TwoTapsBuyAToolOnlyWhenTheBalanceCoversIt) {
    start(5);
    turnTo(kLashStylePage);
    tapTool(3);
    // The tool costs 6. With 5 in hand the second tap leaves both the price tag and the balance as
    // they are.
    tapTool(3);
    EXPECT_TRUE(ToolPrices::hasPrice(tool(3)));
    EXPECT_EQ(balance(), 5);

    IRCManager::getInstance()->addVGC(1);
    tapTool(3);
    // Outlasts the hint that the first tap brings up, and with it the offer to buy.
    wait(2);
    tapTool(3);
    EXPECT_EQ(balance(), 6) << "the hint had gone, so that was a first tap again";
    tapTool(3);
    EXPECT_EQ(balance(), 0);
    dab(tool(3), kLid);
    expectLashStyle(3);
}

TEST_F(MakeUp, TwoTapsBuyAnItemOnlyWhenTheBalanceCoversIt) {
    start(3);
    tapTool(1);
    tapItem(6);
    tapItem(6);
    // Item 6 has been tapped twice and item 4 once, so neither is bought and she still wears the
    // first.
    tapItem(4);
    EXPECT_TRUE(shows(withImage("makeup/eye/1.png")));

    // Item 4 of another category is not the same item.
    turnTo(kShadowPage);
    tapTool(1);
    // A first tap again, although item 4 was the last one tapped: the offer belongs to the
    // category as well as to the number. The next tap buys it and takes 3 to 0.
    tapItem(4);
    EXPECT_EQ(balance(), 3);
    tapItem(4);
    EXPECT_EQ(balance(), 0);
    wait(0.6f);
    dab(tool(1), kLid);
    expectPainted("eye_shadow_1", kLid, "eye_shadow/4.png");
}

TEST_F(MakeUp, AVideoUnlocksOnlyWhatItWasFor) {
    start();
    turnTo(kLashStylePage);
    setVideo(Video::Skipped);
    tapTool(4);
    wait(1.5f);
    EXPECT_EQ(javaCalls("popAlertDialog").size(), 1);

    setVideo(Video::Watched);
    turnTo(kEyePage);
    tapTool(1);
    tapItem(5);
    wait(2);
    EXPECT_TRUE(shows(withImage("makeup/eye/5.png")));

    turnTo(kLashStylePage);
    // The skipped video was for this tool and the watched one for the eye item. The tool must not
    // profit from a reward that was earned for something else.
    EXPECT_TRUE(ToolLocks::isLocked(tool(4)));
    tapTool(4);
    wait(1.5f);
    EXPECT_FALSE(ToolLocks::isLocked(tool(4)));
    EXPECT_TRUE(ToolLocks::isLocked(shelf().getTool(kRougePage, 6)));
}

TEST_F(MakeUp, ADoubleTapPlaysOneVideo) {
    start();
    tapTool(1);
    for (int taps = 0; taps < 2; ++taps) tapItem(5);
    wait(2);
    EXPECT_TRUE(shows(withImage("makeup/eye/5.png")));

    turnTo(kLashStylePage);
    for (int taps = 0; taps < 2; ++taps) tap(tool(4)->worldBox().center());
    wait(2);
    EXPECT_FALSE(ToolLocks::isLocked(tool(4)));
    EXPECT_THAT(javaCalls("popAlertDialog"), testing::IsEmpty());
    // One sound for the item and one for the tool. A second video from either double tap would add
    // to the count.
    EXPECT_EQ(std::ranges::count(events(TraceKind::Sound), "sound/got.mp3"), 2);
}

TEST_F(MakeUp, AVideoItemIsNotAppliedToAnotherCategory) {
    start();
    turnTo(kShadowPage);
    tapTool(2);
    tapItem(5);
    // Changes the tool while the video is still on. Its item is unlocked all the same, but the
    // shadow tool now in use keeps its own first picture.
    tapTool(1);
    wait(1.5f);
    EXPECT_EQ(IRCManager::getInstance()->isFree("bling_eye_shadow", 5), ItemLockKind::Free);
    EXPECT_EQ(tool(1)->getLogic<Logic_10>()->getTexturePath(), "makeup/eye_shadow/1.png");
}

TEST_F(MakeUp, AnUnknownModelStillGetsItsScreen) {
    launch();
    GameData::getInstance()->setModeId(9);
    enter(SceneType::MakeUp);
    EXPECT_TRUE(shows(withImage("defaultDecorates/face.png")));
}

TEST_F(MakeUp, AWrongBoneOrLogicAmongTheLashToolsLeavesTheOthersWorking) {
    start();
    shelf().getTool(kLashStylePage, 1)->getToolBean().boneName = "no_such_bone";
    // Both tools are altered in the running scene: the first names a bone that the model lacks,
    // the other gets a logic that is out of place among the lash brushes.
    shelf().getTool(kLashBrushPage, 3)->refreshLogic(ToolManager::getInstance()->addLogic("Logic_7"));
    turnTo(kLashStylePage);
    dab(tool(2), kLid);
    dab(tool(1), kLid);
    expectLashStyle(2);

    turnTo(kLashBrushPage);
    dab(tool(3), kLashes);
    expectLashStyle(2);
    dab(tool(4), kLashes);
    expectPainted("eyelash_1", kLashes, "eyelashes/1/4.png");
}

TEST_F(MakeUp, FinishingHandsTheFaceToDressUpAndReleasesTheScene) {
    start();
    turnTo(kRougePage);
    dab(tool(2), kLowerLip);
    turnTo(kJewelleryPage);
    // Weak references do not keep their objects alive, so they turn empty only if the scene really
    // has been released.
    const Weak<Object> grid = node<GridView>();
    const Weak<Object> closeUp = &model();
    const Weak<Object> necklace = tool(2);
    tap("btn_next");
    waitForScene("DressUpScene");
    EXPECT_FALSE(grid || closeUp || necklace);

    const GameData* data = GameData::getInstance();
    EXPECT_THAT(data->getMFinishedStar(GameData::MType::MakeUp), testing::AllOf(testing::Ge(5), testing::Le(10)));
    // Draws the handed texture onto a sheet of 512 by 512 and reads one pixel. It is flipped
    // because a render texture is stored upside down. A landmark counts from the middle in x and
    // from the bottom in y, so the lower lip at (35, 80) is read at (291, 432).
    const auto alphaAt = [](const Sprite* handed, Vec2 landmark) {
        Sprite* copy = Sprite::create(handed->texture());
        copy->setFlippedY(true);
        copy->setPosition({256, 256});
        RenderTexture* sheet = RenderTexture::create(512, 512);
        sheet->begin();
        copy->visit();
        sheet->end();
        return sheet->toImage().at(256 + static_cast<int>(landmark.x), 512 - static_cast<int>(landmark.y)).a;
    };
    EXPECT_EQ(alphaAt(data->getMakeUpSprite(), kLowerLip), 255);
    // The lashes travel in a picture of their own, so the face has a gap where the lash picture is
    // solid.
    EXPECT_EQ(alphaAt(data->getMakeUpSprite(), kLashes), 0);
    EXPECT_EQ(alphaAt(data->getMakeUpSpriteEyelash(), kLashes), 255);
}

TEST_F(MakeUp, SheHasTheHairOfTheSuitSheWore) {
    enter([] { return DressUpScene::createScene(20); });
    enter(SceneType::MakeUp);
    wait(2.2f);
    turnTo(kHairPage);
    EXPECT_TRUE(shows(withImage("makeup/hair/20.png")));
}

TEST_F(MakeUp, WhatWasPaintedLiesUprightAndInRegisterOnTheFigure) {
    start();
    turnTo(kBlusherPage);
    tapTool(1);
    tapItem(2);
    wait(0.6f);
    dab(tool(1), kCheek);
    turnTo(kRougePage);
    dab(tool(2), kLowerLip);

    SceneEnter::getInstance()->enterScene(SceneType::DressUp);
    waitForScene("DressUpScene");
    Skeleton& figure = *node<Skeleton>();
    // Stops the animations, so that the figure does not move away from the points worked out
    // below.
    figure.clearTracks();
    skip();
    const Image screen = screenshot();
    const auto onFigure = [&](Vec2 landmark) {
        // The model's point (35, 150) lies at (8, 500) on the figure, at 0.307 of the size. The
        // cheek at (-80, 140) comes to about (-27.3, 496.9).
        const Vec2 place = figure.toWorld(Vec2(8, 500) + (landmark - Vec2(35, 150)) * 0.307f);
        return screen.at(static_cast<int>(place.x), screen.height() - 1 - static_cast<int>(place.y));
    };
    const Vec2 besideTheGloss = kLowerLip + Vec2(16, 4);
    EXPECT_LT(onFigure(besideTheGloss).g, 160);
    // Green is low on the coloured lip and high on bare skin. The chin is only 18 model units
    // below, so a face that lay upside down or a little out of place would fail one of the two
    // checks.
    EXPECT_GT(onFigure(besideTheGloss - Vec2(0, 18)).g, 190) << "her chin";
    EXPECT_LT(onFigure(kCheek).g + 10, onFigure(otherSide(kCheek)).g) << "only one cheek has blusher";
}

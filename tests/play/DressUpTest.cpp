/*
 * Plays the dress-up screen through taps and waits on the running game, then checks what the model
 * wears, what is recorded and what is paid. The fixture reads the result back from different
 * sides: the skeleton's slots for what is seen, GameData for what is recorded, and IRCManager for
 * the balance and the locks. These can disagree on purpose, as when a suit is only tried on in the
 * dialog. The save has to be prepared before the scene is entered, and waits follow taps wherever
 * a tray, a video or a rating needs time. Picture tests also watch the texture cache and compare
 * screenshots or saved photos pixel by pixel.
 */
#include <gmock/gmock.h>

#include "Play.h"
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "engine/audio/Audio.h"
#include "engine/gfx/PicturesAhead.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/io/Image.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Text.h"
#include "playtest/PicturesRecord.h"
#include "scene/DressUpScene.h"
#include "scene/suit/SuitPreviewLayer.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// The model's x at rest: beside the tray while it is open, in the middle once it is closed or the
// rating has opened.
constexpr float kBesideTray = 250;
constexpr float kInTheMiddle = 320;
// Rows of pixels skipped from the start of a screenshot.
constexpr int kBelowTheBar = 150;

class DressUp : public Play {
protected:
    // Made with the fixture, so it is there before a scene is entered. What it has decoded is
    // looked up by name, such as SuitPreviewLayer::kName or "dress-up".
    const PicturesRecord pictures;

    // The sunshine goes into the save before the scene is entered. The dress-up screen arrives
    // with the hair tab open, so a bare tapItem() after this picks hair.
    void start(int sunshine = 0, SceneType scene = SceneType::DressUp) {
        prepareSave([=](Store& save) { save.setInt("data_key_vgc", sunshine); });
        enter(scene);
        wait(1.2f);
    }
    // Goes by way of another scene, so what she still wears afterwards was kept outside the scene
    // that was left.
    void returnLater() {
        enter(SceneType::Home);
        enter(SceneType::DressUp);
        wait(1.2f);
    }

    // The topmost: the dialog's while that is open.
    Skeleton& model() const { return *node<Skeleton>(); }
    GridView& grid() const { return *node<GridView>(); }
    static int balance() { return IRCManager::getInstance()->getTotalVGC(); }
    // What the game data holds, not what the slots show: it is 0 for the top and bottoms once a
    // dress has taken their place.
    static long recorded(const char* category) { return GameData::getInstance()->getIndexByType(category); }
    // isFree() answers with a kind of lock, not a yes or no, so it must be compared and not used
    // as a condition.
    static bool isUnlocked(const char* category, int index) {
        return IRCManager::getInstance()->isFree(category, index) == ItemLockKind::Free;
    }

    // The name of the slot's picture, or "" when it shows none.
    std::string worn(const std::string& slotName) const {
        // Folder and extension are dropped, so a picture 3_1.png gives "3_1", whether it belongs
        // to a suit or is sold singly. The slot must exist, as it is dereferenced unchecked.
        const Slot& slot = *model().slot(slotName);
        return slot.opacity() > 0 ? std::filesystem::path(slot.attachment().image()).stem().string() : "";
    }
    // Top, bottoms and dress, in that order: either the first two are filled or only the last.
    std::vector<std::string> clothes() const { return {worn("top_1"), worn("bottoms_1"), worn("dress_1")}; }
    // Suit 4 shows "4" in the slots with one picture, and "4_1" and "4_2" where hair and dress are
    // split in two.
    void expectInSuit(int suit) const {
        const std::string number = std::to_string(suit);
        for (const char* slot : {"headwear_1", "earrings_1", "necklace_1", "bracelet_1", "handbag_1"})
            EXPECT_EQ(worn(slot), number) << slot;
        EXPECT_EQ(worn("hair_1"), number + "_1");
        EXPECT_EQ(worn("hair_2"), number + "_2");
        EXPECT_EQ(worn("dress_2"), number + "_2");
        EXPECT_THAT(clothes(), ElementsAre("", "", number + "_1"));
        // Only asked to be there, as shoes are named differently: pair 1 shows "1" in both slots,
        // while pair 2 shows "2_2" in the second.
        EXPECT_NE(worn("shoes_1"), "");
        EXPECT_NE(worn("shoes_2"), "");
    }

    void openTab(const std::string& name) {
        tap(name);
        wait(1.2f);
    }
    // Scrolls the item as near to the grid's middle as the ends allow, then taps it. It works on
    // the topmost grid, so on the dialog's suits while that is open.
    void tapItem(long index) {
        const Vec2 away = grid().getItemNode(index)->worldBox().center() - grid().worldBox().center();
        const float limit = grid().getMaxOffset();
        // A positive limit means a grid that scrolls along y, otherwise along x. With a limit of
        // -600, an offset of 0 and an item 200 to the right, the wanted offset is -200.
        const float wanted = grid().getContentOffset() - (limit > 0 ? away.y : away.x);
        // The limit may have either sign, and std::clamp needs its lower bound first. With a limit
        // of 0 the grid stays where it is.
        grid().setContentOffset(std::clamp(wanted, std::min(limit, 0.f), std::max(limit, 0.f)));
        skip();
        // The box is read again after the skipped frame, because scrolling has moved the item.
        tap(grid().getItemNode(index)->worldBox().center());
    }
    // Leaves the tab open, so a tapItem() that follows picks from the same category.
    void wear(const std::string& category, long index) {
        openTab(category);
        tapItem(index);
    }
    void tapAndWait(const std::string& button, float seconds = 2.5f) {
        tap(button);
        wait(seconds);
    }
    // Counts by the name's beginning, so another shown node called "Panel_" something would count
    // as a star.
    int stars() const {
        return static_cast<int>(
            findAll([](const NodeInfo& info) { return info.shown && info.name.starts_with("Panel_"); }).size());
    }
    // The cast to a reference throws when the node is no Text, so a wrong name or type fails the
    // test and is not read as empty.
    std::string text(const std::string& name) const { return dynamic_cast<Text&>(*find(name).node).text(); }
    bool canPress(const std::string& name) const { return dynamic_cast<Widget&>(*find(name).node).isEnabled(); }
};

// The parameter is the size of the screen.
class DressUpPhoto : public DressUp, public testing::WithParamInterface<Size> {};

// The largest gap in one channel, with alpha left out: (10, 20, 30) against (12, 20, 25) gives 5.
int difference(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

}  // namespace

TEST_F(DressUp, ADressAndSeparatesTakeEachOthersPlace) {
    start();
    EXPECT_THAT(clothes(), ElementsAre("1", "1", ""));
    wear("bottoms", 3);
    wear("dress", 3);
    EXPECT_THAT(clothes(), ElementsAre("", "", "3_1"));
    EXPECT_EQ(recorded("top") + recorded("bottoms"), 0);
    EXPECT_EQ(worn("dress_3"), "3_3");
    // The dress tab is still open. Dress 1 has no third part, so the slot that dress 3 filled must
    // be emptied.
    tapItem(1);
    EXPECT_EQ(worn("dress_3"), "") << "the last dress's cape";

    wear("top", 2);
    wear("shoes", 2);
    // Only a top was tapped, yet bottoms 3 are back: the pair worn before the dress returns with
    // it.
    EXPECT_THAT(clothes(), ElementsAre("2", "3", ""));
    EXPECT_EQ(worn("dress_2"), "");
    EXPECT_EQ(worn("shoes_2"), "2_2");

    returnLater();
    EXPECT_THAT(clothes(), ElementsAre("2", "3", ""));
    EXPECT_EQ(worn("shoes_1"), "1") << "shoes are not recorded";
    EXPECT_EQ(worn("shoes_2"), "1");
}

TEST_F(DressUp, EachCategoryPaysOnceAndEveryTwoEarnAStar) {
    start();
    tapItem(2);
    tapItem(3);
    // Lets the sparkles of the hair taps go, so that the two children counted next are those of
    // the earrings.
    wait(2);
    wear("earrings", 1);
    EXPECT_EQ(model().children().size(), 2u);
    wear("handbag", 1);
    tapAndWait("btn_done");
    // Hair was changed twice but pays once: with earrings and handbag that makes three. Three
    // categories give two stars, as an odd one is rounded up.
    EXPECT_EQ(balance(), 3);
    EXPECT_EQ(stars(), 2);
    EXPECT_THAT(model().children(), IsEmpty()) << "sparkles remove themselves";

    tapAndWait("btn_pre");
    EXPECT_EQ(stars(), 0);
    for (const char* category : {"headwear", "necklace", "top", "dress", "shoes", "bracelet"}) wear(category, 1);
    tapAndWait("btn_done");
    // Six more categories make nine: 9 / 2 rounded up is 5 stars, and the balance goes from 3 to
    // 9.
    EXPECT_EQ(stars(), 5);
    EXPECT_EQ(balance(), 9);
}

TEST_F(DressUp, SheReactsToADressAtOnce) {
    start();
    wear("dress", 1);
    wait(0.2f);
    // Only part of the name is compared, so the rest of it is left open.
    EXPECT_THAT(std::string(model().animationOn(0)), HasSubstr("aniDress0"));
    wait(1.2f);
    EXPECT_EQ(model().animationOn(0), "aniLoop");
}

TEST_F(DressUp, APricedItemTakesTwoTapsInARowAndEnoughSunshine) {
    start(6);
    // Item 8 is tapped twice running but costs more than the 6 she has. Item 4 is affordable, but
    // the tap on 8 between its two taps breaks the row, so nothing is bought.
    for (const long item : {8, 8, 4, 8, 4}) tapItem(item);
    EXPECT_EQ(balance(), 6);
    EXPECT_EQ(worn("hair_1"), "1_1");
    // The last tap of the loop was on item 4 too, so this is the second in a row and spends all 6.
    tapItem(4);
    EXPECT_EQ(balance(), 0);
    EXPECT_EQ(worn("hair_1"), "4_1");
    EXPECT_EQ(grid().getItemNode(4)->childByTag(kPriceBadgeTag), nullptr);
}

TEST_F(DressUp, AVideoUnlocksOnlyWhatItWasFor) {
    start(50);
    setVideo(Video::Skipped);
    tapItem(6);
    wait(2);
    EXPECT_FALSE(isUnlocked("hair", 6));
    EXPECT_THAT(host().takeShown(), ElementsAre(HasSubstr("Sorry")));

    setVideo(Video::Watched);
    tapItem(6);
    wait(2);
    EXPECT_EQ(worn("hair_1"), "6_1");

    // Dress 12 has a price, and headwear 16 is free.
    for (const auto& [item, otherTab] : {std::pair{12, "dress"}, {16, "headwear"}}) {
        // The tab is changed before the video ends. The reward must go to the hair that was
        // tapped, not to the item with the same number in the tab now open.
        tapItem(item);
        tapAndWait(otherTab);
        EXPECT_TRUE(isUnlocked("hair", item));
        EXPECT_EQ(recorded(otherTab), 0);
        openTab("hair");
    }
    EXPECT_EQ(worn("hair_1"), "6_1");
    // The 50 from the start and the 1 that hair pays for being changed; the videos cost nothing.
    EXPECT_EQ(balance(), 51);
}

TEST_F(DressUp, LeavingDropsAVideoThatHasNotBegunAndLeavesNoMusicPaused) {
    start();
    tapItem(6);
    // No wait after the tap, so the video is still to begin when she leaves.
    back();
    wait(0.5f);
    EXPECT_FALSE(Audio::instance().isMusicPaused());
    waitForScene("MapScene");

    returnLater();
    tapItem(6);
    // This time she stays for the half second, so the video begins and pauses the music. The scene
    // is then replaced under it.
    wait(0.5f);
    EXPECT_TRUE(Audio::instance().isMusicPaused());
    enter([] { return Scene::create(); });
    wait(1);
    EXPECT_FALSE(Audio::instance().isMusicPaused());
}

TEST_F(DressUp, TheGridEndsUpShowingTheLastOfSeveralQuickTabs) {
    start();
    // No wait here: the hair items are still sliding out when the next tap lands on one.
    tap("necklace");
    tapItem(2);
    EXPECT_EQ(worn("hair_1"), "2_1") << "an item that is sliding away still comes from its own folder";
    wait(0.3f);
    tapAndWait("shoes");
    EXPECT_TRUE(shows(withImage("shoes/icon/1.png")));
}

TEST_F(DressUp, TheTrayAndTheRatingComeBackWhereverTheyWereLeft) {
    start();
    const Rect openTray = find("tray").box;
    const auto expectReadyToDress = [&] {
        EXPECT_NEAR(model().position().x, kBesideTray, 0.1f);
        EXPECT_NEAR(find("tray").box.x, openTray.x, 0.1f);
        EXPECT_TRUE(grid().isShown());
        EXPECT_TRUE(dynamic_cast<CheckBox&>(*find("hair").node).isSelected());
    };

    // With the tray closed there is no rating: first before it exists, then after.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // Tapping the tab that is already selected closes the tray, which sends the model to the
        // middle.
        openTab("hair");
        EXPECT_NEAR(model().position().x, kInTheMiddle, 0.1f);
        tapAndWait("btn_done");
        EXPECT_FALSE(shows(ofType("RatingPanel")));
        tapAndWait("btn_pre");
        expectReadyToDress();

        tapAndWait("btn_done");
        EXPECT_NEAR(model().position().x, kInTheMiddle, 0.1f);
        EXPECT_NEAR(node<RatingPanel>()->position().y, 238, 0.1f);
        tapAndWait("btn_pre");
        expectReadyToDress();
    }

    tapAndWait("btn_table_back", 1);
    EXPECT_FALSE(grid().isShown());
    // With the tray closed, the same tap opens it again.
    openTab("hair");
    expectReadyToDress();
}

TEST_F(DressUp, TheDialogSellsASuitAtExactlyItsPriceAndPutsItOnHere) {
    start(40);
    // Kept only to be compared at the end: putting the suit on from this screen must not build the
    // scene anew.
    const DressUpScene* scene = node<DressUpScene>();
    tapAndWait("btn_suit", 0.6f);
    EXPECT_FALSE(canPress("btn_apparel"));

    // A suit that has to be earned can be tried on, but its button stays disabled.
    tapItem(11);
    expectInSuit(11);
    EXPECT_EQ(text("approach_content"), "Grow the Daisy");
    EXPECT_FALSE(canPress("btn_apparel"));
    // Suit 5 costs 50, so with 40 the press changes nothing.
    tapItem(5);
    tapAndWait("btn_apparel", 0.3f);
    EXPECT_EQ(balance(), 40);

    tapItem(4);
    EXPECT_EQ(text("suit_sun_price"), "40");
    EXPECT_EQ(recorded("dress"), 0) << "trying on is not wearing";
    tapAndWait("btn_apparel", 0.3f);
    EXPECT_EQ(balance(), 0);
    // One mark for each piece: headwear, earrings, necklace, bracelet, handbag, hair, dress and
    // shoes.
    EXPECT_EQ(findAll(::tagged(SuitPreviewLayer::kOwnedMarkTag)).size(), 8u);

    // The same button now puts the owned suit on and closes the dialog.
    tapAndWait("btn_apparel", 0.3f);
    EXPECT_EQ(node<SuitPreviewLayer>(), nullptr);
    EXPECT_EQ(node<DressUpScene>(), scene);
    expectInSuit(4);
}

TEST_F(DressUp, ASuitBoughtInAnotherSceneLeadsHereAndEarnsFiveStars) {
    prepareSave([](Store& save) { save.setBool("key_is_first_init_floriculture", false); });
    start(60, SceneType::Garden);
    tapAndWait("btn_suit", 0.6f);
    tapItem(5);
    tapAndWait("btn_apparel", 0.3f);
    // The second press changes the scene, so the test waits for the scene to arrive and not for a
    // fixed time.
    tap("btn_apparel");
    waitForScene("DressUpScene");
    wait(1);
    expectInSuit(5);
    EXPECT_EQ(balance(), 10);
    tapAndWait("btn_done");
    EXPECT_EQ(stars(), 5);
}

TEST_F(DressUp, AGiftSuitShowsOnlyWhatHasBeenGivenAndStopsBeingNew) {
    start();
    // Three calls hand out three pieces of the gift suit, which are the three owned marks counted
    // below.
    for (int day = 0; day < 3; ++day) SuitDataCenter::getInstance()->flushCurrentGiftSuitStatus();
    returnLater();
    EXPECT_TRUE(shows(::tagged(UIButtonLayer::kNewTipsTag)));
    tapAndWait("btn_suit", 0.6f);
    EXPECT_EQ(findAll(::tagged(SuitPreviewLayer::kNewDotTag)).size(), 1u);

    // Suit 4 fills all the slots first, so an empty necklace afterwards shows that nothing of it
    // lingers under the incomplete gift suit.
    tapItem(4);
    tapItem(1);
    EXPECT_EQ(worn("earrings_1"), "1");
    EXPECT_EQ(worn("necklace_1"), "");
    EXPECT_EQ(worn("dress_1"), "0_1");
    EXPECT_EQ(findAll(::tagged(SuitPreviewLayer::kOwnedMarkTag)).size(), 3u);
    EXPECT_FALSE(canPress("btn_apparel"));
    EXPECT_FALSE(shows(::tagged(SuitPreviewLayer::kNewDotTag)));
    EXPECT_FALSE(shows(::tagged(UIButtonLayer::kNewTipsTag)));
}

TEST_F(DressUp, AfterAnySuitSheIsFullyDressedOnTheNextVisit) {
    start();
    for (int suit = 1; suit <= SuitDataCenter::getInstance()->getAllSuitCount(); ++suit) {
        SCOPED_TRACE(suit);
        SceneEnter::getInstance()->enterDressUpSceneWithSuitIndex(suit);
        expectInSuit(suit);
        // The recorded hair is looked up among the make-up pictures too, so a suit must record a
        // hair that exists there.
        EXPECT_TRUE(Image::load("content/makeup/hair/" + std::to_string(recorded("hair")) + ".png"));
        // Entered with no suit given, so what she wears now can only come from what was recorded.
        enter([] { return DressUpScene::createScene(DressUpScene::kNoSuit); });
        expectInSuit(suit);
        // worn() drops the folder, so the full path is needed to tell that the single dress is
        // shown.
        EXPECT_THAT(model().slot("dress_1")->attachment().image(), HasSubstr("content/dress/"));
    }
}

// The suits' pictures are not held before the finger comes down on the button; the suits open as it lifts, their
// build decoding nothing itself, and a finger that slides off opens nothing.
TEST_F(DressUp, TheSuitsArePreparedAsTheFingerComesDownAndOpenAsItLifts) {
    start();
    const std::string card = PicturesAhead::instance().of(SuitPreviewLayer::kName).at(0);
    EXPECT_EQ(TextureCache::instance().find(card), nullptr);
    const Vec2 button = find("btn_suit").box.center();
    const Vec2 away = button + Vec2(0, 300);

    down(button);
    move(away);
    up(away);
    wait(0.6f);
    EXPECT_EQ(node<SuitPreviewLayer>(), nullptr);
    // The press may already have loaded pictures. Clearing the unused ones leaves the card in the
    // cache only if something still holds it.
    TextureCache::instance().removeUnused();
    EXPECT_EQ(TextureCache::instance().find(card), nullptr) << "nothing is held for a press that was given up";

    down(button);
    waitUntil([&] { return TextureCache::instance().find(card) != nullptr; });
    wait(0.3f);
    EXPECT_EQ(node<SuitPreviewLayer>(), nullptr) << "the finger is still down";
    up(button);
    // Checked without a wait: the layer must be there as soon as the finger lifts.
    EXPECT_NE(node<SuitPreviewLayer>(), nullptr);
    // at() throws when there is no entry, so the layer's build must have been recorded as well as
    // have decoded nothing.
    EXPECT_THAT(pictures.decoded().at(SuitPreviewLayer::kName), IsEmpty());
}

TEST_F(DressUp, VisitsLeaveNothingBehind) {
    start();
    const auto objectsAfterAVisit = [&] {
        wear("dress", 2);
        tapAndWait("btn_suit", 0.6f);
        tapItem(4);
        enter([] { return Scene::create(); });
        wait(5);
        TextureCache::instance().removeUnused();
        // Counted in an empty scene, after five seconds for late effects to end and with unused
        // textures gone, so that only what a visit left behind can differ.
        const std::size_t objects = stats().objects;
        returnLater();
        return objects;
    };
    // The first visit is not compared, as it may create things that are kept from then on.
    objectsAfterAVisit();
    const std::size_t settled = objectsAfterAVisit();
    EXPECT_EQ(objectsAfterAVisit(), settled);
}

// She is kept for the next visit, and holds no pictures meanwhile: the loading screen on the way back decodes what
// she wore, and she comes back dressed as she was.
TEST_F(DressUp, AwaySheHoldsNoPicturesAndComesBackAsSheWas) {
    start();
    wear("dress", 2);
    wear("hair", 3);
    // What each slot shows.
    const auto look = [](const Skeleton& figure) {
        std::vector<std::string> slots;
        for (const Slot& slot : figure.slots()) slots.push_back(slot.opacity() > 0 ? slot.attachment().image() : "");
        return slots;
    };
    const auto worn = look(model());
    const std::string dress = model().slot("dress_1")->attachment().image();
    const std::string hair = model().slot("hair_1")->attachment().image();
    // Makes sure that real pictures are looked for below; an empty or wrong path would be missing
    // from the cache anyway.
    ASSERT_THAT(dress, HasSubstr("content/dress/dress/2"));
    ASSERT_THAT(hair, HasSubstr("content/dress/hair/3"));

    SceneEnter::getInstance()->enterScene(SceneType::Map);
    waitForScene("MapScene");
    EXPECT_FALSE(TextureCache::instance().find(dress));
    EXPECT_FALSE(TextureCache::instance().find(hair));

    SceneEnter::getInstance()->enterScene(SceneType::DressUp);
    waitForScene("DressUpScene");
    EXPECT_EQ(look(model()), worn);
    const PicturesRecord::Record& decoded = pictures.decoded();
    // Without an entry the screen decoded nothing under that name, and at() would throw.
    if (decoded.contains("dress-up")) {
        EXPECT_THAT(decoded.at("dress-up"), Not(Contains(dress)));
    }
}

// She keeps wearing the make-up off this screen, so the copy that she wears keeps only what was painted.
TEST_F(DressUp, WornMakeUpKeepsOnlyThePaintedPartAndLooksTheSame) {
    // The game has to be running before textures can be painted, and the make-up must be in place
    // before the screen is entered.
    launch();
    // As the make-up screen leaves it: a canvas with mipmaps, a little of it painted.
    const auto canvas = [](Color colour) {
        RenderTexture* painted = RenderTexture::create(512, 512);
        Sprite* paint = Sprite::create(Texture::fromImage(Image(60, 30, colour)));
        paint->setPosition({256, 300});
        painted->beginWithClear();
        paint->visit();
        painted->end();
        painted->texture()->generateMipmaps();
        return Sprite::create(painted->texture());
    };
    GameData::getInstance()->setMakeUpSprite(canvas({230, 40, 90, 200}));
    GameData::getInstance()->setMakeUpSpriteEyelash(canvas({20, 20, 20, 255}));
    enter(SceneType::DressUp);
    // Stops the animation, so that screenshots taken at different times can be compared.
    model().clearTracks();
    wait(0.5f);

    Slot& makeUp = *model().slot("make_up2");
    const Ref<Texture> worn = makeUp.attachment().texture();
    ASSERT_TRUE(worn);
    EXPECT_TRUE(worn->isCropped());
    // Cropping must not change the size it reports, or the make-up would be laid out differently
    // on her face.
    EXPECT_EQ(worn->size(), Size(512, 512));
    // Below the bar, whose sun turns.
    const auto figure = [&] {
        const Image screen = screenshot();
        return std::vector(screen.pixels().begin() + kBelowTheBar * screen.width(), screen.pixels().end());
    };
    const auto alike = [](const std::vector<Color>& one, const std::vector<Color>& other) {
        // Allows 2 per channel for rounding when the picture is drawn once more.
        return std::ranges::equal(one, other, [](Color a, Color b) { return difference(a, b) <= 2; });
    };
    const std::vector<Color> shown = figure();

    // Draws the cropped picture at its own place on a full 512 by 512 target and puts that on her
    // instead. If cropping lost or shifted nothing, she looks the same.
    const Ref<RenderTarget> whole = RenderTarget::create(512, 512);
    Renderer::instance().pushTarget(*whole, worn->size());
    Renderer::instance().drawPicture({worn}, {.source = worn->rect(), .destination = worn->rect(), .flippedY = true},
                                     {}, kWhite);
    Renderer::instance().popTarget();
    makeUp.attachment().setTexture(whole->texture());
    skip(2);
    EXPECT_TRUE(alike(figure(), shown));
    // The counter-check: were the make-up hidden, the comparison above would pass whatever the
    // crop had done.
    makeUp.setAlpha(0);
    skip(2);
    EXPECT_FALSE(alike(figure(), shown)) << "The make-up does not show";
    // GameData is shared through getInstance(), so the sprites would otherwise stay set after this
    // test.
    GameData::getInstance()->clearMakeUpSprite();
}

TEST_P(DressUpPhoto, SavedAndSharedShowTheWholeLookUprightWithTheLogo) {
    options.size = GetParam();
    enter([] { return DressUpScene::createScene(3); });
    wait(1);
    tapAndWait("btn_done");
    // Holds her in a still pose, since the pieces are looked for at fixed places in the photo.
    model().clearTracks();
    tapAndWait("btn_photos", 1);

    const Image logo = Image::load("ui/photo/photos_logo.png").value();
    const Image skirt = Image::load("content/suit/dress/3_2.png").value();
    const Image shoe = Image::load("content/suit/shoes/3.png").value();
    for (const std::string folder : {"share", "default"}) {
        SCOPED_TRACE(folder);
        tapAndWait(folder == "share" ? "btn_share" : "btn_save", 1);
        const std::string path = store().readString(kLastPhotoKey);
        EXPECT_THAT(path, testing::AllOf(HasSubstr("/" + folder + "/"), testing::EndsWith(".jpg")));
        const Image photo = Image::load(path).value();
        // The photo keeps this size whatever the screen's.
        ASSERT_EQ(Size(photo.width(), photo.height()), Size(640, 960));

        // On average, over the picture's opaque pixels, when it lies at that scale with its top left corner there.
        const auto mismatch = [&](const Image& picture, Vec2 corner, float scale) {
            double sum = 0;
            int count = 0;
            for (int y = 0; y < picture.height(); ++y) {
                for (int x = 0; x < picture.width(); ++x) {
                    // Translucent pixels are mixed with what lies behind them and cannot be
                    // compared. A picture without opaque pixels would give 0 / 0, which is not
                    // below any limit and so fails.
                    if (picture.at(x, y).a < 255) continue;
                    // Takes the middle of the pixel: at scale 1.1 from corner (119.8, 450), pixel
                    // (0, 0) falls on (120.35, 450.55) and is compared with (120, 450).
                    const Vec2 place = corner + Vec2(x + 0.5f, y + 0.5f) * scale;
                    sum += difference(picture.at(x, y), photo.at(static_cast<int>(place.x), static_cast<int>(place.y)));
                    ++count;
                }
            }
            return sum / count;
        };
        // From the figure's coordinates, where y points up, to the photo's, where it points down:
        // (-182, 400) becomes (119.8, 450). A photo saved upside down would miss these places.
        const auto fromFigure = [](Vec2 point) { return Vec2(320 + point.x * 1.1f, 890 - point.y * 1.1f); };
        EXPECT_LT(mismatch(logo, {30, 60}, 1), 20);
        EXPECT_LT(mismatch(skirt, fromFigure({-182, 400}), 1.1f), 30);
        EXPECT_LT(mismatch(shoe, fromFigure({-33, 111}), 1.1f), 60);
    }
    // Both buttons were pressed, and only the share button may hand the picture on.
    EXPECT_EQ(javaCalls("shareWithImage").size(), 1u);
}

// Taller than the photo, exactly its size, and wider in proportion.
INSTANTIATE_TEST_SUITE_P(Screens, DressUpPhoto,
                         testing::Values(Size(640, 1136), Size(640, 960), Size(720, 960), Size(640, 1400)));

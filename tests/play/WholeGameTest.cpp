// A new player's first day, from the launch to a restart. She does nothing but touch the screen.
#include <algorithm>
#include <fstream>

#include "data/FlowerConfig.h"
#include "data/IRCManager.h"
#include "data/SuitDataCenter.h"
#include "depends/component/data/GameData.h"
#include "depends/component/gridview/GridView.h"
#include "depends/component/gridview/IAPAdapter.h"
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "engine/gfx/PicturesAhead.h"
#include "engine/gfx/Renderer.h"
#include "play/Play.h"
#include "playtest/PicturesRecord.h"
#include "playtest/monkey/Walker.h"
#include "scene/PhotoLayer.h"
#include "scene/garden/FlowerPot.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

// Every tool is rubbed over this area and let go at its center.
constexpr Rect kHead{60, 400, 520, 560};
constexpr int kPricedHair = 4;
constexpr int kVideoDress = 5;

// Plays one scripted day through touches alone, then reads the results from the game's own
// singletons and nodes. The step methods run in the order set by playTheFirstDay, because each
// starts on the scene that the one before it left open.
class WholeGame : public Play {
protected:
    const PicturesRecord pictures;

    static int balance() { return IRCManager::getInstance()->getTotalVGC(); }

    void tapAndWait(const NodeInfo& target, float seconds = 1.5f) {
        tap(target);
        wait(seconds);
    }
    // The name is looked up when the call is made, so the node has to be on screen by the end of
    // the wait before it.
    void tapAndWait(const std::string& name, float seconds = 1.5f) { tapAndWait(find(name), seconds); }
    void arriveAt(const std::string& scene) {
        waitForScene(scene);
        wait(2.5f);
    }

    // The expected balance is absolute, so this must come before any step that earns or spends.
    void claimTheBonus() {
        tapAndWait("day_1");
        tapAndWait(find(inside("day_1", named("daily_sun_q"))), 2);
        EXPECT_EQ(balance(), 4);
    }

    // Rubs her head with every tool of every page, and turns the last page too.
    void workThroughTheShelf() {
        const int before = balance();
        ToolPageControl& shelf = *node<ToolPageControl>();
        // Pages count from 1. The page count is read once, so the loop's last test does not touch
        // the shelf after btn_next has led out of the scene.
        for (int page = 1, pages = shelf.getPageCount(); page <= pages; ++page) {
            // A page that failed to turn ends only this method; playTheFirstDay goes on to wait
            // for the next scene.
            ASSERT_EQ(shelf.getCurPageIndex(), page);
            for (const Tool* tool : shelf.getTools(page)) {
                const Vec2 grip = tool->worldBox().center();
                down(grip);
                slide(grip, grip + Vec2(0, 60), 3);
                scribble(kHead, 70);
                up(kHead.center());
                wait(0.6f);
            }
            wait(1);
            // Compared before the last btn_next, while the scene that paid is still open.
            if (page == pages) {
                EXPECT_GT(balance(), before) << "No tool has paid";
            }
            tapAndWait("btn_next", 0.6f);
        }
    }

    void tapItem(long index) {
        const GridView& grid = *node<GridView>();
        const Vec2 middle = grid.worldBox().center();
        // Worked out anew at each call, since the drag below moves the item.
        const auto item = [&] { return grid.getItemNode(index)->worldBox().center(); };
        // Tests a point 40 below the item's center, so an item barely inside the lower edge is
        // scrolled too. With a grid from y 100 to 700 and an item at 120, the point is 80, and the
        // drag goes 280 up from the middle at 400.
        if (!grid.worldBox().contains(item() - Vec2(0, 40))) {
            drag(middle, middle + Vec2(0, middle.y - item().y), 60);
            wait(1.5f);
        }
        tap(item());
        wait(2);
    }

    void dressHer() {
        const int before = balance();
        tapItem(kPricedHair);
        tapItem(kPricedHair);
        tapAndWait("dress");
        tapItem(kVideoDress);
        wait(1.5f);
        EXPECT_EQ(GameData::getInstance()->getIndexByType("hair"), kPricedHair);
        EXPECT_EQ(GameData::getInstance()->getIndexByType("dress"), kVideoDress);
        // Net change of all four taps on items: a balance of 30 must end at 26.
        EXPECT_EQ(balance(), before - 6 + 2);
    }

    void takeAndSaveAPhoto(const NodeInfo& camera) {
        // The result is dropped, so that earlier messages do not count in the exact match below.
        host().takeShown();
        tapAndWait(camera);
        tapAndWait("btn_save");
        EXPECT_THAT(host().takeShown(), ElementsAre("保存成功！"));
    }

    void plantADaisy() {
        tapAndWait("btn_cloes");
        // Searched again for each tap, as buying comes between the two.
        const auto seed = [this] { return findAll(named(flowerPot::kSeedSlot)).at(0); };
        tapAndWait(seed());
        tapAndWait("btn_buy_sun");
        tapAndWait(seed(), 4);
        tapAndWait("btn_water", 9);
        EXPECT_EQ(FlowerInfo::storedLevel(1), 3);
    }

    void playTheFirstDay() {
        launch();
        arriveAt("HomeScene");
        tap("btn_play");
        arriveAt("MapScene");
        claimTheBonus();
        tap(find("hand").box.origin());

        arriveAt("SpaScene");
        workThroughTheShelf();
        arriveAt("MakeUpScene");
        workThroughTheShelf();
        arriveAt("DressUpScene");
        dressHer();
        // The silence expected after the restart depends on this tap.
        tapAndWait("btn_music");
        tapAndWait("btn_done", 3);
        takeAndSaveAPhoto(find("btn_photos"));
        tap("btn_next");

        arriveAt("FloricultureScene");
        plantADaisy();
        tap("btn_next");
        arriveAt("PhotoLayer");
        takeAndSaveAPhoto(find(withImage("btn_photos.png")));
        // Hands the balance to the later launch through a file. The temporary stream closes at the
        // end of the statement, so the number is written before the checks below.
        std::ofstream(options.data / "balance.txt") << balance();
        expectDrawnAhead();
        expectDecodedAhead();
    }

    // Whatever she saw was drawn at the launch, or the first frame of it would stall.
    static void expectDrawnAhead() {
        const DrawRecord shipped = DrawRecord::load("gfx/draws.txt");
        const DrawRecord& drawn = Renderer::instance().drawn();
        // With nothing drawn, the loop would pass without checking anything.
        ASSERT_FALSE(drawn.states().empty());
        for (const PipelineState& state : drawn.states()) {
            // The program index belongs to this run's own list, so the program itself is what gets
            // compared.
            EXPECT_TRUE(shipped.contains(drawn.programs()[state.program], state))
                << "not in the record: " << drawn.programs()[state.program].fragment;
        }
    }

    // Each scene she entered found the pictures of the record decoded ahead, or the frame that builds it would stall.
    // What she wears, and so what the record's lap never saw, may still be decoded there.
    void expectDecodedAhead() const {
        PicturesAhead& ahead = PicturesAhead::instance();
        const PicturesRecord::Record& decoded = pictures.decoded();
        ASSERT_TRUE(decoded.contains("spa") && decoded.contains(PhotoLayer::kName));
        for (const auto& [scene, inFrame] : decoded) {
            // An empty list would let the check below pass for any picture.
            ASSERT_FALSE(ahead.of(scene).empty()) << scene;
            // If the list holds a and b and the frame decoded b and c, only b fails.
            for (const std::string& picture : inFrame)
                EXPECT_THAT(ahead.of(scene), Not(Contains(picture))) << "decoded in building " << scene;
        }
    }
};

}  // namespace

TEST_F(WholeGame, AFirstDayLeadsThroughEveryScreenAndLastsOverARestart) {
    earlierRun([this] { playTheFirstDay(); });
    // Stays 0 if the file is missing, which the check below reports.
    int balanceLeft = 0;
    std::ifstream(options.data / "balance.txt") >> balanceLeft;
    EXPECT_GT(balanceLeft, 0);

    launch();
    arriveAt("HomeScene");
    tap("btn_play");
    arriveAt("MapScene");
    EXPECT_FALSE(shows(ofType("DailyBoundsLayer")) || shows("hand"));
    EXPECT_TRUE(shows(withText(std::to_string(balanceLeft))));
    EXPECT_EQ(SuitDataCenter::getInstance()->getCurrentGiftSuitComponentName(), "headwear");
    EXPECT_EQ(FlowerInfo::storedLevel(1), 3);
    EXPECT_THAT(events(TraceKind::Music), IsEmpty());
    EXPECT_THAT(events(TraceKind::Sound), IsEmpty());

    Walker(*this).goTo(Screen::DressUp);
    wait(2);
    EXPECT_FALSE(node<GridView>()->getItemNode(kPricedHair)->childByTag(kPriceBadgeTag));
    // The grid must show dresses before kVideoDress is looked up, as the index counts within the
    // open tab.
    tapAndWait("dress");
    EXPECT_FALSE(node<GridView>()->getItemNode(kVideoDress)->childByTag(kVideoBadgeTag));
    const auto isPhoto = [](const std::filesystem::path& file) { return file.extension() == ".jpg"; };
    // One photo from DressUpScene and one from PhotoLayer. Any other .jpg under the data directory
    // would break the count.
    EXPECT_EQ(std::ranges::count_if(std::filesystem::recursive_directory_iterator(options.data), isPhoto), 2);
}

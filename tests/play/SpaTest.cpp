/*
 * Plays the spa as a child would, with taps, strokes and swipes, and judges it by what is on the
 * screen, on her bones and in the balance. The fixture's helpers build on each other: a tool's
 * place is found by turning the shelf to its page, picking up leaves the finger down, and a stroke
 * and a release follow. Areas are given on the design canvas and shifted to the screen just before
 * they are touched or compared. The waits in the helpers let pages, tools and rewards settle, so a
 * step added between them may see things still moving.
 */
#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "Play.h"
#include "data/IRCManager.h"
#include "depends/component/gridview/IAPAdapter.h"
#include "depends/component/smearnode/SmearBone.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Messages.h"
#include "engine/gfx/TextureCache.h"
#include "scene/SpaScene.h"

using namespace engine;
using testing::Contains;
using testing::SizeIs;

namespace {

// Where a child would rub, on the design canvas.
constexpr Rect kHair{70, 620, 500, 240};
constexpr Rect kFace{120, 350, 400, 330};
constexpr Rect kUnderEyes{150, 440, 330, 40};
constexpr Rect kBrows{150, 600, 330, 30};
constexpr Rect kLips{270, 360, 90, 30};
constexpr Rect kHead{40, 330, 560, 520};
constexpr Vec2 kLeftEye{208, 525};
constexpr Vec2 kRightEye{422, 525};
// The limit for one drawn frame. A test takes a screenshot just before it reads the count, so that
// the frame counted is the one with the tool and its effects in it.
constexpr int kMostDrawCalls = 60;

// Design points and screen points differ by this offset when the screen's height is not the
// design's. World positions, such as a tool's box, are on the screen already and must not be
// shifted again.
Vec2 onScreen(Vec2 point) {
    return point + RKVisibleRect::getDesignOffset();
}

Rect onScreen(const Rect& area) {
    return {onScreen(area.origin()), area.size()};
}

// Areas are measured from the bottom and picture rows from the top, so y is turned over: with no
// offset, kHead reaches from 330 to 850, which is rows 286 to 805 of a picture 1136 high. A pixel
// counts when its three colour differences add up to more than 24, so 8, 8 and 8 do not count, and
// 9, 8 and 8 do. Both pictures must be of one size and hold the whole area.
int changedPixels(const Image& before, const Image& after, const Rect& area = kHead) {
    const Rect box = onScreen(area);
    int count = 0;
    for (int y = before.height() - static_cast<int>(box.top()); y < before.height() - box.y; ++y) {
        for (int x = static_cast<int>(box.x); x < box.right(); ++x) {
            const Color a = before.at(x, y), b = after.at(x, y);
            count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
        }
    }
    return count;
}

class Spa : public Play {
protected:
    void start() {
        enter(SceneType::Spa);
        wait(2.2f);
    }
    void visitAgain() {
        back();
        waitForScene("MapScene");
        start();
    }

    ToolPageControl& shelf() const { return *node<ToolPageControl>(); }
    Tool* tool(const std::string& tag) const { return shelf().getTool(tag); }
    bool wears(const std::string& bone) const { return node<Armature>()->bone(bone)->display()->opacity() > 0; }
    bool eyesClosed() const { return find("eye_1").image.value().ends_with("eye_2.png"); }
    std::size_t foam() const {
        return findAll(withImage("foam.png")).size() + findAll(withImage("foam_small.png")).size();
    }
    static int balance() { return IRCManager::getInstance()->getTotalVGC(); }

    void turnTo(int page) {
        while (shelf().getCurPageIndex() < page) tap("btn_next");
        // There is a button for going on, but the way back is a swipe to the right. The short wait
        // comes before each swipe, so that the one before has had time to turn the page.
        while (shelf().getCurPageIndex() > page) {
            wait(0.25f);
            drag({100, 360}, {300, 360}, 3);
        }
        wait(0.6f);
    }
    // The place is read only after the page has been turned, because the tool moves with its page.
    // A caller that needs a picture of the untouched page can call this first and drop the answer.
    Vec2 placeOf(const std::string& tag) {
        if (const int page = shelf().getPageIndexByTool(tool(tag)).page; page != shelf().getCurPageIndex())
            turnTo(page);
        return tool(tag)->worldBox().center();
    }
    // The finger stays down afterwards, so a release must follow before another touch begins. A
    // tool is gripped at its middle; aside shifts the grip, as for the eye masks, which lie 60
    // points to either side of theirs.
    void pickUp(const std::string& tag, float aside = 0) {
        const Vec2 place = placeOf(tag) + Vec2{aside, 0};
        down(place);
        slide(place, place + Vec2{0, 40}, 3);
        wait(0.3f);
    }
    // Waits for the tool to fly home and the sunshine to arrive.
    void letGo() {
        up({320, 200});
        wait(1.4f);
    }
    void use(const std::string& tag, const Rect& area, float rowPitch = 30) {
        pickUp(tag);
        scribble(onScreen(area), rowPitch);
        letGo();
    }
    // She comes at the eye from 150 points below and lets go right on it. letGo() would not do
    // here, since it lifts the finger far from the eye.
    void layEyeMask(Vec2 eye) {
        pickUp("eye_masks", eye == kLeftEye ? -60 : 60);
        slide(onScreen(eye - Vec2{0, 150}), onScreen(eye));
        up(onScreen(eye));
        wait(0.6f);
    }
    void takeEyeMask(Vec2 eye) {
        tap(onScreen(eye));
        wait(1.4f);
    }
    void watchVideoFor(const std::string& tag) {
        tap(placeOf(tag));
        wait(1.6f);
    }
};

class SpaOnScreen : public Spa, public testing::WithParamInterface<int> {};

TEST_P(SpaOnScreen, EveryToolChangesHerAndTheLastPageLeadsToTheMakeUp) {
    struct Step {
        std::string tool;
        Rect area;
        // False for a tool whose trace fades by itself. Its pictures are both taken with the tool
        // in hand, before and after the stroke, because by the time it is home again there may be
        // nothing left to see.
        bool lasting = true;
    };
    const std::vector<Step> steps = {
        {"shampoo", kHair},      {"shower", kHair},      {"conditioner", kHair},      {"watering_can", kHair},
        {"dryer", kHair},        {"towel", kHair},       {"sponge", kFace},           {"jug", kFace},
        {"spot_wand", kFace},    {"cotton_bud", kFace},  {"ice_globe", kFace, false}, {"scrub", kFace},
        {"face_brush", kFace},   {"clay_mask", kFace},   {"berry_mask", kFace},       {"bunny_mitt", kFace},
        {"eye_masks", kFace},    {"mist", kFace},        {"eye_roller", kUnderEyes},  {"tweezers", kBrows},
        {"cream", kFace, false}, {"glow_roller", kFace}, {"lip_balm", kLips},
    };
    options.size = Size(640, GetParam());
    start();
    // Fails when a tool is added to the shelf without a step here, so that the list stays
    // complete.
    ASSERT_THAT(findAll(ofType("Tool")), SizeIs(steps.size()));

    for (const Step& step : steps) {
        SCOPED_TRACE(step.tool);
        // Turns the page before the first picture is taken; otherwise the turned page would itself
        // count as a change.
        placeOf(step.tool);
        if (ToolLocks::isLocked(tool(step.tool))) watchVideoFor(step.tool);
        Image before = screenshot();
        pickUp(step.tool);
        if (!step.lasting) before = screenshot();
        scribble(onScreen(step.area), 30);
        screenshot();
        EXPECT_LE(stats().drawCalls, kMostDrawCalls);
        if (step.lasting) {
            letGo();
        } else {
            // A passing trace is looked at with the tool still held, out of the way.
            move({320, 100});
            wait(1.4f);
        }
        EXPECT_GT(changedPixels(before, screenshot()), 400);
        if (!step.lasting) letGo();
    }
    for (const char* flaw :
         {"pimple_1", "pimple_2", "pimple_3", "pimple_4", "pimple_5", "acnemask_marks_4", "brow_1", "brow_2"}) {
        EXPECT_FALSE(wears(flaw)) << flaw;
    }

    EXPECT_TRUE(find("btn_next").image.value().ends_with("btn_done.png"));
    tap("btn_next");
    waitForScene("MakeUpScene");
    EXPECT_THAT(GameData::getInstance()->getMFinishedStar(GameData::MType::Spa),
                testing::AllOf(testing::Ge(5), testing::Le(10)));
    EXPECT_TRUE(store().readBool("module_2"));
    EXPECT_THAT(javaCalls("sendEvent"), Contains(Contains("SPAID")));
}

// The whole test runs once for each height, at a width of 640, which also tries the shift from
// design to screen.
INSTANTIATE_TEST_SUITE_P(Heights, SpaOnScreen, testing::Values(1136, 960));

TEST_F(Spa, EveryToolComesBackToRestAfterATapAndAfterUse) {
    start();
    for (int page = 1; page <= shelf().getPageCount(); ++page) {
        for (const Tool* each : shelf().getTools(page)) {
            const std::string& tag = each->getToolTag();
            // Unlocking comes before the picture at rest, because a tap on a locked tool would
            // start its video.
            if (ToolLocks::isLocked(each)) watchVideoFor(tag);
            const Vec2 place = placeOf(tag);
            // Its foot: higher up, her hair shows behind it, and may change.
            const Rect stand{Vec2{place.x - 95, 130} - RKVisibleRect::getDesignOffset(), {190, 56}};
            wait(1);
            const Image atRest = screenshot();
            tap(place);
            wait(1);
            pickUp(tag);
            letGo();
            // changedPixels adds the design offset, and stand had it taken off beforehand, so the
            // two cancel out and the box lies on the tool's foot on the screen.
            EXPECT_LT(changedPixels(atRest, screenshot(), stand), 50) << tag;
        }
    }
}

TEST_F(Spa, FoamIsCheapToDrawAndRinsesAway) {
    start();
    // Rows 12 points apart instead of the usual 30 lay the foam thickly enough for the draw calls
    // to be put to the test.
    use("shampoo", kHair, 12);
    ASSERT_GE(foam(), 200u);
    pickUp("shower");
    screenshot();
    EXPECT_LE(stats().drawCalls, kMostDrawCalls);
    for (int pass = 0; pass < 3; ++pass) scribble(onScreen(Rect{70, 620, 560, 300}));
    EXPECT_TRUE(wears("water_run_1"));
    EXPECT_TRUE(eyesClosed());
    letGo();
    EXPECT_EQ(foam(), 0u);
    EXPECT_FALSE(wears("water_run_1"));
    EXPECT_FALSE(eyesClosed());

    use("sponge", kFace);
    ASSERT_GT(foam(), 50u);
    turnTo(5);
    EXPECT_EQ(foam(), 0u) << "a page that is left takes its foam along";
}

// The frames of the water and the dryer are held only on the hair's pages, and run again when she comes back to them.
TEST_F(Spa, TheWaterAndTheDryerGoWithTheHairsPagesAndRunAgainOnThem) {
    const auto framesHeld = [] {
        int held = 0;
        for (const char* frame :
             {"water_run_2", "water_run_3", "water_run_4", "water_run_5", "water_run_6", "wet_hair_2"})
            held += TextureCache::instance().find(std::string("content/spa/tp/") + frame + ".png") != nullptr;
        return held;
    };
    start();
    EXPECT_EQ(framesHeld(), 6);
    turnTo(4);
    EXPECT_EQ(framesHeld(), 0);
    turnTo(3);
    turnTo(2);
    EXPECT_EQ(framesHeld(), 6);

    // Rubs a little eight times and notes the picture shown after each. The set drops repeats, so
    // the answer is how many different frames were seen: 1 would mean that the animation stands
    // still.
    const auto picturesShownBy = [this](const std::string& bone) {
        std::set<std::string> shown;
        const auto* display = dynamic_cast<const Sprite*>(node<Armature>()->bone(bone)->display());
        for (int look = 0; look < 8; ++look) {
            scribble(onScreen(Rect{70, 620, 500, 60}));
            shown.insert(display->texture()->name());
        }
        return shown.size();
    };
    pickUp("watering_can");
    EXPECT_GE(picturesShownBy("water_run_1"), 3u);
    EXPECT_TRUE(wears("water_run_1"));
    letGo();
    turnTo(3);
    pickUp("dryer");
    EXPECT_EQ(picturesShownBy("wet_hair_1"), 2u);
    letGo();
}

TEST_F(Spa, FaceMasksComeOffWithoutATrace) {
    start();
    for (const auto& [mask, remover] : {std::pair{"scrub", "face_brush"}, {"clay_mask", "bunny_mitt"}}) {
        placeOf(mask);
        const Image bare = screenshot();
        use(mask, kFace);
        ASSERT_GT(changedPixels(bare, screenshot()), 30'000) << mask;
        // The remover goes over a wider area than the mask did, 90 to 550 across against 120 to
        // 520, and does so twice, so that no edge of the mask is missed.
        for (int pass = 0; pass < 2; ++pass) use(remover, {90, 330, 460, 400});
        EXPECT_LT(changedPixels(bare, screenshot()), 500) << remover;
    }
}

TEST_F(Spa, HerHairFollowsThePages) {
    start();
    // The order matters: page 3 is reached from page 4 and page 2 from page 3, so her hair is
    // checked on the way back as well as on the way on.
    for (const auto& [page, hair] : {std::pair{1, "mess_hair"},
                                     {2, "wet_hair_1"},
                                     {4, "towel_on_hair"},
                                     {3, "towel_on_hair"},
                                     {2, "wet_hair_1"},
                                     {10, "towel_on_hair"}}) {
        turnTo(page);
        for (const std::string bone : {"mess_hair", "wet_hair_1", "dry_hair", "towel_on_hair"}) {
            EXPECT_EQ(wears(bone), bone == hair) << bone << " on page " << page;
        }
    }
}

TEST_F(Spa, EyeMasksGoOnAndOffOnEveryVisit) {
    start();
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        // Read anew on each visit. The first round raises it by 3 and the second adds nothing,
        // while a new visit pays the 3 again.
        const int before = balance();
        for (int round = 0; round < 2; ++round) {
            layEyeMask(kLeftEye);
            layEyeMask(kRightEye);
            EXPECT_TRUE(wears("eye_mask_1") && wears("eye_mask_2") && eyesClosed());
            takeEyeMask(kRightEye);
            // One mask is enough to keep her eyes closed; they open when the second is taken off.
            EXPECT_TRUE(wears("eye_mask_1") && !wears("eye_mask_2") && eyesClosed());
            takeEyeMask(kLeftEye);
            EXPECT_FALSE(wears("eye_mask_1") || eyesClosed());
            EXPECT_EQ(balance(), before + 3);
        }

        layEyeMask(kLeftEye);
        // Leaving the page with a mask still on takes it off her and shows it in its holder again,
        // ready for the next visit.
        turnTo(9);
        EXPECT_FALSE(wears("eye_mask_1") || eyesClosed());
        EXPECT_EQ(find("LeftEyeMask").opacity, 255);
        if (visit == 1) visitAgain();
    }
}

TEST_F(Spa, AnEyeMaskCanBeTakenAgainOnItsWayBack) {
    start();
    const Vec2 pad = placeOf("eye_masks") - Vec2{60, 0};
    drag(pad, pad + Vec2{0, 40}, 3);
    // Short enough that the mask is still flying home from the drop when it is gripped again.
    wait(0.1f);
    layEyeMask(kLeftEye);
    EXPECT_TRUE(wears("eye_mask_1"));
    EXPECT_EQ(find("LeftEyeMask").opacity, 0);
}

TEST_F(Spa, OnlyBriskStrokesSoakHerHair) {
    start();
    const Vec2 left = onScreen(Vec2{100, 700}), right = onScreen(Vec2{500, 700});
    pickUp("shampoo");
    slide(placeOf("shampoo") + Vec2{0, 40}, left, 40);
    // 400 points in 20 moves is 20 points a move, too slow to soak. The stroke back takes 10
    // moves, 40 points each, and does. The way up from the shelf is slower still, in 40 moves, so
    // that it does not soak her hair first.
    slide(left, right, 20);
    EXPECT_FALSE(wears("wet_hair_1"));
    slide(right, left, 10);
    EXPECT_TRUE(wears("wet_hair_1"));
}

// Her chin, on the design canvas: her hair below it lies between the shelf and her crown.
constexpr float kChin = 358;

TEST_F(Spa, HairToolsCarriedUpFromTheShelfLayNothingBelowHerChin) {
    const auto belowChin = [](float y) { return y < onScreen(Vec2{0, kChin}).y; };
    const struct {
        const char* tool;
        // How much it has laid on her, in all and below her chin.
        std::function<std::pair<int, int>(const Spa&)> laid;
    } tools[] = {
        {"shampoo",
         [&](const Spa& spa) {
             std::pair<int, int> bubbles;
             for (const NodeInfo& bubble : spa.findAll(withImage("foam.png"))) {
                 ++bubbles.first;
                 // The comparison adds 1 or 0. A bubble is judged by its middle, so one that
                 // merely reaches over the chin line is not counted as below it.
                 bubbles.second += belowChin(bubble.box.y + bubble.box.height / 2);
             }
             return bubbles;
         }},
        {"conditioner",
         [&](const Spa& spa) {
             const Armature& model = *spa.node<Armature>();
             const Bone& bone = *model.bone("conditioner");
             const Image cream = bone.display<SmearBone>()->toImage();
             // The canvas is centred on its bone.
             const float top = model.toWorld(bone.position() + Vec2{0, cream.height() / 2.f}).y;
             std::pair<int, int> pixels;
             for (int y = 0; y < cream.height(); ++y) {
                 for (int x = 0; x < cream.width(); ++x) {
                     if (cream.at(x, y).a == 0) continue;
                     ++pixels.first;
                     // Row 0 is the canvas's upper edge, and each row further down lies one point
                     // lower in the world.
                     pixels.second += belowChin(top - y);
                 }
             }
             return pixels;
         }},
    };
    start();
    for (const auto& [name, laid] : tools) {
        SCOPED_TRACE(name);
        // Up to her crown at a child's pace, eight points a move, and a little rub there.
        const Vec2 shelf = placeOf(name), crown = onScreen(Vec2{320, 790});
        // pickUp() is not used, because the way from the shelf is what is tested: the finger goes
        // straight to her crown without a pause. At eight points a move, a way of 480 points takes
        // 60 moves.
        down(shelf);
        slide(shelf, crown, static_cast<int>(glm::distance(shelf, crown) / 8));
        scribble({crown - Vec2{60, 30}, {120, 60}});
        letGo();
        const auto [all, belowHerChin] = laid(*this);
        // Without this, a tool that laid nothing at all would pass the check below.
        EXPECT_GT(all, 0);
        EXPECT_EQ(belowHerChin, 0);
    }
}

TEST_F(Spa, EachRewardIsPaidOnce) {
    struct Reward {
        const char* tool;
        Rect area;
        int amount;
    };
    start();
    const int opening = balance();
    // The sponge covers only 90 by 30 points here and earns nothing; further down it goes over the
    // whole face and is paid 2.
    use("sponge", kLips);
    EXPECT_EQ(balance(), opening) << "a dab is not enough";
    // The towel and the brush pay for any stroke, the others for a scribble over her face.
    for (const Reward& reward : {Reward{"towel", kLips, 3},
                                 {"sponge", kFace, 2},
                                 {"face_brush", kLips, 2},
                                 {"clay_mask", kFace, 2},
                                 {"cream", kFace, 2}}) {
        const int before = balance();
        use(reward.tool, reward.area, 60);
        EXPECT_EQ(balance(), before + reward.amount) << reward.tool;
        // The second use is a full scribble over her face, enough to earn a reward by itself, so
        // an unchanged balance shows that the tool has already been paid for.
        use(reward.tool, kFace, 60);
        EXPECT_EQ(balance(), before + reward.amount) << reward.tool;
    }
}

TEST_F(Spa, AVideoUnlocksItsOwnToolForGood) {
    earlierRun([this] {
        start();
        tap(placeOf("ice_globe"));
        wait(0.5f);
        // Another locked tool is touched just before that video ends.
        tap(placeOf("berry_mask"));
        // The video was started for the ice globe, so it must unlock that one although the berry
        // mask was touched last.
        waitUntil([this] { return !ToolLocks::isLocked(tool("ice_globe")); }, 0.3f);
        EXPECT_TRUE(ToolLocks::isLocked(tool("berry_mask")));
    });
    // A new run, which knows of the unlocked tool only through what the earlier one saved.
    start();
    EXPECT_FALSE(ToolLocks::isLocked(tool("ice_globe")));
    EXPECT_TRUE(ToolLocks::isLocked(tool("berry_mask")));
}

TEST_F(Spa, ALockHoldsWithoutANetworkAndAfterASkippedVideo) {
    launch();
    setNetwork(false);
    start();
    EXPECT_TRUE(tool("berry_mask")->childByTag(kLockBadgeTag));
    watchVideoFor("berry_mask");
    EXPECT_THAT(events(TraceKind::Sound), testing::Not(Contains("sound/ui/video_unlock.mp3")));

    setNetwork(true);
    // Tells the shelf that videos may be on offer again, and the lock badge is expected to give
    // way to the video badge.
    NotificationCenter::instance().post(kRewardStateNotification);
    EXPECT_TRUE(tool("berry_mask")->childByTag(kVideoBadgeTag));
    setVideo(Video::Skipped);
    // Throws away what was shown so far, so that the message found below belongs to the skipped
    // video.
    host().takeShown();
    watchVideoFor("berry_mask");
    EXPECT_THAT(host().takeShown(), Contains(testing::HasSubstr("Sorry, the video")));

    const Image bare = screenshot();
    use("berry_mask", kFace);
    // Exactly none, unlike the looser limits elsewhere: a locked tool must neither follow the
    // finger nor leave a trace on her.
    EXPECT_EQ(changedPixels(bare, screenshot()), 0);
}

}  // namespace

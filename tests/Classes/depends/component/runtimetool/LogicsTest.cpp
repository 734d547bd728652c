/*
 * Drives the operate logics on a model with two bones and checks what they leave behind: paint on
 * a bone's canvas, bubbles in the scene, bone opacities and reports of finished work. Strokes come
 * either from scripted touches that pass through the tool manager or from rub(), which calls a
 * logic directly. The reports arrive as events and are gathered in a list that visit() empties.
 * Since visit() also replaces the scene and the model, tools have to be added after it.
 */
#include "component/effect/GameLogics.h"
#include "component/effect/LogicEyeMask.h"
#include "support/ToolStage.h"
#include "support/Wave.h"

using namespace engine;

namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
// The middles of the model's two bones, each 100 points square.
constexpr Vec2 kLeft{200, 600};
constexpr Vec2 kRight{400, 600};

class LogicsTest : public ToolStage {
protected:
    LogicsTest() {
        writePicture("brush.png", {20, 20});
        writePicture("red.png", {100, 100}, kRed);
        writePicture("makeup/lip/1.png", {100, 100}, kRed);
        writePicture("makeup/lip/2.png", {100, 100}, kGreen);
        writePicture("makeup/lip/3/2.png", {100, 100}, kBlue);
        writeFile("loop.wav", steadyWave(0));
        Image topHalf(100, 100);
        // The first 50 rows are the upper ones, so the lower half of each bone stays transparent:
        // a point below kLeft, such as kLeft + (0, -10), lies over nothing visible.
        std::fill_n(topHalf.pixels().begin(), 100 * 50, kWhite);
        topHalf.save(assetFolder() / "part.png");
        writeFile("model.ExportJson", R"({"armature": "model", "bones": [
            {"name": "part_1", "at": [0, 0], "display": "part.png"},
            {"name": "part_2", "at": [200, 0], "display": "part.png"}]})");
        // The armature has to be registered before visit() creates a model from it by name.
        ArmatureCache::instance().add("model.ExportJson");
        visit();
    }

    void visit(Vec2 modelAt = kLeft) {
        openScene();
        keepDiary();
        model = add(Armature::create("model"));
        model->setPosition(modelAt);
        done.clear();
        // Registered for the scene that was just opened, so the registration has to be repeated on
        // each visit.
        CustomEvents::instance().listen<LogicData>(scene(), kLogicDoneEvent,
                                                   [this](LogicData* data) { done.push_back(data->name); });
    }

    template <class Logic = OperateLogic>
    Logic* addLogic(const std::string& name, const std::string& bone, const std::string& target = "") {
        return addTool({name, {model, bone, "brush.png", target}})->getLogic<Logic>();
    }

    Tool* addEyeMasks() {
        // The bones start invisible, so an opacity of 255 later on means that a mask lies on that
        // eye.
        for (const Bone* bone : model->bones()) bone->display()->setOpacity(0);
        return addTool(
            {"LogicEyeMask_1", {model, "{part_1,part_2}"}, "DefaultEyeMask_1", "UsingEyeMask_1", "AfterEyeMask_1"});
    }

    // Each move starts from the same point, so the number of moves alone decides how often the
    // logic works, and the paint stays around that point.
    static void rub(OperateLogic* logic, Vec2 at, int moves = 1) {
        logic->touchDown(at);
        for (int i = 0; i < moves; ++i) logic->touchMove(at, at + Vec2(5, 0));
        logic->touchEnd(at);
    }

    // Holds for a model that stands at kLeft. A bone without a canvas reads as white, so alpha 0
    // shows both that there is a canvas and that it is empty at this point. World y runs up and
    // image rows run down, hence the minus: kLeft + (0, 30) is column 50, row 20.
    Color painted(Vec2 point) const {
        const bool isLeft = point.x < 300;
        const auto* canvas = model->bones()[isLeft ? 0 : 1]->display<SmearBone>();
        const Vec2 offset = point - (isLeft ? kLeft : kRight);
        return canvas ? canvas->toImage().at(50 + offset.x, 50 - offset.y) : kWhite;
    }
    // Parts count from 1, as in the bone names, while the list of bones starts at 0.
    int opacityOf(int part) const { return model->bones()[part - 1]->display()->opacity(); }

    Armature* model = nullptr;
    std::vector<std::string> done;
};

TEST_F(LogicsTest, EveryLogicWorksAStrokeAndSurvivesLosingItsModelAndItsScene) {
    int logics = 0;
    for (const std::string& name : RuntimeFactory::getInstance()->getNames()) {
        if (!dynamic_cast<OperateLogic*>(RuntimeFactory::getInstance()->getRuntimeByName(name))) continue;
        ++logics;
        for (const char* bone : {"part_1", "{part_1,part_2}"}) {
            visit();
            const bool isMakeUp = dynamic_cast<Logic_MakeUp*>(RuntimeFactory::getInstance()->getRuntimeByName(name));
            // A strong reference, because the logic is used again after its model and its scene
            // are gone. Make-up logics take the name of a folder under makeup where the others
            // take a picture.
            const Ref<OperateLogic> logic = addLogic(name, bone, isMakeUp ? "lip" : "red.png");
            ASSERT_NE(logic, nullptr) << name;
            // The finger goes from (100, 100) to (200, 620), which is over the visible half of
            // part_1. The last touch has no up, so the changes below fall into a stroke in
            // progress.
            play("down 100 100 up down 100 100 by 100 520 by 5 0 by 5 0 hold up down 100 100 by 100 520 by 5 0");
            logic->clearResults();
            model->bone("part_1")->setDisplay(0, Sprite::create("red.png"));
            play("hold by 5 0");
            model->removeFromParent();
            play("hold by 5 0");
            visit();
            // The finger went down in the former scene and lifts in this one.
            play("hold up");
            rub(logic, kLeft);
            logic->clearResults();
        }
    }
    EXPECT_EQ(logics, 36);
}

TEST_F(LogicsTest, AStrokeThatIsCutShortStopsItsLoopingSound) {
    const std::function<void(Tool*)> interruptions[] = {
        [this](Tool*) { show(Scene::create()); },
        [](Tool* tool) { tool->removeFromParent(); },
        [](Tool*) { manager()->toolExitUse(); },
        [](Tool*) { manager()->clear(true); },
    };
    for (const auto& interrupt : interruptions) {
        visit();
        Tool* tool = addTool({.bean = {.soundLoop = "loop.wav"}});
        // Sound ids go up by one, so a probe sound foretells the id that the stroke's loop will
        // get.
        const SoundId nextSound = Audio::instance().playEffect("loop.wav") + 1;
        play("down 100 100 hold");
        EXPECT_TRUE(Audio::instance().isEffectPlaying(nextSound));
        interrupt(tool);
        EXPECT_FALSE(Audio::instance().isEffectPlaying(nextSound));
    }
}

TEST_F(LogicsTest, ASmearFollowsItsBoneToANewCanvasAndAPassingOneFades) {
    OperateLogic* smear = addLogic("Logic_1", "part_1", "red.png");
    rub(smear, kLeft);
    rub(smear, kLeft);
    // The new display takes the place of the painted canvas, so the next rub has to set up another
    // one.
    model->bone("part_1")->setDisplay(0, Sprite::create("part.png"));
    rub(smear, kLeft);
    EXPECT_EQ(painted(kLeft), kRed);
    // 30 points away is out of reach of the 20 point brush. Alpha 0 instead of white proves that
    // the bone has a canvas again and that the earlier paint was not simply read from the picture.
    EXPECT_EQ(painted(kLeft + Vec2(0, 30)).a, 0);

    rub(addLogic("MyLogic_e1", "part_2", "red.png"), kRight);
    EXPECT_EQ(painted(kRight), kRed);
    // At four bytes a pixel a canvas of 100 by 100 takes 40000 bytes. The drop of 39996 expected
    // below leaves the room of a single pixel.
    const std::size_t paintedBytes = Texture::liveBytes();
    wait(0.35f);
    EXPECT_EQ(painted(kRight).a, 0);
    // The faded canvas stores nothing, and rubbing it out takes nothing.
    EXPECT_EQ(paintedBytes - Texture::liveBytes(), 4u * (100 * 100 - 1));
    rub(addLogic("Logic_11_Remover", "{part_2}"), kRight);
    EXPECT_EQ(paintedBytes - Texture::liveBytes(), 4u * (100 * 100 - 1));
}

TEST_F(LogicsTest, MakeUpKeepsEarlierColoursAndTheRemoverWipesEveryBoneThatHasACanvas) {
    // Made before the lipstick, so the remover has to look for the canvas when it rubs and can't
    // rely on what was there at its creation.
    auto* remover = addLogic<Logic_11_Remover>("Logic_11_Remover", "{part_1,part_2}");
    auto* lipstick = addLogic<Logic_10>("Logic_10", "part_1", "lip");
    // 30 points apart, so that strokes with the 20 point brush don't overlap.
    const Vec2 higher = kLeft + Vec2(0, 30);
    rub(lipstick, kLeft);
    lipstick->updateIndex(2);
    rub(lipstick, higher);
    EXPECT_EQ(painted(kLeft), kRed);
    EXPECT_EQ(painted(higher), kGreen);

    rub(remover, kLeft);
    EXPECT_EQ(painted(kLeft).a, 0);
    EXPECT_EQ(painted(higher), kGreen);

    writePicture("makeup/lip/1/1.png", {100, 100}, kRed);
    auto* lashes = addLogic<Logic_10_Type>("Logic_10_Type", "part_2", "lip");
    lashes->setType(3);
    lashes->updateIndex(2);
    // The lashes logic itself never rubs here. Painting with the remover brings out what the
    // canvas of part_2 holds by now: type 3 and index 2 lead to makeup/lip/3/2.png, the blue
    // picture.
    remover->setPaintType(SmearNode::PaintType::PAINT);
    rub(remover, kRight);
    EXPECT_EQ(painted(kRight), kBlue);
}

TEST_F(LogicsTest, ARestingFingerWearsTheCoverOffUntilItLifts) {
    OperateLogic* sponge = addLogic("Logic_2", "part_1", "red.png");
    // The cover lies on the bone before the first touch.
    EXPECT_EQ(painted(kLeft), kRed);
    sponge->touchDown(kLeft);
    wait(1);
    sponge->touchEnd(kLeft);
    wait(1);
    // One second of rest makes 20 stamps that each keep 92 percent, and 255 * 0.92^20 is about 48.
    // Had the wear gone on during the second after the lift, 40 stamps would have left about 9.
    EXPECT_NEAR(painted(kLeft).a, 255 * std::pow(0.92, 20), 4);
    EXPECT_EQ(painted(kLeft + Vec2(0, 30)), kRed);
}

TEST_F(LogicsTest, FoamGrowsOnlyOnWhatShowsAtEachLogicsOwnPace) {
    // The 151 of Logic_1_ext is a limit and not a rate: the 200 moves in the rinsing test below
    // give the same number. The last two logics grow a bubble for each of the 250 moves.
    const std::pair<const char*, std::size_t> bubblesOf250Moves[] = {
        {"Logic_3", 1}, {"Logic_1_ext", 151}, {"MyLogic_1", 201}, {"Logic_5_ext", 250}, {"MyLogic_5", 250}};
    for (const auto& [name, bubbles] : bubblesOf250Moves) {
        OperateLogic* foam = addLogic(name, "part_1", "brush.png");
        // The points are in the transparent half, on the lower edge, on two corners and just above
        // the picture.
        for (const Vec2& miss : {Vec2(0, -10), Vec2(0, -50), Vec2(50, -50), Vec2(50, 50), Vec2(0, 51)})
            rub(foam, kLeft + miss);
        EXPECT_THAT(foam->getLogicResults(), testing::IsEmpty()) << name;
        rub(foam, kLeft + Vec2(0, 10), 250);
        EXPECT_EQ(foam->getLogicResults().size(), bubbles) << name;
    }
}

// Odd sides and stripes of odd widths, so that a pixel read from the wrong row or column shows.
TEST_F(LogicsTest, FoamKnowsEveryHoleOfItsBonesPictureAndKeepsNoPictureOfItsOwn) {
    Image holes(91, 57);
    for (int y = 0; y < holes.height(); ++y)
        for (int x = 0; x < holes.width(); ++x) holes.at(x, y) = (x / 7 + y / 3) % 2 ? kTransparent : kWhite;
    holes.at(45, 28) = kTransparent;
    holes.save(assetFolder() / "holes.png");
    model->bone("part_1")->setDisplay(0, Sprite::create("holes.png"));
    auto* foam = addLogic<Logic_3>("Logic_5_ext", "part_1", "brush.png");

    const std::size_t textures = Texture::liveCount();
    foam->dataRefresh();
    // Reading the picture's holes must not leave an extra texture alive.
    EXPECT_EQ(Texture::liveCount(), textures);
    int wrong = 0;
    // Odd sides keep their halves because the division is done in floats: the offset is (-45.5,
    // 28.5). Pixel (0, 0) is therefore tested at its middle, (155, 628).
    const Vec2 topLeft = kLeft + Vec2(-holes.width(), holes.height()) / 2.f;
    // From -1 up to the size itself, so that a border one pixel wide around the picture is tested
    // too. Slips are counted, which gives one number in place of thousands of messages.
    for (int y = -1; y <= holes.height(); ++y) {
        for (int x = -1; x <= holes.width(); ++x) {
            const bool shows = x >= 0 && y >= 0 && x < holes.width() && y < holes.height() && holes.at(x, y).a;
            wrong += foam->isInRect(topLeft + Vec2(x + 0.5f, -y - 0.5f)) != shows;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(LogicsTest, RinsingTakesTenBubblesACheckFromTheStreamAndMakesRoomForMore) {
    OperateLogic* foam = addLogic("Logic_1_ext", "part_1", "brush.png");
    auto* shower = addLogic<Logic_2_ext>("Logic_2_ext", "part_2");
    // Taken with both tools in place, so that later differences come from bubbles alone.
    const std::size_t bare = scene()->children().size();
    const Vec2 hair = kLeft + Vec2(0, 10);
    rub(foam, hair, 200);
    shower->addNode(foam->getLogicResults());
    // Handing over the same bubbles again must not count them twice: 151 are expected below, not
    // 302.
    shower->addNode(foam->getLogicResults());

    shower->touchDown(hair - Vec2(0, 50));
    wait(0.2f);
    EXPECT_EQ(shower->getLogicResults().size(), 151u);
    // The first point is where the stream works; the second lies clear of the foam. In 0.2 seconds
    // there are two checks, so 151 - 2 * 10 = 131 bubbles remain.
    shower->touchMove(hair, hair + Vec2(100, 100));
    wait(0.2f);
    EXPECT_EQ(shower->getLogicResults().size(), 131u);
    // The 131 bubbles need 14 more checks, about 1.4 seconds at that pace, and the rest of the
    // time is to spare.
    wait(3);
    EXPECT_EQ(scene()->children().size(), bare);
    rub(foam, hair);
    // With the foam still counted as full, this rub could not add a bubble.
    EXPECT_EQ(scene()->children().size(), bare + 1);
    EXPECT_THAT(errors(), testing::IsEmpty());
}

TEST_F(LogicsTest, AreaLogicsChangeAndReportThePartUnderTheMove) {
    // The name part fits no bone in full, yet it reaches part_2. Logic_8 takes its first 51 off at
    // move 42, giving 204, and after 420 moves it has stopped at 51 with four reports. The point
    // (300, 600) lies in the gap between the pictures, where Logic_6 does nothing, while
    // MyLogic_e8 works even from (300, 510), outside both.
    const struct {
        const char* logic;
        const char* bones;
        Vec2 at;
        int moves;
        int startOpacity;
        int endOpacity;
        std::size_t reports;
    } cases[] = {
        {"Logic_5", "part", kRight, 10, 0, 255, 1},          {"Logic_6", "part", kRight, 10, 255, 0, 10},
        {"Logic_6", "part", {300, 600}, 10, 255, 255, 0},    {"Logic_8", "part", kRight, 41, 255, 255, 0},
        {"Logic_8", "part", kRight, 42, 255, 204, 1},        {"Logic_8", "part", kRight, 420, 255, 51, 4},
        {"MyLogic_e8", "part", {300, 510}, 17, 255, 204, 1}, {"MyLogic_3", "{nose,part_2}", kRight, 10, 255, 255, 10},
        {"MyLogic_3", "part_2", kRight, 10, 255, 255, 0},
    };
    for (const auto& [logic, bones, at, moves, startOpacity, endOpacity, reports] : cases) {
        SCOPED_TRACE(testing::Message() << logic << ' ' << moves);
        visit();
        model->bone("part_2")->display()->setOpacity(startOpacity);
        rub(addLogic(logic, bones), at, moves);
        EXPECT_EQ(opacityOf(2), endOpacity);
        EXPECT_EQ(done, std::vector<std::string>(reports, "part_2"));
    }
}

TEST_F(LogicsTest, AnEyeMaskGoesOnOneEyeAndComesOffWithATapOnEveryVisit) {
    for (const Vec2& eye : {kLeft, Vec2(150, 900)}) {
        visit(eye);
        const Node* leftPad = addEyeMasks()->childByName(kLeftEyeMaskName);
        tap(eye);
        play("down 70 100 by 0 20");
        // The finger member moves along, so that the up below happens at the last point. The mask
        // stays on the first eye it meets, although the way leads on over the second.
        for (const Vec2& point : {eye, eye + Vec2(200, 0), eye + Vec2(205, 0)}) move(finger = point);
        play("up hold");
        EXPECT_EQ(leftPad->opacity(), 0);
        EXPECT_EQ(opacityOf(1), 255);
        EXPECT_EQ(opacityOf(2), 0);

        tap(eye);
        wait(0.4f);
        EXPECT_EQ(leftPad->opacity(), 255);
        EXPECT_EQ(opacityOf(1), 0);
        // The list covers the whole visit: two reports, both for the first eye, and none for the
        // second, which the finger passed as well.
        EXPECT_THAT(done, testing::ElementsAre("part_1", "part_1"));
    }
}

TEST_F(LogicsTest, TheEyesAreDeafInOtherScenes) {
    addEyeMasks();
    int taps = 0;
    // Belongs to this test and not to a scene, so the listener outlives visit() and would hear a
    // click raised by the masks of the first scene.
    const auto spy = makeRef<Object>();
    CustomEvents::instance().listen<LogicData>(spy, kMaskClickEvent, [&](LogicData*) { ++taps; });
    tap(kLeft);
    visit();
    tap(kLeft);
    EXPECT_EQ(taps, 1);
}

}  // namespace

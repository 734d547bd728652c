/*
 * Feeds synthetic SDL events, signals and launch options to the platform layer and checks what
 * comes out at the game's end. Events wait in SDL's queue until Runtime::pollEvents, or the loop
 * inside Runtime::run, takes them out. Game records the calls and touches that reach it, and its
 * onFrame hook lets a test act from within the loop. Input tests build a Stage and poll by hand,
 * while tests of the loop's life build a Sandbox and call run or launch themselves. Runtime,
 * Window, Store and Input are shared instances, so handlers set here are put back when their test
 * ends.
 */
#include "engine/platform/Runtime.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <thread>

#include "engine/core/Format.h"
#include "engine/io/Store.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemLog.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Notes everything that the platform tells the game.
class Game : public Application {
public:
    bool onLaunch() override {
        heard.push_back("launch");
        // Drawn during the launch itself, so it shows whether the seed was in place before the
        // game's own code ran.
        firstRandom = lrand48();
        Scene* scene = Scene::create();
        // An interval of 0 means once a frame. The callback looks up onFrame through this when it
        // fires, so a test can set the hook after constructing the game.
        scene->schedule("frame", 0, [this](float dt) { onFrame(dt); });
        Director::instance().replaceScene(scene);
        return true;
    }
    void onBackground() override { heard.push_back("background"); }
    void onForeground() override { heard.push_back("foreground"); }

    // Makes the node record its touches and the back key. The lambdas keep a pointer to this Game,
    // so tests declare the Game before the Stage, which is then destroyed first.
    void listenOn(Node* node) {
        const auto note = [this](const char* phase) {
            return [this, phase](Touch* touch) {
                heard.push_back(formatText("%s %g %g", phase, touch->location().x, touch->location().y));
                return true;
            };
        };
        TouchListener* listener = node->addTouchListener();
        listener->onBegan = note("down");
        listener->onMoved = note("move");
        listener->onEnded = note("up");
        listener->onCancelled = note("cancel");
        Input::instance().addKeyListener(node, {}, [this](Key) { heard.push_back("back"); });
        // Drops "launch" and whatever else came earlier, so that a test's expected list holds only
        // what the test itself causes.
        heard.clear();
    }

    std::vector<std::string> heard;
    long firstRandom = 0;
    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void(float)> onFrame = [](float) {};
};

// SDL copies the event into its queue, so a temporary will do. Fields that the designated
// initialisers leave out are zero.
void post(SDL_Event event) {
    SDL_PushEvent(&event);
}

// x and y are window coordinates, which SDL counts from the top left, whereas the game hears y
// counted from the bottom.
void postButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    post({.button = {.type = type, .button = button, .x = x, .y = y}});
}

void postMotion(int x, int y) {
    post({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = x, .y = y}});
}

void postWindow(Uint8 what) {
    post({.window = {.type = SDL_WINDOWEVENT, .event = what}});
}

// Leaves the seed unset. A test that needs one fills it in on the returned copy.
LaunchOptions optionsFor(const Sandbox& sandbox) {
    return {.assetRoot = sandbox.assetFolder(),
            .dataFolder = sandbox.dataFolder(),
            .size = Size(64, 64),
            .offScreen = true};
}

TEST(LaunchOptions, ReadsOnlyPossibleWindowSizes) {
    EXPECT_EQ(parseWindowSize("640x1136"), Size(640, 1136));
    // Covers missing parts, a zero, a minus sign, trailing text, a width too large for a window
    // and a number that overflows 32 bits.
    for (const char* text : {"", "640", "x", "640x", "0x5", "-640x960", "640x960x2", "64000x960", "99999999999x1"}) {
        EXPECT_FALSE(parseWindowSize(text)) << text;
    }
}

TEST(Window, FitsThePictureBetweenBarsAndMapsTheMouseOntoIt) {
    Game game;
    Stage stage({200, 100});
    // The scale is the smaller of 200/400 and 100/400, so 0.25. The picture is 100 by 100, with a
    // bar of 50 on either side.
    Window::instance().setDesignSize({400, 400});
    game.listenOn(stage.add(ColorLayer::create(kWhite)));
    EXPECT_EQ(stage.screenshot().width(), 100);

    postButton(SDL_MOUSEBUTTONDOWN, 20, 50);  // On a bar.
    postButton(SDL_MOUSEBUTTONUP, 20, 50);
    // A press of the right button must not start a touch, even in the middle of the picture.
    postButton(SDL_MOUSEBUTTONDOWN, 100, 50, SDL_BUTTON_RIGHT);
    // Less the bar and divided by the scale, x is (60 - 50) / 0.25 = 40. Counted from the bottom,
    // y is (100 - 10) / 0.25 = 360.
    postButton(SDL_MOUSEBUTTONDOWN, 60, 10);
    // Both motions wait in the queue for the same poll and are heard as one move, to the later
    // place.
    postMotion(70, 20);
    postMotion(100, 50);
    // The release lies on the right bar, yet a touch that began on the picture still ends, with x
    // at (175 - 50) / 0.25 = 500, beyond the design width of 400.
    postButton(SDL_MOUSEBUTTONUP, 175, 100);
    Runtime::instance().pollEvents();
    EXPECT_THAT(game.heard, ElementsAre("down 40 360", "move 200 200", "up 500 0"));
}

TEST(Window, ShrinksASizeThatTheDesktopHasNoRoomForToItsShare) {
    struct Case {
        Size wanted, desktop, opened;
    };
    for (const Case& each : {
             // The limit is nine tenths of the desktop on each axis, and the shape is kept: 1080 *
             // 0.9 = 972 high, and 640 * 972 / 1136 gives 548 wide. A size exactly at the limit,
             // 1728 by 972, stays as it is.
             Case{{640, 1136}, {1920, 1080}, {548, 972}},
             Case{{640, 1136}, {1280, 720}, {365, 648}},
             Case{{3000, 500}, {1920, 1080}, {1728, 288}},
             Case{{1728, 972}, {1920, 1080}, {1728, 972}},
             Case{{640, 960}, {1920, 1080}, {640, 960}},
             Case{{640, 1136}, {2560, 1440}, {640, 1136}},
         }) {
        EXPECT_EQ(fitToDesktop(each.wanted, each.desktop), each.opened)
            << each.wanted.width << "x" << each.wanted.height << " on " << each.desktop.width;
    }
}

TEST(Runtime, DeliversFingersEscapeAndMinimising) {
    Game game;
    Stage stage({200, 100});
    game.listenOn(stage.scene());
    Store::instance().setInt("unflushed", 1);

    post({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_SPACE}}});
    post({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    // SDL gives finger positions as fractions of the window from the top left: 0.25 of 200 is 50,
    // and 0.25 of 100 from the top is 75 from the bottom.
    post({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.25f, .y = 0.25f}});
    // Hiding and minimising together count as one step into the background, and showing and
    // restoring as one step back. The finger still down is cancelled before the game hears of the
    // background.
    for (const Uint8 what :
         {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_RESTORED}) {
        postWindow(what);
    }
    Runtime::instance().pollEvents();
    EXPECT_THAT(game.heard, ElementsAre("back", "down 50 75", "cancel 50 75", "background", "foreground"));
    // Nothing here asks for a save, so the value survives the reload only if going to the
    // background wrote it.
    stage.reloadStore();
    EXPECT_EQ(Store::instance().readInt("unflushed"), 1);
}

// A dialog of the host covers the window, but the window has the keyboard, as when she has clicked it beside the
// dialog: the back key goes to the dialog and no further, and nothing else reaches the game.
TEST(Runtime, HandsTheBackKeyToWhatCoversTheWindowAndNothingToTheGame) {
    Game game;
    Stage stage({200, 100});
    game.listenOn(stage.scene());
    int handedOver = 0;
    Runtime::instance().setBackWhileCovered([&] { ++handedOver; });
    const auto pressEscape = [] {
        post({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
        post({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_ESCAPE}}});
    };

    Runtime::instance().setCovered(true);
    pressEscape();
    post({.key = {.type = SDL_KEYUP, .keysym = {.sym = SDLK_SPACE}}});
    postButton(SDL_MOUSEBUTTONDOWN, 50, 50);
    postButton(SDL_MOUSEBUTTONUP, 50, 50);
    Runtime::instance().pollEvents();
    EXPECT_EQ(handedOver, 1) << "once, on the release";
    EXPECT_THAT(game.heard, ElementsAre());

    Runtime::instance().setCovered(false);
    pressEscape();
    Runtime::instance().pollEvents();
    EXPECT_EQ(handedOver, 1);
    EXPECT_THAT(game.heard, ElementsAre("back"));
    // The handler refers to a local counter and the runtime outlives this test, so it must be
    // taken out again.
    Runtime::instance().setBackWhileCovered({});
}

TEST(Runtime, TypesIntoATappedFieldByWholeCharacters) {
    Stage stage({200, 200});
    stage.writeFile("form.csb", R"({"children": [{"type": "field", "name": "field", "placeholder": "Name", "at": 100,
        "font": "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf"}]})");
    auto* field = stage.add(Layout::load("form.csb"))->find<TextField>("field");
    // Queues the event the given number of times, polls once and returns what the label shows,
    // which is the placeholder while the field is empty.
    const auto shownAfter = [&](SDL_Event event, int times = 1) {
        for (int i = 0; i < times; ++i) post(event);
        Runtime::instance().pollEvents();
        return field->label().text();
    };
    const SDL_Event typing{.text = {.type = SDL_TEXTINPUT, .text = "Zoë"}};
    const SDL_Event backspace{.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_BACKSPACE}}};

    // No field has been tapped yet, so the text goes nowhere.
    EXPECT_EQ(shownAfter(typing), "Name");
    EXPECT_FALSE(SDL_IsTextInputActive());
    stage.tap(field);
    EXPECT_EQ(shownAfter(typing), "Zoë");
    EXPECT_TRUE(SDL_IsTextInputActive());
    // The ë takes two bytes in UTF-8, and one backspace must remove both.
    EXPECT_EQ(shownAfter(backspace), "Zo");
    // Three backspaces for two characters: the one too many does no harm.
    EXPECT_EQ(shownAfter(backspace, 3), "Name");
}

TEST(Runtime, PacesFramesClampsAStallAndSavesWhenTheWindowCloses) {
    Sandbox sandbox;
    Game game;
    std::vector<float> frames;
    game.onFrame = [&](float dt) {
        frames.push_back(dt);
        Store::instance().setInt("frames", std::ssize(frames));
        // Stalls inside the first frame, so the 300 ms would show up in the second frame's dt,
        // which is frames[1].
        if (frames.size() == 1) std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The quit is posted from within frame 12, and no thirteenth frame may follow.
        if (frames.size() == 12) post({.type = SDL_QUIT});
    };
    ASSERT_EQ(Runtime::instance().run(optionsFor(sandbox)), 0);

    ASSERT_EQ(frames.size(), 12u);
    EXPECT_LE(frames[1], 0.1f);
    // A loop that spun, or hurried to make up for the stall, would fit the other ten into no time at all.
    EXPECT_GT(std::accumulate(frames.begin() + 2, frames.end(), 0.0f), 0.1f);
    sandbox.reloadStore();
    EXPECT_EQ(Store::instance().readInt("frames"), 12);
}

TEST(Runtime, EndsAndSavesWhenASignalAsksItTo) {
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
        SCOPED_TRACE(strsignal(signal));
        Sandbox sandbox;
        Game game;
        int frames = 0;
        game.onFrame = [&](float) {
            Store::instance().setInt("frames", ++frames);
            // Raised inside a frame: that frame finishes, the loop ends as after a normal quit,
            // and run returns 0.
            if (frames == 3) std::raise(signal);
        };
        ASSERT_EQ(Runtime::instance().run(optionsFor(sandbox)), 0);
        EXPECT_EQ(frames, 3);
        sandbox.reloadStore();
        EXPECT_EQ(Store::instance().readInt("frames"), 3);

        struct sigaction after = {};
        // With a null new action, sigaction only reads the current one.
        sigaction(signal, nullptr, &after);
        EXPECT_EQ(after.sa_handler, SIG_DFL) << "outside a run";
    }
}

TEST(Runtime, ASignalThatItWasStartedToIgnoreStaysIgnored) {
    Sandbox sandbox;
    Game game;
    int frames = 0;
    game.onFrame = [&](float) {
        if (++frames == 3) std::raise(SIGHUP);
        if (frames == 6) post({.type = SDL_QUIT});
    };
    std::signal(SIGHUP, SIG_IGN);
    EXPECT_EQ(Runtime::instance().run(optionsFor(sandbox)), 0);
    // std::signal returns the handler it replaces, so this line checks that the run left SIG_IGN
    // alone and also restores the default for later tests.
    EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_IGN);
    EXPECT_EQ(frames, 6);
}

TEST(Runtime, RunsAgainAfterTheGameHasEnded) {
    Sandbox sandbox;
    Game game;
    int frames = 0;
    game.onFrame = [&](float) {
        // The count carries over between runs: the first ends at 2 and the second at 4. An end
        // request left over from the first run would upset the second total.
        if (++frames % 2 == 0) Director::instance().end();
    };
    for (int run = 1; run <= 2; ++run) {
        ASSERT_EQ(Runtime::instance().run(optionsFor(sandbox)), 0);
        EXPECT_EQ(frames, 2 * run);
    }
}

TEST(Runtime, TheSeedDecidesTheRandomNumbers) {
    Sandbox sandbox;
    Game game;
    const auto firstRandom = [&](std::optional<long> seed) {
        LaunchOptions options = optionsFor(sandbox);
        options.seed = seed;
        // Launches and shuts down without entering the loop, since the number is already drawn in
        // onLaunch.
        EXPECT_TRUE(Runtime::instance().launch(options));
        Runtime::instance().shutDown();
        return game.firstRandom;
    };
    EXPECT_EQ(firstRandom(7), firstRandom(7));
    EXPECT_NE(firstRandom(std::nullopt), firstRandom(std::nullopt));
}

TEST(Runtime, SaysWhyWhenThereIsNoContext) {
    struct Greedy : Game {
        SurfaceFormat surfaceFormat() const override { return {.stencil = 999}; }
    };
    Sandbox sandbox;
    Greedy game;
    EXPECT_NE(Runtime::instance().run(optionsFor(sandbox)), 0);
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("OpenGL ES 2.0")));
    // Not even "launch" was heard, so the failure comes before the game's own code runs.
    EXPECT_TRUE(game.heard.empty());
}

TEST(SystemLog, OnlySeriousLinesAreErrors) {
    Sandbox sandbox;
    systemLog(LogPriority::Debug, "main", "start %d", 1);
    systemLog(LogPriority::Error, "bridge", "100%%");
    EXPECT_THAT(sandbox.logLines(), ElementsAre("main: start 1", "bridge: 100%"));
    EXPECT_THAT(sandbox.errors(), ElementsAre("bridge: 100%"));
}

}  // namespace

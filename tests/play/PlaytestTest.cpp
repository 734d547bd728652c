/*
 * Tests the playing tool itself rather than the game: its text commands, the node tree it reports,
 * touches, the timing of texture loads, and whether a run can be repeated exactly. Commands go
 * through `run`, which sends one line and parses the JSON answer, while scenes built on the spot
 * give the tree a known content. Time moves only by whole frames, which the tests count.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/WallClock.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"
#include "engine/ui/Button.h"
#include "play/Play.h"
#include "playtest/Commands.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class Scripting : public Play {
protected:
    // These tests are about the tool, whatever the content.
    Scripting() { tolerate(""); }

    // Parsing throws on anything but valid JSON, so even the answer to a broken byte such as
    // "\xff" must be well formed.
    nlohmann::json run(const std::string& line) { return nlohmann::json::parse(runCommand(*this, line)); }
};

Node* addNamed(Node* parent, const char* name, int z) {
    Node* node = Node::create();
    node->setName(name);
    parent->addChild(node, z);
    return node;
}

}  // namespace

TEST_F(Scripting, ABadCommandAnswersAnErrorAndMovesNoTime) {
    launch();
    const std::int64_t before = wallClockMillis();
    for (const char* line : {"", "dance", "step", "step -1", "step 1.5", "skip 1 2", "down 1", "move nan 2",
                             "network maybe", "clock 99999999999999999999", "shot /no/such/folder/a.png", "\xff"}) {
        EXPECT_TRUE(run(line).contains("error")) << line;
    }
    EXPECT_EQ(wallClockMillis(), before);

    EXPECT_EQ(run("step 3")["ms"].size(), 3u);
    run("skip 57");
    run("clock -10");
    // 3 stepped and 57 skipped frames make 60, which is exactly 1000 ms; the clock command then
    // takes off 10 s. The refused commands above add nothing.
    EXPECT_EQ(wallClockMillis(), before + 1000 - 10'000);
}

TEST_F(Scripting, TheTreeIsInDrawingOrderAndTouchesReachIt) {
    int taps = 0;
    enter([&] {
        Scene* scene = Scene::create();
        Node* group = addNamed(scene, "group", 0);
        addNamed(group, "over", 1);
        addNamed(group, "under", -1);
        group->hide();
        Button* button = Button::create();
        button->setName("button");
        button->setSize({40, 20});
        button->setPosition({100, 200});
        // Adds 1 for the end of a touch and 0 for its other phases, so a whole tap counts once.
        button->setTouchHandler([&](Widget*, TouchPhase phase) { taps += phase == TouchPhase::Ended; });
        scene->addChild(button);
        return Fade::create(0.5f, scene);
    });

    const auto nodes = run("tree")["nodes"];
    std::vector<std::string> names;
    for (const auto& node : nodes) names.push_back(node["name"]);
    // The nameless first node is the scene; the fade has ended and is no longer listed. A child
    // with negative z is drawn before its parent, so "under" precedes "group" and names a parent
    // that comes later in the list.
    ASSERT_THAT(names, ElementsAre("", "under", "group", "over", "button"));
    EXPECT_EQ(nodes[1]["parent"], nodes[2]["id"]);
    // The node was not hidden itself, but its group was.
    EXPECT_EQ(nodes[1]["shown"], false);
    EXPECT_EQ(nodes[4]["type"], "Button");
    // The position is the button's centre: 100 - 40 / 2 = 80 and 200 - 20 / 2 = 190.
    EXPECT_EQ(nodes[4]["box"], nlohmann::json({80, 190, 40, 20}));

    tap("button");
    EXPECT_EQ(taps, 1);
}

TEST_F(Scripting, ATextureAskedForInAFrameArrivesInTheNext) {
    launch();
    int frame = 0;
    std::vector<int> delays;
    runningScene()->schedule("load", 0, [&](float) {
        // `asked` keeps the frame of the request, while `frame` is read when the texture arrives,
        // so the difference is the delay.
        TextureCache::instance().loadAsync("bg/logo.png",
                                           [&, asked = frame](Texture*) { delays.push_back(frame - asked); });
        std::this_thread::sleep_for(std::chrono::milliseconds(5));  // Time enough for a free-running loader to finish.
    });
    for (; frame < 4; ++frame) skip();
    // Four frames ask, in 0 to 3, but the last request would be answered in a fifth, so three
    // delays are seen. Each must be 1, however early the loader was done.
    EXPECT_THAT(delays, ElementsAre(1, 1, 1));
}

TEST_F(Scripting, TwoRunsOfOneScriptDrawTheSamePictureAndShareTheirSaves) {
    const auto playAndShoot = [this](const char* file) {
        launch();
        wait(3);
        drag({100, 300}, {500, 700});
        shot(options.data / file);
        // Counted after the shot, so the different number cannot affect the picture.
        store().setInt("runs", store().readInt("runs") + 1);
    };
    earlierRun([&] { playAndShoot("first.png"); });
    playAndShoot("second.png");

    const Image first = Image::load((options.data / "first.png").native()).value();
    // No time has passed since the second shot, so the screen still shows it.
    EXPECT_TRUE(std::ranges::equal(first.pixels(), screenshot().pixels()));
    // The child stored 1 and this run read it and added 1, which proves that the save outlived the
    // first process.
    EXPECT_EQ(run("store")["store"]["runs"], 2);
}

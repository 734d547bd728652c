/*
 * Loads small layouts written as JSON and checks the nodes they give by box, position, pixel or
 * touch. The screen is 640 by 1136, with y growing upwards from the bottom. showLayout throws when
 * a layout does not load, so the test of malformed files calls Layout::load itself. The nested
 * mill.csb has to be written before the layout that loads it.
 */
#include "UiStage.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/SoundNode.h"

using namespace engine;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

using Layouts = UiStage;

// The top margin of 4 and right margin of 6 add to "at": the corner's centre lies 56 from the
// right and 34 from the top, so its 100 by 60 picture starts at width - 106 and height - 64. Its
// own pin overrides the style's.
TEST_F(Layouts, NodesKeepToTheirEdgesAtEveryScreenShape) {
    Layout* layout = showLayout(R"({
        "styles": {"round": {"type": "button", "image": "red.png", "pin": "center"}},
        "children": [
            {"style": "round", "name": "corner", "pin": "top right", "at": [-50, -30], "margin": [0, 4, 6, 0]},
            {"type": "panel", "name": "shelf", "size": ["50%", "100%-200"], "at": [0, 100], "children": [
                {"style": "round", "name": "middle"}]}]})");
    record(layout->find<Widget>("corner"));
    for (const Size screen : {Size(720, 960), Size(640, 1400)}) {
        layout->setSize(screen);
        EXPECT_EQ(layout->find("corner")->worldBox(), Rect(screen.width - 106, screen.height - 64, 100, 60));
        EXPECT_EQ(layout->find("shelf")->worldBox(), Rect(0, 100, screen.width / 2, screen.height - 200));
        EXPECT_EQ(layout->find("middle")->worldBox().center(), Vec2(screen.width / 4, screen.height / 2));
        phases.clear();
        tap(screen.vec() - Vec2(10));
        EXPECT_THAT(phases, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    }
}

TEST_F(Layouts, OpacityCascadesThroughEveryKindOfNode) {
    showLayout(R"({"children": [{"opacity": 128, "children": [{"type": "sprite", "children": [
        {"type": "scroll", "size": 100, "children": [{"type": "panel", "size": 50, "fill": "#ff0000"}]}]}]}]})");
    // Dimmed once, red is 128. A node that did not pass the opacity on would leave 255, and one
    // that applied it twice about 64.
    EXPECT_NEAR(pixel({20, 20}).r, 128, 1);
}

TEST_F(Layouts, AClickSoundIsAChildNamedAfterItsNode) {
    Layout* layout = showLayout(R"({"children": [{"type": "button", "name": "go", "sound": "pop.wav"}]})");
    EXPECT_EQ(layout->find("go")->find<SoundNode>("go_Audio")->path(), "pop.wav");
}

TEST_F(Layouts, NestedLayoutsAndIdleMotionsLoopByThemselves) {
    writeFile("mill.csb", R"({"children": [{"name": "sail"}],
                              "animations": {"turn": {"sail": {"rotation": [[0, 0], [1, 360]]}}}})");
    Layout* layout = showLayout(R"({"children": [{"type": "layout", "name": "mill", "file": "mill.csb", "play": "turn",
        "pin": "top", "idle": {"offset": [[0, [0, 0]], [1, [0, 100]]], "phase": 0.5}}]})");
    // The sail is a quarter into its second turn: 0.25 * 360 = 90. The idle motion starts half a
    // cycle ahead, so it is at 0.75 of its path, 75 above the top edge.
    wait(1.25f);
    EXPECT_NEAR(layout->find("sail")->rotation(), 90, 0.1);
    EXPECT_NEAR(layout->find("mill")->position().y, 1136 + 75, 0.1);
}

TEST_F(Layouts, ItsPicturesAreThoseItNamesAnywhereOnce) {
    writeFile("screen.csb", R"({"styles": {"star": {"type": "sprite", "image": "star.png"}},
        "children": [{"type": "sprite", "name": "sky.png.old", "image": "sky.jpg"},
                     {"type": "button", "image": "up.png", "pressed": "down.png", "sound": "pop.wav"},
                     {"style": "star", "children": [{"type": "sprite", "image": "star.png"}]}]})");
    // The star is used by a style and by a child but counts once. Names and sounds do not count.
    EXPECT_THAT(picturesOfLayout("screen.csb"), UnorderedElementsAre("star.png", "sky.jpg", "up.png", "down.png"));
    writeFile("bad.csb", "{");
    EXPECT_THAT(picturesOfLayout("bad.csb"), ElementsAre());
}

// A file, a style's children or a button's title can lead back to itself. Loading must stop there
// with one complaint, not one for each level.
TEST_F(Layouts, AMalformedFileIsLoggedAndLoadsAsNull) {
    for (const char* json : {
             R"({"children": [)",
             R"([1, 2])",
             R"({"children": {}})",
             R"({"children": [{"type": "trumpet"}]})",
             R"({"children": [{"postion": [1, 2]}]})",
             R"({"children": [{"at": [1]}]})",
             R"({"children": [{"pin": "up"}]})",
             R"({"children": [{"size": "half"}]})",
             R"({"children": [{"size": "50%+"}]})",
             R"({"children": [{"style": "none"}]})",
             R"({"children": [{"type": "layout", "file": "bad.csb"}]})",
             R"({"styles": {"s": {"children": [{"style": "s"}]}}, "children": [{"style": "s"}]})",
             R"({"styles": {"s": {"type": "button", "title": {"type": "button", "style": "s"}}},
                 "children": [{"style": "s"}]})",
         }) {
        writeFile("bad.csb", json);
        clearRecord();
        EXPECT_EQ(Layout::load("bad.csb"), nullptr) << json;
        EXPECT_EQ(logged("bad.csb"), 1) << json;
    }
    EXPECT_EQ(Layout::load("absent.csb"), nullptr);
}

}  // namespace

/*
 * Touches buttons, check boxes, sliders and panels and checks the events they report and the
 * pixels they draw. Most tests share a button that hangs half out of its panel, so that one touch
 * point lies in both and another in the button alone. Touch phases gather in one list across
 * several gestures, so an expected list often covers more than one of them. Pictures are plain
 * colours, which lets a single pixel tell which one is shown.
 */
#include "UiStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

using namespace engine;
using enum TouchPhase;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using Widgets = UiStage;

// The panel covers 0 to 200 both ways. The button is 100 by 60 around (200, 100), so it spans x
// from 150 to 250 and sticks out by 50.
constexpr const char* kButtonInPanel = R"({"children": [
    {"type": "panel", "name": "panel", "size": 200, "children": [
        {"type": "button", "name": "button", "image": "red.png", "at": [200, 100]}]}]})";
constexpr Vec2 kInPanel{180, 100};
constexpr Vec2 kOverhang{220, 100};

TEST_F(Widgets, AReleaseInsideEndsAndOneOutsideCancels) {
    record(showLayout(kButtonInPanel)->find<Widget>("button"));
    drag(kInPanel, kOverhang, 1);
    drag(kInPanel, {400, 400}, 1);
    EXPECT_THAT(phases, ElementsAre(Began, Moved, Ended, Began, Moved, Cancelled));
}

// The tap goes to the overhang because clipping makes a difference only there. Each obstacle gets
// a new layout, and the old one is removed so that its button cannot answer instead.
TEST_F(Widgets, TouchesNeedAnEnabledShownAndUnclippedWidget) {
    const std::map<std::string, std::function<void(Panel*, Widget*)>> obstacles{
        {"disabled", [](Panel*, Widget* button) { button->setEnabled(false); }},
        {"deaf", [](Panel*, Widget* button) { button->setTouchEnabled(false); }},
        {"hidden parent", [](Panel* panel, Widget*) { panel->hide(); }},
        {"clipped", [](Panel* panel, Widget*) { panel->setClipsChildren(true); }}};
    for (const auto& [name, obstruct] : obstacles) {
        Layout* layout = showLayout(kButtonInPanel);
        record(layout->find<Widget>("button"));
        obstruct(layout->find<Panel>("panel"), layout->find<Widget>("button"));
        tap(kOverhang);
        EXPECT_THAT(phases, IsEmpty()) << name;
        layout->removeFromParent();
    }
}

TEST_F(Widgets, APanelSwallowsTouchesOnlyWhenItsLayoutSaysSo) {
    record(showLayout(kButtonInPanel)->find<Widget>("button"));
    showLayout(R"({"children": [{"type": "panel", "size": "100%"}]})");
    tap(kInPanel);
    showLayout(R"({"children": [{"type": "panel", "size": "100%", "touch": true}]})");
    tap(kInPanel);
    // The first cover lets the tap through to the button and the second keeps it, so one pair of
    // phases is heard, not two.
    EXPECT_THAT(phases, ElementsAre(Began, Ended));
}

TEST_F(Widgets, AHandlerMayReplaceItselfAndDestroyItsWidget) {
    Weak<Widget> button = showLayout(kButtonInPanel)->find<Widget>("button");
    step();
    std::string heard;
    // The long string lives on the heap and belongs to the closure. Reading it and the sender's
    // name last proves that both the handler and the widget outlive the call, although the handler
    // has replaced itself and removed the widget by then.
    button->setTouchHandler([&, word = std::string(64, 'x')](Widget* sender, TouchPhase) {
        sender->setTouchHandler({});
        sender->parent()->removeAllChildren();
        heard = sender->name() + word;
    });
    tap(kInPanel);
    EXPECT_THAT(heard, testing::StartsWith("buttonx"));
    EXPECT_FALSE(button);
}

TEST_F(Widgets, AButtonLooksPressedAndDisabledWithOrWithoutPicturesForIt) {
    auto* button = showLayout(kButtonInPanel)->find<Button>("button");
    // One pixel inside the button's left edge at 150, so a button drawn any smaller uncovers the
    // black behind it here.
    const Vec2 edge{151, 100};
    EXPECT_EQ(pixel(edge), kRed);
    down(kInPanel);
    EXPECT_EQ(pixel(edge), kBlack);
    move({400, 400});
    EXPECT_EQ(pixel(edge), kRed);
    up({400, 400});
    button->setEnabled(false);
    EXPECT_LT(pixel(edge).r, 200);

    button->setImages("red.png", "green.png", "green.png");
    EXPECT_EQ(pixel(edge), kGreen);
    button->setEnabled(true);
    down(kInPanel);
    // With a picture for the pressed state the button keeps its full size.
    EXPECT_EQ(pixel(edge), kGreen);
}

TEST_F(Widgets, ACheckBoxTogglesBeforeItReports) {
    CheckBox* box = add(CheckBox::create("red.png", "green.png"));
    box->setPosition(kInPanel);
    std::vector<std::pair<CheckEvent, bool>> events;
    box->setToggleHandler(
        [&](CheckBox* sender, CheckEvent event) { events.emplace_back(event, sender->isSelected()); });
    tap(box);
    EXPECT_EQ(pixel(kInPanel), kGreen);
    // Neither a release outside nor setSelected from code is reported, so two events are expected
    // in all.
    drag(kInPanel, {400, 400});
    tap(box);
    box->setSelected(true);
    EXPECT_THAT(events, ElementsAre(std::pair(CheckEvent::Selected, true), std::pair(CheckEvent::Unselected, false)));
}

TEST_F(Widgets, ASliderFollowsTheFingerToItsEnds) {
    writePicture("thumb.png", {20, 80});
    Slider* slider = add(Slider::create("red.png", "green.png", "thumb.png"));
    slider->setPosition({150, 100});
    std::vector<int> values;
    slider->setChangeHandler([&](Slider* sender) { values.push_back(sender->percent()); });
    // The bar runs from x 100 to 200, so 137 means 37 percent. The touch at y 135 is above the
    // bar, which ends at 130, but within the height of the thumb, which reaches 140.
    tap({137, 135});
    EXPECT_EQ(pixel({110, 100}), kGreen);
    EXPECT_EQ(pixel({137, 135}), kWhite);
    EXPECT_EQ(pixel({160, 100}), kRed);
    // The press reports 50. Beyond the right end the value stays at 100, which is reported once.
    drag({150, 100}, {600, 300}, 2);
    EXPECT_THAT(values, ElementsAre(37, 50, 100));
}

TEST_F(Widgets, ASlicedImageKeepsItsCornersAndAPanelClips) {
    Image frame(30, 30, kGreen);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) frame.at(x, y) = kRed;
    }
    ASSERT_TRUE(frame.save(assetFolder() / "frame.png"));
    showLayout(R"({"children": [{"type": "panel", "size": [200, 400], "clip": true, "children": [
        {"type": "image", "image": "frame.png", "slice": 10, "size": 300, "anchor": "bottom left"}]}]})");
    // The image is 300 high, so its top left corner is at y 300. Plain stretching would grow the
    // red corner from 10 to 100 pixels and turn the next two points red as well.
    EXPECT_EQ(pixel({8, 292}), kRed);
    EXPECT_EQ(pixel({40, 292}), kGreen);
    EXPECT_EQ(pixel({8, 260}), kGreen);
    EXPECT_EQ(pixel({205, 100}), kBlack);
}

TEST_F(Widgets, ANumberGrowsWithItsDigitsUpToItsLimit) {
    auto* number = showLayout(R"({"children": [
        {"type": "number", "name": "n", "image": "red.png", "glyph": [10, 60], "text": "12", "maxWidth": 40, "at": 100}]})")
                       ->find<AtlasNumber>("n");
    EXPECT_EQ(number->worldBox(), Rect(90, 70, 20, 60));
    number->setText("12345678");
    // Eight digits of 10 would be 80 wide. The limit of 40 halves the number in both directions
    // around its centre, from 80 by 60 to 40 by 30.
    EXPECT_EQ(number->worldBox(), Rect(80, 85, 40, 30));
    EXPECT_EQ(pixel({82, 100}), kRed);
    EXPECT_EQ(pixel({122, 100}), kBlack);
}

}  // namespace

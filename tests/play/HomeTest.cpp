/*
 * Checks the title screen by its scene tree, its sounds and its saves: what flies in, what leaves
 * again, and what the play button sets off.
 */
#include "play/Play.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Home = Play;

TEST_F(Home, TheLogoFliesInAndDropsItsTrails) {
    enter(SceneType::Home);
    const Filter trail = inside("logo", ofType("ParticleSystem"));
    EXPECT_THAT(findAll(trail), SizeIs(2));
    EXPECT_THAT(events(TraceKind::Music), ElementsAre("sound/bg/Piano beauty.mp3"));

    wait(2.5f);
    EXPECT_THAT(findAll(trail), IsEmpty());
    const Rect resting = find("wordmark").box;
    wait(1);
    EXPECT_NE(find("wordmark").box, resting);
}

TEST_F(Home, ButterfliesBeatTheirWingsAndLeave) {
    enter(SceneType::Home);
    const Filter flying = [](const NodeInfo& info) {
        return info.name.empty() && info.image.value_or("").starts_with("ui/public/butterfly/");
    };
    waitUntil([&] { return shows(flying); });
    const NodeInfo first = find(flying);
    for (int frame = 1; frame <= 8; ++frame) {
        const std::string picture = std::to_string(frame) + ".png";
        waitUntil(
            [&] {
                // Compares the node as well as the picture, so all eight wing pictures must come
                // from this one butterfly and not from several at different beats.
                return shows([&](const NodeInfo& info) { return info.node == first.node && withImage(picture)(info); });
            },
            1);
    }
    // The reference held in the snapshot turns empty once the butterfly has been destroyed.
    waitUntil([&] { return !first.node; }, 5);
}

TEST_F(Home, PlayLocksTheScreenUntilItLeaves) {
    enter(SceneType::Home);
    wait(1);
    back();
    EXPECT_THAT(javaCalls("popAlertDialog"), SizeIs(1));

    forgetEvents();
    tap("btn_play");
    tap("btn_play");
    // The second tap on play and the tap on skip fall on a locked screen. One button sound in the
    // list below shows that neither was heard.
    tap("btn_skip");
    EXPECT_THAT(events(TraceKind::Sound), ElementsAre("sound/bgm/title_button.mp3"));
    waitForScene("MapScene");
    // The default is true, so false can only come from a value that was written.
    EXPECT_FALSE(store().readBool("FIRST_INSTALL", true));
    EXPECT_THAT(events(TraceKind::Music), Contains("sound/bg/Happy Guitars.mp3"));
}

/*
 * Checks the audio switches, volumes and voice lines by what reaches the mixer, the trace and the
 * store. The mixer is shared and outlives a relaunch, while the object under test is made anew, so
 * settings can only return through the store. Time passes only when a test updates the scheduler.
 */
#include "depends/rklibrary/RKAudioUtil.h"

#include <gmock/gmock.h>

#include "engine/core/Scheduler.h"
#include "engine/io/Store.h"
#include "support/Sandbox.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

class RKAudioUtilTest : public testing::Test {
protected:
    RKAudioUtilTest() {
        for (const char* name : {"a", "b", "c"}) sandbox.writeFile(name, "");
    }

    // The store is reloaded first, so that the new object starts from the saved settings.
    void relaunch() {
        sandbox.reloadStore();
        sound = makeRef<RKAudioUtil>();
    }

    Sandbox sandbox;
    Audio& mixer = Audio::instance();
    Ref<RKAudioUtil> sound = makeRef<RKAudioUtil>();
};

TEST_F(RKAudioUtilTest, ATrackStartsOnlyWhenItChanges) {
    // The repeated "a" starts nothing, and the empty name stops the music, which leaves two starts
    // for four calls.
    for (const char* track : {"a", "a", "b", ""}) sound->playBackGroundMusic(track);
    EXPECT_THAT(sandbox.traced(TraceKind::Music), ElementsAre("a", "b"));
    EXPECT_EQ(mixer.currentMusic(), "");
    EXPECT_THAT(Store::instance().values(), IsEmpty());

    sound->playBackGroundMusic("a");
    sound->closeBgMusic();
    EXPECT_EQ(mixer.currentMusic(), "");
    sound->openBgMusic();
    // The same track as before the switch must start again here; the rule about unchanged tracks
    // must not hold it back.
    sound->playBackGroundMusic("a");
    EXPECT_EQ(mixer.currentMusic(), "a");
}

TEST_F(RKAudioUtilTest, TheMasterSwitchSilencesAllAndBringsBackTheLatestTrack) {
    sound->playBackGroundMusic("a");
    const SoundId loop = sound->playEffect("c", true);
    EXPECT_TRUE(mixer.isEffectPlaying(loop));

    sound->switchAllAudio();
    // Asked for during the silence, this track is only remembered, and it is the one that starts
    // when sound returns, not "a".
    sound->playBackGroundMusic("b");
    EXPECT_FALSE(sound->getAudioState() || mixer.isEffectPlaying(loop));
    EXPECT_EQ(mixer.currentMusic(), "");
    EXPECT_EQ(sound->playEffect("c"), kNoSound);

    sound->switchAllAudio();
    EXPECT_EQ(mixer.currentMusic(), "b");
    // The refused effect leaves no trace, and the two switches together play the button sound
    // once.
    EXPECT_THAT(sandbox.traced(TraceKind::Sound), ElementsAre("c", "sound/ui/bt_common.mp3"));
}

TEST_F(RKAudioUtilTest, SwitchingOnAfterASilentLaunchRestoresTheSavedVolumes) {
    sound->setBgMusicVolume(0.4f);
    // Above the top of the range, so it is kept as 1.
    sound->setEffectMusicVolume(1.7f);
    sound->closeBgMusic();
    // A volume set while the music is off does not replace the saved 0.4.
    sound->setBgMusicVolume(0.9f);
    sound->closeAllEffect();

    relaunch();
    EXPECT_FALSE(sound->getBgMusicState() || sound->getEffectState());
    EXPECT_EQ(mixer.musicVolume() + mixer.effectsVolume(), 0);
    sound->openBgMusic();
    sound->openAllEffect();
    EXPECT_EQ(mixer.musicVolume(), 0.4f);
    EXPECT_EQ(mixer.effectsVolume(), 1);
}

TEST_F(RKAudioUtilTest, AVoiceLineDropsOthersForItsLength) {
    sound->playModelEffect("a", 2);
    Scheduler::instance().update(1.9f);
    sound->playModelEffect("b", 2);
    // Now 1.9 + 0.1 = 2 seconds have passed and the line is over.
    Scheduler::instance().update(0.1f);
    // An empty name takes up no time, despite its length of 2, so "c" can follow at once.
    sound->playModelEffect("", 2);
    sound->playModelEffect("c", 2);
    EXPECT_THAT(sandbox.traced(TraceKind::Sound), ElementsAre("a", "c"));
    EXPECT_EQ(sandbox.logged("model effect is playing."), 1);
}

TEST_F(RKAudioUtilTest, ABlankVoiceLineIsASilenceThatDropsOthers) {
    // Unlike an empty name, a blank one holds the voice for its 2 seconds, so "a" is dropped and
    // "b" is heard after 2.1. It must not be looked up as a file either.
    sound->playModelEffect(" ", 2);
    sound->playModelEffect("a", 2);
    Scheduler::instance().update(2.1f);
    sound->playModelEffect("b", 2);
    EXPECT_THAT(sandbox.traced(TraceKind::Sound), ElementsAre("b"));
    EXPECT_THAT(sandbox.traced(TraceKind::Missing), Not(Contains(" ")));
}

}  // namespace

/*
 * Plays steady waves through the audio engine and judges it by the level that comes out, by the
 * ids it returns and by its log. With SDL's disk driver the mixed output goes to a file that the
 * tests read back; the dummy driver serves where no sound needs to be measured. Further tests
 * cover the store of decoded effects, bad files and a device that cannot be opened. The last one
 * starts many fresh processes to try the first decodes beside a picture.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "support/Sandbox.h"
#include "support/Wave.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Both levels divide evenly by the volumes used, and their sums stay far below the 16-bit limit of
// 32767, so a mix can be compared exactly.
constexpr std::int16_t kMusic = 1024;
constexpr std::int16_t kEffect = 256;

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        sandbox.writeFile("music.wav", steadyWave(kMusic));
        sandbox.writeFile("effect.wav", steadyWave(kEffect));
    }
    // The engine is shared by the whole process, so it is closed here for the next test, before
    // the sandbox with its files goes away.
    ~AudioTest() override { audio.close(); }

    void openDevice(const char* driver) {
        // SDL reads these variables when the device is opened, so they must be set before that.
        setenv("SDL_AUDIODRIVER", driver, 1);
        setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        audio.open();
    }

    // Whether the device's output comes to that level.
    bool hears(int level) const {
        // Up to 500 tries of 10 milliseconds each, about five seconds, since the device writes its
        // output on its own time.
        for (int attempt = 0; attempt < 500; ++attempt) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const std::string played = readFile(recording).value_or("");
            std::int16_t last = 0;
            // Until a whole sample has been written there is nothing to compare.
            if (played.size() < sizeof last) continue;
            // The last two bytes are the newest sample. They are copied out because the text's
            // storage need not be aligned for a 16-bit number.
            std::memcpy(&last, played.data() + played.size() - sizeof last, sizeof last);
            if (last == level) return true;
        }
        return false;
    }

    Sandbox sandbox;
    Audio& audio = Audio::instance();
    const std::string recording = sandbox.dataFolder() / "played.raw";
};

TEST_F(AudioTest, MixesMusicWithAnyNumberOfEffectsAtTheirVolumes) {
    openDevice("disk");
    audio.setEffectsVolume(0.5f);
    audio.playMusic("music.wav", true);
    SoundId last = kNoSound;
    for (int count = 0; count < 12; ++count) last = audio.playEffect("effect.wav", true);
    // 1024 + 12 * 128 = 2560.
    EXPECT_TRUE(hears(kMusic + 12 * kEffect / 2));

    audio.stopEffect(last);
    audio.setMusicVolume(0.25f);
    // One effect fewer and quieter music: 256 + 11 * 128 = 1664.
    EXPECT_TRUE(hears(kMusic / 4 + 11 * kEffect / 2));
    audio.stopAllEffects();
    EXPECT_TRUE(hears(kMusic / 4));
    audio.stopMusic();
    EXPECT_TRUE(hears(0));
}

TEST_F(AudioTest, TheBackgroundHoldsEverythingAndDoesNotUndoAPause) {
    openDevice("disk");
    audio.playMusic("music.wav", true);
    audio.playEffect("effect.wav", true);
    ASSERT_TRUE(hears(kMusic + kEffect));

    audio.setSuspended(true);
    // An effect started in the background stays silent for now but is not lost; it is heard after
    // the return.
    audio.playEffect("effect.wav", true);
    EXPECT_TRUE(hears(0));
    audio.setMusicPaused(true);
    audio.setSuspended(false);
    // The music was paused in the meantime and stays so, which leaves the two effects: 512.
    EXPECT_TRUE(hears(2 * kEffect));
    // Playing music anew ends the pause: 1024 + 512 = 1536.
    audio.playMusic("music.wav", true);
    EXPECT_TRUE(hears(kMusic + 2 * kEffect));
}

TEST_F(AudioTest, AStaleIdDoesNotStopTheEffectThatTookItsChannel) {
    openDevice("dummy");
    const SoundId stale = audio.playEffect("effect.wav");
    audio.stopAllEffects();
    const SoundId fresh = audio.playEffect("effect.wav", true);
    // The old id must no longer match anything, even though its channel is in use again.
    audio.stopEffect(stale);
    audio.stopEffect(kNoSound);
    EXPECT_TRUE(audio.isEffectPlaying(fresh));
}

TEST_F(AudioTest, ALoopOutlastsMoreEffectsThanAreKeptDecoded) {
    openDevice("dummy");
    const SoundId loop = audio.playEffect("effect.wav", true);
    const std::string wave = steadyWave(kEffect);
    // The shift binds before the comparison, so the loop goes on until ten mebibytes of waves have
    // been asked for.
    for (std::size_t bytes = 0; bytes < 10 << 20; bytes += wave.size()) {
        const std::string name = std::to_string(bytes) + ".wav";
        sandbox.writeFile(name, wave);
        audio.preloadEffect(name);
    }
    EXPECT_TRUE(audio.isEffectPlaying(loop));
    // The earliest of these files may have been dropped by now, but it can be decoded again from
    // disk.
    EXPECT_NE(audio.playEffect("0.wav"), kNoSound);
}

// Once their files are spoilt, effects play only while they are still decoded.
TEST_F(AudioTest, EffectsAskedForLatelyStayDecodedWhileOthersComeAndGo) {
    openDevice("dummy");
    const std::string wave = steadyWave(kEffect);
    for (const char* name : {"often.wav", "once.wav"}) {
        sandbox.writeFile(name, wave);
        // Playing it once gets it decoded before its file is overwritten.
        audio.stopEffect(audio.playEffect(name));
        sandbox.writeFile(name, "no sound");
    }
    int unplayed = 0;
    for (std::size_t bytes = 0; bytes < 10 << 20; bytes += wave.size()) {
        const std::string name = std::to_string(bytes) + ".wav";
        sandbox.writeFile(name, wave);
        audio.stopEffect(audio.playEffect(name));
        // Asking for it in each round keeps it among the most recent, so it must outlast the
        // newcomers.
        const SoundId often = audio.playEffect("often.wav");
        unplayed += often == kNoSound;
        audio.stopEffect(often);
    }
    EXPECT_EQ(unplayed, 0);
    // Not asked for since the start, it has been dropped, and its spoilt file cannot be decoded
    // again.
    EXPECT_EQ(audio.playEffect("once.wav"), kNoSound);
}

TEST_F(AudioTest, BadFilesAreLoggedAndPlayNothing) {
    openDevice("dummy");
    sandbox.writeFile("noise.mp3", "this is no sound");
    EXPECT_EQ(audio.playEffect("noise.mp3"), kNoSound);
    // The second request fails as well but adds no line to the log.
    EXPECT_EQ(audio.playEffect("noise.mp3"), kNoSound);
    EXPECT_EQ(audio.playEffect("gone.mp3"), kNoSound);
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("noise.mp3"), HasSubstr("gone.mp3")));
}

TEST_F(AudioTest, EffectsAskedForAheadPlayAndABadOneIsLoggedOnce) {
    openDevice("dummy");
    sandbox.writeFile("noise.mp3", "this is no sound");
    // Asking twice for a good file, with a bad one in between, must do no harm.
    for (const char* name : {"effect.wav", "noise.mp3", "effect.wav"}) audio.preloadEffect(name);
    EXPECT_NE(audio.playEffect("effect.wav"), kNoSound);
    EXPECT_EQ(audio.playEffect("noise.mp3"), kNoSound);
    audio.preloadEffect("noise.mp3");
    EXPECT_EQ(audio.playEffect("noise.mp3"), kNoSound);
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("noise.mp3")));
}

// The first decodes of a process, all at once, as when the title asks for its voice lines.
TEST_F(AudioTest, LinesAskedForAheadAllAtOnceAreEachDecoded) {
    openDevice("dummy");
    std::vector<std::string> lines;
    for (const char* line : {"VO_001", "VO_002", "VO_003", "VO_004", "VO_005", "VO_006", "VO_0021", "VO_0022"}) {
        lines.push_back(std::string(line) + ".mp3");
        const auto built = std::filesystem::path(SUNPETAL_ASSET_ROOT) / "sound/voice" / lines.back();
        // An unreadable voice file becomes an empty one, which then fails the check below instead
        // of going unnoticed.
        sandbox.writeFile(lines.back(), readFile(built.native()).value_or(""));
    }
    // All are requested before the first is played, so that their decoding can overlap.
    for (const std::string& line : lines) audio.preloadEffect(line);
    for (const std::string& line : lines) EXPECT_NE(audio.playEffect(line), kNoSound) << line;
    EXPECT_THAT(sandbox.errors(), testing::IsEmpty());
}

TEST_F(AudioTest, WithoutADeviceItIsSilentButStillTraces) {
    openDevice("no such driver");
    audio.playMusic("music.wav", true);
    // An id is returned even without a device, so callers cannot tell silence from sound by it.
    EXPECT_NE(audio.playEffect("effect.wav"), kNoSound);
    EXPECT_THAT(sandbox.errors(), ElementsAre(HasSubstr("silently")));
    EXPECT_THAT(sandbox.traced(TraceKind::Music), ElementsAre("music.wav"));
    EXPECT_THAT(sandbox.traced(TraceKind::Sound), ElementsAre("effect.wav"));
}

// Looking for a device through the sound system of the desktop, whether or not it has one, prints nothing of its own:
// without one, the game says so in one line of its log.
TEST_F(AudioTest, TheSoundSystemsOwnComplaintsStayOffTheTerminal) {
    const std::string printedPath = sandbox.dataFolder() / "printed.txt";
    std::fflush(stderr);
    // A copy of the real error output is kept so that it can be put back. The assertion comes
    // before the switch, so a failure there leaves the output as it was.
    const int terminal = dup(STDERR_FILENO);
    FILE* printed = std::fopen(printedPath.c_str(), "w");
    ASSERT_TRUE(printed && terminal >= 0);
    dup2(fileno(printed), STDERR_FILENO);
    openDevice("alsa");
    // Text still buffered must reach the file before the output is switched back.
    std::fflush(stderr);
    dup2(terminal, STDERR_FILENO);
    close(terminal);
    std::fclose(printed);
    // The fallback "?" makes an unreadable file fail rather than pass as empty.
    EXPECT_EQ(readFile(printedPath).value_or("?"), "");
    EXPECT_LE(sandbox.errors().size(), 1u);
}

// A process's first sounds decode beside its first picture, as at the game's launch. The library they share works
// out what the processor can do only once in a process, so each try is a fresh one; the window is a few
// microseconds wide, and a try fell in it about once in two hundred and fifty. A long run, before and after a change:
//     SUNPETAL_SOUND_STARTS=2000 build/release/bin/audio_tests --gtest_also_run_disabled_tests
//         --gtest_filter='*FreshProcesses*'
TEST(SoundStarts, DISABLED_FreshProcessesDecodeTheirFirstSoundsBesideTheirFirstPicture) {
    // In this style each child runs the test program anew, instead of continuing from a copy of
    // the parent in which the library may already have been used.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const char* count = std::getenv("SUNPETAL_SOUND_STARTS");
    const int starts = count ? std::atoi(count) : 100;
    const Sandbox sandbox(Assets::Built);
    const std::vector<std::string> lines{"sound/voice/VO_001.mp3", "sound/ui/bt_pop.mp3", "sound/ui/close.mp3"};
    const auto launch = [&] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Audio& audio = Audio::instance();
        audio.open();
        // The picture loads on its own thread while the sounds are requested, which makes the two
        // first uses overlap.
        std::thread pictures([] { static_cast<void>(Image::load("bg/logo.png")); });
        for (const std::string& line : lines) audio.preloadEffect(line);
        pictures.join();
        const auto unplayed =
            std::ranges::count_if(lines, [&](const auto& line) { return audio.playEffect(line) == kNoSound; });
        // Leaves at once without running destructors. The status is the number of lines that did
        // not play, from 0 to 3.
        std::_Exit(static_cast<int>(unplayed));
    };
    int failed = 0;
    // Runs in the parent and accepts any ending, so a crash is counted like an unplayed line and
    // the remaining starts still take place. The total is judged at the end.
    const auto counted = [&failed](int status) {
        failed += status != 0;
        return true;
    };
    for (int start = 0; start < starts; ++start) EXPECT_EXIT(launch(), counted, "");
    EXPECT_EQ(failed, 0) << "of " << starts << " starts";
}

}  // namespace

// Listens to what the game really sends to the sound device, which here is a file.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "Play.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "scene/MakeUpScene.h"
#include "ui/BandNameLayer.h"

using namespace engine;

namespace {

using Samples = std::vector<std::int16_t>;

// Left and right values alternate in the recording and are counted singly, so one second is 88200
// values.
constexpr int kSamplesPerSecond = 2 * 44100;
constexpr int kFullScale = 32768;
constexpr float kLongestLine = 4;
constexpr float kToolLoop = 3;

// The negation is done in int, so a lowest value of -32768 gives 32768 instead of overflowing. The
// samples must not be empty.
int peakOf(const Samples& samples) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

// The root mean square against full scale: a steady value of 3277 is about a tenth of it and gives
// -20, and pure silence gives minus infinity.
double decibelsOf(const Samples& samples) {
    double energy = 0;
    for (const double sample : samples) energy += sample * sample;
    return 20 * std::log10(std::sqrt(energy / static_cast<double>(samples.size())) / kFullScale);
}

// Values from -3 to 3 count as silence: 0, 2, -9, 1 make runs of 1, 2, 0 and 1, so the answer is
// 2. Both channels are counted, as in kSamplesPerSecond.
int longestSilence(const Samples& samples) {
    int longest = 0, run = 0;
    for (const int sample : samples) {
        run = std::abs(sample) < 4 ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

class Sound : public Play {
protected:
    // SDL reads these variables when it starts its sound, so they must be set before a test
    // launches the game. m_recording is ready by then, because members are built before this body
    // runs.
    Sound() {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_recording.c_str(), 1);
        // A millisecond for each buffer: about twenty times as fast as life.
        setenv("SDL_DISKAUDIODELAY", "1", 1);
    }

    static RKAudioUtil& audio() { return *RKAudioUtil::getInstance(); }

    // The device keeps its own time, so seconds of sound are counted in the recording.
    std::size_t now() const { return std::filesystem::file_size(m_recording) / sizeof(std::int16_t); }

    // From an earlier moment until that many seconds from now.
    Samples heardSince(std::size_t start, float seconds) const {
        // With start at 0, now() at 88200 and 4 seconds asked for, the end is 441000: all that
        // came since the start, and four seconds more.
        const std::size_t end = now() + static_cast<std::size_t>(seconds * kSamplesPerSecond);
        for (int attempt = 0; now() < end; ++attempt) {
            if (attempt > 6000) throw std::runtime_error("The sound device has stopped");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        Samples samples(end - start);
        std::ifstream file(m_recording, std::ios::binary);
        file.seekg(static_cast<std::streamoff>(start * sizeof(std::int16_t)));
        file.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * std::streamsize{sizeof(std::int16_t)});
        return samples;
    }

    // What goes on playing once clicks and voice lines have had time to end.
    Samples lasting(float seconds) const {
        heardSince(now(), kLongestLine);
        return heardSince(now(), seconds);
    }

    // Leaves the finger down on her face, so that the tool goes on sounding; a test that wants it
    // quiet must call up(kFace).
    void startBrushing() {
        wait(2.2f);
        tap("btn_next");
        wait(0.5f);
        ToolPageControl* shelf = node<ToolPageControl>();
        const Vec2 grip = shelf->getTool(shelf->getCurPageIndex(), 1)->worldBox().center();
        const Vec2 lifted = grip + Vec2(0, 40);
        down(grip);
        slide(grip, lifted, 3);
        wait(0.35f);
        slide(lifted, kFace);
    }

    static constexpr Vec2 kFace{300, 600};

private:
    // Must stay above m_recording, whose path is built from it, because members are made in the
    // order they are declared.
    TemporaryFolder m_folder;
    const std::filesystem::path m_recording = m_folder.path() / "played.raw";
};

}  // namespace

TEST_F(Sound, SheSpeaksAndAToolIsHeardUntilItIsLetGo) {
    prepareSave([](Store& save) { save.setBool(KEY_BG_MUSIC, false); });
    enter(SceneType::MakeUp);
    EXPECT_GT(peakOf(heardSince(0, kLongestLine)), kFullScale / 4);
    EXPECT_EQ(peakOf(lasting(1)), 0);

    startBrushing();
    EXPECT_NEAR(decibelsOf(lasting(kToolLoop)), -28, 2);
    up(kFace);
    EXPECT_EQ(peakOf(lasting(1)), 0);
}

TEST_F(Sound, MusicAToolAndHerVoiceTogetherDoNotClip) {
    enter(SceneType::MakeUp);
    EXPECT_NEAR(decibelsOf(lasting(20)), -30, 3);
    startBrushing();
    // Noted before the line starts, so that its first sounds are in what is heard.
    const std::size_t start = now();
    audio().playEffect("sound/voice/VO_0021.mp3");
    const int peak = peakOf(heardSince(start, kLongestLine));
    EXPECT_GT(peak, kFullScale / 4);
    // 32767 is the highest value a sample can hold, so a peak below it means that the mix did not
    // reach the limit.
    EXPECT_LT(peak, kFullScale - 1);
}

TEST_F(Sound, TheSoundButtonSilencesMusicAndTools) {
    enter(SceneType::MakeUp);
    wait(2.2f);
    tap("btn_music");
    startBrushing();
    EXPECT_EQ(peakOf(lasting(1)), 0);
    up(kFace);
    wait(1);
    tap("btn_music");
    EXPECT_NEAR(decibelsOf(lasting(20)), -30, 3);
}

TEST_F(Sound, TheSettingsSwitchAndTurnDownMusicAndEffects) {
    const auto effectPeak = [&] {
        const std::size_t start = now();
        audio().playEffect("sound/ui/done.mp3");
        return peakOf(heardSince(start, kLongestLine));
    };
    enter(SceneType::MakeUp);
    BandNameLayer::showInNode(node<MakeUpScene>(), {});
    wait(1);

    tap("btn_music");
    EXPECT_EQ(peakOf(lasting(1)), 0);
    const int full = effectPeak();
    EXPECT_GT(full, kFullScale / 8);

    tap("btn_music");
    tap("volume");
    // Six decibels below the usual -30 is half the amplitude, which is why the effect's peak is
    // expected at half of full as well.
    EXPECT_NEAR(decibelsOf(lasting(20)), -36, 3);
    tap("btn_music");
    EXPECT_EQ(peakOf(lasting(1)), 0);
    EXPECT_NEAR(effectPeak(), full / 2, full / 10);

    tap("btn_effect");
    EXPECT_EQ(peakOf(lasting(1)), 0);
    EXPECT_EQ(effectPeak(), 0);
}

TEST_F(Sound, MusicAndToolsLoopWithoutAGap) {
    // The padding of an MP3 file would be longer than this.
    constexpr int kLongestGap = kSamplesPerSecond / 500;
    constexpr float kLongestTrack = 70;
    launch();
    for (const std::string track : {"Happy Guitars", "Spring Flowers", "Piano beauty"}) {
        audio().playBackGroundMusic("sound/bg/" + track + ".mp3");
        // The recording must outlast a track, or the join would not be in it. The limit is 176
        // values, 88 for each channel, which is 2 milliseconds.
        EXPECT_LT(longestSilence(lasting(kLongestTrack)), kLongestGap) << track;
    }
    audio().stopBackGroundMusic();
    audio().playEffect("sound/tool/water_use.mp3", true);
    EXPECT_LT(longestSilence(lasting(2 * kToolLoop)), kLongestGap);
}

// What the game's frames cost over a lap of every screen, with its sound, at 640 by 1136. Each frame is timed until
// GL has finished it, and is followed by a frame of one full-screen picture, which is the measure of the machine.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "Bench.h"
#include "Lap.h"
#include "app/LoadingScene.h"
#include "engine/core/Format.h"
#include "engine/gfx/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"
#include "playtest/PicturesRecord.h"

using namespace engine;

namespace {

constexpr double kMostPictures = 3.4;
constexpr double kFrameMillis = 16.7;
// Two frames missed at most, or on the loading screen six, while its animation still moves.
constexpr double kHitchMillis = 33;
constexpr double kLoadingHitchMillis = 100;
constexpr int kMostDrawCalls = 60;
constexpr double kMostMegabytes = 220;
// A folder that gets a shot of each row's last frame, to show what was measured.
constexpr const char* kShotsVariable = "SUNPETAL_SHOTS";
// A file that gets every kind of draw of the lap, which is what the game draws ahead.
constexpr const char* kDrawsVariable = "SUNPETAL_DRAWS";
// A file that gets the pictures that building each scene loads, which are decoded ahead of it.
constexpr const char* kPicturesVariable = "SUNPETAL_PICTURES";
const std::string kLoadingRow = "loading screen";
const std::string kFadesRow = "fades";

struct Row {
    std::string name;
    std::vector<double> frames;
    std::vector<double> pictures;
    int drawCalls = 0;
    double megabytes = 0;         // The most that was resident at the end of one of its frames.
    double textureMegabytes = 0;  // The most that its textures held, which the driver keeps in the same memory.

    double ratio() const { return median(frames) / median(pictures); }
    double slowest(double share) const { return percentile(frames, share); }
    bool isWithinLimits() const {
        if (name == kLoadingRow)
            return ratio() <= kMostPictures && drawCalls <= kMostDrawCalls && slowest(1) <= kLoadingHitchMillis;
        return ratio() <= kMostPictures && drawCalls <= kMostDrawCalls && slowest(0.99) < kFrameMillis &&
               slowest(1) <= kHitchMillis;
    }
};

bool showsLoadingScreen() {
    const auto* fade = dynamic_cast<Fade*>(runningScene());
    return dynamic_cast<LoadingScene*>(fade ? fade->showing() : runningScene()) != nullptr;
}

// Opaque and pixel for pixel, which is the cheapest that a picture comes.
class FullScreenPicture {
public:
    double draw() const {
        return millisecondsOf([this] {
            Renderer& renderer = Renderer::instance();
            renderer.beginFrameAside(visibleSize());
            renderer.drawPicture({m_texture}, {m_texture->rect(), m_texture->rect()}, {}, kWhite);
            renderer.endFrame();
            renderer.finish();
        });
    }

private:
    Ref<Texture> m_texture = Texture::fromImage(
        Image(static_cast<int>(visibleSize().width), static_cast<int>(visibleSize().height), {250, 200, 220}));
};

class Recorder {
public:
    explicit Recorder(Player& player) : m_player(player) {}

    void begin(const std::string& activity) {
        const char* shots = std::getenv(kShotsVariable);
        if (shots && !m_activity.empty()) m_player.shot(std::filesystem::path(shots) / (m_activity + ".png"));
        m_activity = activity;
    }

    void record(double millis) {
        Row& row = rowOf(showsLoadingScreen() ? kLoadingRow : Player::isFading() ? kFadesRow : m_activity);
        // With the steady clock's time of its end, which a profile taken with that clock (perf record -k
        // CLOCK_MONOTONIC) finds it by.
        if (millis > kHitchMillis) {
            const double end =
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            std::cerr << formatText("slow frame: %.1f ms, ending at %.3f s, %s #%zu\n", millis, end, row.name.c_str(),
                                    row.frames.size());
        }
        row.frames.push_back(millis);
        row.drawCalls = std::max(row.drawCalls, Renderer::instance().drawCalls());
        row.megabytes = std::max(row.megabytes, residentMegabytes());
        row.textureMegabytes = std::max(row.textureMegabytes, static_cast<double>(Texture::liveBytes()) / (1 << 20));
        row.pictures.push_back(m_picture.draw());
    }

    const std::vector<Row>& rows() const { return m_rows; }

private:
    Row& rowOf(const std::string& name) {
        const auto found = std::ranges::find(m_rows, name, &Row::name);
        return found != m_rows.end() ? *found : m_rows.emplace_back(name);
    }

    Player& m_player;
    FullScreenPicture m_picture;
    std::string m_activity;
    std::vector<Row> m_rows;
};

std::vector<Row> measure() {
    // Decoding and mixing are part of the cost, with or without a loudspeaker.
    setenv("SDL_AUDIODRIVER", "dummy", false);
    Player player;
    player.launch({});
    // The first frame is the business of `bench launch`.
    player.step();

    const PicturesRecord pictures;
    Recorder recorder(player);
    player.watchFrames([&](double millis) { recorder.record(millis); });
    Lap(player, [&](const std::string& activity) { recorder.begin(activity); }).play();
    recorder.begin({});
    if (const char* draws = std::getenv(kDrawsVariable)) std::ofstream(draws) << Renderer::instance().drawn().toJson();
    // Each of them held up the frame that built it.
    for (const auto& [name, decoded] : pictures.decoded()) {
        for (const std::string& picture : decoded)
            std::cerr << "decoded in building " << name << ": " << picture << '\n';
    }
    if (const char* file = std::getenv(kPicturesVariable)) std::ofstream(file) << pictures.loadedJson();
    return recorder.rows();
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void printTable(const std::vector<Row>& rows) {
    std::cout
        << "                         frames  picture   median    ratio      99%    worst    calls       MB textures\n";
    for (const Row& row : rows) {
        std::cout << formatText("%-24s %6zu %8.2f %8.2f %8.2f %8.2f %8.2f %8d %8.1f %8.1f%s\n", row.name.c_str(),
                                row.frames.size(), median(row.pictures), median(row.frames), row.ratio(),
                                row.slowest(0.99), row.slowest(1), row.drawCalls, row.megabytes, row.textureMegabytes,
                                row.isWithinLimits() ? "" : "  over a limit");
    }
}

nlohmann::ordered_json run() {
    const std::vector<Row> rows = measure();
    const double megabytes = peakResidentMegabytes();
    printTable(rows);

    nlohmann::ordered_json figures;
    for (const Row& row : rows) {
        figures[row.name] = {
            {"picture_ms", median(row.pictures)}, {"median_ms", median(row.frames)},   {"ratio", row.ratio()},
            {"p99_ms", row.slowest(0.99)},        {"worst_ms", row.slowest(1)},        {"draw_calls", row.drawCalls},
            {"resident_mb", row.megabytes},       {"texture_mb", row.textureMegabytes}};
    }
    return {{"rows", figures},
            {"peak_resident_mb", megabytes},
            {"within_limits", megabytes <= kMostMegabytes && std::ranges::all_of(rows, &Row::isWithinLimits)}};
}

const Benchmark kScenesBenchmark("scenes", "every screen, idle and in play, against one full-screen picture", run);

}  // namespace

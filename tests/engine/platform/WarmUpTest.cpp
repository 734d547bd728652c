#include "engine/platform/WarmUp.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/Texture.h"
#include "engine/io/Files.h"
#include "engine/platform/Runtime.h"
#include "engine/platform/Window.h"
#include "engine/scene/Sprite.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

// Nothing is left of a program once it has been waited for.
bool hasChildren() {
    return waitpid(-1, nullptr, WNOHANG) != -1 || errno != ECHILD;
}

TEST(SurfaceFormat, ReadsBackWhatItWritesAndNothingElse) {
    const SurfaceFormat format{.red = 5, .green = 6, .blue = 5, .alpha = 0, .depth = 24, .stencil = 8};
    EXPECT_EQ(toText(format), "5,6,5,0,24,8");
    EXPECT_EQ(parseSurfaceFormat(toText(format)), format);
    for (const char* text : {"", "8,8,8,8,0", "8,8,8,8,0,8,", "8,8,8,8,0,8,8", "8,8,8,-8,0,8", "8,8,x,8,0,8",
                             "8;8;8;8;0;8", "8,8,8,8,0,99"}) {
        EXPECT_EQ(parseSurfaceFormat(text), std::nullopt) << text;
    }
}

// The draws of a picture on the screen, as though the game had first made them in that frame.
class WarmUpTest : public testing::Test {
protected:
    WarmUpTest() {
        stage.add(Sprite::create(Texture::fromImage(quarters(8))));
        stage.screenshot();
        writeRecord(500);
    }

    void writeRecord(int frame) const {
        nlohmann::json record = nlohmann::json::parse(Renderer::instance().drawn().toJson());
        for (nlohmann::json& draw : record.at("draws")) draw["frame"] = frame;
        stage.writeFile("draws.txt", record.dump());
    }

    std::string recordPath() const { return (stage.assetFolder() / "draws.txt").string(); }

    Stage stage{{200, 200}};
    WarmUp warmUp;
};

TEST_F(WarmUpTest, ProgramsWaitForTheFirstFramesThenDrawTheirPartsAndEnd) {
    ASSERT_FALSE(hasChildren());
    warmUp.start(recordPath(), {}, true);
    const std::size_t started = warmUp.programCount();
    ASSERT_GT(started, 0u);

    for (int frame = 0; frame < 7; ++frame) warmUp.noteFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    warmUp.noteFrame();  // The eighth lets them draw.
    EXPECT_EQ(warmUp.programCount(), started);

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (warmUp.programCount() > 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        warmUp.noteFrame();
    }
    EXPECT_EQ(warmUp.programCount(), 0u);
    EXPECT_FALSE(hasChildren());
    EXPECT_THAT(stage.logLines(), Not(Contains(HasSubstr("ahead"))));
}

TEST_F(WarmUpTest, TheGameEndsThoseThatAreLeft) {
    warmUp.start(recordPath(), {}, true);
    ASSERT_GT(warmUp.programCount(), 0u);
    warmUp.finish();
    EXPECT_EQ(warmUp.programCount(), 0u);
    EXPECT_FALSE(hasChildren());

    // A record whose draws all come in the first frames is drawn at once, and needs no programs.
    writeRecord(0);
    warmUp.start(recordPath(), {}, true);
    EXPECT_EQ(warmUp.programCount(), 0u);
}

// However long drawing ahead takes on a busy machine, the window shows a picture before it begins.
TEST_F(WarmUpTest, TheWindowShowsAPictureBeforeAnythingIsDrawnAhead) {
    stage.writeFile("gfx/draws.txt", readFile(recordPath()).value_or(""));
    Runtime::instance().shutDown();
    ASSERT_TRUE(Runtime::instance().launch(
        {.assetRoot = stage.assetFolder(), .dataFolder = stage.dataFolder(), .size = Size(64, 64), .offScreen = true}));
    EXPECT_EQ(Window::instance().picturesShown(), 1) << "before the first frame";
    EXPECT_TRUE(hasChildren());
    Runtime::instance().shutDown();
    EXPECT_FALSE(hasChildren());
}

// The driver's disk cache, which the programs fill for the game, holds a file for each piece of code.
class DriverCacheTest : public WarmUpTest {
protected:
    DriverCacheTest() { setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1); }
    ~DriverCacheTest() override { unsetenv("MESA_SHADER_CACHE_DIR"); }

    // The picture's draw, and the same without blending, in that order or the other.
    void writeTwoDraws(const std::string& name, bool reversed) const {
        nlohmann::json record = nlohmann::json::parse(Renderer::instance().drawn().toJson());
        nlohmann::json& draws = record.at("draws");
        nlohmann::json replacing = draws.at(0);
        replacing["blend"] = {1, 0};
        draws.insert(reversed ? draws.begin() : draws.end(), replacing);
        stage.writeFile(name, record.dump());
    }

    void drawAhead(const std::string& name) const {
        const std::string command = std::string("'") + SUNPETAL_DRAW_AHEAD + "' '" +
                                    (stage.assetFolder() / name).string() + "' 0 0 1 " + toText(SurfaceFormat{}) +
                                    " --offscreen </dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::size_t cachedFiles() const {
        std::size_t count = 0;
        if (!std::filesystem::exists(cache)) return 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(cache)) count += entry.is_regular_file();
        return count;
    }

    std::filesystem::path cache = stage.assetFolder() / "driver cache";
};

// The code of a draw is found whatever the program that asks for it has drawn before: the game draws in an order
// of its own, and some of its programs have made code of their own.
TEST_F(DriverCacheTest, WhatOneProgramDrewIsFoundByOneThatDrawsInAnotherOrder) {
    writeTwoDraws("forward.txt", false);
    writeTwoDraws("reversed.txt", true);
    drawAhead("forward.txt");
    const std::size_t made = cachedFiles();
    if (made == 0) GTEST_SKIP() << "The driver keeps no disk cache here";
    drawAhead("reversed.txt");
    EXPECT_EQ(cachedFiles(), made);
}

}  // namespace

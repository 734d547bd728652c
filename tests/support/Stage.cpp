/*
 * Drives the engine frame by frame on a clock the test controls. The constructor launches the
 * runtime on the folders that Sandbox has already made and shows an empty scene; the touch helpers
 * feed Input, and step() advances clock and engine together. Pixels are read by drawing the
 * current scene again.
 */
#include "support/Stage.h"

#include <cmath>
#include <glm/common.hpp>
#include <stdexcept>

#include "engine/core/WallClock.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Input.h"

using namespace engine;

Stage::Stage(Size size, Assets assets) : Sandbox(assets) {
    const LaunchOptions options{.assetRoot = assetFolder(),
                                .dataFolder = dataFolder(),
                                .size = size,
                                .seed = 1,
                                .verbose = true,
                                .offScreen = true};
    if (!Runtime::instance().launch(options)) throw std::runtime_error(errors().back());
    addSearchPaths();
    show(Scene::create());
}

Stage::~Stage() {
    // This runs before Sandbox's destructor, so the folders and the log record still exist while
    // the engine stops.
    Runtime::instance().shutDown();
}

void Stage::show(Scene* scene) {
    Director::instance().replaceScene(scene);
    step();
}

void Stage::step(int frames) {
    // Filling the screen is most of a frame's cost, and nobody sees these frames.
    Renderer::instance().setScreenRasterised(false);
    for (int frame = 0; frame < frames; ++frame) {
        const auto millisAt = [](double seconds) { return std::llround(seconds * 1000); };
        // Rounding the running total instead of each frame keeps the millisecond clock from
        // drifting: from zero, the frames add 17, 16 and 17 ms, which is 50 ms for three.
        pinWallClock(wallClockMillis() + millisAt(m_seconds + kFrameTime) - millisAt(m_seconds));
        m_seconds += kFrameTime;
        TextureCache::instance().waitForLoads();
        Runtime::instance().runFrame(kFrameTime);
    }
    Renderer::instance().setScreenRasterised(true);
}

void Stage::wait(float seconds) {
    // Rounds to whole frames: 0.35 seconds is 21 frames, and anything under half a frame runs
    // none.
    step(static_cast<int>(std::lround(seconds / kFrameTime)));
}

void Stage::down(Vec2 point) {
    Input::instance().touch(TouchPhase::Began, 0, point);
}

void Stage::move(Vec2 point) {
    Input::instance().touch(TouchPhase::Moved, 0, point);
}

void Stage::up(Vec2 point) {
    Input::instance().touch(TouchPhase::Ended, 0, point);
}

void Stage::back() {
    Runtime::instance().pressBack();
}

void Stage::tap(Vec2 point) {
    drag(point, point, 0);
}

void Stage::drag(Vec2 from, Vec2 to, int moves) {
    down(from);
    step();
    // With no moves the loop is skipped, and so is its division by zero; a tap therefore takes two
    // frames. Ten moves take twelve, the last move landing on `to`.
    for (int done = 1; done <= moves; ++done) {
        move(glm::mix(from, to, static_cast<float>(done) / static_cast<float>(moves)));
        step();
    }
    up(to);
    step();
}

Color Stage::pixel(Vec2 point) {
    const Image screen = screenshot();
    point *= static_cast<float>(screen.width()) / visibleSize().width;
    // floor comes before the check because the integer cast below would turn -0.5 into pixel 0.
    if (!Rect(0, 0, screen.width() - 1, screen.height() - 1).contains(glm::floor(point))) {
        throw std::out_of_range("The point is off the screen");
    }
    // Image rows count from the top and points from the bottom: at a height of 1136, y 0 is row
    // 1135.
    return screen.at(static_cast<int>(point.x), screen.height() - 1 - static_cast<int>(point.y));
}

Image Stage::screenshot() {
    Director::instance().draw();
    return Renderer::instance().readScreen();
}

// What one fast move of the finger costs: 300 points with a 48-point brush, on one smear canvas and on four,
// against the same stamps as plain sprites. Each is timed until GL has finished it.
#include <stdexcept>

#include "Bench.h"
#include "depends/component/smearnode/SmearNode.h"
#include "depends/component/smearnode/support/SmearMath.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Image.h"
#include "engine/platform/Runtime.h"

using namespace engine;

namespace {

constexpr int kCanvasSide = 512;
constexpr int kBrushSide = 48;
// Comes to 12 points, so the 300-point stroke spans 25 intervals.
constexpr float kStampSpacing = kBrushSide / 4.0f;
constexpr int kRounds = 201;
constexpr Color kTargetColor{255, 120, 160};
// The stroke runs 240 points across and 180 up, which makes 300. Its midpoint, (256, 256), is the
// middle of the canvas, where measure looks for paint.
const Vec2 kFrom{136, 166};
const Vec2 kTo{376, 346};

// The temporary Ref ends with this statement, so afterwards the sprite has to keep the texture
// alive.
Sprite* plainSquare(int side, Color color) {
    return Sprite::create(Texture::fromImage(Image(side, side, color)).get());
}

std::vector<double> measure() {
    Sprite* brush = plainSquare(kBrushSide, {255, 255, 255, 200});
    std::vector<SmearNode*> canvases(4);
    // All four canvases share the one brush, which stampBare also moves about.
    for (SmearNode*& canvas : canvases) {
        canvas = SmearNode::create(plainSquare(kCanvasSide, kTargetColor), brush);
        canvas->setPosition(canvas->getCanvaSize().center());
    }
    // Waits for GL once, after the last canvas, so the four-canvas figure covers all four strokes
    // together.
    const auto strokeOn = [&](int count) {
        for (int i = 0; i < count; ++i) canvases[i]->draw(kFrom, kTo);
        Renderer::instance().finish();
    };

    RenderTexture* bare = RenderTexture::create(kCanvasSide, kCanvasSide);
    const auto stampBare = [&] {
        bare->begin();
        // Finds the points anew in every round, so their calculation is part of the measured time.
        for (const Vec2& point : smearMath::interpolate(kFrom, kTo, kStampSpacing)) {
            brush->setPosition(point);
            brush->visit();
        }
        bare->end();
        Renderer::instance().finish();
    };

    const std::vector<double> medians = race({[&] { strokeOn(1); }, [&] { strokeOn(4); }, stampBare}, kRounds);
    // Only the four-canvas stroke reaches the last canvas, so this also shows that the loop got
    // that far.
    if (canvases.back()->toImage().at(kCanvasSide / 2, kCanvasSide / 2) != kTargetColor)
        throw std::runtime_error("The stroke painted nothing");
    return medians;
}

nlohmann::ordered_json run() {
    const LaunchOptions options{.assetRoot = scratchFolder(), .dataFolder = scratchFolder(), .offScreen = true};
    if (!Runtime::instance().launch(options)) throw std::runtime_error("The engine did not start");
    const std::vector<double> medians = measure();
    Runtime::instance().shutDown();
    return {{"one_canvas_ms", medians[0]}, {"four_canvases_ms", medians[1]}, {"bare_stamps_ms", medians[2]}};
}

const Benchmark kStrokeBenchmark("stroke", "a fast 300-point move on one smear canvas and on four", run);

}  // namespace

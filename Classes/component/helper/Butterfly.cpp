#include "component/helper/Butterfly.h"

#include <cstdlib>

#include "engine/core/Format.h"
#include "engine/scene/Actions.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace butterfly {
namespace {

constexpr int kFirstFrame = 10;
constexpr int kFramesBetween = 150;
constexpr int kMostAtOnce = 3;
constexpr int kWingPictures = 8;

float below(int limit) {
    return static_cast<float>(lrand48() % limit);
}

Vec2 sidePoint(float x) {
    return {x, below(1000)};
}

Vec2 swervePoint(const Route& route) {
    return {below(route.swerveWidth), below(960)};
}

void fly(Node* parent, Vec2 start, Vec2 end, const Route& route, int z) {
    Sprite* sprite = Sprite::create();
    sprite->setPosition(start);
    sprite->setFlippedX(end.x > start.x);  // The pictures face left.
    parent->addChild(sprite, z);

    const Vec2 first = swervePoint(route);
    const Vec2 second = swervePoint(route);
    sprite->run(repeatForever(wingBeat()));
    sprite->run(sequence(bezierTo(route.seconds, first, second, end), removeSelf()));
}

}  // namespace

ActionRef wingBeat() {
    FrameAnimation beat;
    beat.frameDelay = 0.1f;
    for (int n = 1; n <= kWingPictures; ++n) beat.addFrame(formatText("ui/public/butterfly/%d.png", n));
    return animate(std::move(beat));
}

void releaseOnFrame(int frameCount, Node* parent, const Route& route, int z) {
    if (frameCount % kFramesBetween != kFirstFrame) return;
    const Vec2 starts[] = {sidePoint(-below(100)), sidePoint(route.rightStartX)};
    const Vec2 ends[] = {sidePoint(route.rightEndX), sidePoint(-below(100))};
    // The limit is drawn anew for each one, so that small groups are likelier.
    for (int count = 0; count < lrand48() % (kMostAtOnce + 1); ++count) {
        const long side = lrand48() % 2;
        fly(parent, starts[side], ends[side], route, z);
    }
}

}  // namespace butterfly

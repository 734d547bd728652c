/*
 * Samples points along the tool's water at each check, then shrinks and unlists bubbles that the
 * points touch. The two logics supply the stream's shape and timing, and Rinsing repeats the check
 * while the finger is down. A washed bubble leaves the list at once but the scene only after
 * shrinking, so a later check cannot pick it again.
 */
#include "depends/component/runtimetool/tool_effect/RinseLogics.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr int kMostPerCheck = 10;
constexpr float kRinsedScale = 0.1f;
constexpr float kJetDegrees[] = {-135, -80};  // Anticlockwise from the x axis.
constexpr int kSamplesPerJet = 40;
constexpr float kSampleGap = 8;

bool isTouched(const Node& bubble, const std::vector<Vec2>& water) {
    const Rect reach(bubble.toWorld(bubble.anchor() * bubble.size().vec()), bubble.size());
    return std::ranges::any_of(water, [&](Vec2 point) { return reach.contains(point); });
}

}  // namespace

std::vector<Vec2> RinseStream::slant(Vec2 from, int count) {
    std::vector<Vec2> points;
    // Counting from 1 ends the row on `from` itself: for (200, 300) and 20 points it runs (10,
    // 110), (20, 120) and so on to (200, 300).
    for (int i = 1; i <= count; ++i) {
        const float x = from.x * i / count;
        points.emplace_back(x, x + from.y - from.x);
    }
    return points;
}

std::vector<Vec2> RinseStream::fan(Vec2 from) {
    std::vector<Vec2> points;
    for (const float degrees : kJetDegrees) {
        const Vec2 direction(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        for (int i = 0; i < kSamplesPerJet; ++i) points.push_back(from + direction * (kSampleGap * i));
    }
    return points;
}

// The bubble after a rinsed one is spared until the next check, so foam thins out before it is gone.
void RinseStream::wash(OperateLogic::Nodes& bubbles, Vec2 from) const {
    const std::vector<Vec2> water = samples(from);
    int rinsed = 0;
    for (int i = 0; i < std::ssize(bubbles) && rinsed < kMostPerCheck; ++i) {
        if (!isTouched(*bubbles[i], water)) continue;
        bubbles[i]->run(sequence(scaleTo(shrinkSeconds, kRinsedScale), removeSelf()));
        // Of four touched bubbles A, B, C and D, this check takes A and C: B slides into A's place
        // and the loop steps past it.
        bubbles.erase(bubbles.begin() + i);
        ++rinsed;
    }
}

Logic_4::Logic_4()
    : Rinsing({.samples = [](Vec2 from) { return RinseStream::slant(from, 20); },
               .checkInterval = 0.3f,
               .shrinkSeconds = 0.3f,
               .clearSeconds = 0.3f}) {}

Logic_2_ext::Logic_2_ext()
    : Rinsing({.samples = RinseStream::fan, .checkInterval = 0.1f, .shrinkSeconds = 0.2f, .clearSeconds = 0.5f}) {}

void Logic_2_ext::clearResults() {
    Rinsing::clearResults();
    // The canvas is not among the listed bubbles, so it needs its own clearing.
    canvas.fadeAndClear();
}

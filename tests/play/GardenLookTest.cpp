#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/core/Format.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "play/Play.h"
#include "scene/FloricultureScene.h"

using namespace engine;

namespace {

// Where the pictures of the pots' steps fall, seen as the player sees them: from the tree of the running garden.
class GardenLook : public Play {
protected:
    void SetUp() override {
        prepareSave([](Store& save) {
            save.setBool("key_is_first_init_floriculture", false);
            save.setInt("data_key_vgc", 500);
            for (int id = 1; id <= kFlowerCount; ++id) save.setInt(formatText("LEVEL_KEY_%d", id), 3 + id % 5);
        });
        enter(SceneType::Garden);
        wait(1.6f);
    }

    Node* pot(int id) const { return findAll(ofType("Flower")).at(id - 1).node; }
    // The pot itself, without its stump or its plant. Pots are drawn in the order of their ids.
    Rect potBox(int id) const { return findAll(named("huapen")).at(id - 1).box; }
    ParticleSystem* rain() const {
        const int cloud = find(withImage("cloud.png")).id;
        for (const NodeInfo& info : findAll(ofType("ParticleSystem"))) {
            if (info.parent == cloud) return dynamic_cast<ParticleSystem*>(info.node.get());
        }
        return nullptr;
    }

    // Where each drop was last seen before it went, from the bottom left corner of the pot's box.
    // A drop falls straight down, so its place across the cloud tells it from the others.
    std::vector<Vec2> water(int id, float drift = 0) {
        tap(pot(id)->find("btn_water")->worldBox().center());
        waitUntil([&] { return rain() != nullptr; });
        const Weak<Node> rainNode = rain();
        std::map<long, Vec2> falling;
        std::vector<Vec2> landed;
        while (rainNode) {
            const auto* drops = static_cast<ParticleSystem*>(rainNode.get());
            const Vec2 pot = potBox(id).origin();
            const float cloud = drops->toWorld({}).x;
            std::map<long, Vec2> seen;
            for (const Vec2& drop : drops->particlesInWorld()) seen[std::lround((drop.x - cloud) * 100)] = drop - pot;
            for (const auto& [across, place] : falling) {
                if (!seen.contains(across)) landed.push_back(place);
            }
            falling = std::move(seen);
            if (drift != 0) scroll()->setOffset(scroll()->offset() + Vec2{drift, 0});
            skip();
        }
        return landed;
    }

    // The middle of each price on a sun, from the middle of its sun.
    std::vector<Vec2> pricesOffTheirSuns() const {
        const std::vector<NodeInfo> nodes = tree();
        std::vector<Vec2> offsets;
        for (const NodeInfo& sun : nodes) {
            if (!sun.shown || !sun.image || !sun.image->ends_with("sun_lock.png")) continue;
            for (const NodeInfo& price : nodes) {
                if (price.parent == sun.id && price.type == "Label")
                    offsets.push_back(price.box.center() - sun.box.center());
            }
        }
        return offsets;
    }

    ScrollPane* scroll() const { return node<ScrollPane>(); }
    void placePot(int id, float screenX) { scroll()->setOffset({screenX - pot(id)->position().x, 0}); }
};

TEST_F(GardenLook, TheRainFallsIntoThePotBeingWateredWhereverItStands) {
    struct Case {
        int id;
        float screenX;
        float drift;
    };
    // Both heights of pot, both ends of the garden, a garden that is scrolled while it rains, and the tallest plants,
    // over which the cloud stands higher.
    for (const Case c : {Case{1, 60, 0}, Case{2, 60, 0}, Case{5, 200, 0}, Case{6, 380, -2}, Case{10, 380, 0},
                         Case{3, 320, 3}, Case{4, 200, 0}, Case{9, 380, 2}}) {
        SCOPED_TRACE(formatText("pot %d at x %g, scrolled by %g a frame", c.id, c.screenX, c.drift));
        placePot(c.id, c.screenX);
        skip();
        const Size size = potBox(c.id).size();
        const std::vector<Vec2> landed = water(c.id, c.drift);
        ASSERT_GT(landed.size(), 50u);
        const auto [low, high] = std::ranges::minmax(landed, {}, &Vec2::y);
        const auto [left, right] = std::ranges::minmax(landed, {}, &Vec2::x);
        // Into the soil: neither short of it nor down the front of the pot, nor beside it.
        EXPECT_GT(low.y, size.height * 0.7f);
        EXPECT_LT(high.y, size.height);
        EXPECT_GT(left.x, size.width * 0.1f);
        EXPECT_LT(right.x, size.width * 0.9f);
    }
}

TEST_F(GardenLook, EveryPriceIsWrittenOnTheMiddleOfItsSun) {
    placePot(2, 200);
    skip();
    // Water and sunshine bring out the speed-up, whose sun is placed otherwise than the sunshine buttons.
    tap(pot(2)->find("btn_water")->worldBox().center());
    wait(2.5f);
    tap(pot(2)->find("btn_sunshine")->worldBox().center());
    skip();
    ASSERT_TRUE(pot(2)->find("speed_btn")->isShown());
    const std::vector<Vec2> offsets = pricesOffTheirSuns();
    // The sunshine buttons of the nine others, and the speed-up.
    EXPECT_EQ(offsets.size(), kFlowerCount);
    for (const Vec2& offset : offsets) EXPECT_LT(glm::length(offset), 4) << offset.x << ", " << offset.y;
}

TEST_F(GardenLook, AtTheGardensLeftEndEverySunOfThePotsIsWhole) {
    placePot(1, 60);
    skip();
    ASSERT_EQ(scroll()->offset().x, 0);
    // Watered and paid for, they offer to be hurried; the second stands at the right edge of the screen.
    for (const int id : {1, 2}) {
        tap(pot(id)->find("btn_water")->worldBox().center());
        wait(2.5f);
        tap(pot(id)->find("btn_sunshine")->worldBox().center());
        skip();
        ASSERT_TRUE(pot(id)->find("speed_btn")->isShown()) << id;
    }
    const float screen = visibleSize().width;
    for (const NodeInfo& sun : findAll(withImage("sun_lock.png"))) {
        if (!sun.shown || sun.box.right() < 0 || sun.box.x > screen) continue;
        EXPECT_GE(sun.box.x, 0) << sun.id;
        EXPECT_LE(sun.box.right(), screen) << sun.id;
    }
}

}  // namespace

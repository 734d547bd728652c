/*
 * Checks the engine's core through small scenes of its own: object lifetime, resident memory,
 * affine geometry, logging, timers, notifications and typed events. Thing stands in for a game
 * object, serving as timer target, observer and event owner. Scheduler, NotificationCenter and
 * CustomEvents are singletons that outlast a test, so what a callback captures must outlive its
 * last call. Time moves on only when a test calls update.
 */
#include <gmock/gmock.h>
#include <sys/mman.h>

#include <cstring>
#include <thread>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The argument of init decides whether create hands out an object or null, and awake lets a test
// put the object to sleep.
struct Thing : Object {
    bool init(bool succeeds) { return succeeds; }
    bool isAwake() const override { return awake; }
    bool awake = true;
};

// Steps of a sixtieth of a second, so 60 frames make one second; zero or fewer do nothing.
void update(int frames) {
    while (frames-- > 0) Scheduler::instance().update(1.0f / 60);
}

TEST(Object, LivesUntilThePoolDrainsUnlessHeld) {
    const auto before = Object::liveCount();
    // Only the autorelease pool keeps this one, since a Weak adds no hold.
    const Weak<Thing> loose = create<Thing>(true);
    Ref<Thing> held = create<Thing>(true);
    const Weak<Thing> watched = held;
    // An object whose init fails comes back as null and must be freed too, or the final live count
    // would be one too high.
    EXPECT_EQ(create<Thing>(false), nullptr);
    EXPECT_TRUE(loose);

    drainAutoreleasePool();
    EXPECT_FALSE(loose);
    EXPECT_TRUE(watched);
    held = nullptr;
    EXPECT_FALSE(watched);
    EXPECT_EQ(Object::liveCount(), before);
}

// The destructor runs while the pool drains. The hold it takes on itself must not delete the
// object a second time on release, and the Thing it autoreleases must go in the same drain for the
// counts to match.
TEST(Object, ADestructorMayHoldItsOwnObjectAndAutoreleaseOthers) {
    struct Clinging : Object {
        ~Clinging() override {
            const Ref<Clinging> self = this;
            EXPECT_FALSE(Weak<Clinging>(this));
            EXPECT_TRUE(make<Thing>());
        }
    };
    const auto before = Object::liveCount();
    EXPECT_TRUE(make<Clinging>());
    drainAutoreleasePool();
    EXPECT_EQ(Object::liveCount(), before);
}

TEST(Memory, ResidentBytesCountPagesAsTheyAreTouchedAndGivenBack) {
    constexpr std::size_t kBytes = 64 << 20;
    const std::size_t before = residentBytes();
    ASSERT_GT(before, 0u);
    // Anonymous pages take no physical memory until written, hence less than 16 MiB of growth
    // before the memset and more than 48 MiB after it.
    void* pages = mmap(nullptr, kBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(pages, MAP_FAILED);
    EXPECT_LT(residentBytes(), before + kBytes / 4);
    std::memset(pages, 1, kBytes);
    const std::size_t touched = residentBytes();
    munmap(pages, kBytes);
    EXPECT_GT(touched, before + kBytes * 3 / 4);
    EXPECT_LT(residentBytes(), touched - kBytes * 3 / 4);
}

TEST(Affine, TurnsClockwiseAndInverts) {
    const Affine transform = Affine::compose({10, 20}, {90, 90}, {2, 3});
    // (1, 0) scales to (2, 0), turns clockwise to (0, -2) and moves to (10, 18).
    EXPECT_LT(glm::distance(transform.apply(Vec2{1, 0}), {10, 18}), 1e-4);
    EXPECT_LT(glm::distance(transform.inverse().apply(transform.apply(Vec2{5, 7})), {5, 7}), 1e-4);
    const Rect box = transform.apply(Rect{0, 0, 4, 1});
    // The 4 by 1 box scales to 8 by 3 and turns to cover x 0 to 3 and y -8 to 0, so its corner
    // lands on (10, 12).
    EXPECT_LT(glm::distance(box.origin(), {10, 12}) + glm::distance(box.size().vec(), {3, 8}), 1e-4);
    // A scale of zero has no inverse; what comes instead must map a point outside even a large
    // box, so that nothing is hit.
    EXPECT_FALSE((Rect{-100, -100, 200, 200}.contains(Affine::compose({}, {}, {0, 0}).inverse().apply(Vec2{}))));
}

TEST(Log, DebugLinesNeedVerboseAndAFailedAssertionGoesOn) {
    std::vector<std::string> lines;
    setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    logDebug("quiet");
    EXPECT_FALSE(expect(false, "no bone"));
    setVerboseLog(true);
    logDebug("loud %d", 1);
    setVerboseLog(false);
    // The sink refers to the local vector, so it is taken off before the test ends.
    setLogSink({});
    EXPECT_THAT(lines, ElementsAre("Assert failed: no bone", HasSubstr("CoreTest.cpp function:"), "loud 1"));
}

TEST(Scheduler, KeepsItsBeatWaitsWhileAsleepAndEndsWithItsTarget) {
    auto target = makeRef<Thing>();
    int beats = 0;
    Scheduler::instance().schedule(target, "beat", 0.25f, [&](float) { ++beats; });
    // A beat takes 15 frames: 14 give none, and 600 in all give 40 without drifting.
    update(14);
    EXPECT_EQ(beats, 0);
    update(586);
    EXPECT_EQ(beats, 40);
    target->awake = false;
    update(60);
    target->awake = true;
    target = nullptr;
    update(60);
    EXPECT_EQ(beats, 40);
}

TEST(Scheduler, ACallbackMayChangeTimers) {
    Scheduler& scheduler = Scheduler::instance();
    const auto target = makeRef<Thing>();
    std::string fired;
    scheduler.schedule(target, "a", 0, [&](float) {
        // The callback removes its own timer and then goes on using its captures, so it has to
        // survive until it returns. The timer added under the same name waits for the next update.
        scheduler.unschedule(target, "a");
        scheduler.unschedule(target, "b");
        scheduler.scheduleOnce(target, "a", 0, [&] { fired += "again"; });
        fired += "a ";
    });
    scheduler.schedule(target, "b", 0, [&](float) { fired += "b "; });
    update(1);
    EXPECT_EQ(fired, "a ");
    update(3);
    EXPECT_EQ(fired, "a again");
}

TEST(Scheduler, RunsTasksOfOtherThreadsOnItsOwn) {
    std::thread::id ranOn;
    // Joining first makes sure the task is queued before the update, and that its thread has ended
    // by then.
    std::thread([&] { Scheduler::instance().runOnMainThread([&] { ranOn = std::this_thread::get_id(); }); }).join();
    update(1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(NotificationCenter, ObserversMayComeAndGoDuringAPost) {
    NotificationCenter& center = NotificationCenter::instance();
    const auto first = makeRef<Thing>(), removed = makeRef<Thing>(), late = makeRef<Thing>();
    auto destroyed = makeRef<Thing>();
    std::string heard;
    center.observe(first, "news", [&](Object*) {
        heard += "first ";
        center.remove(removed, "news");
        destroyed = nullptr;
        center.observe(late, "news", [&](Object* payload) { heard += payload == first ? "late " : "wrong "; });
    });
    center.observe(removed, "news", [&](Object*) { heard += "removed "; });
    center.observe(destroyed, "news", [&](Object*) { heard += "destroyed "; });
    center.post("news");
    center.post("news", first);
    center.post("other");
    // The observer added during the first post hears only the second, where adding it again does
    // not make it heard twice.
    EXPECT_EQ(heard, "first first late ");
}

TEST(CustomEvents, ReachOnlyAwakeOwnersAndCheckTheirData) {
    const auto owner = makeRef<Thing>();
    std::vector<int> heard;
    CustomEvents::instance().listen<int>(owner, "done", [&](int* data) { heard.push_back(data ? *data : -1); });
    int number = 7;
    float other = 7;
    CustomEvents::instance().dispatch("done", &number);
    // Data of another type than the listener's arrives as null, which is noted as -1.
    CustomEvents::instance().dispatch("done", &other);
    owner->awake = false;
    CustomEvents::instance().dispatch("done", &number);
    EXPECT_THAT(heard, ElementsAre(7, -1));
}

}  // namespace
}  // namespace engine

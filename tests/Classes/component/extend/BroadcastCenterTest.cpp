/*
 * Checks whom a posted name reaches and in what order, by way of a global log to which each
 * listener adds itself and the data. The fixture empties that log before it registers the
 * listeners.
 */
#include "component/extend/BroadcastCenter.h"

#include <gmock/gmock.h>

#include <functional>

using namespace engine;
using testing::ElementsAre;
using testing::Pair;

namespace {

std::vector<std::pair<Object*, Object*>> heard;  // Who, and with what.

struct Listener : Object {
    void hear(Object* data) {
        heard.emplace_back(this, data);
        if (afterwards) afterwards();
    }
    std::function<void()> afterwards;
};

class Broadcasts : public testing::Test {
protected:
    Broadcasts() {
        heard.clear();
        // One listener is registered twice and hears a post twice; the null target adds nothing to
        // the log.
        for (Listener* listener : {first.get(), second.get(), first.get(), static_cast<Listener*>(nullptr)}) {
            center.registerBroadcast("bloom", &Listener::hear, listener);
        }
    }

    BroadcastCenter center;
    Ref<Listener> first = makeRef<Listener>();
    Ref<Listener> second = makeRef<Listener>();
};

TEST_F(Broadcasts, EveryRegistrationOfTheNameHearsInOrder) {
    const auto data = makeRef<Object>();
    center.postBroadcast("wilt", data);
    center.postBroadcast("bloom", data);
    EXPECT_THAT(heard, ElementsAre(Pair(first, data), Pair(second, data), Pair(first, data)));
}

TEST_F(Broadcasts, ATargetThatGoesEvenDuringAPostIsSkippedAndThenForgotten) {
    // Destroys the second listener while the post is still on its way to it.
    first->afterwards = [this] { second = nullptr; };
    center.postBroadcast("bloom");
    // Without data, a listener is handed itself.
    EXPECT_THAT(heard, ElementsAre(Pair(first, first), Pair(first, first)));

    const auto newcomer = makeRef<Listener>();  // Likely at the address of the one that went.
    const std::size_t objects = Object::liveCount();
    center.postBroadcast("bloom");
    EXPECT_EQ(heard.size(), 4);
    // The object that falls away is what the center still kept for the target that went.
    EXPECT_EQ(Object::liveCount(), objects - 1);
}

}  // namespace

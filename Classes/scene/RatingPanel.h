// The stars that a finished look earns. They rise from below, and then pop into their places one by one.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Timeline.h"

class RatingPanel : public engine::Node {
public:
    static constexpr int kMostStars = 5;

    // Null when its layout is missing.
    static RatingPanel* create() { return engine::create<RatingPanel>(); }
    bool init();

    void raise(int stars);
    // Hides it at once. It moves back down only if it was raised.
    void lower();

private:
    engine::Weak<engine::Timeline> timeline;
    bool raised = false;
};

// The logics that wash away the bubbles in the stream of water under the tool, a few at every check.
// The scene hands them a foam logic's results. Rinsing can be added on top of any other logic.
#pragma once

#include "depends/component/runtimetool/tool_effect/SmearLogics.h"

struct RinseStream {
    // Points along the water that leaves the tool at `from`.
    using Samples = std::vector<engine::Vec2> (*)(engine::Vec2 from);

    // Down and to the left at 45 degrees, nearly to the edge of the screen.
    static std::vector<engine::Vec2> slant(engine::Vec2 from, int count);
    // Two jets, down to the left and nearly straight down.
    static std::vector<engine::Vec2> fan(engine::Vec2 from);

    // Shrinks away bubbles that the water touches, and takes them off the list.
    void wash(OperateLogic::Nodes& bubbles, engine::Vec2 from) const;

    Samples samples;
    float checkInterval;
    float shrinkSeconds;
    float clearSeconds;
};

template <class Base>
class Rinsing : public Base {
public:
    explicit Rinsing(const RinseStream& water) : stream(water) {}

    // Bubbles that it holds already are not taken twice.
    void addNode(const OperateLogic::Nodes& bubbles) {
        for (engine::Node* bubble : bubbles) this->addResult(bubble);
    }
    void checkBubbles() { stream.wash(this->logicResults, rinsePoint); }

    void touchDown(engine::Vec2 point) override {
        Base::touchDown(point);
        rinsePoint = point;
        this->repeatWhileDown("rinse", stream.checkInterval, [this] { checkBubbles(); });
    }
    void touchMove(engine::Vec2 from, engine::Vec2 to) override {
        Base::touchMove(from, to);
        rinsePoint = to;
    }
    void clearResults() override { this->fadeResultsAway(stream.clearSeconds); }

protected:
    RinseStream stream;

private:
    engine::Vec2 rinsePoint{0, 0};
};

// Only rinses.
class Logic_4 : public Rinsing<OperateLogic> {
public:
    static inline const ClassBootLoader<Logic_4> Logic_4gd{"Logic_4"};

    Logic_4();
};

// Rinses while it wears off the bone's canvas.
class Logic_2_ext : public Rinsing<Logic_2> {
public:
    static inline const ClassBootLoader<Logic_2_ext> Logic_2_extgd{"Logic_2_ext"};

    Logic_2_ext();
    void clearResults() override;
};

/*
 * Builds the actions from a few classes. A Tween asks its plan for a fresh pass at each begin, so
 * it starts from the state the node has then, not when the action was made. Sequence, Spawn,
 * Forever and Eased hold other actions and hand begin, apply and interrupt down to them, so begin
 * has to come before the first apply at every depth. The state of a pass lives in the action
 * object itself, so one object cannot serve two runs at once.
 */
#include "engine/scene/Actions.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// One pass of an action, and what makes a pass from the state in which the node begins it.
using Pass = std::function<void(Node&, float progress)>;
using Plan = std::function<Pass(Node&)>;

// m_pass is empty until the first begin. As each begin replaces it, a moveBy of 10 that is
// repeated twice goes from 0 to 10 and then on to 20.
class Tween final : public TimedAction {
public:
    Tween(float duration, Plan plan) : TimedAction(duration), m_plan(std::move(plan)) {}

    void begin(Node& node) override { m_pass = m_plan(node); }
    void apply(Node& node, float progress) override { m_pass(node, progress); }

private:
    Plan m_plan;
    Pass m_pass;
};

class Instant final : public TimedAction {
public:
    explicit Instant(std::function<void(Node&)> deed) : TimedAction(0), m_deed(std::move(deed)) {}

    void apply(Node& node, float) override { m_deed(node); }

private:
    std::function<void(Node&)> m_deed;
};

float totalDuration(const std::vector<ActionRef>& actions) {
    return std::accumulate(actions.begin(), actions.end(), 0.0f,
                           [](float sum, const ActionRef& action) { return sum + action->duration(); });
}

// The steps one after the other, `rounds` times over. However far time jumps, every step is begun and ended.
// When one of them stops the action, the instant steps that follow it still happen, and nothing later.
class Sequence final : public TimedAction {
public:
    Sequence(std::vector<ActionRef> steps, int rounds)
        : TimedAction(totalDuration(steps) * static_cast<float>(rounds)),
          m_steps(std::move(steps)),
          m_count(m_steps.size() * std::max(rounds, 0)) {}

    void begin(Node&) override {
        m_index = 0;
        m_stepStart = 0;
        m_stepBegun = false;
        m_interrupted = false;
    }

    void interrupt(Node& node) override {
        m_interrupted = true;
        for (const ActionRef& step : m_steps) step->interrupt(node);
    }

    void apply(Node& node, float progress) override {
        const float time = progress * duration();
        while (m_index < m_count) {
            TimedAction& step = *m_steps[m_index % m_steps.size()];
            // Reached when a step that has just ended stopped the action: a call that stops it,
            // then hideSelf, then a delay still hides the node, but the delay is not begun.
            if (m_interrupted && !m_stepBegun && step.duration() > 0) return;
            if (!std::exchange(m_stepBegun, true)) step.begin(node);

            const float into = std::max(time - m_stepStart, 0.0f);
            // At progress 1 the test is skipped, so rounding cannot leave a step unfinished. With
            // steps of 1 and 3 seconds, progress 0.5 is time 2: the first step ends, and the
            // second is applied at 1/3.
            if (progress < 1 && into + kTimeTolerance < step.duration())
                return step.apply(node, into / step.duration());

            // The books are brought up to date before the step acts, because its call-back may
            // start this sequence again. Done afterwards, this would spoil the state that begin
            // has just reset.
            ++m_index;
            m_stepStart += step.duration();
            m_stepBegun = false;
            step.apply(node, 1);
            if (m_index == 0) return;  // The step has started this very action anew.
        }
    }

private:
    std::vector<ActionRef> m_steps;
    // Steps times rounds: with 3 steps and 2 rounds, index 4 is the second step of the second
    // round. It is computed from m_steps and so must be declared after it.
    std::size_t m_count;
    std::size_t m_index = 0;
    float m_stepStart = 0;
    bool m_stepBegun = false;
    bool m_interrupted = false;
};

float longestDuration(const std::vector<ActionRef>& actions) {
    return actions.empty() ? 0 : std::ranges::max(actions, {}, &TimedAction::duration)->duration();
}

class Spawn final : public TimedAction {
public:
    explicit Spawn(std::vector<ActionRef> parts) : TimedAction(longestDuration(parts)), m_parts(std::move(parts)) {
        // A shorter part ends once, and then waits for the others.
        for (ActionRef& part : m_parts) {
            // With parts of 1 and 3 seconds, the first gets a delay of 2. All parts then last
            // equally long and can share one progress.
            const float rest = duration() - part->duration();
            if (rest > 0) part = sequence(part, delay(rest));
        }
    }

    void begin(Node& node) override {
        for (const ActionRef& part : m_parts) part->begin(node);
    }
    void apply(Node& node, float progress) override {
        for (const ActionRef& part : m_parts) part->apply(node, progress);
    }
    void interrupt(Node& node) override {
        for (const ActionRef& part : m_parts) part->interrupt(node);
    }

private:
    std::vector<ActionRef> m_parts;
};

class Forever final : public Action {
public:
    explicit Forever(ActionRef action) : m_action(std::move(action)) {}

    void start(Node& node) override {
        m_elapsed = 0;
        m_action->begin(node);
    }

    bool step(Node& node, float dt) override {
        const float length = m_action->duration();
        m_elapsed += dt;
        // A long frame may hold several passes, and each is ended and begun anew. With length 1
        // and 2.25 elapsed, two passes end and the third is applied at 0.25.
        while (m_elapsed + kTimeTolerance >= length) {
            // The tolerance can end a pass slightly early, which would leave the remainder below
            // zero.
            m_elapsed = std::max(m_elapsed - length, 0.0);
            m_action->apply(node, 1);
            if (!isRunning()) return true;
            m_action->begin(node);
            // An action of no length gets one pass per frame here; otherwise the loop would not
            // end.
            if (m_elapsed < kTimeTolerance || length < kTimeTolerance) return false;
        }
        m_action->apply(node, static_cast<float>(m_elapsed / length));
        return false;
    }

    void interrupt(Node& node) override { m_action->interrupt(node); }

private:
    ActionRef m_action;
    double m_elapsed = 0;
};

class Eased final : public TimedAction {
public:
    Eased(ActionRef action, Easing easing)
        : TimedAction(action->duration()), m_action(std::move(action)), m_easing(std::move(easing)) {}

    void begin(Node& node) override { m_action->begin(node); }
    // The end bypasses the easing, so the action lands exactly on its target whatever the curve
    // returns.
    void apply(Node& node, float progress) override { m_action->apply(node, progress >= 1 ? 1 : m_easing(progress)); }
    void interrupt(Node& node) override { m_action->interrupt(node); }

private:
    ActionRef m_action;
    Easing m_easing;
};

class Blink final : public TimedAction {
public:
    Blink(float duration, int times) : TimedAction(duration), m_times(static_cast<float>(times)) {}

    void begin(Node& node) override { m_wasVisible = node.isVisible(); }
    void apply(Node& node, float progress) override {
        if (progress >= 1) return interrupt(node);
        // The node is hidden in the first half of each blink and shown in the second: with 2
        // blinks, progress 0.1 hides it and 0.3 shows it. The value is empty after an interrupt,
        // and a Spawn may still apply this part then, which must not hide the node again.
        if (m_wasVisible.has_value()) node.setVisible(std::fmod(progress * m_times, 1.0f) > 0.5f);
    }
    void interrupt(Node& node) override {
        if (const auto visible = std::exchange(m_wasVisible, std::nullopt)) node.setVisible(*visible);
    }

private:
    float m_times;
    std::optional<bool> m_wasVisible;  // Known only while it blinks.
};

ActionRef tween(float duration, Plan plan) {
    return makeRef<Tween>(duration, std::move(plan));
}

// Follows a path from where the node begins. Whatever else moves the node meanwhile shifts the path along.
ActionRef travel(float duration, std::function<Vec2(Vec2 from, float progress)> path) {
    return tween(duration, [path = std::move(path)](Node& start) -> Pass {
        // `path` is held by reference to the copy inside the Tween's plan, which lives as long as
        // the pass does.
        return [&path, from = start.position(), last = start.position(), shift = Vec2{}](Node& node, float t) mutable {
            // Whatever moved the node since the last frame is kept: a moveTo from 0 to 100 that is
            // pushed by 5 on the way ends at 105.
            shift += node.position() - last;
            last = path(from, t) + shift;
            node.setPosition(last);
        };
    });
}

Vec2 hop(float height, int jumps, float progress) {
    // Each jump is a parabola from 0 to `height` and back. With 2 jumps, progress 0.25 is the top
    // of the first, and progress 1 wraps to 0, on the ground.
    const float arc = std::fmod(progress * static_cast<float>(jumps), 1.0f);
    return {0, 4 * height * arc * (1 - arc)};
}

Pass turn(float from, float to) {
    return [=](Node& node, float t) { node.setRotation(blend(from, to, t)); };
}

}  // namespace

ActionRef moveTo(float duration, Vec2 position) {
    return travel(duration, [=](Vec2 from, float t) { return blend(from, position, t); });
}

ActionRef moveBy(float duration, Vec2 offset) {
    return travel(duration, [=](Vec2 from, float t) { return from + offset * t; });
}

ActionRef jumpTo(float duration, Vec2 position, float height, int jumps) {
    return travel(duration, [=](Vec2 from, float t) { return blend(from, position, t) + hop(height, jumps, t); });
}

ActionRef jumpBy(float duration, Vec2 offset, float height, int jumps) {
    return travel(duration, [=](Vec2 from, float t) { return from + offset * t + hop(height, jumps, t); });
}

ActionRef bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return travel(duration, [=](Vec2 from, float t) {
        const float u = 1 - t;
        return u * u * u * from + 3 * u * u * t * control1 + 3 * u * t * t * control2 + t * t * t * end;
    });
}

ActionRef rotateTo(float duration, float degrees) {
    return tween(duration, [=](Node& node) {
        // The remainder lies from -180 to 180, so the start becomes an equal angle at most half a
        // turn from the target. From 350 to 10 it is 20, and the node turns from -10 to 10.
        return turn(degrees - std::remainder(degrees - node.rotation(), 360.0f), degrees);
    });
}

ActionRef rotateBy(float duration, float degrees) {
    return tween(duration, [=](Node& node) { return turn(node.rotation(), node.rotation() + degrees); });
}

ActionRef scaleTo(float duration, float scale) {
    return scaleTo(duration, Vec2{scale, scale});
}

ActionRef scaleTo(float duration, Vec2 scale) {
    return tween(duration, [=](Node& start) -> Pass {
        return [=, from = start.scale()](Node& node, float t) { node.setScale(blend(from, scale, t)); };
    });
}

ActionRef fadeTo(float duration, int opacity) {
    return tween(duration, [=](Node& start) -> Pass {
        return [=, from = start.opacity()](Node& node, float t) {
            node.setOpacity(static_cast<int>(std::lround(blend(from, opacity, t))));
        };
    });
}

ActionRef fadeIn(float duration) {
    return fadeTo(duration, 255);
}

ActionRef fadeOut(float duration) {
    return fadeTo(duration, 0);
}

ActionRef tintTo(float duration, Color color) {
    return tween(duration, [=](Node& start) -> Pass {
        return [=, from = start.color()](Node& node, float t) { node.setColor(blend(from, color, t)); };
    });
}

ActionRef blink(float duration, int times) {
    return makeRef<Blink>(duration, times);
}

ActionRef delay(float duration) {
    return tween(duration, [](Node&) -> Pass { return [](Node&, float) {}; });
}

ActionRef call(std::function<void()> callback) {
    return makeRef<Instant>([callback = std::move(callback)](Node&) {
        if (callback) callback();
    });
}

ActionRef showSelf() {
    return makeRef<Instant>(&Node::show);
}

ActionRef hideSelf() {
    return makeRef<Instant>(&Node::hide);
}

ActionRef removeSelf() {
    // The runner holds a reference to the node during the step, so the node outlives its own
    // removal until the step returns.
    return makeRef<Instant>(&Node::removeFromParent);
}

ActionRef sequence(std::vector<ActionRef> steps) {
    return makeRef<Sequence>(std::move(steps), 1);
}

ActionRef spawn(std::vector<ActionRef> parts) {
    return makeRef<Spawn>(std::move(parts));
}

ActionRef repeat(ActionRef action, int times) {
    // Each round begins the action afresh. With `times` at zero or below, nothing happens and the
    // duration is 0.
    return makeRef<Sequence>(std::vector{std::move(action)}, times);
}

Ref<Action> repeatForever(ActionRef action) {
    return makeRef<Forever>(std::move(action));
}

ActionRef ease(ActionRef action, Easing easing) {
    return makeRef<Eased>(std::move(action), std::move(easing));
}

}  // namespace engine

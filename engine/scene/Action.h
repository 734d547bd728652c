// What a node does over time, and the runner that steps it every frame. Actions.h has the ready-made ones.
// An action first acts in the frame after it was started and runs on one node at a time.
#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace engine {

class Node;

class Action : public Object {
public:
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Called when a node is given the action to run.
    virtual void start(Node& node) = 0;
    // Answers whether the action has ended.
    virtual bool step(Node& node, float dt) = 0;
    // Called when it is stopped before its end, which may be from inside its own step.
    virtual void interrupt(Node& /*node*/) {}

protected:
    bool isRunning() const { return m_run != 0; }

private:
    friend class ActionRunner;

    int m_tag = -1;
    unsigned long m_run = 0;  // Tells this run from earlier ones; 0 while stopped.
};

// An action of known length. These can be eased and combined.
class TimedAction : public Action {
public:
    explicit TimedAction(float duration) : m_duration(duration > 0 ? duration : 0) {}

    float duration() const { return m_duration; }

    // Notes the node's state just before the first `apply` of a pass.
    virtual void begin(Node& /*node*/) {}
    // Progress ends at exactly 1; an easing may take it beyond 0 and 1 on the way.
    virtual void apply(Node& node, float progress) = 0;

    void start(Node& node) final;
    bool step(Node& node, float dt) final;

private:
    float m_duration;
    double m_elapsed = 0;
};

using ActionRef = Ref<TimedAction>;

class ActionRunner {
public:
    static ActionRunner& instance() { return immortal<ActionRunner>(); }

    void start(Node& node, const Ref<Action>& action);
    static void stop(Node& node, Action* action);
    void update(float dt);

private:
    struct Run {
        Weak<Node> node;
        Weak<Action> action;
        unsigned long id;

        bool isOver() const { return !node || !action || action->m_run != id; }
    };

    static bool release(Node& node, Action* action);

    std::vector<Run> m_runs;
    unsigned long m_lastRun = 0;
};

}  // namespace engine

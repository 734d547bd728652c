/*
 * Steps the running actions of all nodes once a frame. The node's list holds the action, while the
 * runner keeps weak references and a run number, so a stopped run counts as over at once and is
 * swept out after the loop.
 */
#include "engine/scene/Action.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {

void TimedAction::start(Node& node) {
    m_elapsed = 0;
    begin(node);
}

bool TimedAction::step(Node& node, float dt) {
    m_elapsed += dt;
    // A duration of zero ends on the first step, so the division below is never by zero.
    const bool ends = m_elapsed + kTimeTolerance >= m_duration;
    apply(node, ends ? 1 : static_cast<float>(m_elapsed / m_duration));
    return ends;
}

void ActionRunner::start(Node& node, const Ref<Action>& action) {
    if (!expect(!action->isRunning(), "The action is running already")) return;
    action->m_run = ++m_lastRun;
    node.m_actions.push_back(action);
    m_runs.push_back({&node, action, action->m_run});
    action->start(node);
}

void ActionRunner::stop(Node& node, Action* action) {
    const Ref<Action> keepAlive = action;
    if (release(node, action)) action->interrupt(node);
}

// Answers whether the node was running it.
bool ActionRunner::release(Node& node, Action* action) {
    if (std::erase(node.m_actions, action) == 0) return false;
    action->m_run = 0;
    return true;
}

void ActionRunner::update(float dt) {
    // Actions started by a call-back lie beyond `count` and wait for the next frame.
    for (std::size_t i = 0, count = m_runs.size(); i < count; ++i) {
        if (m_runs[i].isOver() || !m_runs[i].node->isOnStage()) continue;
        const Ref<Node> node = m_runs[i].node.get();
        const Ref<Action> action = m_runs[i].action.get();
        // A call-back in the step may have stopped the action and started it again; isOver then
        // keeps this old run from releasing the new one.
        if (action->step(*node, dt) && !m_runs[i].isOver()) release(*node, action);
    }
    std::erase_if(m_runs, [](const Run& run) { return run.isOver(); });
}

}  // namespace engine

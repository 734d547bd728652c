/*
 * Advances timers by the frame time, fires those that are due, and then runs tasks queued from any
 * thread. Ending a timer clears its target, and `update` frees such timers after the firing loop.
 * Timers live in separate allocations, so a call-back that adds one may move the list's pointers
 * but not the timer being run.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Scheduler::schedule(const Object* target, std::string_view key, float interval, Tick tick) {
    // The time must be read before `add` ends the former timer. With 2 of 5 seconds waited, a new
    // interval of 3 fires after 1 more.
    const Timer* former = find(target, key);
    add({target, std::string(key), interval, true, former ? former->waited : 0, std::move(tick)});
}

void Scheduler::scheduleOnce(const Object* target, std::string_view key, float delay, Task task) {
    add({target, std::string(key), delay, false, 0, [task = std::move(task)](float) { task(); }});
}

// A timer is only ever marked as ended, never changed or freed, so a running call-back stays whole.
void Scheduler::add(Timer timer) {
    unschedule(timer.target, timer.key);
    m_timers.push_back(std::make_unique<Timer>(std::move(timer)));
}

void Scheduler::unschedule(const Object* target, std::string_view key) {
    if (Timer* timer = find(target, key)) timer->target = nullptr;
}

void Scheduler::unscheduleAll(const Object* target) {
    for (const auto& timer : m_timers) {
        if (timer->target == target) timer->target = nullptr;
    }
}

Scheduler::Timer* Scheduler::find(const Object* target, std::string_view key) const {
    // Ended timers read as null too, so a null target would match them.
    if (!target) return nullptr;
    const auto found =
        std::ranges::find_if(m_timers, [&](const auto& timer) { return timer->target == target && timer->key == key; });
    return found == m_timers.end() ? nullptr : found->get();
}

void Scheduler::runOnMainThread(Task task) {
    const std::lock_guard lock(m_tasksMutex);
    m_tasks.push_back(std::move(task));
}

void Scheduler::update(float dt) {
    // Timers added by a call-back begin with the next update.
    for (std::size_t i = 0, count = m_timers.size(); i < count; ++i) advance(*m_timers[i], dt);

    // Freeing a call-back can free its captures, whose destructors may come back here: the list is whole first.
    std::vector<std::unique_ptr<Timer>> ended;
    for (auto& timer : m_timers) {
        if (!timer->target) ended.push_back(std::move(timer));
    }
    // The moves above left null pointers behind.
    std::erase(m_timers, nullptr);
    ended.clear();

    runTasks();
}

void Scheduler::advance(Timer& timer, float dt) {
    if (!timer.target || !timer.target->isAwake()) return;
    timer.waited += dt;
    if (timer.waited + kTimeTolerance < timer.interval) return;

    // The call-back may drop the last other reference to the target.
    const Ref<const Object> keepAlive = timer.target.get();
    // A late timer fires once for all the intervals that went by: with interval 1 and 2.5 waited,
    // `left` is 0.5 and the call-back gets 2. When the tolerance lets it fire early, `left` is
    // slightly negative, so the shortfall is added to the next wait.
    const double left = timer.interval > 0 ? std::fmod(timer.waited - timer.interval, timer.interval) : 0;
    const auto passed = static_cast<float>(timer.waited - left);
    timer.waited = left;
    // Ended before the call, so that a call-back scheduling the same key starts from zero.
    if (!timer.repeats) timer.target = nullptr;
    timer.tick(passed);
}

void Scheduler::runTasks() {
    std::vector<Task> tasks;
    {
        const std::lock_guard lock(m_tasksMutex);
        // Tasks run outside the lock, so a task may hand over another, which waits for the next
        // update.
        tasks.swap(m_tasks);
    }
    for (const Task& task : tasks) task();
}

}  // namespace engine

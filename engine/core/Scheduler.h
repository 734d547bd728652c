// Timers, known by their target and a key, and tasks handed to the main thread.
// A timer waits while its target is not awake and ends with it. A call-back may change any timer, its own included.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Sums of frame times fall a hair short of round durations; this much counts as arrived.
inline constexpr double kTimeTolerance = 1e-4;

class Scheduler {
public:
    // Takes the seconds since the timer last fired.
    using Tick = std::function<void(float)>;
    using Task = std::function<void()>;

    static Scheduler& instance() { return immortal<Scheduler>(); }

    // Fires every `interval` seconds, at most once a frame; with 0, every frame. Scheduling a key again
    // changes the interval and the call-back, and keeps the time already waited.
    void schedule(const Object* target, std::string_view key, float interval, Tick tick);
    // Scheduling a key again starts the wait anew.
    void scheduleOnce(const Object* target, std::string_view key, float delay, Task task);
    void unschedule(const Object* target, std::string_view key);
    void unscheduleAll(const Object* target);

    // The only operation that any thread may call. The task runs in the next update.
    void runOnMainThread(Task task);

    // Fires the timers that are due, then runs the handed-over tasks.
    void update(float dt);

private:
    struct Timer {
        Weak<const Object> target;  // Null once the timer has ended.
        std::string key;
        float interval = 0;
        bool repeats = true;
        double waited = 0;
        Tick tick;
    };

    Timer* find(const Object* target, std::string_view key) const;
    void add(Timer timer);
    static void advance(Timer& timer, float dt);
    void runTasks();

    std::vector<std::unique_ptr<Timer>> m_timers;
    std::mutex m_tasksMutex;
    std::vector<Task> m_tasks;
};

}  // namespace engine

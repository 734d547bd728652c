/*
 * Passes events to one watcher, with an atomic flag that lets unwatched reports return before
 * taking the lock. The watcher runs under that lock, which is not recursive, so it must not trace
 * or replace itself.
 */
#include "engine/core/Trace.h"

#include <atomic>
#include <mutex>

#include "engine/core/Object.h"

namespace engine {
namespace {

std::atomic<bool> tracing = false;

struct Watch {
    std::mutex mutex;
    std::function<void(TraceEvent)> watcher;
};

}  // namespace

void setTraceWatcher(std::function<void(TraceEvent)> watcher) {
    auto& watch = immortal<Watch>();
    const std::lock_guard lock(watch.mutex);
    tracing = static_cast<bool>(watcher);
    watch.watcher = std::move(watcher);
}

bool isTracing() {
    return tracing;
}

void trace(TraceKind kind, std::string_view name, std::vector<std::string> args) {
    if (!tracing) return;
    auto& watch = immortal<Watch>();
    const std::lock_guard lock(watch.mutex);
    // The watcher may have been removed since the flag was read.
    if (watch.watcher) watch.watcher({kind, std::string(name), std::move(args)});
}

}  // namespace engine

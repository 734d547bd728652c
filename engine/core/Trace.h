// What the game does towards the outside, told to whoever watches a scripted run.
// With nobody watching, a report costs a test of one flag.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A save is the path of a file written whole.
enum class TraceKind { Java, Sound, Music, Missing, Assert, Save };

struct TraceEvent {
    TraceKind kind;
    std::string name;
    std::vector<std::string> args;
};

// The watcher is called under a lock, on the thread that reports.
void setTraceWatcher(std::function<void(TraceEvent)> watcher);
bool isTracing();
void trace(TraceKind kind, std::string_view name, std::vector<std::string> args = {});

}  // namespace engine

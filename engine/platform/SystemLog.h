// The system's log, whose lines carry a priority and a tag. On the desktop they join the engine's log:
// warnings and errors always show, the rest only when it is verbose.
#pragma once

namespace engine {

enum class LogPriority { Debug = 3, Info, Warning, Error };

[[gnu::format(printf, 3, 4)]] void systemLog(LogPriority priority, const char* tag, const char* format, ...);

}  // namespace engine

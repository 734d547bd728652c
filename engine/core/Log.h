// The log, which goes to standard error, and the assertion that reports and goes on. Any thread may log.
#pragma once

#include <functional>
#include <source_location>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Error };

// Debug lines are not even formatted unless the log is verbose.
void setVerboseLog(bool verbose);
bool isVerboseLog();

// Sends the lines somewhere else than standard error; an empty sink sends them back.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);

[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

// Reports the message when the condition is false, and answers the condition:
//     if (!expect(bone, "A canvas needs a bone")) return;
bool expect(bool condition, const char* message, std::source_location where = std::source_location::current());

}  // namespace engine

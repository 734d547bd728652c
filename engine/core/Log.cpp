/*
 * Formats messages into lines and delivers them one at a time, to the sink if one is set and
 * otherwise to standard error. Formatting happens before the lock is taken; delivery happens under
 * it, so the sink cannot be replaced halfway through a line. The lock is not recursive: a sink
 * must neither log nor set a sink.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "engine/core/Format.h"
#include "engine/core/Object.h"
#include "engine/core/Trace.h"

namespace engine {
namespace {

std::atomic<bool> verboseLog = false;

struct Output {
    std::mutex mutex;
    LogSink sink;
};

void write(LogLevel level, std::string line) {
    // The output adds its own line end, so one given by the caller would leave a blank line.
    if (line.ends_with('\n')) line.pop_back();
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        output.sink(level, line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

}  // namespace

void setVerboseLog(bool verbose) {
    verboseLog = verbose;
}

bool isVerboseLog() {
    return verboseLog;
}

void setLogSink(LogSink sink) {
    auto& output = immortal<Output>();
    const std::lock_guard lock(output.mutex);
    output.sink = std::move(sink);
}

void logDebug(const char* format, ...) {
    if (!verboseLog) return;
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, formatList(format, arguments));
    va_end(arguments);
}

void logError(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, formatList(format, arguments));
    va_end(arguments);
}

bool expect(bool condition, const char* message, std::source_location where) {
    if (condition) return true;
    logError("Assert failed: %s", message);
    logError("%s function:%s line:%d", where.file_name(), where.function_name(), static_cast<int>(where.line()));
    // The log's lock has been released by now, so the trace watcher may log.
    trace(TraceKind::Assert, message);
    return false;
}

}  // namespace engine

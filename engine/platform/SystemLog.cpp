/*
 * Formats a message in the manner of printf and passes it to the engine's log with its tag in
 * front.
 */
#include "engine/platform/SystemLog.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

void systemLog(LogPriority priority, const char* tag, const char* format, ...) {
    const bool serious = priority >= LogPriority::Warning;
    // Leaves before anything is formatted, so a dropped line costs no string.
    if (!serious && !isVerboseLog()) return;

    std::va_list arguments;
    va_start(arguments, format);
    const std::string text = formatList(format, arguments);
    va_end(arguments);
    (serious ? logError : logDebug)("%s: %s", tag, text.c_str());
}

}  // namespace engine

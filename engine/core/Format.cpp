/*
 * Formats printf-style arguments into a string; the variadic form only gathers its list for the
 * other, and a failed conversion yields an empty string.
 */
#include "engine/core/Format.h"

#include <cstdio>
#include <cstdlib>

namespace engine {

std::string formatText(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    std::string text = formatList(format, arguments);
    va_end(arguments);
    return text;
}

std::string formatList(const char* format, std::va_list arguments) {
    char* buffer = nullptr;
    const int length = vasprintf(&buffer, format, arguments);
    if (length < 0) return {};
    std::string text(buffer, length);
    // vasprintf allocates with malloc, so the buffer is ours to free once copied.
    std::free(buffer);
    return text;
}

}  // namespace engine

// printf-style formatting into a string of whatever length it takes.
#pragma once

#include <cstdarg>
#include <string>

namespace engine {

[[gnu::format(printf, 1, 2)]] std::string formatText(const char* format, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* format, std::va_list arguments);

}  // namespace engine

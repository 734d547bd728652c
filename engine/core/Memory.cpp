#include "engine/core/Memory.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

void giveBackFreeMemory() {
    malloc_trim(0);
}

std::size_t residentBytes() {
    // Kept open: each read from the start describes the process anew, in a few microseconds.
    static const int statm = open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    char text[128];
    const ssize_t length = statm < 0 ? -1 : pread(statm, text, sizeof text - 1, 0);
    if (length <= 0) return 0;
    text[length] = '\0';
    unsigned long pages = 0;
    unsigned long residentPages = 0;
    if (std::sscanf(text, "%lu %lu", &pages, &residentPages) != 2) return 0;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace engine

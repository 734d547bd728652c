// The process's own heap.
#pragma once

#include <cstddef>

namespace engine {

// Hands the pages that the heap holds free back to the system, which large pictures leave behind by the megabyte. It
// takes some milliseconds when a whole screen has gone, and under one when it is done every second.
void giveBackFreeMemory();

// What the process holds in memory, or 0 where the system does not tell.
std::size_t residentBytes();

}  // namespace engine

// The process's own heap.
#pragma once

namespace engine {

// Hands the pages that the heap holds free back to the system, which large pictures leave behind by the megabyte. It
// takes some milliseconds when a whole screen has gone, and under one when it is done every second.
void giveBackFreeMemory();

}  // namespace engine

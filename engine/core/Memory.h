// The process's own heap.
#pragma once

namespace engine {

// Hands the pages that the heap holds free back to the system, which large pictures leave behind by the megabyte. It
// takes some milliseconds, so it is for a moment when a whole screen has gone.
void giveBackFreeMemory();

}  // namespace engine

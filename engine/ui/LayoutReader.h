// Builds the node tree that a layout file describes. The game reaches it through `Layout::load`.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

// Null, with a line in the log, for a file that is not JSON. Throws a std::exception for a fault in the layout.
Layout* readLayout(const std::string& path);
// Each picture file that the file names, once; not those of the layouts that it nests.
// Empty for a file that is not JSON.
std::vector<std::string> picturesOfLayout(const std::string& path);

}  // namespace engine

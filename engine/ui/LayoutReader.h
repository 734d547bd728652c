// Builds the node tree that a layout file describes. The game reaches it through `Layout::load`.
#pragma once

#include <string>

#include "engine/ui/Layout.h"

namespace engine {

// Null, with a line in the log, for a file that is not JSON. Throws a std::exception for a fault in the layout.
Layout* readLayout(const std::string& path);

}  // namespace engine

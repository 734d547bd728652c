// Opens one of the garden's passing dialogs: a layout that covers the screen and plays its animation "in".
#pragma once

#include <string>

#include "engine/scene/Node.h"

// Answers the popup, or null when its layout cannot be loaded.
engine::Node* showGardenPopup(engine::Node& parent, int z, const std::string& layoutPath,
                              const std::string& timelinePath);

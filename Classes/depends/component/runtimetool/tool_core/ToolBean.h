// What a tool hands to its operate logic: the model, and the cells of its table row that say what to do there.
#pragma once

#include <string>

#include "engine/core/Object.h"

struct ToolBean {
    engine::Weak<engine::Object> target;  // The model's armature.
    std::string boneName;                 // A name, part of several names or a list in braces, as the logic reads it.
    std::string brushPath;
    std::string targetPath;
    std::string particle;
    std::string soundLoop;
    std::string soundClick;
};

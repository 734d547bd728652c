// How clothes are named. A type such as "top" has the parts top_1, top_2, ... on a model, and item 3 of it has the
// pictures top/3_1.png, top/3_2.png, ... An item may call the picture of its first part just top/3.png.
#pragma once

#include <string>
#include <vector>

#include "engine/rig/Armature.h"
#include "engine/rig/Skeleton.h"

namespace clothes {

// From part 1 up to the first that the model lacks.
std::vector<engine::Bone*> partsOf(const engine::Armature& model, const std::string& type);
std::vector<engine::Slot*> partsOf(engine::Skeleton& model, const std::string& type);

// Null when the item has no picture for that part, which counts from 1.
engine::Texture* loadPicture(const std::string& root, const std::string& type, long index, int part);
// The pictures that an item of each type may have on the model, to be loaded at once, which is several times quicker
// than one by one.
std::vector<std::string> picturesOf(engine::Skeleton& model, const std::string& root,
                                    const std::vector<std::string>& types, long index);
std::vector<std::string> picturesOf(const engine::Armature& model, const std::string& root,
                                    const std::vector<std::string>& types, long index);

// Shows the picture on the part.
void putOn(engine::Bone& part, engine::Texture* picture);
void putOn(engine::Slot& part, engine::Texture* picture);
void takeOff(engine::Bone& part);
void takeOff(engine::Slot& part);

}  // namespace clothes

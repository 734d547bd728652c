/*
 * Turns a clothes type and an item index into model parts and picture paths, and shows or hides a
 * picture on a part. Two naming rules carry everything: collectParts numbers the parts and pathsOf
 * lists the files. The Bone and Slot overloads differ only in how a part is looked up, shown and
 * hidden, so both kinds of model follow the same rules.
 */
#include "depends/component/data/ClothesRule.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace clothes {
namespace {

// Counts from 1 until find gives null, so a gap ends the list: with top_1, top_2 and top_4 on the
// model, top_4 is not returned.
template <class Part, class Find>
std::vector<Part*> collectParts(const std::string& type, Find find) {
    std::vector<Part*> parts;
    for (int number = 1; Part* part = find(formatText("%s_%d", type.c_str(), number)); ++number) parts.push_back(part);
    return parts;
}

// The first that exists counts.
std::vector<std::string> pathsOf(const std::string& root, const std::string& type, long index, int part) {
    // Item 3 of "top" gives top/3_1.png and then top/3.png for part 1, but only top/3_2.png for
    // part 2.
    const std::string item = formatText("%s/%s/%ld", root.c_str(), type.c_str(), index);
    std::vector<std::string> paths{formatText("%s_%d.png", item.c_str(), part)};
    if (part == 1) paths.push_back(item + ".png");
    return paths;
}

}  // namespace

std::vector<Bone*> partsOf(const Armature& model, const std::string& type) {
    return collectParts<Bone>(type, [&](const std::string& name) { return model.bone(name); });
}

std::vector<Slot*> partsOf(Skeleton& model, const std::string& type) {
    return collectParts<Slot>(type, [&](const std::string& name) { return model.slot(name); });
}

Texture* loadPicture(const std::string& root, const std::string& type, long index, int part) {
    for (const std::string& path : pathsOf(root, type, index, part)) {
        if (Texture* picture = TextureCache::instance().loadIfPresent(path)) return picture;
    }
    return nullptr;
}

template <class Model>
std::vector<std::string> picturesOfParts(Model& model, const std::string& root, const std::vector<std::string>& types,
                                         long index) {
    std::vector<std::string> paths;
    for (const std::string& type : types) {
        // A type without parts on this model adds no paths. The paths are not checked here, so
        // some may name files that do not exist.
        for (auto part = static_cast<int>(partsOf(model, type).size()); part > 0; --part) {
            std::ranges::move(pathsOf(root, type, index, part), std::back_inserter(paths));
        }
    }
    return paths;
}

std::vector<std::string> picturesOf(Skeleton& model, const std::string& root, const std::vector<std::string>& types,
                                    long index) {
    return picturesOfParts(model, root, types, index);
}

std::vector<std::string> picturesOf(const Armature& model, const std::string& root,
                                    const std::vector<std::string>& types, long index) {
    return picturesOfParts(model, root, types, index);
}

void putOn(Bone& part, Texture* picture) {
    // Display 0 has to be chosen again, because takeOff may have left the bone without one.
    part.showDisplay(0);
    if (auto* sprite = part.display<Sprite>()) sprite->setTexture(picture);
}

void putOn(Slot& part, Texture* picture) {
    part.setAlpha(1);
    part.attachment().setTexture(picture);
}

void takeOff(Bone& part) {
    part.showDisplay(Bone::kNoDisplay);
}

void takeOff(Slot& part) {
    // Only the alpha changes and the attachment keeps its texture; putOn sets the alpha back to 1.
    part.setAlpha(0);
}

}  // namespace clothes

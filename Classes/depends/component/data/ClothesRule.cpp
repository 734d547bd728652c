#include "depends/component/data/ClothesRule.h"

#include "engine/core/Format.h"
#include "engine/gfx/TextureCache.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace clothes {
namespace {

template <class Part, class Find>
std::vector<Part*> collectParts(const std::string& type, Find find) {
    std::vector<Part*> parts;
    for (int number = 1; Part* part = find(formatText("%s_%d", type.c_str(), number)); ++number) parts.push_back(part);
    return parts;
}

}  // namespace

std::vector<Bone*> partsOf(const Armature& model, const std::string& type) {
    return collectParts<Bone>(type, [&](const std::string& name) { return model.bone(name); });
}

std::vector<Slot*> partsOf(Skeleton& model, const std::string& type) {
    return collectParts<Slot>(type, [&](const std::string& name) { return model.slot(name); });
}

Texture* loadPicture(const std::string& root, const std::string& type, long index, int part) {
    TextureCache& cache = TextureCache::instance();
    Texture* picture = cache.loadIfPresent(formatText("%s/%s/%ld_%d.png", root.c_str(), type.c_str(), index, part));
    if (picture || part != 1) return picture;
    return cache.loadIfPresent(formatText("%s/%s/%ld.png", root.c_str(), type.c_str(), index));
}

void putOn(Bone& part, Texture* picture) {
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
    part.setAlpha(0);
}

}  // namespace clothes

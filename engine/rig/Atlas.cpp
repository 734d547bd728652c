/*
 * Reads an atlas file into a table of named regions, and answers lookups from that table or from
 * plain picture files. A page is loaded before its regions are read, because each region is tested
 * against the page's size. `check` throws for an unknown name, while `region` answers an empty
 * region for one.
 */
#include "engine/rig/Atlas.h"

#include <array>
#include <filesystem>

#include "engine/gfx/TextureCache.h"
#include "engine/rig/RigFile.h"

namespace engine {
namespace {

bool isPicturePath(std::string_view image) {
    return image.ends_with(".png") || image.ends_with(".jpg");
}

AtlasPage loadPage(const std::string& path) {
    Texture* texture = TextureCache::instance().load(path);
    return {path, texture, texture ? texture->size() : Size{}};
}

AtlasRegion readRegion(const AtlasPage& page, const Json& rectangle) {
    const auto [left, top, width, height] = rectangle.get<std::array<int, 4>>();
    const Rect pixels(left, top, width, height);
    // Clipping to the page must leave the rectangle as it was: on a page 64 wide, [60, 0, 8, 8]
    // would shrink to a width of 4 and is refused.
    if (pixels.isEmpty() || pixels.intersection({{}, page.size}) != pixels)
        throw std::runtime_error("a region lies outside its page: " + rectangle.dump());
    return {page, pixels};
}

}  // namespace

AtlasRegion AtlasRegion::whole(const AtlasPage& page) {
    return {page, {{}, page.size}};
}

std::shared_ptr<const Atlas> Atlas::load(const std::string& path) {
    return loadRigFile<Atlas>(path, [&](const Json& file) {
        Atlas atlas;
        for (const Json& entry : file.at("pages")) {
            // The image's path is relative to the atlas file: "hero.png" in "rigs/hero.json"
            // becomes "rigs/hero.png".
            const AtlasPage page =
                loadPage(std::filesystem::path(path).replace_filename(entry.at("image").get<std::string>()));
            if (!page.texture) throw std::runtime_error("the page " + page.name + " cannot be loaded");
            forEachEntry(entry, "regions", [&](const std::string& name, const Json& rectangle) {
                atlas.m_regions[name] = readRegion(page, rectangle);
            });
        }
        return atlas;
    });
}

void Atlas::check(const std::string& image) const {
    if (!image.empty() && !isPicturePath(image) && !m_regions.contains(image))
        throw std::runtime_error("the atlas has no region \"" + image + '"');
}

AtlasRegion Atlas::region(const std::string& image) const {
    if (isPicturePath(image)) return AtlasRegion::whole(loadPage(image));
    const auto found = m_regions.find(image);
    return found == m_regions.end() ? AtlasRegion{} : found->second;
}

}  // namespace engine

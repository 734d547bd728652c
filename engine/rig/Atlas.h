// The pictures of a rig: named regions of a few large pages, or plain picture files, each a page of its own.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/gfx/Texture.h"

namespace engine {

struct AtlasPage {
    std::string name;
    Ref<Texture> texture;  // Null for a blank.
    Size size;
};

struct AtlasRegion {
    AtlasPage page;
    Rect pixels;  // On the page, from its top left.

    // All of a page.
    static AtlasRegion whole(const AtlasPage& page);
};

class Atlas {
public:
    // Null, after a log line, when the file is malformed or a page is missing.
    [[nodiscard]] static std::shared_ptr<const Atlas> load(const std::string& path);

    // An image is a region's name, a picture's path, or empty for a blank. Throws for an unknown region.
    void check(const std::string& image) const;
    // Loads a plain picture; a missing one is a blank.
    AtlasRegion region(const std::string& image) const;

private:
    std::map<std::string, AtlasRegion> m_regions;
};

}  // namespace engine

/*
 * Changes what a skeleton's slot shows and offers small helpers for atlas regions and hit tests.
 * changeDisplay puts a texture on the attachment that the slot has now, whereas changeSkin
 * replaces the attachment itself. The version with a path loads through the texture cache and then
 * joins the other.
 */
#include "depends/rklibrary/spine/SpineUtils.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/gfx/TextureCache.h"

using namespace engine;

void SpineUtils::changeDisplay(Skeleton* skeleton, const std::string& slotName, Texture* texture) {
    if (!skeleton || !texture) return;
    if (const Slot* slot = skeleton->slot(slotName)) slot->attachment().setTexture(texture);
}

void SpineUtils::changeDisplay(Skeleton* skeleton, const std::string& slotName, const std::string& path) {
    changeDisplay(skeleton, slotName, TextureCache::instance().load(path));
}

void SpineUtils::clearDisplayTexs(Skeleton* skeleton) {
    if (skeleton) skeleton->restorePictures();
}

void SpineUtils::changeSkin(Skeleton* skeleton, const std::string& skinName, const std::string& slotName) {
    if (!skeleton) return;
    // Each failed lookup logs and returns before the slot is touched, so it keeps its present
    // look.
    if (!skeleton->hasSkin(skinName)) return logError("not found skin named : %s!", skinName.c_str());
    Slot* slot = skeleton->slot(slotName);
    if (!slot) return logError("not found slot named : %s!", slotName.c_str());
    Attachment* attachment = skeleton->skinAttachment(skinName, *slot);
    if (!attachment) return logError("not found attachment in skin named : %s!", skinName.c_str());
    slot->setAttachment(*attachment);
}

AtlasPage SpineUtils::copyAtlasPage(const Atlas&, const AtlasPage&, Texture& texture) {
    return {"SelfAtlasPage", &texture, texture.size()};
}

void SpineUtils::setAtlasRegion(AtlasRegion& region, const AtlasPage& page) {
    // Logs the old page's name, so it has to run before the region is overwritten.
    logDebug("ssssssssssss %s", region.page.name.c_str());
    region = AtlasRegion::whole(page);
}

void SpineUtils::isCross(Vec2 a, Vec2 b, Vec2 point, int* count) {
    // Leaving out the lower end counts a corner that two edges share only once, and a level edge never.
    if (point.y <= std::min(a.y, b.y) || point.y > std::max(a.y, b.y)) return;
    // Level edges have left above, so the divisor is not zero. For a = (0, 0), b = (4, 4) and
    // point (1, 2) the edge lies at x = 2, and 1 <= 2 counts. The count is only added to, so the
    // caller sets it to 0 before the first edge.
    if (point.x <= a.x + (point.y - a.y) * (a.x - b.x) / (a.y - b.y)) ++*count;
}

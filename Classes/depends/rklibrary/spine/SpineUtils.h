// Shows any texture on one slot of a skeleton in place of its own picture: a garment, a flower, a painted canvas.
// The skeleton keeps such a texture alive until it is replaced or cleared, or the skeleton goes.
#pragma once

#include <string>

#include "engine/rig/Skeleton.h"
#include "engine/scene/Sprite.h"

class SpineUtils {
public:
    // A missing picture or slot changes nothing.
    static void changeDisplay(engine::Skeleton* skeleton, const std::string& slotName, engine::Texture* texture);
    static void changeDisplay(engine::Skeleton* skeleton, const std::string& slotName, const std::string& path);
    static void changeDisplayByRendertextrure(engine::Skeleton* skeleton, const std::string& slotName,
                                              engine::Texture* texture) {
        changeDisplay(skeleton, slotName, texture);
    }
    // The slots show their own pictures again.
    static void clearDisplayTexs(engine::Skeleton* skeleton);

    // Gives one slot the look that it has in a skin.
    static void changeSkin(engine::Skeleton* skeleton, const std::string& skinName, const std::string& slotName);

    static void meshAttachment_updateUVs(engine::Attachment& mesh) { mesh.updateTexCoords(); }
    static void weightedMeshAttachment_updateUVs(engine::Attachment& mesh) { mesh.updateTexCoords(); }

    // A page around the texture. All pages share one format, filter and wrap, so the atlas has nothing to lend it.
    static engine::AtlasPage copyAtlasPage(const engine::Atlas& atlas, const engine::AtlasPage& page,
                                           engine::Texture& texture);
    // Makes the region cover the whole page.
    static void setAtlasRegion(engine::AtlasRegion& region, const engine::AtlasPage& page);

    // Counts a crossing of the edge a-b by the ray from the point to the right. Odd over a polygon means inside.
    static void isCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 point, int* count);

    // Slots have no outline to hit (see Slot::worldBox) and carry no sprites.
    static bool isPointInSlot(const engine::Slot*, engine::Vec2) { return false; }
    static void addDisplayToBone(engine::Skeleton*, const std::string&, engine::Sprite*) {}
    static void addDisplayToSlot(engine::Skeleton*, const std::string&, engine::Sprite*) {}
    static void addRTDisplayToSlot(engine::Skeleton*, const std::string&, engine::Sprite*) {}
};

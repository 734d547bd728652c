/*
 * Turns a skeleton's JSON into data that is shared as const. Bones are read first, then slots in
 * file order, then skins and last the animations, because each stage looks up names read before
 * it. Every attachment, even a plain picture, ends up as points and triangles, and each point has
 * bone weights that add up to 1. Input that breaks a rule throws std::runtime_error.
 */
#include "engine/rig/SkeletonData.h"

#include <array>
#include <glm/common.hpp>

#include "engine/rig/RigFile.h"

namespace engine {
namespace {

constexpr int kMaxGridCells = 64;

using Weights = std::vector<AttachmentData::Weight>;

// Hands `share` of the point to the bone, and leaves the rest to the others as they had it.
void giveShare(Weights& weights, std::size_t bone, float share) {
    // Scaling by 1 - share keeps the sum at 1: a point wholly on bone 0 that gives 0.25 to bone 3
    // ends with 0.75 and 0.25. A share of 1 drops all the others.
    for (auto& weight : weights) weight.share *= 1 - share;
    weights.push_back({bone, share});
    std::erase_if(weights, [](const auto& weight) { return weight.share <= 0; });
}

// Each stop is a height and a bone. The first takes the whole point, so the slot's own bone drops
// out. With stops at 0, 100 and 200, a point at 150 then goes wholly to the second bone and half
// to the third, leaving 0.5 and 0.5.
void bend(Weights& weights, Vec2 point, const Json& stops, const BoneTree& tree) {
    std::optional<float> below;
    for (const Json& stop : stops) {
        const float y = stop.at(0);
        if (below && y <= *below) throw std::runtime_error("a bend must go from low to high: " + stops.dump());
        const float share = below ? std::clamp((point.y - *below) / (y - *below), 0.f, 1.f) : 1;
        giveShare(weights, requireNamed(tree.bones, stop.at(1)), share);
        below = y;
    }
}

// An entry is a bone, a center's x and y, and an inner and outer radius. With radii 10 and 30, a
// point at distance 20 gives the bone half, one within 10 everything, and one beyond 30 nothing.
void pull(Weights& weights, Vec2 point, const Json& entry, const BoneTree& tree) {
    const Vec2 center(entry.at(1).get<float>(), entry.at(2).get<float>());
    const float inner = entry.at(3);
    const float outer = entry.at(4);
    if (outer <= inner) throw std::runtime_error("a pull's outer radius must be the larger: " + entry.dump());
    giveShare(weights, requireNamed(tree.bones, entry.at(0)),
              1 - glm::smoothstep(inner, outer, glm::distance(point, center)));
}

void makeGrid(AttachmentData& data, int columns, int rows) {
    if (std::min(columns, rows) < 1 || std::max(columns, rows) > kMaxGridCells)
        throw std::runtime_error("a grid has 1 to " + std::to_string(kMaxGridCells) + " cells each way");
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column)
            data.points.push_back({Vec2(column, row) / Vec2(columns, rows), {}});
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 2 columns, the second cell of the first row has top 1 and bottom 4, so its
            // triangles are 1, 4, 2 and 2, 4, 5.
            const int top = row * (columns + 1) + column;
            const int bottom = top + columns + 1;
            for (const int corner : {top, bottom, top + 1, top + 1, bottom, bottom + 1})
                data.triangles.push_back(static_cast<std::uint16_t>(corner));
        }
    }
}

void readFreeMesh(AttachmentData& data, const Json& slot) {
    // The file gives these points in the skeleton's space, so the inverse placement takes them to
    // uv. It needs the size, which readShape has checked for.
    const Affine toPicture = data.placement(*data.size).inverse();
    for (const Json& point : slot["points"])
        data.points.push_back({toPicture.apply(Vec2(point.at(0).get<float>(), point.at(1).get<float>())), {}});
    for (const int index : slot.at("triangles").get<std::vector<int>>()) {
        if (index < 0 || index >= std::ssize(data.points))
            throw std::runtime_error("a triangle's index is out of range");
        data.triangles.push_back(static_cast<std::uint16_t>(index));
    }
    if (data.triangles.size() % 3 != 0) throw std::runtime_error("triangles take three indexes each");
}

void readPlacement(AttachmentData& data, const Json& slot, Vec2 bonePosition) {
    if (slot.contains("bounds")) {
        const auto [left, bottom, right, top] = slot["bounds"].get<std::array<float, 4>>();
        const Rect bounds(left, bottom, right - left, top - bottom);
        if (bounds.isEmpty()) throw std::runtime_error("bounds are left, bottom, right, top: " + slot["bounds"].dump());
        data.center = bounds.center();
        data.size = bounds.size();
        data.blankPixels = Size(readVec(slot, "pixels", bounds.size().vec()));
    } else {
        data.center = readVec(slot, "at", bonePosition);
        data.scale = readVec(slot, "scale", {1, 1});
    }
    if (slot.value("mirror", false)) data.scale.x = -data.scale.x;
    data.rotation = slot.value("rotation", 0.f);
}

void readShape(AttachmentData& data, const Json& slot) {
    const bool isMesh = slot.contains("grid") || slot.contains("points");
    const bool isWeighted = slot.contains("bend") || slot.contains("pull");
    if (isMesh && !data.size) throw std::runtime_error("a mesh needs bounds: " + slot["name"].dump());
    if (isWeighted && !isMesh) throw std::runtime_error("weights need a mesh: " + slot["name"].dump());
    if (isMesh) data.kind = isWeighted ? AttachmentKind::WeightedMesh : AttachmentKind::Mesh;

    // Points win over a grid when both are given. With neither, a region gets one cell: four
    // points and two triangles.
    if (slot.contains("points")) return readFreeMesh(data, slot);
    const auto [columns, rows] = slot.value("grid", std::array{1, 1});
    makeGrid(data, columns, rows);
}

AttachmentData readAttachment(const Json& slot, const SkeletonData& skeleton) {
    const BoneTree& tree = skeleton.tree;
    const std::size_t bone = slot.contains("bone") ? requireNamed(tree.bones, slot["bone"]) : 0;
    AttachmentData data;
    data.image = slot.value("image", "");
    skeleton.atlas->check(data.image);
    readPlacement(data, slot, tree.bones[bone].position);
    readShape(data, slot);

    const Json stops = slot.value("bend", Json::array());
    const Json pulls = slot.value("pull", Json::array());
    // Without a size, every point would land on the center. Nothing reads it then, since bend and
    // pull need a mesh and a mesh needs bounds.
    const Affine placement = data.placement(data.size.value_or(Size{}));
    for (auto& [uv, weights] : data.points) {
        weights = {{bone, 1}};
        bend(weights, placement.apply(uv), stops, tree);
        for (const Json& entry : pulls) pull(weights, placement.apply(uv), entry, tree);
    }
    return data;
}

Json overlaid(Json base, const Json& changes) {
    // Replaces whole top-level keys and cannot take one away: a base with bounds still goes by
    // them when the changes give only `at`.
    base.update(changes);
    return base;
}

SkeletonData readSkeleton(const Json& file, std::shared_ptr<const Atlas> atlas) {
    SkeletonData data;
    data.atlas = std::move(atlas);
    data.tree = BoneTree::read(file.at("bones"));

    std::vector<Json> slots;
    RigAnimation::Parts parts{"slots", {}};
    for (const Json& entry : file.at("slots")) {
        const std::string name = entry.at("name");
        if (findNamed(data.slots, name)) throw std::runtime_error("two slots are named " + name);
        // `like` can name only a slot earlier in the file. That one is stored already overlaid, so
        // likenesses chain. Indexes here match data.slots, which the skins rely on.
        slots.push_back(entry.contains("like") ? overlaid(slots[requireNamed(data.slots, entry["like"])], entry)
                                               : entry);
        data.slots.push_back({name, slots.back().value("alpha", 1.f), readAttachment(slots.back(), data)});
        parts.parts.push_back({name, 0});
    }
    forEachEntry(file, "skins", [&](const std::string& name, const Json&) {
        SkeletonData::Skin& skin = data.skins.emplace_back(SkeletonData::Skin{name, {}});
        forEachEntry(file["skins"], name, [&](const std::string& slot, const Json& changes) {
            const std::size_t index = requireNamed(data.slots, slot);
            skin.attachments[index] = readAttachment(overlaid(slots[index], changes), data);
        });
    });
    data.animations = RigAnimation::readAll(file, data.tree, parts);
    return data;
}

}  // namespace

Affine AttachmentData::placement(Size pictureSize) const {
    // The minus is there because uv runs down and the skeleton's y runs up: unrotated, with center
    // (60, 45) and size 100 by 50, uv (0, 0) lands on (10, 70).
    const Vec2 extent = size.value_or(pictureSize).vec() * scale;
    return Affine::compose(center, Vec2(rotation), {extent.x, -extent.y}) * Affine::translation(-kAnchorCenter);
}

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& path, const std::string& atlasPath) {
    const auto atlas = Atlas::load(atlasPath);
    if (!atlas) return nullptr;
    return loadRigFile<SkeletonData>(path, [&](const Json& file) { return readSkeleton(file, atlas); });
}

}  // namespace engine

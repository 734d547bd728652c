/*
 * Places pinned nodes by their parent's size, in the order they were pinned, so a parent has its
 * new size before its children measure it. Between passes it remembers the computed place, to tell
 * apart what the game has moved since.
 */
#include "engine/ui/Layout.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/ui/LayoutReader.h"

namespace engine {
namespace {

// Away from the edges that the node is pinned to; between two edges, each margin has its share.
Vec2 marginShift(const Node& node, Vec2 pin) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    if (!widget) return {};
    const Margin& margin = widget->margin();
    // Pinned at 0 this is the left margin, at 1 minus the right one; at 0.5, margins of 10 and 4
    // give 5 - 2 = 3.
    return (1.f - pin) * Vec2(margin.left, margin.bottom) - pin * Vec2(margin.right, margin.top);
}

}  // namespace

Layout* Layout::load(const std::string& path) {
    try {
        return readLayout(path);
    } catch (const std::exception& error) {
        logError("The layout %s cannot be loaded: %s", path.c_str(), error.what());
        return nullptr;
    }
}

void Layout::pin(Node* node, const Placement& placement) {
    m_pinned.push_back({node, placement, node->position(), {}});
}

void Layout::layOut() {
    for (auto& [node, placement, place, shift] : m_pinned) {
        if (!node || !node->parent()) continue;
        const Size room = node->parent()->size();
        if (placement.size) node->setSize(Size(glm::max(placement.size->within(room), Vec2(0))));
        const Vec2 oldShift = std::exchange(shift, marginShift(*node, placement.position.share));
        // A node placed at 100 and since moved to 130 has strayed by 30, so a new place of 200
        // puts it at 230.
        const Vec2 strayed = shift == oldShift ? node->position() - place : Vec2();
        place = placement.position.within(room) + shift;
        node->setPosition(place + strayed);
    }
}

}  // namespace engine

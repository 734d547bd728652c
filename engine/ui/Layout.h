// The root of a node tree read from a layout file (docs/layouts.md). It remembers how its nodes are pinned and
// sized, and places them again whenever it is given a new size: `layout->setSize(visibleSize())`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Widget.h"

namespace engine {

// Where a node stands in its parent, and how large it is there.
struct Placement {
    // A share of the parent's size, and points on top of that.
    struct Measure {
        Vec2 share;
        Vec2 points;

        Vec2 within(Size parent) const { return share * parent.vec() + points; }
    };

    Measure position;
    std::optional<Measure> size;
};

class Layout : public Widget {
public:
    // Laid out at the size that the file gives. Null, with a line in the log, for a missing or malformed file.
    [[nodiscard]] static Layout* load(const std::string& path);
    Layout() { setAnchor({}); }

    // Parents come before their children.
    void pin(Node* node, const Placement& placement);
    // The layout pass. A node that has been moved since the last pass stays that far from its place,
    // unless it has a new margin, which then says where it belongs.
    void layOut();

protected:
    void onResize() override { layOut(); }

private:
    struct Pinned {
        Weak<Node> node;
        Placement placement;
        Vec2 place;
        Vec2 shift;  // The margin's part of the place.
    };

    std::vector<Pinned> m_pinned;
};

}  // namespace engine

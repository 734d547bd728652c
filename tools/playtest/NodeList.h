// A scene tree as a flat list in drawing order, which is what a player could see of it.
// An armature's bones and a skeleton's slots are listed as its children.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"

struct NodeInfo {
    int id = 0;
    std::optional<int> parent;
    std::string type;  // The class name without its namespace.
    std::string name;
    int tag = engine::Node::kNoTag;
    bool shown = false;  // Counts the ancestors.
    int opacity = 0;
    engine::Rect box;  // In world space.
    std::optional<std::string> text;
    std::optional<std::string> image;
    std::optional<bool> enabled;
    engine::Weak<engine::Node> node;  // A bone's display; null for a slot.
};

// Empty for null. Under a fade, the scene that shows through is listed as its child.
std::vector<NodeInfo> listNodes(engine::Node* root);

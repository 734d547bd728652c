/*
 * Flattens a scene tree into a list in drawing order, with ids that tell who belongs to whom. For
 * each node, Lister gathers what is drawn there, namely the node itself, its bones or slots, a
 * scene shown by a fade, and its children, sorts these by z and then emits them, descending into
 * children and shown scenes. The describe() overloads fill in the facts and Lister adds id and
 * parent.
 */
#include "playtest/NodeList.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

#include "engine/rig/Armature.h"
#include "engine/rig/Skeleton.h"
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/Fade.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

std::string typeName(const Node& node) {
    // __cxa_demangle returns memory from malloc, so it has to be released with free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> full(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = full.get();
    // The search runs backwards from the first '<', so scopes inside template arguments are passed
    // over: "engine::Grid<engine::Tile>" becomes "Grid<engine::Tile>". Without a '<' it starts at
    // the end of the name.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == name.npos ? name : name.substr(scope + 2);
}

std::optional<std::string> unlessEmpty(const std::string& path) {
    return path.empty() ? std::nullopt : std::optional(path);
}

// A null node is fine: each cast gives null and the result is empty. Bones without a display rely
// on this.
std::optional<std::string> imageOf(const Node* node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(node)) return unlessEmpty(sprite->imagePath());
    if (const auto* button = dynamic_cast<const Pressable*>(node)) return unlessEmpty(button->imagePath());
    if (const auto* view = dynamic_cast<const ImageView*>(node)) return unlessEmpty(view->imagePath());
    return std::nullopt;
}

std::optional<std::string> textOf(const Node* node) {
    if (const auto* label = dynamic_cast<const Label*>(node)) return label->text();
    if (const auto* label = dynamic_cast<const CharMapLabel*>(node)) return label->text();
    if (const auto* text = dynamic_cast<const TextWidget*>(node)) return text->text();
    return std::nullopt;
}

NodeInfo describe(Node& node) {
    const auto* widget = dynamic_cast<const Widget*>(&node);
    return {.type = typeName(node),
            .name = node.name(),
            .tag = node.tag(),
            .shown = node.isShown(),
            .opacity = node.opacity(),
            .box = node.worldBox(),
            .text = textOf(&node),
            .image = imageOf(&node),
            .enabled = widget ? std::optional(widget->isEnabled()) : std::nullopt,
            .node = &node};
}

// A bone may have no display; it is then listed as not shown, with opacity 0 and a null node. A
// hidden armature hides its bones here too.
NodeInfo describe(const Bone& bone, const NodeInfo& armature) {
    Node* display = bone.display();
    return {.type = "Bone",
            .name = bone.name(),
            .shown = armature.shown && display && display->isVisible(),
            .opacity = display ? display->opacity() : 0,
            .box = bone.worldBox(),
            .image = imageOf(display),
            .node = display};
}

// A slot without a texture counts as not shown. It is no Node, so its `node` field is left at the
// default.
NodeInfo describe(const Slot& slot, const NodeInfo& skeleton) {
    return {.type = "Slot",
            .name = slot.name(),
            .shown = skeleton.shown && slot.attachment().texture(),
            .opacity = slot.opacity(),
            .box = slot.worldBox(),
            .image = unlessEmpty(slot.attachment().image())};
}

class Lister {
public:
    std::vector<NodeInfo> nodes;

    // Ids are given on the way in, but rows are added in drawing order, so an id is not an index.
    // A root with one child at z -1 has id 0 and the child 1, yet the child's row comes first.
    void list(Node& node, std::optional<int> parent) {
        const NodeInfo self = numbered(describe(node), parent);
        std::vector<Entry> entries = ownEntries(node, self);
        for (Node* child : node.children()) {
            // `self` is captured by reference, which holds because the entries run before this
            // call returns.
            entries.push_back({child->z(), [this, child, &self] { list(*child, self.id); }});
        }
        // The sort must be stable: at equal z the node stays ahead of its parts, and those ahead
        // of its children, in the order they were added.
        std::ranges::stable_sort(entries, {}, &Entry::z);
        for (const Entry& entry : entries) entry.list();
    }

private:
    // Something that a node draws at that z: itself, a part of it or a child.
    struct Entry {
        int z;
        std::function<void()> list;
    };

    NodeInfo numbered(NodeInfo info, std::optional<int> parent) {
        info.id = m_nextId++;
        info.parent = parent;
        return info;
    }

    // The row is stored now and appended when the entry runs, after sorting.
    Entry leaf(int z, NodeInfo info) {
        return {z, [this, info = std::move(info)] { nodes.push_back(info); }};
    }

    std::vector<Entry> ownEntries(Node& node, const NodeInfo& self) {
        std::vector<Entry> entries{leaf(0, self)};
        if (const auto* armature = dynamic_cast<const Armature*>(&node)) {
            for (const Bone* bone : armature->bones())
                entries.push_back(leaf(bone->z(), numbered(describe(*bone, self), self.id)));
        } else if (const auto* skeleton = dynamic_cast<const Skeleton*>(&node)) {
            for (const Slot& slot : skeleton->slots())
                entries.push_back(leaf(0, numbered(describe(slot, self), self.id)));
        } else if (const auto* fade = dynamic_cast<const Fade*>(&node); fade && fade->showing()) {
            // The shown scene is not among the fade's children, so it is listed here as if it were
            // one, just after the fade itself at z 0.
            entries.push_back({0, [this, fade, &self] { list(*fade->showing(), self.id); }});
        }
        return entries;
    }

    int m_nextId = 0;
};

}  // namespace

std::vector<NodeInfo> listNodes(Node* root) {
    Lister lister;
    if (root) lister.list(*root, std::nullopt);
    // A member of a local object is not moved implicitly on return, so the move is explicit. A
    // null root gives an empty list.
    return std::move(lister.nodes);
}

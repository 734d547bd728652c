/*
 * Builds a node tree from a layout file by recursion. For each object, readNode picks a maker by
 * type, which takes the keys of that type; then the common keys are read, the node is pinned to
 * the file's layout and its children follow. A key that nobody took is an error at the end of its
 * object. Errors travel as exceptions through the nested files up to the caller. Positions and
 * sizes are only recorded on the way, and one layout pass applies them when the whole file has
 * been read.
 */
#include "engine/ui/LayoutReader.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutFields.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SoundNode.h"
#include "engine/ui/Text.h"
#include "engine/ui/Timeline.h"
#include "engine/ui/Tracks.h"

namespace engine {
namespace {

// Deeper than any real tree: a layout or a style that contains itself.
constexpr int kMaxDepth = 48;
constexpr float kDefaultFontSize = 28;

Node* makeNode(LayoutFields&) {
    return Node::create();
}

Node* makeSprite(LayoutFields& fields) {
    Sprite* sprite = Sprite::create();
    sprite->setImage(fields.takeText("image"));
    return sprite;
}

Node* makeParticles(LayoutFields& fields) {
    Node* particles = ParticleSystem::create(fields.takeText("file"));
    // An effect that cannot be loaded leaves a plain node, so the name, the place and the children
    // that the file gives it still hold.
    return particles ? particles : Node::create();
}

template <class View>
View* withImage(View* view, LayoutFields& fields) {
    view->setImage(fields.takeText("image"));
    view->setSlice(fields.take("slice", Vec2()));
    return view;
}

Node* makeImage(LayoutFields& fields) {
    return withImage(ImageView::create(), fields);
}

Node* asPanel(Panel* panel, LayoutFields& fields) {
    panel->setFill(fields.take("fill", kTransparent));
    // The fallback is the panel's own setting, so a scroll view can keep a different default from
    // a panel.
    panel->setClipsChildren(fields.take("clip", panel->clipsChildren()));
    return withImage(panel, fields);
}

Node* makePanel(LayoutFields& fields) {
    return asPanel(Panel::create(), fields);
}

Node* makeScrollView(LayoutFields& fields) {
    static const std::map<std::string, ScrollDirection> kDirections{{"vertical", ScrollDirection::Vertical},
                                                                    {"horizontal", ScrollDirection::Horizontal},
                                                                    {"both", ScrollDirection::Both}};
    auto* view = make<ScrollView>();
    view->setDirection(lookUp(kDirections, fields.take<std::string>("direction", "vertical"), "direction"));
    view->setContentSize(fields.takeSize("content"));
    view->setBounces(fields.take("bounce", false));
    view->setScrollBarEnabled(fields.take("bar", true));
    return asPanel(view, fields);
}

Node* asPressable(Pressable* widget, LayoutFields& fields) {
    widget->setImages(fields.takeText("image"), fields.takeText("pressed"), fields.takeText("disabled"));
    widget->setSlice(fields.take("slice", Vec2()));
    return widget;
}

Node* makeButton(LayoutFields& fields) {
    return asPressable(Button::create(), fields);
}

Node* makeCheckBox(LayoutFields& fields) {
    // The normal picture is left empty here; asPressable loads it from "image" and gives the box
    // its size.
    CheckBox* box = CheckBox::create({}, fields.takeText("selected"));
    box->setSelected(fields.take("checked", false));
    return asPressable(box, fields);
}

Node* makeSlider(LayoutFields& fields) {
    Slider* slider = Slider::create(fields.takeText("image"), fields.takeText("bar"), fields.takeText("thumb"));
    slider->setPercent(fields.take("percent", 0));
    return slider;
}

Label* makeLabel(LayoutFields& fields) {
    static const std::map<std::string, HAlign> kAlignments{
        {"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}};
    // Made without text: withText sets that later, through the widget that takes the label.
    Label* label = Label::create({}, fields.takeText("font"), fields.take("fontSize", kDefaultFontSize));
    label->setTextColor(fields.take("textColor", kWhite));
    label->setBox({fields.take("wrap", 0.f), 0});
    label->setAlignment(lookUp(kAlignments, fields.take<std::string>("align", "center"), "alignment"), VAlign::Top);
    // An array of the colour and the width, as in [colour, 2]; a shorter one throws.
    if (const Json* outline = fields.take("outline"))
        label->setOutline(readKeyValue<Color>(outline->at(0)), outline->at(1).get<float>());
    return label;
}

Node* withText(TextWidget* widget, LayoutFields& fields) {
    widget->setMaxWidth(fields.take("maxWidth", 0.f));
    widget->setText(fields.takeText("text"));
    return widget;
}

Node* makeText(LayoutFields& fields) {
    return withText(make<Text>(makeLabel(fields)), fields);
}

Node* makeTextField(LayoutFields& fields) {
    return withText(make<TextField>(makeLabel(fields), fields.takeText("placeholder")), fields);
}

Node* makeNumber(LayoutFields& fields) {
    // Only the first character counts, and an empty string throws.
    const char first = fields.take<std::string>("first", "0").at(0);
    AtlasNumber* number = AtlasNumber::create(fields.takeText("image"), fields.takeSize("glyph"), first);
    if (!number) throw std::runtime_error("a number needs a picture and a glyph size");
    return withText(number, fields);
}

const std::map<std::string, Node* (*)(LayoutFields&)> kMakers{
    {"node", makeNode},     {"sprite", makeSprite},     {"particles", makeParticles}, {"image", makeImage},
    {"panel", makePanel},   {"scroll", makeScrollView}, {"button", makeButton},       {"checkbox", makeCheckBox},
    {"slider", makeSlider}, {"text", makeText},         {"field", makeTextField},     {"number", makeNumber}};

// Keys that are missing set fixed defaults, except the anchor and the opacity, which stay as the
// maker left them.
void readLook(Node& node, LayoutFields& fields) {
    node.setCascadesTint(true);
    node.setAnchor(fields.takeShares("anchor").value_or(node.anchor()));
    node.setScale(fields.take("scale", Vec2(1)));
    node.setRotation(fields.take("rotation", 0.f));
    node.setOpacity(fields.take("opacity", node.opacity()));
    node.setColor(fields.take("color", kWhite));
    node.setVisible(fields.take("visible", true));
    if (const Json* idle = fields.take("idle"))
        node.run(make<IdleMotion>(Tracks::read(*idle, "phase"), idle->value("phase", 0.f)));
}

void readWidget(Widget& widget, LayoutFields& fields) {
    // Falls back on the widget's own setting, because buttons and check boxes switch touch on when
    // they are made and other widgets need not.
    widget.setTouchEnabled(fields.take("touch", widget.isTouchEnabled()));
    widget.setEnabled(fields.take("enabled", true));
    // The file lists the sides as left, top, right, bottom.
    const auto [left, top, right, bottom] = fields.take("margin", std::array<float, 4>{});
    widget.setMargin({left, top, right, bottom});
}

void readSound(Node& node, LayoutFields& fields) {
    if (const auto path = fields.take<std::string>("sound")) {
        auto* sound = make<SoundNode>(*path);
        // Built from the node's name, so readNode has to set that first.
        sound->setName(node.name() + "_Audio");
        node.addChild(sound);
    }
}

// Reads one file.
class Reader {
public:
    static Layout* read(const std::string& path, int depth) {
        // Lives until the reading is done, as the fields hold pointers into it.
        const Json file = readJson(path);
        // A null document is answered with null, while mistakes in the content throw.
        return file.is_null() ? nullptr : Reader(file).readRoot(file, depth);
    }

private:
    // A copy of the styles, kept for the reader's lifetime because the fields of the nodes point
    // into it.
    explicit Reader(const Json& file) : m_styles(file.value("styles", Json::object())) {}

    Layout* readRoot(const Json& file, int depth) {
        LayoutFields fields(file, m_styles);
        fields.take("styles");
        // Not used here, but taken so that checkAllTaken accepts it.
        fields.take("animations");
        m_layout->setSize(fields.takeSize("size"));
        readChildren(*m_layout, fields, depth);
        fields.checkAllTaken();
        // Once the tree is complete: the nodes were pinned without being placed.
        m_layout->layOut();
        return m_layout;
    }

    void readChildren(Node& node, LayoutFields& fields, int depth) {
        const Json* children = fields.take("children");
        if (!children) return;
        // Children of a scroll view go into its content, which is what scrolls, and not into the
        // view itself.
        const auto* view = dynamic_cast<ScrollView*>(&node);
        for (const Json& child : children->get_ref<const Json::array_t&>())
            readNode(view ? *view->content() : node, child, depth + 1);
    }

    void readNode(Node& parent, const Json& source, int depth) {
        // A file that nests itself goes two levels deeper each round, one for the node and one for
        // the file, so this ends the recursion after some two dozen rounds.
        if (depth > kMaxDepth) throw std::runtime_error("it contains itself");
        LayoutFields fields(source, m_styles);
        const std::string type = fields.take<std::string>("type", "node");
        // "layout" is no entry in the table, since reading a nested file needs the depth, which
        // makers are not given.
        Node* node = type == "layout" ? readNested(fields, depth) : lookUp(kMakers, type, "type")(fields);
        node->setName(fields.takeText("name"));
        parent.addChild(node, fields.take("z", 0), fields.take("tag", Node::kNoTag));
        // Before the children are read, which keeps parents ahead of them in the layout pass.
        // Without "pin" the node is measured from the parent's bottom-left corner, and without
        // "size" it keeps the size it has.
        m_layout->pin(
            node, {{fields.takeShares("pin").value_or(Vec2()), fields.take("at", Vec2())}, fields.takeMeasure("size")});
        readLook(*node, fields);
        if (auto* widget = dynamic_cast<Widget*>(node)) readWidget(*widget, fields);
        // Ahead of the children, so the title is added to the button before them.
        if (dynamic_cast<Pressable*>(node)) readTitle(*node, fields, depth);
        readSound(*node, fields);
        readChildren(*node, fields, depth);
        fields.checkAllTaken();
    }

    void readTitle(Node& button, LayoutFields& fields, int depth) {
        const Json* keys = fields.take("title");
        if (!keys) return;
        // Defaults that the file's keys then overwrite: {"text": "OK"} becomes a centred text,
        // while a "pin" or "type" of its own wins. This object outlives the readNode call that
        // points into it.
        Json title{{"type", "text"}, {"pin", "center"}};
        title.update(*keys);
        readNode(button, title, depth + 1);
    }

    static Node* readNested(LayoutFields& fields, int depth) {
        const std::string path = fields.takeText("file");
        // Has its own reader, so the nested file sees its own styles and not those of the file
        // around it.
        Layout* nested = read(path, depth + 1);
        // A missing nested file fails the whole layout, where a missing root only gives null.
        if (!nested) throw std::runtime_error("it needs " + path);
        if (const auto animation = fields.take<std::string>("play")) {
            if (Timeline* timeline = Timeline::runOn(nested, path)) timeline->play(*animation, true);
        }
        return nested;
    }

    Json m_styles;
    // Made with the reader, one for each file; nodes are pinned to the layout of the file they
    // stand in.
    Layout* m_layout = make<Layout>();
};

}  // namespace

Layout* readLayout(const std::string& path) {
    return Reader::read(path, 0);
}

// Collects text values by their ending, wherever they stand and whatever their key, in order of
// first appearance and without repeats. Nested layout files are not opened, so their pictures are
// not in the list.
std::vector<std::string> picturesOfLayout(const std::string& path) {
    std::vector<std::string> pictures;
    // A lambda cannot name itself, so it is handed itself as an argument to recurse.
    const auto collect = [&](const auto& self, const Json& json) -> void {
        if (json.is_structured()) {
            for (const Json& part : json) self(self, part);
        } else if (json.is_string()) {
            const std::string& text = json.get_ref<const std::string&>();
            if ((text.ends_with(".png") || text.ends_with(".jpg")) &&
                std::ranges::find(pictures, text) == pictures.end()) {
                pictures.push_back(text);
            }
        }
    };
    // Quietly: the layout itself reports what is wrong with the file when it is built.
    if (!fileExists(path)) return pictures;
    const std::optional<std::string> text = readFile(path);
    // Text that does not parse gives a discarded value, which is neither structured nor a string,
    // so the list stays empty.
    collect(collect, Json::parse(text.value_or(""), nullptr, /*allow_exceptions=*/false));
    return pictures;
}

}  // namespace engine

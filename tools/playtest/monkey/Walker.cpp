#include "playtest/monkey/Walker.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <stdexcept>

#include "app/SceneEnter.h"
#include "engine/scene/Director.h"

using namespace engine;
using enum Screen;

namespace {

using Names = std::initializer_list<std::string_view>;

constexpr std::array<std::string_view, kScreenCount> kScreenClasses{
    "HomeScene", "MapScene", "SpaScene", "MakeUpScene", "DressUpScene", "FloricultureScene", "PhotoLayer"};
constexpr std::array kSceneTypes{SceneEnter::SceneType::Home,    SceneEnter::SceneType::Map,
                                 SceneEnter::SceneType::Spa,     SceneEnter::SceneType::MakeUp,
                                 SceneEnter::SceneType::DressUp, SceneEnter::SceneType::Garden,
                                 SceneEnter::SceneType::Photo};
// In the order of their tags.
constexpr std::array kMapAreas{MakeUp, Spa, DressUp, Garden};
constexpr int kFirstAreaTag = 1000;
constexpr int kCollageBackTag = 4080;
constexpr int kCollageNextTag = 4084;

constexpr int kFramesPerTry = Playtest::kFramesPerSecond / 2;
constexpr int kMostTries = 120;
constexpr int kFramesPerLook = 10;
constexpr int kMostFramesBetweenScreens = 15 * Playtest::kFramesPerSecond;

// The topmost.
template <class Matches>
const NodeInfo* findWithinReach(std::span<const NodeInfo> nodes, Matches matches) {
    for (const NodeInfo& node : nodes | std::views::reverse) {
        if (matches(node) && isWithinReach(node)) return &node;
    }
    return nullptr;
}

bool isNamed(const NodeInfo& node, Names names) {
    return std::ranges::count(names, node.name) > 0;
}

const NodeInfo* findNamed(std::span<const NodeInfo> nodes, Names names) {
    return findWithinReach(nodes, [names](const NodeInfo& node) { return isNamed(node, names); });
}

const NodeInfo* findTagged(std::span<const NodeInfo> nodes, int tag) {
    return findWithinReach(nodes, [tag](const NodeInfo& node) { return node.tag == tag; });
}

// Null while it has not come in.
const NodeInfo* findExit(std::span<const NodeInfo> nodes, Screen screen, Screen destination) {
    if (screen == Home) return findNamed(nodes, {"btn_play"});
    if (screen == Map) return findNamed(nodes, {"btn_home"});
    if (screen == Collage) return findTagged(nodes, destination == Spa ? kCollageNextTag : kCollageBackTag);
    const bool comesNext = static_cast<int>(destination) == static_cast<int>(screen) + 1;
    return comesNext ? findNamed(nodes, {"btn_next", "btn_done"}) : findNamed(nodes, {"btn_map", "btn_pre"});
}

}  // namespace

std::string_view nameOf(Screen screen) {
    return kScreenClasses[static_cast<int>(screen)];
}

std::optional<Screen> screenOf(std::span<const NodeInfo> nodes) {
    if (std::ranges::count(nodes, "Fade", &NodeInfo::type) > 0) return std::nullopt;
    for (const NodeInfo& node : nodes) {
        const auto known = std::ranges::find(kScreenClasses, node.type);
        if (known != kScreenClasses.end()) return static_cast<Screen>(known - kScreenClasses.begin());
    }
    return std::nullopt;
}

bool couldNotBeBuilt(Screen screen) {
    // The collage is entered from the garden alone.
    if (screen == Collage && couldNotBeBuilt(Garden)) return true;
    return SceneEnter::getInstance()->couldNotBuild(kSceneTypes[static_cast<int>(screen)]);
}

bool isWithinReach(const NodeInfo& node) {
    return node.shown && node.enabled != false && Rect({}, visibleSize()).contains(node.box.center());
}

bool isExit(const NodeInfo& node, std::optional<Screen> screen) {
    const bool turnsPage = (screen == Spa || screen == MakeUp) && node.image && node.image->ends_with("btn_next.png");
    if (node.name == "btn_next") return !turnsPage;
    const bool isArea = node.tag >= kFirstAreaTag && node.tag < kFirstAreaTag + std::ssize(kMapAreas);
    return isArea || node.tag == kCollageBackTag || node.tag == kCollageNextTag ||
           isNamed(node, {"btn_play", "btn_skip", "btn_home", "btn_map"});
}

const NodeInfo* findCloser(std::span<const NodeInfo> nodes) {
    return findNamed(nodes, {"btn_close", "btn_cloes"});
}

void Walker::goTo(Screen destination) {
    // The map's guide insists on its own module, so the way can be a long one.
    for (int screens = 0; screens < 3 * kScreenCount; ++screens) {
        const Screen screen = arrive();
        if (screen == destination || couldNotBeBuilt(destination)) return;
        leave(screen, destination);
    }
    throw std::runtime_error("Stuck: no way leads to " + std::string(nameOf(destination)));
}

Screen Walker::arrive() {
    for (int frames = 0; frames < kMostFramesBetweenScreens; frames += kFramesPerLook) {
        if (const auto screen = screenOf(m_game.tree())) return *screen;
        m_game.skip(kFramesPerLook);
    }
    throw std::runtime_error("Stuck between two screens");
}

void Walker::leave(Screen screen, Screen destination) {
    for (int tries = 0; tries < kMostTries; ++tries) {
        const std::vector<NodeInfo> nodes = m_game.tree();
        if (screenOf(nodes) != screen) return;
        tryToLeave(nodes, screen, destination);
        m_game.skip(kFramesPerTry);
    }
    throw std::runtime_error("Stuck in " + std::string(nameOf(screen)) + " on the way to " +
                             std::string(nameOf(destination)));
}

void Walker::tryToLeave(Nodes nodes, Screen screen, Screen destination) {
    if (const NodeInfo* closer = findCloser(nodes)) return m_game.tap(*closer);
    if (screen == Map) {
        if (const NodeInfo* hand = findNamed(nodes, {"hand"})) m_game.tap(hand->node->toWorld({}));
        if (destination != Home) return tryToEnter(nodes, destination == Collage ? Garden : destination);
    }
    if (findNamed(nodes, {"photo_frame"})) return m_game.tap(Vec2(1, 1));  // A tap beside it turns it away.
    if (const NodeInfo* exit = findExit(nodes, screen, destination)) m_game.tap(*exit);
}

void Walker::tryToEnter(Nodes map, Screen module) {
    const int tag = kFirstAreaTag + static_cast<int>(std::ranges::find(kMapAreas, module) - kMapAreas.begin());
    if (const NodeInfo* area = findTagged(map, tag)) return m_game.tap(*area);

    const bool liesLeft = module == Spa || module == MakeUp;
    const Vec2 middle = visibleSize().center();
    m_game.drag(middle, middle + Vec2(liesLeft ? middle.x : -middle.x, 0));
}

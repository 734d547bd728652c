// The dress-up scene's category tabs, and the tray with its item grid.
#include <array>

#include "depends/module/ItemUnlocker.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/scene/Actions.h"
#include "scene/DressUpScene.h"

using namespace engine;

namespace {

// Each name is both an item category and the name of its check box in the layout. selectTab walks
// this list, so a tab left out of it would keep its old state when another one is chosen.
constexpr std::array kTabNames{"hair",    "headwear", "earrings", "necklace", "top",
                               "bottoms", "dress",    "shoes",    "bracelet", "handbag"};
constexpr float kGridPadding = 40;
constexpr Vec2 kGridOffset{25, 1};
constexpr float kItemSpacing = 10;
constexpr Vec2 kRoomForChosenMark{2, 12};
constexpr Vec2 kSwapSlide{150, 0};
constexpr float kSwapTime = 0.25f;
constexpr float kRollTime = 0.5f;
constexpr float kTrayLeaveTime = 0.5f;
constexpr Vec2 kTabsTuck{90, 0};
constexpr float kTuckTime = 0.4f;

}  // namespace

// The category alone decides: "necklace" gives content/makeup, "shoes" gives content/dress, and so
// does a name that is not listed here.
std::string DressUpScene::rootOf(const std::string& category) {
    const bool sharedWithMakeUp =
        category == "eye" || category == "headwear" || category == "necklace" || category == "earrings";
    return sharedWithMakeUp ? "content/makeup" : "content/dress";
}

void DressUpScene::initGridAndAdapter() {
    Node* panel = findView("dress_table_bg2");
    if (grid || !panel) return;
    grid = GridView::create({panel->size().width, panel->size().height - kGridPadding});
    grid->setAnchor(kAnchorCenter);
    grid->setPosition(panel->size().center() + kGridOffset);
    grid->setDirection(GridView::Direction::Vertical, 1);
    grid->setVSpace(kItemSpacing);
    grid->setMarginLeft(kRoomForChosenMark.x);
    grid->setMarginTop(kRoomForChosenMark.y);
    grid->setOnItemClick(std::bind_front(&DressUpScene::itemClick, this));
    panel->addChild(grid);

    adapter = createItemAdapter(grid);
    changeGridData("hair");
}

void DressUpScene::changeGridData(const std::string& category) {
    DressLayer::changeGridData(category);
    // Comes after the base class has switched the category, so that the choice is made among the
    // new items.
    chooseWornItem(*adapter);
}

void DressUpScene::onCheckBoxClick(CheckBox* sender, CheckEvent) {
    // The box has already changed its state here, so an unselected one means that the selected tab
    // was tapped again.
    if (!sender->isSelected()) {
        lastClosedTab = sender->name();
        return togglePanel();
    }
    currentCategory = sender->name();
    selectTab(currentCategory);
    if (!panelOpen) togglePanel();
    adapter->setLastSelected(0);
    RKAudioUtil::getInstance()->playEffect(kButtonSound);
    showGrid();
}

void DressUpScene::selectTab(const std::string& name) {
    for (const char* tabName : kTabNames) {
        if (auto* tab = findView<CheckBox>(tabName)) tab->setSelected(tabName == name);
    }
    // An empty name deselects every tab but keeps lastClosedTab, which hideGrid sets just before
    // it calls this.
    if (!name.empty()) lastClosedTab.clear();
}

void DressUpScene::togglePanel() {
    panelOpen = !panelOpen;
    playAnimation(panelOpen ? "dress_popup_standby_in" : "dress_popup_standby_out");
    // The move is relative. Opening and closing shift her by the same distance in opposite
    // directions, so she ends where she began only if the two alternate.
    moveModel(panelOpen ? -kRoomForTray : kRoomForTray);
}

void DressUpScene::showGrid() {
    // The tray is already out, so only its items are exchanged.
    if (gridWanted) return swapGridItems();
    changeGridData(currentCategory);
    playAnimation("dress_popup_in");
    rollGridIn();
}

void DressUpScene::hideGrid() {
    if (!std::exchange(gridWanted, false)) return;
    // With no tab selected, a tap on any of them brings the tray back.
    lastClosedTab = currentCategory.empty() ? adapter->getType() : currentCategory;
    selectTab({});
    playAnimation("dress_popup_out");
    // The flag is read when the delay ends, not now: a tray that was called back within the half
    // second stays visible.
    NodeHelper::getInstance()->delayInvoked(
        kTrayLeaveTime, [this] { grid->setVisible(gridWanted); }, this);
}

void DressUpScene::swapGridItems() {
    // A call during a swap is dropped, but its category is not lost. A tap in the first quarter
    // second is picked up by the refill halfway, and a later one by the comparison in settle.
    if (std::exchange(gridBusy, true)) return;
    const auto settle = [this] {
        // Cleared before the comparison below, or the repeated swap would be turned away as busy.
        gridBusy = false;
        grid->scrollToLeftAndTop(kRollTime, true);
        // A tab may have been tapped while the grid was sliding back in.
        if (adapter->getType() != currentCategory) swapGridItems();
    };
    grid->run(sequence(moveBy(kSwapTime, kSwapSlide), call([this] { changeGridData(currentCategory); }),
                       moveBy(kSwapTime, -kSwapSlide), call(settle)));
}

void DressUpScene::rollGridIn() {
    gridWanted = true;
    grid->show();
    // Jumps to the far end in no time, so that the next line has the whole list to roll back
    // through.
    grid->scrollToRightAndBottom(0, true);
    grid->scrollToLeftAndTop(kRollTime, true);
}

void DressUpScene::onPreview(bool opened) {
    // The tray leaves its tabs at the edge of the screen, where the finished look has no use for them.
    if (Node* tabs = findView("dress_ScrollView")) tabs->run(moveBy(kTuckTime, opened ? kTabsTuck : -kTabsTuck));
    if (!opened) return playAnimation("dress_popup_in");
    if (std::exchange(gridWanted, false)) playAnimation("dress_popup_out");
    grid->hide();
}

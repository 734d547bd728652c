// The make-up screen's item grid: what it offers, what a tap on an item does, and the videos that unlock things.
#include <algorithm>
#include <array>

#include "component/helper/Sparkle.h"
#include "depends/module/ItemUnlocker.h"
#include "depends/rklibrary/RKAdsManager.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "scene/MakeUpScene.h"

using namespace engine;

namespace {

constexpr float kItemVideoDelay = 0.5f;
constexpr int kSparkleZ = 100;
// The first item chosen from each of these in a visit pays one sunshine.
constexpr std::array kPayingCategories{"hair", "necklace", "earrings", "headwear", "eye"};

}  // namespace

void MakeUpScene::initGridAndAdapter() {
    initUi();
    grid = gridPopup->getGrid();
    grid->setOnItemClick([this](GridView* sender, long index) { itemClick(sender, index); });
    adapter = createItemAdapter(grid);
}

void MakeUpScene::showGrid() {
    // On these pages every colour or style is a tool of its own.
    const int page = toolShelf->getCurPageIndex();
    if (page == kLashStylePage || page == kLashBrushPage || page == kRougePage) return;
    gridPopup->open([this] {
        if (gridTool) changeGridDataSuitble(categoryOf(*gridTool));
    });
}

void MakeUpScene::hideGrid() {
    if (!gridPopup->isOpen()) return;
    gridPopup->close();
    gridTool = nullptr;
}

void MakeUpScene::changeGridDataSuitble(const std::string& category) {
    // A tap in another category must not count as the first of the two that buy an item.
    if (category != adapter->getType()) adapter->setLastSelected(0);
    MakeUpLayer::changeGridData(category);
    chooseWornItem(*adapter);
}

// Not while the panel closes, nor while it still holds the items of the tool before.
bool MakeUpScene::gridShows(const std::string& category) const {
    return gridTool && categoryOf(*gridTool) == category && adapter->getType() == category;
}

void MakeUpScene::itemClick(GridView* sender, long index) {
    const std::string category = adapter->getType();
    if (!gridShows(category) || !ItemUnlocker{*grid, *adapter, *uiLayer, kItemVideoDelay}.tap(index, *counter)) return;

    praise();
    if (toolShelf->getCurPageIndex() == kHairPage)
        addSparkle("particle/dressup_star.plist", *uiLayer, RKVisibleRect::getPosition(320, 750), kSparkleZ);
    closeUp->pointOutItem(category, index);
    rewardFirstItem(category);
    RKAudioUtil::getInstance()->playEffect(kButtonSound);
    MakeUpLayer::itemClick(sender, index);
}

void MakeUpScene::rewardFirstItem(const std::string& category) {
    if (std::ranges::count(kPayingCategories, category) && rewardedCategories.insert(category).second)
        counter->addCoinWithAction(1, RKVisibleRect::getCenterOfScene());
}

void MakeUpScene::changeClothes(const std::string& category, long index) {
    GameData::getInstance()->insertIndexData(category, index);
    MakeUpLayer::changeClothes(category, index);
}

void MakeUpScene::rewardCallBack(const RewardData& result) {
    if (locks.redeem(result)) {
        grid->refresh();
        if (result.getIndex() != 0 && gridShows(result.getName())) itemClick(grid, result.getIndex());
    }
    if (!RKAdsManager::getInstance()->isRewardAvailable()) locks.showOffers(false);
}

void MakeUpScene::rewardLoadChangedCallBack() {
    grid->refresh();
    locks.refresh();
}

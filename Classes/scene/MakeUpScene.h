// The make-up screen. The player works through ten pages of tools, from eye colour to jewellery, and then goes on to
// dress-up, which gets the painted face as two pictures. Tools and items have their own source files.
#pragma once

#include <optional>
#include <set>

#include "depends/module/ModuleScene.h"
#include "depends/module/makeup/MakeUpLayer.h"
#include "scene/MakeUpCloseUp.h"
#include "scene/MakeUpGridPanel.h"
#include "scene/MakeUpRemover.h"
#include "scene/ToolLocks.h"
#include "scene/ToolPrices.h"
#include "scene/ToolRewards.h"

class MakeUpScene : public MakeUpLayer {
public:
    // The tool table has to follow this order.
    enum Page {
        kEyePage = 1,
        kShadowPage,
        kLashStylePage,
        kLashBrushPage,
        kBlusherPage,
        kRougePage,
        kPaintingPage,
        kHairPage,
        kHeadwearPage,
        kJewelleryPage
    };

    static MakeUpScene* create() { return engine::create<MakeUpScene>(); }
    static engine::Scene* createScene();
    bool init();

    void pageChange(long page) override;
    bool onBackKeyDown() override;

    void toolAdded(Tool* tool) override;
    bool touchTool(Tool* tool) override { return !ToolLocks::isLocked(tool); }
    void toolCanNotUse(Tool* tool) override;
    void toolBegin(Tool* tool) override;
    void toolMove(Tool* tool) override;
    void toolEnd(Tool* tool) override;
    void toolClick(Tool* tool) override;
    virtual void logicDone(const LogicData* data);

    void showGrid() override;
    void hideGrid() override;
    void itemClick(GridView* sender, long index) override;
    // The panel chooses the moment at which its items change, and then calls `changeGridDataSuitble`.
    void changeGridData(const std::string&) override {}
    virtual void changeGridDataSuitble(const std::string& category);
    void changeClothes(const std::string& category, long index) override;

protected:
    void initModel() override;
    void replaceModel() override { closeUp->putOnStartingLook(getMakeUpRootPath()); }
    void initSaveBoneNames(BoneNames& names) override;
    void initSaveBoneNamesEyelash(BoneNames& names) override;
    void initGridAndAdapter() override;

    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

private:
    void initUi();
    void initShelf();
    void listen();
    void uiClick(engine::Widget* sender);
    void previewChanged(bool opened);
    void showPrompt();
    void removePrompt();

    void paintFirstLashes();
    void putOnLashStyle(Tool* tool, int style);
    void choosePicture(Tool* tool, ShelfPlace place);
    static void praise();

    bool gridShows(const std::string& category) const;
    void rewardFirstItem(const std::string& category);
    void rewardCallBack(const RewardData& result);
    void rewardLoadChangedCallBack();

    std::optional<MakeUpCloseUp> closeUp;
    engine::Ref<UIButtonLayer> buttonBar;
    engine::Ref<CoinLayer> counter;
    engine::Ref<MakeUpGridPanel> gridPopup;
    engine::Ref<MakeUpRemover> removerTable;
    engine::Ref<engine::Sprite> shelfTable;

    ToolLocks locks;
    ToolPrices prices;
    engine::Ref<ToolRewards> rewards = engine::makeRef<ToolRewards>();
    std::set<std::string> rewardedCategories;
    VisitTimer visit{"MakeupID"};
    bool firstEntry = true;
};

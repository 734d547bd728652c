// The dress-up module: the heroine on her terrace, and a tray of clothes with a tab for each category.
// "Done" rates the look and leads to the photo; "next" leads on to the garden.
#pragma once

#include <set>

#include "depends/module/ModuleScene.h"
#include "depends/module/dressup/DressLayer.h"
#include "depends/module/dressup/OutfitRule.h"
#include "engine/scene/Director.h"
#include "scene/RatingPanel.h"

class DressUpScene : public DressLayer {
public:
    static constexpr long kNoSuit = 0;

    // The suit is put on when the scene enters the stage.
    static engine::Scene* createScene(long suitIndex);
    static DressUpScene* create(long suitIndex) { return engine::create<DressUpScene>(suitIndex); }
    virtual bool init(long suitIndex);
    ~DressUpScene() override { releasePictures(); }

    void changeSuitWithIndex(long index) { doChangeSuitAction(index); }
    // The pictures that the next visit puts on her, for the loading screen on the way there to decode.
    static std::vector<std::string> picturesWorn();

    bool onBackKeyDown() override;
    void update(float dt) override;
    static engine::ActionRef createButterflyAnimation();

protected:
    void onEnter() override;
    void onTransitionFinished() override;
    void onExit() override;

private:
    // How far left of the middle she stands while the tray is open.
    static constexpr float kRoomForTray = 70;

    // The bar and the rating
    void initUi();
    void uiClick(engine::Widget* sender, engine::TouchPhase type);
    void finishLook();
    void resumeDressing();
    void afterBarHasSlid(std::function<void()> then);
    void playRatingAnimation();

    // The tabs and the tray: DressUpSceneTray.cpp
    static std::string rootOf(const std::string& category);
    std::string getDressRootPath() const override { return rootOf(currentCategory); }
    void initGridAndAdapter() override;
    void changeGridData(const std::string& category) override;
    void onCheckBoxClick(engine::CheckBox* sender, engine::CheckEvent type) override;
    void selectTab(const std::string& name);
    void togglePanel();
    void showGrid() override;
    void hideGrid() override;
    void swapGridItems();
    void rollGridIn();
    void onPreview(bool opened);

    // The heroine: DressUpSceneModel.cpp
    void initModel() override;
    void replaceModel() override;
    void showMakeUp();
    void undressWhileAway();
    void moveModel(float dx);
    void changeClothesWithSpine(const std::string& category, long index, bool hideMissing) override;
    void changeSuitComponent(const std::string& category, long index, const std::string& root, bool hideMissing);
    void doChangeSuitAction(long index);

    // Taps on items: DressUpSceneItems.cpp
    void itemClick(GridView* sender, long index) override;
    void celebrateItem(const std::string& category);
    void rewardCallBack(engine::Object* data);
    void rewardLoadChangedCallBack(engine::Object* data);

    long suitIndex = kNoSuit;
    bool firstEntry = true;
    int frameCounter = 0;
    VisitTimer visit{"DressUpID"};
    OutfitRule outfitRule;
    // Those in which she has put something on during this visit. Each paid a sunshine, and counts for the rating.
    std::set<std::string> dressedCategories;

    engine::Weak<UIButtonLayer> buttonBar;
    engine::Weak<CoinLayer> sunshineCounter;
    engine::Weak<RatingPanel> ratingPanel;

    bool panelOpen = true;
    bool gridWanted = true;  // False from the moment it starts to slide away; it is hidden only later.
    bool gridBusy = false;
    std::string lastClosedTab;  // Empty while a tab is selected.
};

// The suit dialog: a strip of all suits, a small heroine who tries on the one that is tapped, what the player owns
// of it and how to get it, and a button to wear or buy it. Suits count from 1.
#pragma once

#include <optional>

#include "depends/module/IconCache.h"
#include "depends/module/ItemUnlocker.h"
#include "depends/module/dressup/OutfitRule.h"
#include "engine/gfx/PictureHold.h"
#include "ui/StudioLayer.h"

class SuitPreviewLayer : public StudioLayer, public IconCache {
public:
    static constexpr int kNewDotTag = 10233;
    static constexpr int kOwnedMarkTag = 6666;
    // What the record of pictures ahead knows it by.
    static constexpr const char* kName = "suits";
    // Her model is drawn so small that most of her pictures show at half their size, and the smallest at a quarter.
    static constexpr int kHalvings = 2;

    static SuitPreviewLayer* create() { return engine::create<SuitPreviewLayer>(); }
    virtual bool init();

    virtual std::string getSuitRootPath() const { return kSuitRoot; }
    std::string getIconPath(const std::string& category) const override { return getSuitRootPath() + "/" + category; }

    void onButtonClick(engine::Widget* sender, engine::TouchPhase type) override;

protected:
    // It takes no part in back-key handling: the key acts on the scene below.
    void onEnter() override {}
    void onExit() override {}

    int countIcons(const std::string& folder) const override;
    engine::Node* createIcon(const std::string& folder, int number) override;

private:
    bool configModel();
    void addSuitStrip(engine::Node& card);
    void changeGridData(const std::string& category) { showIcons(adapter, category); }
    void onGridViewScroll(GridView::ScrollState state, float offset);
    ItemUnlocker unlocker() const;

    void itemClick(GridView* sender, long index);
    void updateNewBadges(engine::Node& cell, const std::string& suitId);
    static void addGuidanceDotToNode(engine::Node* node);
    void tryOn(long index);
    void putOn(long index);
    void setModelDefaultClothes();
    void changeSuitComponent(const std::string& component, long index);
    void updateSuitLayerUI(long index);
    void updateSuitComponentIcon(long index);

    void wearOrBuy();
    static CoinLayer* catchCurrentCoinLayer();
    void close();

    engine::Ref<engine::Skeleton> model;
    engine::Ref<GridView> grid;
    engine::Ref<IRCAdapter> adapter;
    OutfitRule outfitRule;
    std::optional<engine::PictureHold> plainLook;  // Kept, because every try-on starts from it.
    engine::PictureHold suitOnItsWay;
    long selectedSuit = 0;
};

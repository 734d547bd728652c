// The adapter of the make-up, dress-up and suit grids: it puts the item table's locks on the items, as a video
// badge or a sunshine price, and takes them off once an item is unlocked.
#pragma once

#include <functional>
#include <string>

#include "depends/component/gridview/IAPAdapter.h"

// Centres a price, which is negative, on a badge, without its sign.
void writePriceOn(engine::Node& badge, int price);

class IRCAdapter : public IAPAdapter {
public:
    enum class TouchEventType { Pressed, Released, Cancelled };
    using TouchEventCall = std::function<void(engine::Node* item, TouchEventType)>;

    static IRCAdapter* createWithFiles(GridView* grid, std::string lockPath, std::string rewardPath,
                                       std::string coinPath, std::string chosenPath);
    using IAPAdapter::IAPAdapter;

    void itemView(engine::Node* item, long index) override;
    void itemRefresh(engine::Node* item, long index) override;
    void itemDown(engine::Node* item) override;
    void itemUp(engine::Node* item) override;
    void itemCancel(engine::Node* item) override;

    // The only index that counts from 0. Null when it is out of range.
    engine::Node* getItem(long index) const;
    // -1 for a node that is not an item.
    long getIndexByNode(const engine::Node* node) const;
    // The item's centre.
    engine::Vec2 getItemWorldPos(long index) const;
    // -1 when the category has no choice.
    long getChooseIndex() const;
    GridItems getItems() const { return datas; }

    // The index that the scene noted for the previous tap; 0 for none.
    long getLastSelected() const { return lastSelected; }
    void setLastSelected(long index) { lastSelected = index; }
    const TouchEventCall& getTouchEventCall() const { return touchEventCall; }
    void setTouchEventCall(TouchEventCall call) { touchEventCall = std::move(call); }

    // The badges' pictures, their z on the item, and their places in fractions of its size.
    const std::string& getRewardPath() const { return rewardPath; }
    void setRewardPath(std::string path) { rewardPath = std::move(path); }
    const std::string& getCoinPath() const { return coinPath; }
    void setCoinPath(std::string path) { coinPath = std::move(path); }
    int getLockZorder() const { return lockZorder; }
    void setLockZorder(int z) { lockZorder = z; }
    int getRewardZorder() const { return rewardZorder; }
    void setRewardZorder(int z) { rewardZorder = z; }
    int getCoinZorder() const { return coinZorder; }
    void setCoinZorder(int z) { coinZorder = z; }
    int getSelectedZorder() const { return selectedZorder; }
    void setSelectedZorder(int z) { selectedZorder = z; }
    engine::Vec2 getLockPosition() const { return lockPosition; }
    void setLockPosition(engine::Vec2 place) { lockPosition = place; }
    engine::Vec2 getRewardPosition() const { return rewardPosition; }
    void setRewardPosition(engine::Vec2 place) { rewardPosition = place; }
    engine::Vec2 getCoinPosition() const { return coinPosition; }
    void setCoinPosition(engine::Vec2 place) { coinPosition = place; }
    engine::Vec2 getSelectedPosition() const { return selectedPosition; }
    void setSelectedPosition(engine::Vec2 place) { selectedPosition = place; }

private:
    void renewVideoBadge(engine::Node& item) const;
    void addPriceBadge(engine::Node& item, int price) const;
    void report(engine::Node* item, TouchEventType type) const;

    long lastSelected = 0;
    TouchEventCall touchEventCall;
    std::string rewardPath;
    std::string coinPath;
    int lockZorder = 10;
    int rewardZorder = 10;
    int coinZorder = 10;
    int selectedZorder = 15;
    engine::Vec2 lockPosition{0.75f, 0.25f};
    engine::Vec2 rewardPosition{0.75f, 0.25f};
    engine::Vec2 coinPosition{0.75f, 0.2f};
    engine::Vec2 selectedPosition = engine::kAnchorCenter;
    const bool alwaysShowVideo = true;  // Also while no video is ready.
};

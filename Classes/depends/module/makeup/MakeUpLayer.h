// The base of the make-up screen: a tool in hand offers its items in a grid, a chosen item goes to the tool's logic
// or onto the model, and what has been painted can be flattened into pictures. The subclass supplies model and grid.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "depends/component/gridview/IRCAdapter.h"
#include "depends/module/IconCache.h"
#include "depends/module/ToolLayer.h"
#include "engine/gfx/PictureHold.h"

class MakeUpLayer : public ToolLayer, public IconCache {
public:
    using BoneNames = std::vector<std::string>;

    bool initWithFile(const std::string& file) { return ToolLayer::initWithFile(file) && initModelAndGrid(); }
    bool initWithCSBFile(const std::string& file) { return ToolLayer::initWithCSBFile(file) && initModelAndGrid(); }
    bool initWithNoFile() { return CFLayer::init() && initModelAndGrid(); }

    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;
    virtual void clickCallback(engine::Widget* /*sender*/, engine::TouchPhase /*type*/) {}
    // Applies the grid tool's item, which counts from 1, unless it is locked.
    virtual void itemClick(GridView* sender, long index);
    virtual void changeGridData(const std::string& category);
    virtual void changeClothes(const std::string& category, long index);

    void pageChange(long page) override;
    // Using a tool opens its grid, tapping it opens or closes it; a tool whose category has no items closes it.
    void toolBegin(Tool* tool) override;
    virtual void toolClick(Tool* tool);

    std::string getIconPath(const std::string& category) const override;
    virtual std::string getMakeUpRootPath() const { return "content/makeup"; }

    // Both sides must be powers of two.
    virtual void setMakeUpSizeAndScale(engine::Size size, float scale);
    // The listed bones in one picture, whose bottom centre is the model's origin moved by (-x, -y). It is upside down.
    virtual engine::Sprite* saveMakeUpSprite(float x, float y) const { return flatten(makeUpBoneNames, {x, y}); }
    virtual engine::Sprite* saveMakeUpSpriteEyelash(float x, float y) const {
        return flatten(eyelashBoneNames, {x, y});
    }
    // What is painted on one bone, upright; an empty sprite for a bone without a canvas.
    virtual engine::Sprite* getMakeUpSprite(const std::string& boneName) const;
    virtual engine::Sprite* getMakeUpSpriteEyelash(const std::string& boneName) const {
        return getMakeUpSprite(boneName);
    }
    virtual void saveMakeUpInMap(std::map<std::string, engine::Ref<engine::Sprite>>& pictures, bool mipmap) const;

protected:
    // Initialising calls these, in this order.
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initSaveBoneNames(BoneNames& names) = 0;
    virtual void initSaveBoneNamesEyelash(BoneNames& names) = 0;
    virtual void initGridAndAdapter() = 0;

    void onEnter() override;

    // The item category of a tool with items. Others leave it empty, or keep some other text there.
    static const std::string& categoryOf(Tool& tool) { return tool.getToolBean().targetPath; }

    engine::Weak<Tool> gridTool;  // Whose items the grid offers.
    engine::Ref<GridView> grid;
    engine::Ref<IRCAdapter> adapter;

private:
    bool initModelAndGrid();
    void offerItemsOf(Tool& tool);
    void putOn(const std::string& category, long index);
    engine::Sprite* flatten(const BoneNames& names, engine::Vec2 offset) const;

    engine::Size makeUpSize;
    float makeUpScale = 1;
    BoneNames makeUpBoneNames;
    BoneNames eyelashBoneNames;
    engine::PictureHold itemOnItsWay;  // The pictures of the item that she is to put on once they are in.
};

// The base of a dress-up screen: a model whose clothes follow the clothes rule, and a grid of one category's items.
// The subclass brings the model, which is a skeleton or an armature, the grid, and the way the grid is shown.
#pragma once

#include <map>
#include <string>

#include "depends/component/data/GameData.h"
#include "depends/component/gridview/IRCAdapter.h"
#include "depends/module/IconCache.h"
#include "ui/StudioLayer.h"

class DressLayer : public StudioLayer, public IconCache {
public:
    // Loads the layout, then sets up the model, its outfit and the grid.
    bool initWithCSBFile(const std::string& path);

    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initGridAndAdapter() = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;

    // Puts the item on and marks it, unless it is locked.
    virtual void itemClick(GridView* sender, long index);
    virtual void changeGridData(const std::string& category);

    virtual std::string getDressRootPath() const { return "content/dress"; }
    std::string getIconPath(const std::string& category) const override;
    virtual std::string getIconName(const std::string& type, int index) const;

    // Shows each sprite, at that scale, on the armature's bone of its name.
    virtual void changeMakeUps(const std::map<std::string, engine::Ref<engine::Sprite>>& sprites, float scale);
    // A part for which the item has no picture is hidden, or else keeps what it shows.
    virtual void changeClothes(const std::string& type, long index, bool hideMissing);
    virtual void changeClothesWithSpine(const std::string& type, long index, bool hideMissing);

protected:
    engine::Weak<engine::Armature> armature;
    engine::Weak<engine::Skeleton> model;
    engine::Ref<GridView> grid;
    engine::Ref<IRCAdapter> adapter;
    // What the grid shows, or is about to.
    std::string currentCategory;

private:
    GameData::RootOfType rootOfType() const;
};

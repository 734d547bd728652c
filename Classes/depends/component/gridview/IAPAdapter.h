// An adapter that shows one category of items at a time, marks the chosen one,
// and remembers the choice of every category. Indexes count from 1.
#pragma once

#include <map>
#include <string>

#include "depends/component/gridview/Adapter.h"

// The tags of an item's badges.
inline constexpr int kChosenMarkTag = 10;
inline constexpr int kLockBadgeTag = 20;
inline constexpr int kVideoBadgeTag = 30;
inline constexpr int kPriceBadgeTag = 40;

class IAPAdapter : public Adapter {
public:
    // With an empty `chosenPath` nothing is marked or remembered.
    static IAPAdapter* create(GridView* grid, std::string lockPath, std::string chosenPath) {
        return engine::make<IAPAdapter>(grid, std::move(lockPath), std::move(chosenPath));
    }
    IAPAdapter(GridView* grid, std::string lockPath, std::string chosenPath)
        : Adapter(grid), chosenPath(std::move(chosenPath)), lockPath(std::move(lockPath)) {}

    // A new category starts with its first item chosen. `defaultChoose` shows the mark.
    void setData(GridItems nodes, std::string newCategory);
    void setChoose(long index);
    void defaultChoose();
    std::string getType() const { return category; }

    void itemView(engine::Node* item, long index) override;

protected:
    // `place` is in fractions of the item's size. Null when the picture is missing.
    static engine::Node* addBadge(engine::Node& item, const std::string& path, int tag, int z, engine::Vec2 place);
    void addChosenMark(engine::Node& item, int z, engine::Vec2 place) const;

    std::string chosenPath;
    std::string lockPath;
    std::string category;
    std::map<std::string, long> chooseIndex;
};

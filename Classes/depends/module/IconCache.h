// The icons of a screen's item grid, loaded a category at a time and kept for as long as the screen lives.
// A screen derives from it and says where a category's icons lie; icon N is item N.
#pragma once

#include <string>
#include <unordered_map>

#include "depends/component/gridview/IAPAdapter.h"

class IconCache {
public:
    virtual ~IconCache() = default;

    virtual std::string getIconPath(const std::string& category) const = 0;
    virtual GridItems getIconData(const std::string& category);
    // Only for a category that has been loaded.
    virtual GridItems getIconDataInMap(const std::string& category) const { return icons.at(category); }
    virtual bool isIconLoaded(const std::string& category) const { return icons.contains(category); }
    // A missing file shortens the list. The cache keeps the first list of a category.
    virtual GridItems loadIconData(const std::string& category);

protected:
    // Gives the adapter the category's icons, and answers whether there was an adapter.
    bool showIcons(IAPAdapter* adapter, const std::string& category);

    // Unless overridden, the folder holds 1.png, 2.png and so on, and nothing else.
    virtual int countIcons(const std::string& folder) const;
    virtual engine::Node* createIcon(const std::string& folder, int number);

private:
    std::unordered_map<std::string, GridItems> icons;
};

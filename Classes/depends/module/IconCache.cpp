/*
 * Serves a category's icons from memory, building them from numbered files on first request, and
 * hands them to a grid adapter. Subclasses can replace the counting and creation steps without
 * touching the caching.
 */
#include "depends/module/IconCache.h"

#include "data/FileUtility.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"

using namespace engine;

GridItems IconCache::getIconData(const std::string& category) {
    return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

GridItems IconCache::loadIconData(const std::string& category) {
    const std::string folder = getIconPath(category);
    const int count = countIcons(folder);
    logDebug("icon count = %d", count);

    GridItems loaded;
    // The count is also the highest number tried, and an icon that fails is skipped, so later ones
    // move up: if 2 of 4 fails, icon 3 becomes the second entry.
    for (int number = 1; number <= count; ++number) {
        if (Node* icon = createIcon(folder, number)) loaded.emplace_back(icon);
    }
    // An empty list is stored too, so `getIconData` does not look for that category's files again.
    icons.try_emplace(category, loaded);
    return loaded;
}

bool IconCache::showIcons(IAPAdapter* adapter, const std::string& category) {
    // Loading comes before the adapter check, so the category is cached even when there is no
    // adapter to show it.
    GridItems items = getIconData(category);
    if (!expect(adapter, "数据适配器Apdapter未初始化")) return false;
    adapter->setData(std::move(items), category);
    return true;
}

int IconCache::countIcons(const std::string& folder) const {
    return FileUtility::getImgFileCount(folder);
}

Node* IconCache::createIcon(const std::string& folder, int number) {
    return Sprite::create(formatText("%s/%d.png", folder.c_str(), number));
}

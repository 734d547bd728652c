/*
 * Runs a dress-up screen from a tapped item to the clothes on the model. The tap is checked
 * against the item's lock, then goes to the armature or the skeleton, whichever the subclass has
 * set, and the grid's mark follows. Both ways leave the choice of parts to the game data and give
 * it the same root folder, which a subclass can override.
 */
#include "depends/module/dressup/DressLayer.h"

#include "data/IRCManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

using namespace engine;

bool DressLayer::initWithCSBFile(const std::string& path) {
    if (!StudioLayer::initWithCSBFile(path)) return false;
    // The order matters to subclasses: the outfit needs a model to go on, and the grid is set up
    // last, when she is dressed.
    initModel();
    replaceModel();
    initGridAndAdapter();
    return true;
}

void DressLayer::itemClick(GridView*, long index) {
    // Taken from the adapter, which holds the icons being tapped; `currentCategory` may already
    // name the next ones.
    const std::string category = adapter->getType();
    const ItemLockKind lock = IRCManager::getInstance()->isFree(category, static_cast<int>(index));
    if (lock == ItemLockKind::Video || lock == ItemLockKind::Sunshine) return;

    if (armature)
        changeClothes(category, index, true);
    else if (model)
        changeClothesWithSpine(category, index, true);
    adapter->setChoose(index);
}

void DressLayer::changeGridData(const std::string& category) {
    // The default choice is made only when `showIcons` answers true.
    if (showIcons(adapter, category)) adapter->defaultChoose();
}

std::string DressLayer::getIconPath(const std::string& category) const {
    return formatText("%s/%s/icon", getDressRootPath().c_str(), category.c_str());
}

std::string DressLayer::getIconName(const std::string& type, int index) const {
    return formatText("dress/%s/icon/%d.png", type.c_str(), index);
}

void DressLayer::changeMakeUps(const std::map<std::string, Ref<Sprite>>& sprites, float scale) {
    if (!armature) return logError("dress model 未初始化...");
    for (const auto& [boneName, sprite] : sprites) {
        // The model may lack some of the bones that were painted, and their sprites are passed
        // over.
        if (!armature->bone(boneName)) continue;
        sprite->setScale(scale);
        NodeHelper::getInstance()->changeSkinWithScale(armature, boneName, sprite, scale);
    }
}

void DressLayer::changeClothes(const std::string& type, long index, bool hideMissing) {
    GameData::getInstance()->changeClothes(armature, type, index, rootOfType(), hideMissing);
}

void DressLayer::changeClothesWithSpine(const std::string& type, long index, bool hideMissing) {
    GameData::getInstance()->changeClothesWithSpine(model, type, index, rootOfType(), hideMissing);
}

GameData::RootOfType DressLayer::rootOfType() const {
    // The root is copied into the function, so it does not depend on this layer afterwards. The
    // type is ignored: every category has the same root.
    return [root = getDressRootPath()](const std::string&) { return root; };
}

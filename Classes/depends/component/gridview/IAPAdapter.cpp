/*
 * itemView gives an item a hidden mark, and defaultChoose later shows the one whose place matches
 * the category's entry in chooseIndex.
 */
#include "depends/component/gridview/IAPAdapter.h"

#include "engine/scene/Sprite.h"

using namespace engine;

void IAPAdapter::setData(GridItems nodes, std::string newCategory) {
    category = std::move(newCategory);
    setDatas(std::move(nodes));
    // try_emplace leaves an earlier choice alone, so a category shown again keeps it.
    if (!chosenPath.empty()) chooseIndex.try_emplace(category, 1);
}

void IAPAdapter::setChoose(long index) {
    if (chosenPath.empty()) return;
    chooseIndex[category] = index;
    defaultChoose();
}

void IAPAdapter::defaultChoose() {
    const auto choice = chooseIndex.find(category);
    if (choice == chooseIndex.end()) return;
    for (int i = 0; i < getCount(); ++i) {
        // Choices count from 1, so a choice of 3 shows the mark of datas[2] and hides the others.
        if (Node* mark = datas[i]->childByTag(kChosenMarkTag)) mark->setVisible(i + 1 == choice->second);
    }
}

void IAPAdapter::itemView(Node* item, long) {
    if (item) addChosenMark(*item, 0, kAnchorCenter);
}

Node* IAPAdapter::addBadge(Node& item, const std::string& path, int tag, int z, Vec2 place) {
    Sprite* badge = Sprite::create(path);
    if (!badge) return nullptr;
    // A place of {0.75, 0.25} on an item of 200 by 100 is (150, 25).
    badge->setPosition(item.size().vec() * place);
    item.addChild(badge, z, tag);
    return badge;
}

void IAPAdapter::addChosenMark(Node& item, int z, Vec2 place) const {
    if (chosenPath.empty() || item.childByTag(kChosenMarkTag)) return;
    if (Node* mark = addBadge(item, chosenPath, kChosenMarkTag, z, place)) mark->hide();
}

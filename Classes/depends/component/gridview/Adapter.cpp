/*
 * Keeps the list of item nodes in step with the grid and passes each item's index, counted from 1,
 * to the drawing hooks.
 */
#include "depends/component/gridview/Adapter.h"

using namespace engine;

namespace {

constexpr int kPressedOpacity = 150;
constexpr int kRestingOpacity = 255;

}  // namespace

Adapter::Adapter(GridView* grid) : grid(grid) {
    if (grid) grid->setAdapter(this);
}

void Adapter::setDatas(GridItems nodes) {
    // The list is emptied first, while the exchanged copy keeps the nodes alive during their
    // removal.
    for (Node* item : std::exchange(datas, {})) {
        if (grid) grid->removeItem(item);
    }
    addDatas(nodes);
}

void Adapter::addDatas(const GridItems& nodes) {
    for (Node* node : nodes) addData(node);
}

void Adapter::addData(Node* node) {
    if (!node) return;
    datas.emplace_back(node);
    itemView(node, getCount());
    if (grid) grid->addGridChild(node);
}

void Adapter::refresh() {
    for (int i = 0; i < getCount(); ++i) itemRefresh(datas[i], i + 1);
}

void Adapter::itemDown(Node* item) {
    if (item) item->setOpacity(kPressedOpacity);
}

void Adapter::itemUp(Node* item) {
    if (item) item->setOpacity(kRestingOpacity);
}

void Adapter::itemCancel(Node* item) {
    // The qualified call skips a subclass's itemUp, so a cancelled press only restores the
    // opacity.
    Adapter::itemUp(item);
}

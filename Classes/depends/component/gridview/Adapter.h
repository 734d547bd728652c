// Owns the item nodes of a grid, puts them into it and dims the one that is pressed.
// Subclasses draw each item's state on it. The grid keeps its adapter alive.
#pragma once

#include "depends/component/gridview/GridView.h"

class Adapter : public engine::Object {
public:
    explicit Adapter(GridView* grid);

    virtual void setDatas(GridItems nodes);
    virtual void addDatas(const GridItems& nodes);
    virtual void addData(engine::Node* node);
    virtual void refresh();
    virtual int getCount() const { return static_cast<int>(datas.size()); }
    virtual bool isEmpty() const { return datas.empty(); }

    virtual void itemDown(engine::Node* item);
    virtual void itemUp(engine::Node* item);
    virtual void itemCancel(engine::Node* item);
    // Before an item goes into the grid, and on every refresh. Indexes count from 1.
    virtual void itemView(engine::Node* /*item*/, long /*index*/) {}
    virtual void itemRefresh(engine::Node* /*item*/, long /*index*/) {}

protected:
    engine::Weak<GridView> grid;
    GridItems datas;
};

// The panel that slides in from the right edge of the make-up screen with a column of items on it.
// Each of its movements takes over from the one before, so quick taps cannot leave it half way.
#pragma once

#include <functional>

#include "depends/component/gridview/GridView.h"
#include "engine/scene/Sprite.h"

class MakeUpGridPanel : public engine::Sprite {
public:
    // Closed, and in its place.
    MakeUpGridPanel();

    GridView* getGrid() const { return grid; }
    bool isOpen() const { return opened; }

    // `fill` puts the items in: at once, or, when the panel is open already, while the old ones are out of sight.
    void open(const std::function<void()>& fill);
    void close();

private:
    void swapItems(const std::function<void()>& fill);
    engine::Vec2 placeAt(float distanceFromEdge) const;

    engine::Ref<GridView> grid;
    engine::Vec2 gridHome;
    bool opened = false;
};

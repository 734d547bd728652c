// A node whose children can be turned over like the page of a book. The page is the node's own rectangle.
#pragma once

#include "engine/gfx/Program.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

class GridNode : public Node {
public:
    static GridNode* create() { return make<GridNode>(); }

    // At 0 the page lies flat; at 1 it has left, from its bottom-right corner to the left. It bends in tiles.
    void setTurn(float progress, int columns, int rows);

protected:
    void drawTree(const DrawState& state) override;

private:
    bool capturePage(const DrawState& state);

    float m_progress = 0;
    int m_columns = 1;
    int m_rows = 1;
    Ref<RenderTarget> m_page;
    Ref<Program> m_paper;
};

// Runs on a grid node, and leaves the page turned away.
ActionRef pageTurn(float duration, int columns, int rows);

}  // namespace engine

// What the spa and the make-up screen have in common: a model to work on, a shelf of tools read from a table,
// and the tool manager's reports, which arrive as virtual operations.
#pragma once

#include <string>

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "engine/rig/Armature.h"
#include "ui/StudioLayer.h"

class ToolLayer : public StudioLayer {
public:
    ~ToolLayer() override;

    // A shelf for the caller to place, with the table's tools (docs/tools.md), which work on the model.
    // It is empty when the table cannot be read.
    ToolPageControl* loadTools(const std::string& path, float height, float marginBottom);
    void changeBoneSkin(const std::string& boneName, const std::string& imagePath);

    // Pages count from 1.
    virtual void pageChange(long page) = 0;
    virtual void toolAdded(Tool*) {}
    // Whether the tool may be used.
    virtual bool touchTool(Tool*) { return true; }
    virtual void toolCanNotUse(Tool*) {}
    // Hands back a tool that may not be used.
    virtual void toolBegin(Tool* tool);
    virtual void toolMove(Tool*) {}
    virtual void toolEnd(Tool*) {}

    bool onBackKeyDown() override { return true; }

protected:
    static constexpr float kShelfHeight = 250;
    static constexpr float kShelfMargin = 10;

    // Sets all the tool manager's callbacks but the one for taps.
    void onEnter() override;

    // Logs when there is none.
    bool hasModel() const;
    // Takes the tool manager over from the last screen. It comes before `loadTools`.
    void claimToolManager();
    // Stands the shelf, with its page dots, on the table at the bottom of the screen, and answers the table.
    engine::Sprite* standShelfOnTable();
    // The bar's next button shows a tick on the last page, and can beat to draw the eye.
    void updateNextButton(engine::Node* bar, bool pulsing) const;
    // Answers false on the last page.
    bool turnToNextPage();

    // A blinking picture, placed on the design canvas, that shows where the tool in hand belongs. One at a time.
    void showToolTip(const std::string& image, engine::Vec2 position, float scale = 1);
    void removeToolTip();
    void removeToolTipUnder(const Tool& tool);

    engine::Ref<engine::Armature> model;
    engine::Ref<ToolPageControl> toolShelf;
};

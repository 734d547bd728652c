// The cleansing sponge on its side table at the left edge of the make-up screen. It wipes off what the tools of the
// shelf's current page have painted, and nothing else.
#pragma once

#include "depends/component/runtimetool/tool_core/ToolPageControl.h"
#include "engine/scene/Sprite.h"

class MakeUpRemover : public engine::Sprite {
public:
    // Shown, and in its place, but still without the sponge.
    MakeUpRemover();

    // Registers it with the tool manager.
    void addSponge(engine::Object* model);
    void prepareForPage(const ToolPageControl& shelf, int page);

    void showRemoverTable();
    void hideRemoverTable();

private:
    engine::Weak<Tool> remover;
    bool slidIn = true;
};

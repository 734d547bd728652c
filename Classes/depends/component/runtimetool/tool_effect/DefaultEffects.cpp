// Default effects run once, when a tool is registered. Each lays out the sprites as they rest on the shelf
// and saves that as the origins to which the other effects bring them back.
#include "depends/component/runtimetool/tool_effect/Recipes.h"

using namespace engine;
using namespace recipe;

namespace {

// Changes only what is visible. The callers place the use sprite themselves afterwards.
void showWithoutSelect(const Tool* tool) {
    const auto [normal, select, use] = partsOf(tool);
    show(normal, use);
    hide(select);
}

// Takes the sprites just as they are placed and leaves their visibility alone.
struct Default_1 : Effect {
    static inline const ClassBootLoader<Default_1> Default_1gd{"Default_1"};
    void execute(Tool* tool, bool) override { tool->saveOriginPos(); }
};

// The use sprite stands on the tool's right edge.
struct Default_2 : Effect {
    static inline const ClassBootLoader<Default_2> Default_2gd{"Default_2"};
    void execute(Tool* tool, bool) override {
        showWithoutSelect(tool);
        standUseAt(tool, tool->size().width);
        // Saved last, after the use sprite has been placed. Saved any earlier, the origin would be
        // the old place, and the other effects would fly the sprite back there.
        tool->saveOriginPos();
    }
};

// The use sprite stands just clear of the tool.
struct Default_3 : Effect {
    static inline const ClassBootLoader<Default_3> Default_3gd{"Default_3"};
    void execute(Tool* tool, bool) override {
        const Sprite* use = tool->getUseSprite();
        showWithoutSelect(tool);
        // The width times the anchor is the part of the sprite left of its position. For a tool
        // 100 wide and a use sprite 40 wide with its anchor at 0.5, x is 100 + 20 + 5 = 125, so
        // the sprite's left edge is at 105, a gap of 5.
        standUseAt(tool, tool->size().width + use->size().width * use->anchor().x + 5);
        tool->saveOriginPos();
    }
};

struct Default_4 : Effect {
    static inline const ClassBootLoader<Default_4> Default_4gd{"Default_4"};
    void execute(Tool* tool, bool) override {
        showWithoutSelect(tool);
        // `align` allows for the sprite's anchor, so the picture itself is centred even if the
        // anchor is not in its middle.
        align(tool, tool->getUseSprite(), kAnchorCenter);
        tool->saveOriginPos();
    }
};

struct DefaultShadow_1 : Effect {
    static inline const ClassBootLoader<DefaultShadow_1> DefaultShadow_1gd{"DefaultShadow_1"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        // The use sprite is neither shown nor hidden here, and keeps the state it had.
        show(normal, select);
        tool->saveOriginPos();
    }
};

struct DefaultShadow_3 : Effect {
    static inline const ClassBootLoader<DefaultShadow_3> DefaultShadow_3gd{"DefaultShadow_3"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        show(normal, select, use);
        // Both sprites get the same centre, so they lie over each other and over the middle of the
        // tool.
        align(tool, select, kAnchorCenter);
        align(tool, use, kAnchorCenter);
        tool->saveOriginPos();
    }
};

struct DefaultShadow_4 : Effect {
    static inline const ClassBootLoader<DefaultShadow_4> DefaultShadow_4gd{"DefaultShadow_4"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        show(normal, select);
        // Copies the position but not the anchor, unlike `layOn`, so with different anchors the
        // two pictures do not coincide. The use sprite's visibility is left as it is.
        use->setPosition(select->position());
        tool->saveOriginPos();
    }
};

struct DefaultShadow_6 : Effect {
    static inline const ClassBootLoader<DefaultShadow_6> DefaultShadow_6gd{"DefaultShadow_6"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        show(normal, select, use);
        align(tool, use, kTopMiddle);
        // Has to follow the `align` of the use sprite, because it copies the place that sprite has
        // at this moment.
        layOn(select, use);
        tool->saveOriginPos();
    }
};

struct DefaultShadow_7 : Effect {
    static inline const ClassBootLoader<DefaultShadow_7> DefaultShadow_7gd{"DefaultShadow_7"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        show(normal, select, use);
        // The two sprites go to opposite ends of the tool, each aligned by its own size and
        // anchor.
        align(tool, select, kTopMiddle);
        align(tool, use, kBottomMiddle);
        tool->saveOriginPos();
    }
};

struct DefaultNext : Effect {
    static inline const ClassBootLoader<DefaultNext> DefaultNextgd{"DefaultNext"};
    void execute(Tool* tool, bool) override {
        // The blinking is endless but changes only the opacity, so the positions saved after it
        // are still those of rest. One round takes 0.25 + 0.85 + 0.25 + 0.85 = 2.2 seconds.
        beckon(tool, 0.85f, 25);
        tool->saveOriginPos();
    }
};

}  // namespace

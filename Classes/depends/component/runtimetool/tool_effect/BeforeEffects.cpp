// Before effects run when the finger lands on a tool that may be used, and show that it has been picked up.
#include "depends/component/runtimetool/tool_effect/Recipes.h"
#include "engine/core/Messages.h"

using namespace engine;
using namespace recipe;

namespace {

struct BeforeEffect_None : Effect {
    static inline const ClassBootLoader<BeforeEffect_None> BeforeEffect_Nonegd{"BeforeEffect_None"};
    void execute(Tool*, bool) override {}
};

struct Before_1 : Effect {
    static inline const ClassBootLoader<Before_1> Before_1gd{"Before_1"};
    void execute(Tool* tool, bool) override {
        stop(tool);
        liftAndRock(tool);
    }
};

struct Before_2 : Before_1 {
    static inline const ClassBootLoader<Before_2> Before_2gd{"Before_2"};
};

struct BeforeEffect_3 : Effect {
    static inline const ClassBootLoader<BeforeEffect_3> BeforeEffect_3gd{"BeforeEffect_3"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = stop(tool);
        hide(normal);
        show(select, use);
        use->run(hopInPlace());
    }
};

// Dims the tool on the shelf.
struct Before_3 : Effect {
    static inline const ClassBootLoader<Before_3> Before_3gd{"Before_3"};
    void execute(Tool* tool, bool activeTouch) override {
        stop(tool);
        if (!activeTouch) tool->getNormalSprite()->setOpacity(150);
    }
};

// Announces a touch that the active tool took from somewhere else.
struct Before_4 : Effect {
    static inline const ClassBootLoader<Before_4> Before_4gd{"Before_4"};
    void execute(Tool* tool, bool activeTouch) override {
        const Touch* touch = tool->getCurrentTouch();
        if (!touch || !activeTouch || tool->isTouchTool(touch) || !isActive(tool)) return;
        LogicData data{tool, "false"};
        CustomEvents::instance().dispatch("test", &data);
    }
};

struct BeforeNext : Effect {
    static inline const ClassBootLoader<BeforeNext> BeforeNextgd{"BeforeNext"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = stop(tool);
        hide(normal);
        show(select);
        select->setOpacity(160);
    }
};

}  // namespace

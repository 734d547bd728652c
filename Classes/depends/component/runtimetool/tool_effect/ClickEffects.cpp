// Click effects answer a tap. No After effect follows one, so they bring the tool back to rest themselves.
#include "depends/component/runtimetool/tool_effect/Recipes.h"

using namespace engine;
using namespace recipe;

namespace {

// Plays nothing when the use sprite is hidden, and then leaves the tool unlocked.
struct Click_1 : Effect {
    static inline const ClassBootLoader<Click_1> Click_1gd{"Click_1"};
    void execute(Tool* tool, bool) override { hopUseIfShown(tool); }
};

struct Click_2 : Effect {
    static inline const ClassBootLoader<Click_2> Click_2gd{"Click_2"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        // The opacity is restored even though the sprite is hidden next, so that it is full when
        // the last steps show it again.
        normal->setOpacity(kOpaque);
        hide(normal);
        show(select);
        // The select sprite hops to the origin of the use sprite, not to its own. The swap and the
        // unlock wait for the 0.5 seconds of the hop.
        select->run(sequence(hop(tool->getOriginUse()), hideSelf(), call([=] { show(normal); }), unlock(tool)));
    }
};

struct Click_3 : Effect {
    static inline const ClassBootLoader<Click_3> Click_3gd{"Click_3"};
    // Starts no action, so it needs no lock.
    void execute(Tool* tool, bool) override { stop(tool).normal->setOpacity(kOpaque); }
};

struct Click_4 : Click_1 {
    static inline const ClassBootLoader<Click_4> Click_4gd{"Click_4"};
};

struct ClickShadow_1 : Effect {
    static inline const ClassBootLoader<ClickShadow_1> ClickShadow_1gd{"ClickShadow_1"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        showOpaque(normal);
        show(select);
        select->run(highHop(tool->getOriginUse()));
        // The hop and the bounce both last 0.7 seconds, so one unlock at the end of this sequence
        // covers both sprites.
        normal->run(sequence(shadowBounce(tool->getOriginUse()), call([=] { show(normal, select); }), unlock(tool)));
    }
};

struct ClickShadow_2 : Effect {
    static inline const ClassBootLoader<ClickShadow_2> ClickShadow_2gd{"ClickShadow_2"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = stop(tool);
        normal->setOpacity(kOpaque);
        // Locks only if the use sprite is visible, since only then does a sequence follow that
        // unlocks. A lock taken regardless would stay on after the return below.
        tool->setActionLock(use->isVisible());
        if (!use->isVisible()) return;
        use->run(sequence(highHop(tool->getOriginUse()), call([=] { normal->setOpacity(kOpaque); })));
        // The bounce lasts 2 x 0.35 = 0.7 seconds, as long as the hop of the use sprite, so the
        // tool is freed when both are down.
        select->run(sequence(shadowBounce(tool->getOriginSelect()), unlock(tool)));
    }
};

struct ClickShadow_3 : Effect {
    static inline const ClassBootLoader<ClickShadow_3> ClickShadow_3gd{"ClickShadow_3"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        showOpaque(normal);
        show(select);
        // Nothing is swapped at the end: the normal and the select sprite both stay visible.
        select->run(sequence(hop(tool->getOriginUse()), unlock(tool)));
    }
};

}  // namespace

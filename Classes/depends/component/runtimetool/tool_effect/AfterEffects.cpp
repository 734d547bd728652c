// After effects put a tool back on the shelf. Most lock it until it has landed. Those for sticky tools do nothing
// while the tool is active, and run again when that ends.
#include "depends/component/runtimetool/tool_effect/Recipes.h"

using namespace engine;
using namespace recipe;

namespace {

// The select sprite swings level, flies home and turns back into the normal one.
ActionRef landSelect(const Tool* tool) {
    // Everything happens on the select sprite, while the normal one is only captured for the last
    // step.
    Sprite* normal = tool->getNormalSprite();
    // The turn and the flight follow each other, so the landing takes 0.3 + 0.5 = 0.8 seconds. The
    // normal sprite appears after the select sprite has gone, so the two are not seen together at
    // the end.
    return sequence(rotateTo(0.3f, 0), moveTo(0.5f, tool->getOriginSelect()), hideSelf(), call([=] { show(normal); }));
}

// Undoes `hover`.
void settle(Tool* tool) {
    // The stop has to come before the new actions start, or it would end those as well. No lock is
    // taken here, so neither caller needs an unlock.
    const auto [normal, select, use] = stop(tool);
    // Turning and then moving takes 0.4 seconds, and the spawn on the normal sprite runs until its
    // longer part, the 0.9 second fade, is done.
    select->run(sequence(rotateTo(0.2f, 0), moveTo(0.2f, tool->getOriginSelect())));
    use->run(moveTo(0.2f, tool->getOriginUse()));
    normal->run(spawn(moveTo(0.5f, tool->getOriginDefault()), fadeIn(0.9f)));
}

struct After_1 : Effect {
    static inline const ClassBootLoader<After_1> After_1gd{"After_1"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        // The use sprite goes home unseen. It gets there after 0.3 seconds, well before the unlock
        // at 0.8.
        hide(use);
        select->run(sequence(landSelect(tool), unlock(tool)));
        use->run(moveTo(0.3f, tool->getOriginUse()));
    }
};

struct After_2 : Effect {
    static inline const ClassBootLoader<After_2> After_2gd{"After_2"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        // Hiding, showing and unlocking come as steps after the flight. Run directly, they would
        // swap the sprites at once and free the tool while it still moves. The lambda copies the
        // pointer because it runs after `execute` has returned.
        use->run(sequence(moveTo(0.5f, tool->getOriginUse()), hideSelf(), call([=] { show(normal); }), unlock(tool)));
    }
};

struct After_3 : Effect {
    static inline const ClassBootLoader<After_3> After_3gd{"After_3"};
    void execute(Tool* tool, bool) override {
        // Taken without a lock, so there is no unlock at the end of the flight either.
        const auto [normal, select, use] = stop(tool);
        normal->setOpacity(kOpaque);
        use->run(moveTo(0.5f, tool->getOriginUse()));
    }
};

struct After_4 : Effect {
    static inline const ClassBootLoader<After_4> After_4gd{"After_4"};
    void execute(Tool* tool, bool) override {
        // Leaves before `stop`, so the actions of an active tool run on undisturbed.
        if (isActive(tool)) return;
        const auto [normal, select, use] = stop(tool);
        hide(use);
        select->run(landSelect(tool));
        use->run(moveTo(0.3f, tool->getOriginUse()));
    }
};

struct After_5 : Effect {
    static inline const ClassBootLoader<After_5> After_5gd{"After_5"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        normal->setOpacity(kOpaque);
        // `flyHome` lasts as long as its longer half, so the unlock comes at 0.5 seconds, although
        // the turn is over at 0.3.
        use->run(sequence(flyHome(tool, 0.5f, 0.3f), unlock(tool)));
    }
};

struct After_6 : Effect {
    static inline const ClassBootLoader<After_6> After_6gd{"After_6"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        normal->setOpacity(kOpaque);
        // Like After_5, but the use sprite disappears once home and the normal one takes its place
        // before the unlock.
        use->run(sequence(flyHome(tool, 0.5f, 0.3f), hideSelf(), call([=] { show(normal); }), unlock(tool)));
    }
};

struct AfterShadow_1 : Effect {
    static inline const ClassBootLoader<AfterShadow_1> AfterShadow_1gd{"AfterShadow_1"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        // Copies the sprite pointers, since it is called when the flight ends and the locals of
        // `execute` are gone by then.
        const auto rest = [=] {
            show(normal);
            showOpaque(select);
        };
        normal->run(fadeIn(0.3f));
        use->run(sequence(flyHome(tool, 0.3f, 0.3f), hideSelf(), call(rest), unlock(tool)));
    }
};

struct AfterShadow_2 : Effect {
    static inline const ClassBootLoader<AfterShadow_2> AfterShadow_2gd{"AfterShadow_2"};
    void execute(Tool* tool, bool) override {
        if (isActive(tool)) return;
        // Hidden first, because `settle` still moves the use sprite home but does not touch
        // whether it is visible.
        hide(tool->getUseSprite());
        settle(tool);
    }
};

struct AfterShadow_4 : Effect {
    static inline const ClassBootLoader<AfterShadow_4> AfterShadow_4gd{"AfterShadow_4"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        normal->setOpacity(kOpaque);
        // Brings back a select sprite that `takeOffShadow` has faded out. At 0.3 seconds it is
        // done before the use sprite lands at 0.5.
        select->run(fadeIn(0.3f));
        use->run(sequence(flyHome(tool, 0.5f, 0.3f), unlock(tool)));
    }
};

struct AfterShadow_5 : Effect {
    static inline const ClassBootLoader<AfterShadow_5> AfterShadow_5gd{"AfterShadow_5"};
    void execute(Tool* tool, bool) override {
        if (isActive(tool)) return;
        // The counterpart of AfterShadow_2: here the use sprite is seen on its way home.
        show(tool->getUseSprite());
        settle(tool);
    }
};

struct AfterNext : Effect {
    static inline const ClassBootLoader<AfterNext> AfterNextgd{"AfterNext"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = stop(tool);
        // `beckon` begins with a delay of 0.25 seconds, during which the normal sprite would
        // otherwise keep whatever opacity it had. There is no lock, as an endless action has no
        // end at which to release it.
        normal->setOpacity(kOpaque);
        select->setOpacity(kOpaque);
        beckon(tool, 0.85f, 25);
    }
};

}  // namespace

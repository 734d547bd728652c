// Using effects run when a tool starts to work. Most bring the use sprite to the finger at its working angle;
// the sticky ones make the tool the active one instead, which then works wherever the finger lands.
#include "depends/component/runtimetool/tool_effect/Recipes.h"

using namespace engine;
using namespace recipe;

namespace {

// Stopping comes first, because a call-back still pending from an earlier effect could bring a
// hidden sprite back.
void showOnlyUse(Tool* tool) {
    const auto [normal, select, use] = stop(tool);
    hide(normal, select);
    show(use);
}

// For tools whose normal sprite is the shadow.
void takeOffFadingNormal(Tool* tool, float fadeSeconds) {
    const auto [normal, select, use] = stop(tool);
    show(normal, use);
    hide(select);
    // When the fade ends the sprite is still shown, but at opacity 0. An effect that wants it back
    // has to reset the opacity, as Using_2 and Using_4 do.
    normal->run(fadeOut(fadeSeconds));
}

struct Using_1 : Effect {
    static inline const ClassBootLoader<Using_1> Using_1gd{"Using_1"};
    void execute(Tool* tool, bool) override {
        showOnlyUse(tool);
        tool->moveUseToTouchPos(true);
    }
};

// Stops nothing: a rocking or beckoning goes on.
struct Using_2 : Effect {
    static inline const ClassBootLoader<Using_2> Using_2gd{"Using_2"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        // Showing alone would not be enough: after an earlier fade this sprite may be shown and
        // yet transparent.
        showOpaque(normal);
        hide(select);
        show(use);
        tool->moveUseToTouchPos(true);
    }
};

struct Using_3 : Effect {
    static inline const ClassBootLoader<Using_3> Using_3gd{"Using_3"};
    void execute(Tool* tool, bool activeTouch) override {
        // The answer is false when the touch fell on the tool while it was active and so ended
        // that; the tool must not be lifted then.
        if (becomeActive(tool, activeTouch)) liftAndRock(tool);
    }
};

// Resets the normal sprite's opacity but not whether it is shown, so the choice of visible sprites
// is left to what ran before.
struct Using_4 : Effect {
    static inline const ClassBootLoader<Using_4> Using_4gd{"Using_4"};
    void execute(Tool* tool, bool) override {
        stop(tool).normal->setOpacity(kOpaque);
        moveAndTurn(tool, 0.3f, -90);
    }
};

// Turns half as far as Using_4 in the same time: 150 degrees a second against 300.
struct Using_5 : Effect {
    static inline const ClassBootLoader<Using_5> Using_5gd{"Using_5"};
    void execute(Tool* tool, bool) override {
        stop(tool).normal->setOpacity(kOpaque);
        moveAndTurn(tool, 0.3f, -45);
    }
};

// Has the flight of Using_5, but hides the other two sprites, so nothing of the tool stays behind.
struct Using_6 : Effect {
    static inline const ClassBootLoader<Using_6> Using_6gd{"Using_6"};
    void execute(Tool* tool, bool) override {
        showOnlyUse(tool);
        moveAndTurn(tool, 0.3f, -45);
    }
};

// The shadow's fade and the flight both take 0.15 s, so the shadow is gone as the tool arrives.
struct UsingShadow_3 : Effect {
    static inline const ClassBootLoader<UsingShadow_3> UsingShadow_3gd{"UsingShadow_3"};
    void execute(Tool* tool, bool) override {
        takeOffShadow(tool, 0.15f);
        moveAndTurn(tool, 0.15f, -45);
    }
};

// Unlike takeOffFadingNormal, this does not show the normal sprite before fading it, so a hidden
// one stays hidden. The use sprite is also made opaque.
struct UsingShadow_4 : Effect {
    static inline const ClassBootLoader<UsingShadow_4> UsingShadow_4gd{"UsingShadow_4"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = stop(tool);
        showOpaque(use);
        hide(select);
        normal->run(fadeOut(0.3f));
        tool->moveUseToTouchPos(true);
    }
};

struct UsingShadow_5 : Effect {
    static inline const ClassBootLoader<UsingShadow_5> UsingShadow_5gd{"UsingShadow_5"};
    void execute(Tool* tool, bool) override {
        takeOffShadow(tool, 0.15f);
        // An earlier effect may have left the use sprite see-through, so its full opacity is set
        // explicitly.
        showOpaque(tool->getUseSprite());
        tool->moveUseToTouchPos(false);
    }
};

// The flight ends after 0.15 s while the shadow takes 0.3 s to fade, so the shadow lingers for as
// long again.
struct UsingShadow_6 : Effect {
    static inline const ClassBootLoader<UsingShadow_6> UsingShadow_6gd{"UsingShadow_6"};
    void execute(Tool* tool, bool) override {
        takeOffShadow(tool, 0.3f);
        moveAndTurn(tool, 0.15f, 45);
    }
};

struct UsingShadow_7 : Effect {
    static inline const ClassBootLoader<UsingShadow_7> UsingShadow_7gd{"UsingShadow_7"};
    void execute(Tool* tool, bool) override {
        // This has to come before the flight: it calls stop, which would halt a motion already
        // started.
        takeOffFadingNormal(tool, 0.15f);
        moveAndTurn(tool, 0.15f, -45);
    }
};

// Differs from UsingShadow_7 only in the turn, which goes the other way and further.
struct UsingShadow_8 : Effect {
    static inline const ClassBootLoader<UsingShadow_8> UsingShadow_8gd{"UsingShadow_8"};
    void execute(Tool* tool, bool) override {
        takeOffFadingNormal(tool, 0.15f);
        moveAndTurn(tool, 0.15f, 67);
    }
};

// The shadow outlasts the 0.25 s flight by 0.05 s.
struct UsingShadow_9 : Effect {
    static inline const ClassBootLoader<UsingShadow_9> UsingShadow_9gd{"UsingShadow_9"};
    void execute(Tool* tool, bool) override {
        takeOffFadingNormal(tool, 0.3f);
        moveAndTurn(tool, 0.25f, -120);
    }
};

struct UsingShadow_10 : Effect {
    static inline const ClassBootLoader<UsingShadow_10> UsingShadow_10gd{"UsingShadow_10"};
    void execute(Tool* tool, bool activeTouch) override {
        if (!becomeActive(tool, activeTouch)) return;
        // The use sprite goes to the middle of the window wherever the touch was. Its position is
        // measured in the tool's space, which is what windowCenter answers in.
        tool->getUseSprite()->setPosition(windowCenter(tool));
        hover(tool);
    }
};

struct UsingShadow_11 : Effect {
    static inline const ClassBootLoader<UsingShadow_11> UsingShadow_11gd{"UsingShadow_11"};
    void execute(Tool* tool, bool) override {
        takeOffShadow(tool, 0.15f);
        moveAndTurn(tool, 0.15f, -22);
    }
};

// A quarter turn in 0.15 s is twice as fast as the one in Using_4.
struct UsingShadow_12 : Effect {
    static inline const ClassBootLoader<UsingShadow_12> UsingShadow_12gd{"UsingShadow_12"};
    void execute(Tool* tool, bool) override {
        takeOffShadow(tool, 0.15f);
        showOpaque(tool->getUseSprite());
        moveAndTurn(tool, 0.15f, -90);
    }
};

// Behaves just like UsingShadow_10 under a second name, so a change there changes both.
struct UsingShadow_13 : UsingShadow_10 {
    static inline const ClassBootLoader<UsingShadow_13> UsingShadow_13gd{"UsingShadow_13"};
};

}  // namespace

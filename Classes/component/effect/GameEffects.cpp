// The game's own effects, each written for one tool or varying one of the framework's.
// The first word of a name tells the phase that it is meant for.
#include "component/effect/LogicEyeMask.h"
#include "depends/component/runtimetool/tool_effect/Recipes.h"

using namespace engine;
using namespace recipe;

namespace {

// The eye masks: two pads lie on a plate, and the finger takes one of them.

constexpr int kPadReturnTag = 1;

// Lays one pad on the plate. The position is a share of the tool's size, so on a tool of 200 by
// 100 an across of 0.3 gives (60, 50). The name is how the other eye-mask effects find the pad
// again.
void addPad(Tool* tool, const char* name, float across, bool mirrored) {
    constexpr int kPadZ = 10;
    Sprite* pad = Sprite::create();
    // Only the texture is taken from the select sprite, so the pad shows although that sprite
    // itself is at opacity 0.
    pad->setTexture(tool->getSelectSprite()->texture());
    pad->setName(name);
    pad->setZ(kPadZ);
    pad->setFlippedX(mirrored);
    pad->setPosition(tool->size().vec() * Vec2(across, 0.5f));
    tool->addSlefChild(pad, false);
}

// Lets two separate pads stand in for the tool's select sprite. An opacity of 0 on the use sprite
// means that no pad is in the hand; AfterEyeMask_1 and LogicEyeMask_1 both test for it, so hiding
// the sprite by visibility instead would mislead them.
struct DefaultEyeMask_1 : Effect {
    static inline const ClassBootLoader<DefaultEyeMask_1> DefaultEyeMask_1gd{"DefaultEyeMask_1"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        select->setOpacity(0);
        use->setOpacity(0);
        addPad(tool, kLeftEyeMaskName, 0.3f, false);
        addPad(tool, kRightEyeMaskName, 0.7f, true);
        tool->saveOriginPos();
    }
};

// Moves a pad from the plate to the hand by swapping opacities: the pad goes to 0 and the use
// sprite becomes opaque. Without a touch there is no side to choose, so nothing happens.
struct UsingEyeMask_1 : Effect {
    static inline const ClassBootLoader<UsingEyeMask_1> UsingEyeMask_1gd{"UsingEyeMask_1"};
    void execute(Tool* tool, bool) override {
        const auto finger = touchPoint(tool);
        if (!finger) return;
        // The half of the tool under the finger picks the pad: at a width of 200, x = 60 takes the
        // left one and x = 100 the right one. The tool keeps the name, which later tells
        // AfterEyeMask_1 which pad to bring back.
        tool->setName(finger->x < tool->size().width / 2 ? kLeftEyeMaskName : kRightEyeMaskName);
        Node* pad = tool->childByName(tool->name());
        // At opacity 0 this pad is already in the hand or on an eye and cannot be taken twice.
        if (!pad || pad->opacity() == 0) return;
        // The last pad may still be on its way back, and would fade this one out of the hand.
        pad->stopActionByTag(kPadReturnTag);
        pad->setOpacity(0);
        // The use sprite may still be fading out from AfterEyeMask_1, so its actions are stopped
        // before it is made opaque.
        showOpaque(stop(tool).use);
        tool->moveUseToTouchPos(false);
    }
};

struct ClickEyeMask_1 : Effect {
    static inline const ClassBootLoader<ClickEyeMask_1> ClickEyeMask_1gd{"ClickEyeMask_1"};
    void execute(Tool* tool, bool) override {
        // The right pad alone hops. A missing one gives null through the cast, and one that has
        // been taken is at opacity 0, so neither moves.
        auto* pad = dynamic_cast<Sprite*>(tool->childByName(kRightEyeMaskName));
        if (pad && pad->isVisible() && pad->opacity() != 0) pad->run(hopInPlace());
    }
};

// Gives the pad in the hand back to the plate: the pad fades in at its place while the use sprite
// drops and fades out. LogicEyeMask_1 also runs the tool's after effect when a mask is tapped off
// an eye, having set the tool's name and use sprite first.
struct AfterEyeMask_1 : Effect {
    static inline const ClassBootLoader<AfterEyeMask_1> AfterEyeMask_1gd{"AfterEyeMask_1"};
    void execute(Tool* tool, bool) override {
        constexpr float kSeconds = 0.35f;
        Sprite* use = tool->getUseSprite();
        // Nothing is in the hand, as after the mask was laid on an eye. The pad then stays missing
        // from the plate.
        if (use->opacity() == 0) return;
        // Until a pad has been taken the tool has no name, like its own sprites.
        if (Node* pad = tool->name().empty() ? nullptr : tool->childByName(tool->name()))
            pad->run(tagged(kPadReturnTag, sequence(showSelf(), fadeIn(kSeconds))));
        logDebug("use sprite pos is %f", use->position().x);
        // The drop ends at y = 0 whatever the start: from y = 120 the move is -120. The sprite
        // goes back to its origin only after the fade, so the jump is not seen.
        use->run(sequence(spawn(moveBy(kSeconds, {0, -use->position().y}), fadeOut(kSeconds)),
                          call([=] { use->setPosition(tool->getOriginUse()); })));
    }
};

// The shower

void hangUpShower(const Parts& parts) {
    // The resting look, with the use sprite hidden. It leaves opacity alone, so a caller that may
    // have interrupted a fade must set that itself.
    show(parts.normal, parts.select);
    hide(parts.use);
}

struct Default_Shower : Effect {
    static inline const ClassBootLoader<Default_Shower> Default_Showergd{"Default_Shower"};
    void execute(Tool* tool, bool) override {
        const Parts parts = partsOf(tool);
        parts.normal->setPosition(tool->size().center());
        parts.select->setPosition(tool->size().center());
        hangUpShower(parts);
        // Saved after the sprites are centred, since the other shower effects steer by the saved
        // origin.
        tool->saveOriginPos();
    }
};

struct Click_Shower : Effect {
    static inline const ClassBootLoader<Click_Shower> Click_Showergd{"Click_Shower"};
    void execute(Tool* tool, bool) override {
        if (isActive(tool)) return;
        const Parts parts = lockAndStop(tool);
        // After_Shower unlocks the tool at 0.5 s, but its shadow is not fully back until 0.9 s. A
        // click between the two stops that fade, and without this line the shadow would stay half
        // faded.
        parts.normal->setOpacity(kOpaque);
        hangUpShower(parts);
        // The select sprite does the hop here, because the use sprite is hidden at rest. The
        // unlock comes last, so the tool stays locked until the hop is over.
        parts.select->run(sequence(highHop(tool->getOriginUse()), call([=] { hangUpShower(parts); }), unlock(tool)));
        parts.normal->run(shadowBounce(tool->getOriginUse()));
    }
};

struct After_Shower : Effect {
    static inline const ClassBootLoader<After_Shower> After_Showergd{"After_Shower"};
    void execute(Tool* tool, bool) override {
        const Parts parts = lockAndStop(tool);
        // Set to 0 before the sprite is shown, so the shadow does not flash up ahead of its fade.
        // The 0.4 s delay lets the use sprite come nearly home first.
        parts.normal->setOpacity(0);
        show(parts.normal);
        parts.normal->run(sequence(delay(0.4f), fadeIn(0.5f)));
        parts.use->run(sequence(moveTo(0.5f, tool->getOriginUse()), call([=] { hangUpShower(parts); }), unlock(tool)));
    }
};

// The oil

struct Default_Oil : Effect {
    static inline const ClassBootLoader<Default_Oil> Default_Oilgd{"Default_Oil"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        show(normal, select, use);
        // The use sprite rests on the select sprite, and the saved origin must include that, so
        // the save follows.
        layOn(use, select);
        tool->saveOriginPos();
    }
};

struct UsingShadow_Oil : Effect {
    static inline const ClassBootLoader<UsingShadow_Oil> UsingShadow_Oilgd{"UsingShadow_Oil"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = stop(tool);
        show(normal);
        showOpaque(use);
        moveAndTurn(tool, 0.15f, 100);
    }
};

struct Click_Oil : Effect {
    static inline const ClassBootLoader<Click_Oil> Click_Oilgd{"Click_Oil"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        // A fade from After_Oil that was cut short would otherwise leave this sprite partly
        // transparent.
        showOpaque(normal);
        show(select);
        use->run(sequence(highHop(tool->getOriginUse()), unlock(tool)));
    }
};

struct After_Oil : Effect {
    static inline const ClassBootLoader<After_Oil> After_Oilgd{"After_Oil"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        // The resting look, put on when the flight ends and before the unlock, so that the next
        // touch finds the sprites opaque.
        const auto rest = [=] {
            show(normal);
            showOpaque(select);
            showOpaque(use);
        };
        normal->run(fadeIn(0.3f));
        use->run(sequence(flyHome(tool, 0.3f, 0.3f), call(rest), unlock(tool)));
    }
};

// The face paint

struct Using_Painting : Effect {
    static inline const ClassBootLoader<Using_Painting> Using_Paintinggd{"Using_Painting"};
    void execute(Tool* tool, bool) override {
        // Once the tool is active, a repeated call must not start the move and turn again.
        if (isActive(tool)) return;
        const auto [normal, select, use] = stop(tool);
        show(normal, use);
        moveAndTurn(tool, 0.15f, -45);
    }
};

struct Click_Painting : Effect {
    static inline const ClassBootLoader<Click_Painting> Click_Paintinggd{"Click_Painting"};
    void execute(Tool* tool, bool) override {
        if (!isActive(tool)) hopUseIfShown(tool);
    }
};

// The lip gloss, whose wand stands inside its bottle

struct DefaultLipGross : Effect {
    static inline const ClassBootLoader<DefaultLipGross> DefaultLipGrossgd{"DefaultLipGross"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        show(normal, select, use);
        align(tool, select, kAnchorCenter);
        align(tool, use, kAnchorCenter);
        // Drawn from back to front as select, use, normal: the wand is over one picture of the
        // bottle and under the other, which makes it look as if it stood inside.
        select->setZ(5);
        use->setZ(10);
        normal->setZ(15);
        tool->saveOriginPos();
    }
};

struct UsingLipGross : Effect {
    static inline const ClassBootLoader<UsingLipGross> UsingLipGrossgd{"UsingLipGross"};
    void execute(Tool* tool, bool) override {
        takeOffShadow(tool, 0.15f);
        // The wand turns to opposite sides depending on whether a finger is on the screen: 135
        // with a touch, -135 without.
        moveAndTurn(tool, 0.15f, touchPoint(tool) ? 135 : -135);
    }
};

// The lashes, which grow to life size in the hand

struct UsingShadow_5_Lashes : Effect {
    static inline const ClassBootLoader<UsingShadow_5_Lashes> UsingShadow_5_Lashesgd{"UsingShadow_5_Lashes"};
    void execute(Tool* tool, bool) override {
        Sprite* use = tool->getUseSprite();
        takeOffShadow(tool, 0.15f);
        showOpaque(use);
        // The scale is set at once and stays on the sprite, so the effect that puts the lashes
        // away has to bring it back to 1, as AfterShadow_delay does.
        use->setScale(2.5f);
        tool->moveUseToTouchPos(false);
    }
};

// Lashes that the scene has put on her come back to their box a little later.
struct AfterShadow_delay : Effect {
    static inline const ClassBootLoader<AfterShadow_delay> AfterShadow_delaygd{"AfterShadow_delay"};
    void execute(Tool* tool, bool) override {
        if (isActive(tool)) return;
        const auto [normal, select, use] = stop(tool);
        const auto rest = [=] {
            hide(select);
            show(normal);
            // Visibility is read when the flight ends, not when the effect starts. Lashes that the
            // scene has hidden by then reappear after another 1.5 s, so 2 s after the start;
            // lashes still visible are simply home.
            if (!use->isVisible()) tool->run(sequence(delay(1.5f), call([=] { show(use); })));
        };
        use->run(sequence(spawn(moveTo(0.5f, tool->getOriginUse()), scaleTo(0.5f, 1)), call(rest)));
    }
};

// The blusher and the stone

struct Using_Blusher : Effect {
    static inline const ClassBootLoader<Using_Blusher> Using_Blushergd{"Using_Blusher"};
    void execute(Tool* tool, bool) override {
        takeOffShadow(tool, 0.15f);
        moveAndTurn(tool, 0.15f, 10);
    }
};

struct UsingShadow_Stone : Effect {
    static inline const ClassBootLoader<UsingShadow_Stone> UsingShadow_Stonegd{"UsingShadow_Stone"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = stop(tool);
        show(normal);
        showOpaque(use);
        // The stone goes straight to the finger, with no timed move or turn.
        tool->moveUseToTouchPos(false);
    }
};

// Variants of the framework's effects

struct DefaultShadow_2 : Effect {
    static inline const ClassBootLoader<DefaultShadow_2> DefaultShadow_2gd{"DefaultShadow_2"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = partsOf(tool);
        show(normal, select, use);
        // The use sprite has to be placed first, because the select sprite is then laid on it.
        standUseAt(tool, tool->size().width);
        layOn(select, use);
        tool->saveOriginPos();
    }
};

struct DefaultNext_Ext : Effect {
    static inline const ClassBootLoader<DefaultNext_Ext> DefaultNext_Extgd{"DefaultNext_Ext"};
    void execute(Tool* tool, bool) override {
        beckon(tool, 0.45f, 125);
        tool->saveOriginPos();
    }
};

struct UsingShadow_6_Ext : Effect {
    static inline const ClassBootLoader<UsingShadow_6_Ext> UsingShadow_6_Extgd{"UsingShadow_6_Ext"};
    void execute(Tool* tool, bool) override {
        takeOffShadow(tool, 0.2f);
        moveAndTurn(tool, 0.1f, 0);
        // Grows only under a finger. The scale outlasts this effect, so an after effect such as
        // AfterShadow_4_Ext has to return it to 1.
        if (touchPoint(tool)) tool->getUseSprite()->run(scaleTo(0.2f, 1.3f));
    }
};

struct UsingShadow_10_Ext : Effect {
    static inline const ClassBootLoader<UsingShadow_10_Ext> UsingShadow_10_Extgd{"UsingShadow_10_Ext"};
    void execute(Tool* tool, bool activeTouch) override {
        if (!becomeActive(tool, activeTouch)) return;
        // The turns add up to zero (15 - 30 + 15), so repeating the wave does not leave the sprite
        // tilted. One wave takes 0.6 s, and with the move the whole show lasts 0.15 + 2 * 0.6 =
        // 1.35 s.
        const ActionRef wave = sequence(rotateBy(0.15f, 15), rotateBy(0.3f, -30), rotateBy(0.15f, 15));
        tool->getUseSprite()->run(sequence(moveTo(0.15f, windowCenter(tool) + Vec2(200, 0)), repeat(wave, 2)));
        hover(tool);
    }
};

struct AfterShadow_4_Ext : Effect {
    static inline const ClassBootLoader<AfterShadow_4_Ext> AfterShadow_4_Extgd{"AfterShadow_4_Ext"};
    void execute(Tool* tool, bool) override {
        const auto [normal, select, use] = lockAndStop(tool);
        normal->setOpacity(kOpaque);
        select->run(fadeIn(0.3f));
        // Flight and shrinking run side by side, and the unlock waits for both. The scaling undoes
        // any growth the using effect gave the sprite.
        use->run(sequence(spawn(flyHome(tool, 0.2f, 0.2f), scaleTo(0.2f, 1)), unlock(tool)));
    }
};

}  // namespace

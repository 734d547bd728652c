/*
 * Lets a mask pass between a tool's use sprite and the mask bones over the eyes. The two are never
 * moved into each other: frame, name and opacity are handed over, so one shows as the other
 * vanishes. Patches on the tool manager find the eye under a point and send taps as events, which
 * each logic compares with its own tool.
 */
#include "component/effect/LogicEyeMask.h"

#include <ranges>

#include "component/helper/NodeHelper.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/core/Messages.h"

using namespace engine;

namespace {

constexpr int kEyeCount = 2;

// An unseen patch over one eye, named after its bone, that all the eye-mask tools share. It hangs on the tool
// manager, so it goes when the next scene clears that, and every visit to the spa measures the eyes anew.
class EyeArea : public Node {
public:
    EyeArea(const Bone& bone, Vec2 center) {
        setName(bone.name());
        setAnchor(kAnchorCenter);
        setPosition(center);
        setSize(bone.display()->size());
        setScale(bone.restScale());
        registerEvent();
    }

    bool contains(Vec2 point) const { return worldBox().contains(point); }

    // Set when a mask is laid and kept after it is lifted, so the mask's opacity, not this, tells
    // whether the eye is covered.
    Weak<Tool> coveredBy;

private:
    // The touch is not swallowed: it may be a tool's as well.
    void registerEvent() {
        TouchListener* listener = addTouchListener();
        listener->onBegan = [this](Touch* touch) { return contains(touch->location()); };
        listener->onEnded = [this](Touch* touch) {
            // Lives on the stack, so listeners may use it only during the dispatch.
            LogicData tap{coveredBy, name()};
            if (contains(touch->location())) CustomEvents::instance().dispatch(kMaskClickEvent, &tap);
        };
    }
};

EyeArea* eyeAt(Vec2 point) {
    for (Node* child : ToolManager::getInstance()->children())
        if (auto* eye = dynamic_cast<EyeArea*>(child); eye && eye->contains(point)) return eye;
    return nullptr;
}

}  // namespace

void LogicEyeMask_1::dataRefresh() {
    OperateLogic::dataRefresh();
    ToolManager* manager = ToolManager::getInstance();
    const std::vector<std::string> names = listedBoneNames();
    for (const std::string& name : names | std::views::take(kEyeCount)) {
        const Bone* bone = findBone(name);
        // A patch of that name may already be there from another tool or an earlier refresh, and
        // one is enough.
        if (!bone || !bone->display() || manager->childByName(name)) continue;
        manager->addChild(make<EyeArea>(*bone, manager->toLocal(bone->worldBox().center())), NodeHelper::kTopZ);
    }

    // A refresh can come again, and without this a tap would be handled twice.
    CustomEvents::instance().remove(this, kMaskClickEvent);
    CustomEvents::instance().listen<LogicData>(this, kMaskClickEvent, [this](LogicData* tap) {
        if (tap && tool && tap->tool == tool) maskClicked(*tap);
    });
}

std::string LogicEyeMask_1::isInRect(Vec2 point) const {
    const EyeArea* eye = eyeAt(point);
    return eye ? eye->name() : kNoRect;
}

Skin* LogicEyeMask_1::maskWithOpacity(const std::string& boneName, int opacity) const {
    const Bone* bone = findBone(boneName);
    Skin* mask = bone ? bone->display<Skin>() : nullptr;
    // Callers pass 0 for a bare eye and 255 for a covered one. Anything between matches neither.
    return mask && mask->opacity() == opacity ? mask : nullptr;
}

void LogicEyeMask_1::touchMove(Vec2 prev, Vec2 cur) {
    OperateLogic::touchMove(prev, cur);
    EyeArea* eye = eyeAt(prev);
    if (!eye || !tool) return;
    Sprite* carried = tool->getUseSprite();
    Skin* mask = maskWithOpacity(eye->name(), 0);
    if (!mask || carried->opacity() == 0) return;

    // The mask remembers the pad's name, so that maskClicked can return it to the right place.
    mask->setName(tool->name());
    mask->setFrame(carried->frame());
    mask->setOpacity(255);
    // AfterEyeMask_1 reads this as an empty hand and leaves the pad off the plate.
    carried->setOpacity(0);
    eye->coveredBy = tool;
    report(kLogicDoneEvent, eye->name());
}

void LogicEyeMask_1::maskClicked(const LogicData& tap) {
    Skin* mask = maskWithOpacity(tap.name, 255);
    if (!mask) return;

    mask->setOpacity(0);
    // Name, position and opacity must be set before the after effect runs: it finds the pad by the
    // tool's name and does nothing while the use sprite is at opacity 0.
    tool->setName(mask->name());
    Sprite* lifted = tool->getUseSprite();
    lifted->setPosition(tool->toLocal(mask->worldBox().center()));
    lifted->setOpacity(255);

    const ToolManager* manager = ToolManager::getInstance();
    manager->executeEffect(tool, tool->getAfterState(), manager->getAfterNames(), manager->isActive(tool));
    report(kLogicDoneEvent, tap.name);
}

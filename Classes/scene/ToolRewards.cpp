/*
 * Lets a tool pay out once, using its coverage switch as the record of whether it still owes
 * anything. makeRewardTool turns the switch on, and both ways of paying end in pay, which turns it
 * off.
 */
#include "scene/ToolRewards.h"

#include "data/IRCManager.h"
#include "depends/rklibrary/RKVisibleRect.h"

using namespace engine;

namespace {

constexpr float kRewardedCoverage = 0.3f;
// Where the design canvas lies on a screen of 640 by 1136.
constexpr Vec2 kAreaDesignOffset{0, 88};

}  // namespace

void ToolRewards::makeRewardTool(Tool* tool, const Rect& area) {
    tool->setPrecentEnable(true);
    // Takes off the reference screen's offset and adds this screen's: the face area's y of 393.5
    // becomes 305.5 plus the current offset.
    tool->setPrecentRect({area.origin() - kAreaDesignOffset + RKVisibleRect::getDesignOffset(), area.size()});
    // The Ref keeps this object alive for as long as the tool holds the callback.
    tool->setPrecentDelegate(
        [self = Ref(this)](Tool* used, float coverage) { self->toolPrecentCallback(used, coverage); });
}

void ToolRewards::payAtCentre(Tool* tool) const {
    pay(tool, RKVisibleRect::getCenterOfScene());
}

void ToolRewards::toolPrecentCallback(Tool* tool, float coverage) const {
    if (coverage >= kRewardedCoverage) payAtTool(tool);
}

void ToolRewards::pay(Tool* tool, Vec2 from) const {
    if (!counter || !tool->getPrecentEnable()) return;
    tool->setPrecentEnable(false);
    counter->addCoinWithAction(IRCManager::getInstance()->getVGC(tool->getConfigData("coin"), 0), from);
}

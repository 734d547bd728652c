/*
 * Takes a touch through a tool's whole cycle: choice, admission, work and release. `currentTool`
 * is the tool in hand, `inUse` says whether it still follows the touch, and `executeMove` is set
 * once a hold, drag or tap has put it to work. An admitted touch starts a hold timer; the timer or
 * enough finger travel begins the work, and a release before either is a tap. Effects and logics
 * are kept as indices into name lists, and the runtime factory turns a name into an object when it
 * is needed.
 */
#include "depends/component/runtimetool/tool_core/ToolManager.h"

#include <algorithm>

#include "depends/component/runtimetool/tool_core/AddOnce.h"
#include "depends/component/runtimetool/tool_core/Effect.h"
#include "engine/core/Messages.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr float kHoldSeconds = 0.3f;
constexpr std::string_view kHoldTimer = "hold";
constexpr std::string_view kNoEffect = "none";

Ref<ToolManager>& instance() {
    return immortal<Ref<ToolManager>>();
}

// By value, because a callback may replace itself.
void tell(ToolManager::ToolCallback callback, Tool* tool) {
    if (callback) callback(tool);
}

bool hasIndex(const ToolManager::Names& names, int index) {
    return index >= 0 && index < std::ssize(names);
}

// A table may name a logic where an effect belongs, or the reverse.
template <class Kind>
Kind* asKind(Object* object, const std::string& name, const char* kind) {
    auto* result = dynamic_cast<Kind*>(object);
    if (object && !result) logError("%s is not %s", name.c_str(), kind);
    return result;
}

}  // namespace

ToolManager* ToolManager::getInstance() {
    if (!instance()) instance() = makeRef<ToolManager>();
    return instance();
}

void ToolManager::releaseManager() {
    // The slot is emptied before the cleanup, and the local reference keeps the manager alive
    // until the cleanup is over.
    const Ref<ToolManager> manager = std::exchange(instance(), nullptr);
    if (!manager) return;
    if (manager->parent()) manager->clear(true);
    manager->clearToolfnCall();
}

ToolManager::ToolManager() {
    setSize(visibleSize());
}

void ToolManager::registerManager(Node* host, int z) {
    if (!expect(!parent(), "ToolManager 已注册,要重新注册请先调用clear()")) return;
    host->addChild(this, z);
    // `unregisterManager` only takes the node off its parent, so the listener is still there at
    // the next registration and must not be added twice.
    if (listener) return;
    listener = addTouchListener();
    listener->swallows = true;
    listener->onBegan = [this](Touch* touch) { return toolTouchBegin(touch); };
    listener->onMoved = [this](Touch* touch) { toolTouchMove(touch); };
    listener->onEnded = [this](Touch* touch) { toolTouchEnd(touch); };
    listener->onCancelled = [this](Touch* touch) { toolTouchCancel(touch); };
}

void ToolManager::clear(bool removeTools) {
    removeTouchListener(listener);
    listener = nullptr;
    removeFromParent();
    activeTool = nullptr;
    currentTool = nullptr;
    toolInScroll = false;
    if (!removeTools) return;
    tools.clear();
    removeAllChildren();
}

// The release of a touch in progress will never arrive.
void ToolManager::onExit() {
    toolExit(false);
}

bool ToolManager::isRegistered() const {
    if (!parent()) logError("ToolManager 未注册...");
    return parent() != nullptr;
}

void ToolManager::registerTool(Tool* tool) {
    // A tool that is already in the list gets neither a new logic nor a second run of its Default
    // effect.
    if (!isRegistered() || !addOnce(tools, tool)) return;
    tool->refreshLogic(tool->getLogicCode());
    executeEffect(tool, tool->getDefaultState(), defaultNames, false);
    // Holds the highest z seen at registration, so that a touched tool can be raised to one above
    // it.
    topZOrder = std::max(topZOrder, tool->z());
}

int ToolManager::isContain(const Names& names, const std::string& name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// A name added twice keeps its first index: once "A" and "B" have 0 and 1, adding "A" again
// answers 0.
int ToolManager::addName(Names& names, const std::string& name) {
    if (isContain(names, name) < 0) names.push_back(name);
    return isContain(names, name);
}

void ToolManager::executeEffect(Tool* tool, int index, const Names& names, bool isActiveTouch) const {
    if (!hasIndex(names, index)) return logError("无效的效果下标:%d", index);
    const std::string& name = names[index];
    if (name == kNoEffect) return logDebug("无效果");
    if (tool->isActionLock()) return;

    Object* made = RuntimeFactory::getInstance()->getRuntimeByName(name);
    if (!made) return logError("没有找到名为%s的效果", name.c_str());
    if (auto* effect = asKind<Effect>(made, name, "an effect")) effect->execute(tool, isActiveTouch);
}

OperateLogic* ToolManager::getLogic(int index) const {
    if (!hasIndex(logicNames, index)) {
        logError("无效的逻辑处理下标:%d", index);
        return nullptr;
    }
    const std::string& name = logicNames[index];
    return asKind<OperateLogic>(RuntimeFactory::getInstance()->getRuntimeByName(name), name, "an operate logic");
}

void ToolManager::exitActive() {
    const Ref<Tool> tool = std::exchange(activeTool, nullptr).get();
    if (!tool) return;
    // When the active tool is also the one in hand, `toolExit` forgets it without the after
    // effect, which then runs once below.
    if (currentTool == tool) toolExit(false);
    tool->executeLogicUp();
    runAfterEffect(tool);
}

bool ToolManager::toolTouchBegin(Touch* touch) {
    if (!isRegistered() || tools.empty()) return false;
    cancelLeftoverTool();
    chooseTool(touch);
    const Ref<Tool> tool = currentTool.get();
    if (!tool) return false;

    moveDistance = 0;
    inUse = true;
    savedZOrder = tool->z();
    tool->setZ(topZOrder + 1);
    tool->setCurrentTouch(touch);
    if (admitTool()) {
        executeEffect(tool, tool->getBeforeState(), beforeNames, activeTouch);
        delayToExecuteMoveEffect();
    }
    // A refused tool still claims the touch, as this is reached whatever `admitTool` answered.
    return true;
}

// A tool that was sent back in mid-touch stays in `currentTool`, because the release finds `inUse`
// false and returns early. The next touch clears it here.
void ToolManager::cancelLeftoverTool() {
    if (!currentTool) return;
    CustomEvents::instance().dispatch(kCancelCurrentToolEvent, currentTool.get());
    // Without a lock, or this very touch could not pick the tool up again.
    toolExitUse();
    currentTool = nullptr;
}

// A tool under the finger wins over the active one, and the earliest registered wins among
// several. With no hit the active tool takes the touch and `activeTouch` is true. A hit on another
// tool ends the active one's work before the new one is raised.
void ToolManager::chooseTool(Touch* touch) {
    const auto found = std::ranges::find_if(tools, [touch](Tool* tool) { return tool->toolTouchBegin(touch); });
    Tool* hit = found == tools.end() ? nullptr : found->get();
    executeMove = false;
    activeTouch = !hit && activeTool;
    currentTool = hit ? hit : activeTool.get();
    if (activeTool && !isActive(currentTool)) {
        activeTool->setCurrentTouch(touch);
        exitActive();
    }
}

// The move that crosses the drag distance only starts the work, and the tool follows from the next
// one. With moves of 6 and 6 the total of 12 passes 10 and leads to `startDrag`; the third move
// reaches the logic. A total of exactly 10 is not yet a drag.
void ToolManager::toolTouchMove(Touch* touch) {
    const Ref<Tool> tool = toolInUse();
    if (!tool) return;
    if (executeMove || moveDistance > kDragDistance) {
        tool->toolTouchMove(touch);
        tool->executeLogicMove(touch);
        tell(callbacks.toolMove, tool);
        return;
    }
    moveDistance += glm::length(touch->delta());
    if (moveDistance > kDragDistance && admitTool()) startDrag(tool);
}

void ToolManager::toolTouchEnd(Touch* touch) {
    moveDistance = 0;
    const Ref<Tool> tool = toolInUse();
    if (!tool) return;
    // Work already begun by a hold or a drag ends like a cancelled touch; what remains below is a
    // tap.
    if (executeMove) return toolTouchCancel(touch);

    tool->setZ(savedZOrder);
    tool->toolTouchEnd(touch);
    if (admitTool()) click(tool);
    currentTool = nullptr;
}

// Also how work ends when the finger lifts.
void ToolManager::toolTouchCancel(Touch* touch) {
    moveDistance = 0;
    const Ref<Tool> tool = toolInUse();
    if (!tool) return;
    putDown(tool);
    tool->toolTouchEnd(touch);
    tool->executeLogicUp();
    runAfterEffect(tool);
    tell(callbacks.toolEnd, tool);
    currentTool = nullptr;
}

bool ToolManager::isToolCanUse() const {
    const auto touchTool = callbacks.touchTool;
    return !touchTool || touchTool(currentTool);
}

// Asks the scene, and sends the tool back when it says no.
bool ToolManager::admitTool() {
    // The scene is asked at touch-down and again before a drag or a tap takes effect, but not when
    // the hold timer fires.
    if (isToolCanUse()) return true;
    if (!toolInScroll) {
        tell(callbacks.toolNotUse, currentTool);
        toolExitUse();
    }
    return false;
}

void ToolManager::delayToExecuteMoveEffect() {
    executeMove = false;
    scheduleOnce(kHoldTimer, kHoldSeconds, [this] { executeMoveEffect(); });
}

void ToolManager::stopExecuteMoveEffect(bool markWorking) {
    unschedule(kHoldTimer);
    if (markWorking) executeMove = true;
}

void ToolManager::executeMoveEffect() {
    const Ref<Tool> tool = currentTool.get();
    if (!tool) return;
    executeMove = true;
    tool->executeLogicDown();
    runUsingEffect(tool);
    // A sticky effect may just have put the tool away.
    if (currentTool) tell(callbacks.toolBegin, tool);
}

// The work is marked as begun and the hold timer stopped before the logic hears of it, or the
// timer could start the same work a second time.
void ToolManager::startDrag(Tool* tool) {
    stopExecuteMoveEffect(true);
    tool->executeLogicDown();
    tell(callbacks.toolBegin, tool);
    // The scene may just have sent the tool back.
    if (toolInUse()) runUsingEffect(tool);
}

void ToolManager::click(Tool* tool) {
    stopExecuteMoveEffect(true);
    tool->executeLogicClick();
    tell(callbacks.toolClick, tool);
    if (currentTool) executeEffect(tool, tool->getClickState(), clickNames, activeTouch);
}

// Leaves `currentTool` set, unlike `toolExit`, so that `toolEnterUse` can bring the same tool back
// during the touch.
void ToolManager::toolExitUse() {
    inUse = false;
    const Ref<Tool> tool = currentTool.get();
    if (!tool) return;
    putDown(tool);
    runAfterEffect(tool);
    tool->setActionLock(false);
}

void ToolManager::toolExit(bool withAfterEffect) {
    inUse = false;
    const Ref<Tool> tool = std::exchange(currentTool, nullptr).get();
    if (!tool) return;
    putDown(tool);
    if (withAfterEffect) runAfterEffect(tool);
}

// However a touch ends, it leaves no hold timer, looping sound or raised tool behind.
void ToolManager::putDown(Tool* tool) {
    stopExecuteMoveEffect(false);
    tool->interruptLogic();
    tool->setZ(savedZOrder);
}

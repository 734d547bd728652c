// Turns touches into tool work: picks the tool under the finger, asks the scene whether it may be used, tells a tap
// from a hold or a drag, and runs the tool's effects, its logic and the scene's callbacks in order.
#pragma once

#include "depends/component/runtimetool/tool_core/Tool.h"

// Carries the Tool that a new touch found still in hand.
inline constexpr std::string_view kCancelCurrentToolEvent = "cancel_current_tool";

class ToolManager : public engine::Node {
public:
    using Names = std::vector<std::string>;
    using ToolCallback = std::function<void(Tool*)>;

    // A finger that has travelled further than this is dragging.
    static constexpr float kDragDistance = 10;

    static ToolManager* getInstance();
    static void releaseManager();
    ToolManager();

    // A scene calls `clear(true)` and `clearToolfnCall`, registers the manager, then registers its tools.

    void registerManager(engine::Node* host, int z);
    void unregisterManager() { removeFromParent(); }
    // With the tools goes whatever their logics have hung on the manager.
    void clear(bool removeTools);
    void clearToolfnCall() { callbacks = {}; }
    // Makes the tool's logic and runs its Default effect.
    void registerTool(Tool* tool);

    void setToolBeginCallback(ToolCallback callback) { callbacks.toolBegin = std::move(callback); }
    void setToolMoveCallback(ToolCallback callback) { callbacks.toolMove = std::move(callback); }
    void setToolEndCallback(ToolCallback callback) { callbacks.toolEnd = std::move(callback); }
    void setToolClickCallback(ToolCallback callback) { callbacks.toolClick = std::move(callback); }
    void setToolNotUseCallback(ToolCallback callback) { callbacks.toolNotUse = std::move(callback); }
    // Answers whether the tool may be used.
    void setTouchToolCallback(std::function<bool(Tool*)> callback) { callbacks.touchTool = std::move(callback); }

    // Class names. Each answers the name's index in its list, which holds for the life of the process.

    int addDefaultEffect(const std::string& name) { return addName(defaultNames, name); }
    int addBeforeEffect(const std::string& name) { return addName(beforeNames, name); }
    int addUsingEffect(const std::string& name) { return addName(usingNames, name); }
    int addAfterEffect(const std::string& name) { return addName(afterNames, name); }
    int addClickEffect(const std::string& name) { return addName(clickNames, name); }
    int addLogic(const std::string& name) { return addName(logicNames, name); }
    // -1 when the name is not in the list.
    static int isContain(const Names& names, const std::string& name);
    const Names& getAfterNames() const { return afterNames; }
    const Names& getClickNames() const { return clickNames; }

    void executeEffect(Tool* tool, int index, const Names& names, bool isActiveTouch) const;
    // A new logic, or null.
    OperateLogic* getLogic(int index) const;

    // The active tool stays at work between touches, and takes those that hit no tool.

    void enterActive(Tool* tool) { activeTool = tool; }
    void exitActive();
    bool isActive(const Tool* tool) const { return tool && activeTool == tool; }

    // The touch flow, for the manager's own listener and for the shelf.

    bool toolTouchBegin(engine::Touch* touch);
    void toolTouchMove(engine::Touch* touch);
    void toolTouchEnd(engine::Touch* touch);
    void toolTouchCancel(engine::Touch* touch);

    bool isToolCanUse() const;
    // Whether the current tool has started to work.
    bool isExecuteMove() const { return executeMove; }
    void stopExecuteMoveEffect(bool markWorking);
    // Sends the current tool back. It sits out the rest of the touch, unless `toolEnterUse` calls it in again.
    void toolExitUse();
    void toolEnterUse() { inUse = true; }
    // Sends the current tool back and forgets it.
    void toolExit(bool withAfterEffect);
    // While the touch may still become a page turn, a refused tool is neither reported nor sent back.
    void setToolInScroll(bool inScroll) { toolInScroll = inScroll; }

protected:
    void onExit() override;

private:
    struct Callbacks {
        ToolCallback toolBegin;
        ToolCallback toolMove;
        ToolCallback toolEnd;
        ToolCallback toolClick;
        std::function<bool(Tool*)> touchTool;
        ToolCallback toolNotUse;
    };

    static int addName(Names& names, const std::string& name);
    bool isRegistered() const;
    Tool* toolInUse() const { return inUse ? currentTool.get() : nullptr; }
    void cancelLeftoverTool();
    void chooseTool(engine::Touch* touch);
    bool admitTool();
    void delayToExecuteMoveEffect();
    void executeMoveEffect();
    void startDrag(Tool* tool);
    void click(Tool* tool);
    void runUsingEffect(Tool* tool) { executeEffect(tool, tool->getUsingState(), usingNames, activeTouch); }
    void runAfterEffect(Tool* tool) { executeEffect(tool, tool->getAfterState(), afterNames, activeTouch); }
    void putDown(Tool* tool);

    float moveDistance = 0;
    bool toolInScroll = false;
    Callbacks callbacks;
    bool activeTouch = false;
    bool executeMove = false;
    bool inUse = true;
    std::vector<engine::Ref<Tool>> tools;
    engine::Weak<Tool> activeTool;
    engine::Weak<Tool> currentTool;
    Names defaultNames;
    Names beforeNames;
    Names afterNames;
    Names usingNames;
    Names clickNames;
    Names logicNames;
    int topZOrder = 0;
    int savedZOrder = 0;
    engine::Weak<engine::TouchListener> listener;
};

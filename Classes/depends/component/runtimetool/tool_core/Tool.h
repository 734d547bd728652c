// One make-up or spa tool: its picture on the shelf, its pressed picture and the picture that follows the finger.
// The manager drives it through a touch, effects move its sprites and its logic does the work on the model.
#pragma once

#include <bitset>
#include <map>
#include <optional>

#include "depends/component/runtimetool/tool_core/OperateLogic.h"
#include "engine/scene/Input.h"
#include "engine/scene/Sprite.h"

class Tool : public engine::Node {
public:
    using PrecentDelegate = std::function<void(Tool*, float coveredFraction)>;

    // Null for an empty normal path. The other two may be empty.
    static Tool* create(const std::string& normalImg, const std::string& selectImg, const std::string& useImg);
    ~Tool() override;
    bool initTool(const std::string& normalImg, const std::string& selectImg, const std::string& useImg);

    // Pictures

    engine::Sprite* getNormalSprite() const { return normalSprite; }
    engine::Sprite* getSelectSprite() const { return selectSprite; }
    engine::Sprite* getUseSprite() const { return useSprite; }
    void updateUseImg(const std::string& path) { useSprite->setImage(path); }
    void onPressStateChangedToPressed() { showPressed(true); }
    void onPressStateChangedToNormal() { showPressed(false); }
    // A tracked child takes part in the hit test.
    void addSlefChild(engine::Node* child, bool track);

    // The origins are where effects bring the sprites back to.
    void saveOriginPos();
    engine::Vec2 getOriginDefault() const { return originDefault; }
    engine::Vec2 getOriginSelect() const { return originSelect; }
    engine::Vec2 getOriginUse() const { return originUse; }

    // Of the tool and its three sprites.
    void stopToolAction();
    // A locked tool takes no new touch and gets no effect.
    bool isActionLock() const { return actionLock; }
    void setActionLock(bool lock) { actionLock = lock; }

    // Points of the use sprite, in fractions of its size: where the finger holds it, where the logic acts, and
    // where the particle sprays. They are answered in world space.

    void setDragPoint(engine::Vec2 point) { useSprite->setAnchor(point); }
    void setResponsePoint(engine::Vec2 point) { responsePoint = point; }
    void setActionPoint(engine::Vec2 point) { actionPoint = point; }
    engine::Vec2 getReponsePos() const { return worldPosOnUse(responsePoint); }
    engine::Vec2 getActionPos() const { return worldPosOnUse(actionPoint); }

    // Touches

    // Null once the finger has gone.
    engine::Touch* getCurrentTouch() const { return currentTouch; }
    void setCurrentTouch(engine::Touch* touch) { currentTouch = touch; }
    bool toolTouchBegin(engine::Touch* touch);
    void toolTouchMove(engine::Touch* touch);
    void toolTouchEnd(engine::Touch* touch);
    // Does nothing without a current touch.
    void moveUseToTouchPos(bool animated);

    bool isTouchTool(const engine::Touch* touch);
    // The first visible tracked child at the location whose z lies strictly between the bounds.
    engine::Node* isTouchSelfChildren(engine::Vec2 location, int lowerZ, int upperZ) const;
    static bool isInNode(const engine::Node* node, engine::Vec2 location);

    // Indices into the manager's name lists

    int getDefaultState() const { return defaultState; }
    void setDefaultState(int index) { defaultState = index; }
    int getBeforeState() const { return beforeState; }
    void setBeforeState(int index) { beforeState = index; }
    int getUsingState() const { return usingState; }
    void setUsingState(int index) { usingState = index; }
    int getAfterState() const { return afterState; }
    void setAfterState(int index) { afterState = index; }
    int getClickState() const { return clickState; }
    void setClickState(int index) { clickState = index; }
    int getLogicCode() const { return logicCode; }
    void setLogicCode(int index) { logicCode = index; }

    // The logic

    // Keeps the old logic when the code names none.
    void refreshLogic(int code);
    // Null until the tool is registered with the manager.
    OperateLogic* getLogic() const { return logic; }
    // Null as well when the logic is not a T.
    template <class T>
    T* getLogic() const {
        return dynamic_cast<T*>(getLogic());
    }
    ToolBean& getToolBean() { return toolBean; }
    void setLogicData(const ToolBean& bean);
    // Where the tool works, in world space. A stroke starts only once the response point has come into it: the way
    // there from the shelf passes over parts of her that the tool is not meant for. Anywhere until it is set.
    void setWorkArea(const engine::Rect& area) { workArea = area; }
    void executeLogicDown();
    void executeLogicMove(const engine::Touch* touch);
    void executeLogicUp();
    void executeLogicClick();
    // Ends a stroke that will get no release, without reporting it as done.
    void interruptLogic();

    // The rest of its table row

    const std::string& getToolTag() const { return toolTag; }
    void setToolTag(const std::string& tag) { toolTag = tag.empty() ? "tag" : tag; }
    void insertConfigData(const std::string& key, const std::string& value) { configData[key] = value; }
    // Empty for an unknown key.
    std::string getConfigData(const std::string& key) const;
    bool isContainConfigData(const std::string& key) const { return configData.contains(key); }

    // Coverage: how many cells of a 10 by 10 grid over a world rectangle the current stroke has reached

    void setPrecentRect(const engine::Rect& rect);
    bool getPrecentEnable() const { return precentEnable; }
    void setPrecentEnable(bool enable) { precentEnable = enable; }
    int getPrecentCount() const { return precentCount; }
    void setPrecentCount(int count) { precentCount = count; }
    engine::Size getPerCellSize() const { return perCellSize; }
    void setPerCellSize(engine::Size size) { perCellSize = size; }
    // Told of every new cell.
    const PrecentDelegate& getPrecentDelegate() const { return precentDelegate; }
    void setPrecentDelegate(PrecentDelegate delegate) { precentDelegate = std::move(delegate); }

protected:
    void onExit() override { interruptLogic(); }

private:
    static constexpr int kGridSide = 10;
    static constexpr int kCellCount = kGridSide * kGridSide;

    void showPressed(bool pressed);
    engine::Vec2 worldPosOnUse(engine::Vec2 fraction) const;
    void putUseAt(engine::Vec2 location) { useSprite->setPosition(toLocal(location)); }
    engine::Node* nodeAt(engine::Vec2 location) const;
    bool isInWorkArea() const { return !workArea || workArea->contains(getReponsePos()); }
    void precentMove();
    void precentEnd();

    engine::Ref<engine::Sprite> normalSprite = engine::makeRef<engine::Sprite>();
    engine::Ref<engine::Sprite> selectSprite = engine::makeRef<engine::Sprite>();
    engine::Ref<engine::Sprite> useSprite = engine::makeRef<engine::Sprite>();
    engine::Vec2 originDefault{0, 0};
    engine::Vec2 originSelect{0, 0};
    engine::Vec2 originUse{0, 0};
    std::vector<engine::Ref<engine::Node>> selfChildren;
    engine::Weak<engine::Node> hitNode;
    engine::Weak<engine::Touch> currentTouch;
    bool actionLock = false;
    engine::Vec2 responsePoint = engine::kAnchorCenter;
    engine::Vec2 actionPoint{0, 0};

    std::string toolTag;
    int defaultState = 0;
    int beforeState = 0;
    int usingState = 0;
    int afterState = 0;
    int clickState = 0;
    int logicCode = 0;
    engine::Ref<OperateLogic> logic;
    std::optional<engine::Rect> workArea;
    // The work area has been reached in this stroke, and the logic has had its touch-down.
    bool atWork = false;
    ToolBean toolBean;
    std::map<std::string, std::string> configData;

    engine::Rect precentRect;
    std::bitset<kCellCount> coveredCells;
    bool precentEnable = false;
    int precentCount = 0;
    engine::Size perCellSize;
    PrecentDelegate precentDelegate;
};

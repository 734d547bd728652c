/*
 * Turns touches into work on the model. nodeAt finds the sprite or tracked child under the finger,
 * the use sprite moves to the finger, and the executeLogic methods pass the response point to the
 * current OperateLogic. atWork joins these calls into one stroke, whose work begins only inside
 * the work area. When precentEnable is set, the moves also mark cells of a grid over precentRect,
 * and the covered share goes to precentDelegate.
 */
#include "depends/component/runtimetool/tool_core/Tool.h"

#include <glm/common.hpp>

#include "component/helper/NodeHelper.h"
#include "depends/component/runtimetool/tool_core/AddOnce.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr int kNormalZ = 10;
constexpr int kSelectZ = 20;
constexpr int kUseZ = 30;
// Tracked children are hit only between these two.
constexpr int kBottomZ = -1;
constexpr int kTopZ = 1000;
constexpr float kReachFingerSeconds = 0.3f;

}  // namespace

Tool* Tool::create(const std::string& normalImg, const std::string& selectImg, const std::string& useImg) {
    return createWith<Tool>(&Tool::initTool, normalImg, selectImg, useImg);
}

Tool::~Tool() {
    // The logic holds a plain pointer to toolBean, a member of this tool, and may outlive it.
    if (logic) logic->detach();
}

bool Tool::initTool(const std::string& normalImg, const std::string& selectImg, const std::string& useImg) {
    if (normalImg.empty()) {
        logError("normal image shold not be nullptr!");
        return false;
    }
    normalSprite->setImage(normalImg);
    selectSprite->setImage(selectImg);
    useSprite->setImage(useImg);
    setAnchor(kAnchorCenter);
    // The normal image sets the tool's size, and the sprites are centred by that size, so the
    // images are set first.
    setSize(normalSprite->size());
    setDragPoint({0, 0});

    for (Sprite* sprite : {normalSprite, selectSprite, useSprite}) sprite->setPosition(size().center());
    addChild(normalSprite, kNormalZ);
    addChild(selectSprite, kSelectZ);
    addChild(useSprite, kUseZ);
    showPressed(false);
    return true;
}

void Tool::showPressed(bool pressed) {
    normalSprite->setVisible(!pressed);
    selectSprite->setVisible(pressed);
    useSprite->setVisible(pressed);
}

void Tool::addSlefChild(Node* child, bool track) {
    addChild(child);
    if (child && track) addOnce(selfChildren, child);
}

void Tool::saveOriginPos() {
    originDefault = normalSprite->position();
    originSelect = selectSprite->position();
    originUse = useSprite->position();
}

void Tool::stopToolAction() {
    stopAllActions();
    for (Sprite* sprite : {normalSprite, selectSprite, useSprite}) sprite->stopAllActions();
}

Vec2 Tool::worldPosOnUse(Vec2 fraction) const {
    return useSprite->toWorld(fraction * useSprite->size().vec());
}

bool Tool::toolTouchBegin(Touch* touch) {
    // A locked or hidden tool refuses the touch and leaves currentTouch and hitNode as they were;
    // a miss clears both.
    if (actionLock || !isShown()) return false;
    if (isTouchTool(touch)) return true;
    currentTouch = nullptr;
    return false;
}

void Tool::toolTouchMove(Touch* touch) {
    currentTouch = touch;
    moveUseToTouchPos(false);
}

void Tool::toolTouchEnd(Touch* touch) {
    currentTouch = touch;
    hitNode = nullptr;
}

void Tool::moveUseToTouchPos(bool animated) {
    if (!currentTouch) return;
    if (animated) return useSprite->run(moveTo(kReachFingerSeconds, toLocal(currentTouch->location())));
    putUseAt(currentTouch->location());
}

bool Tool::isTouchTool(const Touch* touch) {
    hitNode = nodeAt(touch->location());
    return hitNode != nullptr;
}

// From the bottom up: each sprite comes after the tracked children that lie under it.
Node* Tool::nodeAt(Vec2 location) const {
    // The active tool's use sprite is out on the model, where a touch means work and not a new pick-up.
    Sprite* looseUse = ToolManager::getInstance()->isActive(this) ? nullptr : useSprite.get();
    const std::pair<int, Sprite*> bands[] = {
        {kNormalZ, normalSprite}, {kSelectZ, selectSprite}, {kUseZ, looseUse}, {kTopZ, nullptr}};
    int lowerZ = kBottomZ;
    for (const auto& [z, sprite] : bands) {
        // The exchange hands over the old bound and stores the next, which gives the bands -1 to
        // 10, 10 to 20, 20 to 30 and 30 to 1000. A child at z 15 is thus tested after the normal
        // sprite and before the select sprite.
        if (Node* child = isTouchSelfChildren(location, std::exchange(lowerZ, z), z)) return child;
        if (sprite && sprite->isVisible() && isInNode(sprite, location)) return sprite;
    }
    return nullptr;
}

Node* Tool::isTouchSelfChildren(Vec2 location, int lowerZ, int upperZ) const {
    for (Node* child : selfChildren) {
        // A tracked child may since have been given another parent, which the list does not
        // notice.
        const bool inBand = child->parent() == this && child->z() > lowerZ && child->z() < upperZ;
        if (inBand && child->isVisible() && isInNode(child, location)) return child;
    }
    return nullptr;
}

bool Tool::isInNode(const Node* node, Vec2 location) {
    return NodeHelper::getInstance()->isPointInNode(location, node);
}

void Tool::refreshLogic(int code) {
    const ToolManager* manager = ToolManager::getInstance();
    OperateLogic* fresh = manager->getLogic(code);
    if (!fresh) return;
    if (logic) {
        logic->detach();
        autorelease(logic);  // One of its own events may have asked for the change.
    }
    logic = fresh;
    // setData refreshes the logic at once and needs the host for its particle, so this call comes
    // first.
    logic->setToolAndNode(this, manager->parent());
    logic->setData(&toolBean);
}

void Tool::setLogicData(const ToolBean& bean) {
    toolBean = bean;
    // The bean was copied into the same member, so the logic's pointer still holds; setData is
    // called for its refresh.
    if (logic) logic->setData(&toolBean);
}

void Tool::executeLogicDown() {
    atWork = isInWorkArea();
    if (atWork && logic) logic->touchDown(getReponsePos());
}

// On the way to the work area the tool only follows the finger. The stroke starts where it arrives.
void Tool::executeLogicMove(const Touch* touch) {
    // The sprite goes back to the earlier place only to read the response point there, and must
    // end at the present one.
    putUseAt(touch->previousLocation());
    const Vec2 prev = getReponsePos();
    putUseAt(touch->location());
    if (!atWork) {
        if (!isInWorkArea()) return;
        // From here on the stroke lasts until the finger lifts, even outside the work area.
        atWork = true;
        if (logic) logic->touchDown(getReponsePos());
    } else if (logic) {
        logic->touchMove(prev, getReponsePos());
    }
    if (precentEnable) precentMove();
}

void Tool::executeLogicUp() {
    atWork = false;
    // This is sent even if the tool never reached the work area.
    if (logic) logic->touchEnd(getReponsePos());
    if (precentEnable) precentEnd();
}

void Tool::executeLogicClick() {
    if (logic) logic->touchClick(getReponsePos());
}

void Tool::interruptLogic() {
    if (logic) logic->stopWork();
}

std::string Tool::getConfigData(const std::string& key) const {
    const auto found = configData.find(key);
    return found == configData.end() ? std::string() : found->second;
}

void Tool::setPrecentRect(const Rect& rect) {
    precentRect = rect;
    setPerCellSize(rect.size() / kGridSide);
    coveredCells.reset();
}

void Tool::precentMove() {
    const Vec2 point = getReponsePos();
    // An empty cell size would mean a division by zero below.
    if (Rect({}, perCellSize).isEmpty() || !precentRect.contains(point)) return;

    // With cells of 30 by 20, an offset of (95.7, 41.2) becomes (95, 41) and then column 3, row 2;
    // if the grid had 10 columns, that would be cell 23.
    const glm::ivec2 place(glm::trunc(point - precentRect.origin()) / perCellSize.vec());
    const int cell = place.x + kGridSide * place.y;
    // The bound protects coveredCells, and a covered cell is not counted again, so the delegate
    // hears only of new ones.
    if (cell >= kCellCount || coveredCells[cell]) return;
    coveredCells.set(cell);
    ++precentCount;
    // A copy, because the delegate may replace itself.
    if (const auto delegate = precentDelegate) delegate(this, static_cast<float>(precentCount) / kCellCount);
}

void Tool::precentEnd() {
    // Coverage is counted per stroke and not carried over to the next.
    precentCount = 0;
    coveredCells.reset();
}

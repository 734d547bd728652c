// The make-up screen's tools: their locks and rewards, and what the tools of particular pages do.
#include "component/effect/GameLogics.h"
#include "data/IRCManager.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "scene/MakeUpScene.h"

using namespace engine;

namespace {

constexpr Rect kLipsArea{{218.7f, 423.5f}, {200, 100}};
constexpr int kRouges = 7;

// Positions on their page. The mascaras paint the pictures of their positions; the gems after them count from 1 again.
constexpr int kFirstLashBrush = 2;
constexpr int kLastMascara = 5;
constexpr int kLastLashBrush = 9;

constexpr Vec2 kShadowTipPosition{320, 520};
constexpr float kShadowTipScale = 1.2f;

// Accepts a null tool, since a position may have none. The failure is logged here, so callers just
// skip a null result.
Logic_10_Type* lashLogicOf(const Tool* tool) {
    auto* logic = tool ? tool->getLogic<Logic_10_Type>() : nullptr;
    if (!logic) logError("An eyelash brush is missing, or its logic is not Logic_10_Type");
    return logic;
}

// Clearing comes first, or the new picture would lie over the old lashes; the target has to be set
// before drawSelf draws it.
void paintWhole(SmearBone& canvas, const std::string& picture) {
    canvas.clearSelf();
    canvas.setTarget(picture);
    canvas.drawSelf();
}

}  // namespace

// Looks up item 0 of each category that the tool names under the three keys, and the lock kind of
// that item decides what the tool gets. A kind other than Video or Sunshine adds nothing.
void MakeUpScene::toolAdded(Tool* tool) {
    const IRCManager* items = IRCManager::getInstance();
    for (const char* key : {"coin", "reward", "sort"}) {
        const std::string category = tool->getConfigData(key);
        if (category.empty()) continue;
        const ItemLockKind kind = items->isFree(category, 0);
        if (kind == ItemLockKind::Video) locks.addVideoBadge(tool, category);
        if (kind != ItemLockKind::Sunshine) continue;

        // The amount decides between cost and gain: -20 or 0 gives a price badge, 1 or more makes
        // the tool pay a reward.
        if (const int amount = items->getVGC(category, 0); amount < 1) {
            ToolPrices::addPriceBadge(tool, amount);
        } else {
            rewards->makeRewardTool(tool, tool->getToolTag() == "rouge" ? kLipsArea : ToolRewards::kFaceArea);
        }
    }
}

void MakeUpScene::toolCanNotUse(Tool* tool) {
    if (ToolLocks::offerVideo(tool, tool->getConfigData("sort"), DuringVideo::MusicPauses)) return;
    if (ToolPrices::hasPrice(tool)) prices.tap(tool, *counter);
}

void MakeUpScene::toolBegin(Tool* tool) {
    MakeUpLayer::toolBegin(tool);
    removePrompt();
    const ShelfPlace place = toolShelf->getPageIndexByTool(tool);
    choosePicture(tool, place);
    if (place == ShelfPlace{kShadowPage, 1})
        showToolTip("ui/makeup/eyeshadow_indicate.png", kShadowTipPosition, kShadowTipScale);
}

// Rouge 3 paints picture 3. Lash brushes at 2 to 5 keep their position as index, while 6 to 9
// become 1 to 4, for example 7 - 5 = 2. Tools elsewhere keep the index they have.
void MakeUpScene::choosePicture(Tool* tool, ShelfPlace place) {
    const auto [page, position] = place;
    if (page == kRougePage && position <= kRouges) {
        if (auto* logic = tool->getLogic<Logic_MakeUp>()) logic->updateIndex(position);
    } else if (page == kLashBrushPage && position >= kFirstLashBrush && position <= kLastLashBrush) {
        if (auto* logic = lashLogicOf(tool))
            logic->updateIndex(position <= kLastMascara ? position : position - kLastMascara);
    }
}

void MakeUpScene::toolClick(Tool* tool) {
    MakeUpLayer::toolClick(tool);
    removePrompt();
}

void MakeUpScene::toolMove(Tool* tool) {
    const Touch* touch = tool->getCurrentTouch();
    if (touch && gridPopup->worldBox().contains(touch->location())) hideGrid();
    removeToolTipUnder(*tool);
}

void MakeUpScene::toolEnd(Tool*) {
    removeToolTip();
    praise();
}

void MakeUpScene::praise() {
    speakByChance({9, 12, 16, 20, 21, 22, 22}, 31);
}

void MakeUpScene::logicDone(const LogicData* data) {
    if (!data) return;
    const ShelfPlace place = toolShelf->getPageIndexByTool(data->tool);
    // Only the lash style page goes further; there the tool's position on the page is the number
    // of the style.
    if (place.page != kLashStylePage) return;
    rewards->payAtCentre(data->tool);
    data->tool->getUseSprite()->hide();
    putOnLashStyle(data->tool, place.position);
}

void MakeUpScene::paintFirstLashes() {
    Logic_10_Type* logic = lashLogicOf(toolShelf->getTool(kLashBrushPage, kFirstLashBrush));
    if (!logic) return;
    // Picture 1 belongs to no mascara, as these use 2 to 5. The brush does not keep this index:
    // choosePicture sets it to 2 when the brush is taken up.
    logic->updateIndex(1);
    if (SmearBone* canvas = logic->getCanvas()) paintWhole(*canvas, logic->getTexturePath());
}

// Style 3 puts makeup/eyelashes/3/1.png on the face, then gives the eight brushes type 3 and
// images from makeup/eyelash/3/1.png for position 2 up to 8.png for position 9. The brushes change
// even when the bone has no canvas.
void MakeUpScene::putOnLashStyle(Tool* tool, int style) {
    const std::string& boneName = tool->getToolBean().boneName;
    const Bone* bone = model->bone(boneName);
    if (auto* canvas = bone ? bone->display<SmearBone>() : nullptr) {
        paintWhole(*canvas, formatText("makeup/eyelashes/%d/1.png", style));
    } else {
        logError("The bone %s has no canvas for eyelashes", boneName.c_str());
    }

    for (int position = kFirstLashBrush; position <= kLastLashBrush; ++position) {
        Tool* brush = toolShelf->getTool(kLashBrushPage, position);
        Logic_10_Type* logic = lashLogicOf(brush);
        // A logic that is not null also proves that the brush is not, so brush needs no test of
        // its own.
        if (!logic) continue;
        logic->setType(style);
        brush->updateUseImg(formatText("makeup/eyelash/%d/%d.png", style, position - 1));
    }
}

/*
 * Joins a tool screen to the one shared tool manager. The screen claims the manager, loads its
 * tools onto a shelf and stands that shelf on the table; from entering the stage on, the manager's
 * callbacks are passed to the layer's virtual operations. Page turning, the next button and the
 * blinking tip all work on that same shelf and content layer. The manager must be claimed before
 * tools are loaded, because claiming clears it.
 */
#include "depends/module/ToolLayer.h"

#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/module/ToolTable.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

// The shelf lies above the manager, so that it sees a touch first.
constexpr int kManagerZ = 49;
constexpr int kTableZ = 50;
constexpr float kShelfLevel = 120;
constexpr float kPulseSeconds = 0.55f;
constexpr const char* kTipName = "tool_tips";
constexpr int kTipZ = 100;

}  // namespace

// The manager outlives the layer, and would keep its tools, their canvases and their pictures.
ToolLayer::~ToolLayer() {
    ToolManager* manager = ToolManager::getInstance();
    // If the next screen has already claimed the manager, its parent is that screen's content
    // layer, and clearing it here would take away the new screen's tools. So it is cleared only
    // while it has no parent or still hangs on this layer.
    if (!manager->parent() || manager->parent() == contentLayer) manager->clear(true);
    toolShelf = nullptr;
    model = nullptr;
    releasePictures();
}

// Set the model before calling this, as it is handed to every tool while the table is read. The
// caller has to keep the shelf, for instance as `toolShelf`, which the paging operations below
// rely on.
ToolPageControl* ToolLayer::loadTools(const std::string& path, float height, float marginBottom) {
    ToolPageControl* shelf = ToolPageControl::create(height);
    shelf->setMarginBottom(marginBottom);
    shelf->setPageChaneCallback([this](int page) { pageChange(page); });
    for (const ToolRow& row : readToolTable(path, model)) {
        // The table counts pages from 1 and the shelf's `addTool` from 0, so a tool of page 3 goes
        // to 2.
        shelf->addTool(row.tool, row.page - 1);
        ToolManager::getInstance()->registerTool(row.tool);
        toolAdded(row.tool);
    }
    return shelf;
}

void ToolLayer::changeBoneSkin(const std::string& boneName, const std::string& imagePath) {
    if (hasModel()) NodeHelper::getInstance()->changeBoneSkin(model, boneName, imagePath);
}

void ToolLayer::toolBegin(Tool* tool) {
    if (!touchTool(tool)) ToolManager::getInstance()->toolExitUse();
}

void ToolLayer::onEnter() {
    StudioLayer::onEnter();
    // The manager outlives this layer, and keeps the callbacks.
    const Weak<ToolLayer> self = this;
    // Wraps a member function for the manager. Calling through the pointer still reaches the
    // subclass's override, and once the layer is gone the weak reference is empty and the report
    // is dropped.
    const auto forward = [self](void (ToolLayer::*operation)(Tool*)) {
        return [self, operation](Tool* tool) {
            if (self) (self.get()->*operation)(tool);
        };
    };
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolBeginCallback(forward(&ToolLayer::toolBegin));
    manager->setToolMoveCallback(forward(&ToolLayer::toolMove));
    manager->setToolEndCallback(forward(&ToolLayer::toolEnd));
    manager->setToolNotUseCallback(forward(&ToolLayer::toolCanNotUse));
    // This one needs an answer, and a layer that is gone answers false: the tool may not be used.
    manager->setTouchToolCallback([self](Tool* tool) { return self && self->touchTool(tool); });
}

bool ToolLayer::hasModel() const {
    if (!model) logError("模特未初始化...");
    return model;
}

void ToolLayer::claimToolManager() {
    RKSystemFunction().setMultipleTouchEnabled(false);
    ToolManager* manager = ToolManager::getInstance();
    // Old tools and callbacks go first, so that nothing of the last screen is left when the
    // manager is registered on this content layer.
    manager->clear(true);
    manager->clearToolfnCall();
    manager->registerManager(contentLayer, kManagerZ);
}

Sprite* ToolLayer::standShelfOnTable() {
    Sprite* table = Sprite::create();
    table->setImage("content/public/table.png");
    RKVisibleRect::setPosition(table, RKVisibleRect::getDesignCenter().x, 0, BorderType::Design, BorderType::Bottom);
    addToContentLayer(table, kTableZ);

    toolShelf->setIndicate("content/public/point_1.png", "content/public/point_2.png");
    toolShelf->setAnchor({0.5f, 0});
    // The shelf is a child of the table, so this is measured in the table's own space: centred
    // across its width, 120 above its origin. The table needs its picture by now, since its size
    // comes from it.
    toolShelf->setPosition({table->size().width / 2, kShelfLevel});
    table->addChild(toolShelf, kTableZ);
    return table;
}

void ToolLayer::updateNextButton(Node* bar, bool pulsing) const {
    auto* button = bar->find<Button>("btn_next");
    if (!button) return;
    // The current page counts from 1 here, so it equals the page count on the last page: 4 of 4
    // gives the done picture.
    const bool lastPage = toolShelf->getCurPageIndex() == toolShelf->getPageCount();
    button->setImages(lastPage ? "ui/public/button/btn_done.png" : "ui/public/button/btn_next.png");
    // Any earlier beat is stopped and the scale put back first; otherwise repeated calls would run
    // several beats at once, or leave the button at the size where the beat was cut off.
    button->stopAllActions();
    button->setScale(1);
    if (pulsing) button->run(repeatForever(sequence(scaleTo(kPulseSeconds, 1.2f), scaleTo(kPulseSeconds, 1))));
}

bool ToolLayer::turnToNextPage() {
    const int page = toolShelf->getCurPageIndex();
    if (page >= toolShelf->getPageCount()) return false;
    RKAudioUtil::getInstance()->playEffect(kButtonSound);
    toolShelf->scrollToPage(page + 1, true);
    return true;
}

void ToolLayer::showToolTip(const std::string& image, Vec2 position, float scale) {
    // The old tip goes even when the new picture cannot be loaded. As all tips share one name,
    // this also keeps the lookup by name unambiguous.
    removeToolTip();
    Sprite* tip = Sprite::create(image);
    if (!tip) return;
    tip->setName(kTipName);
    tip->setScale(scale);
    RKVisibleRect::setPosition(tip, position);
    tip->run(repeatForever(sequence(blink(1, 3), delay(3))));
    addToContentLayer(tip, kTipZ);
}

void ToolLayer::removeToolTip() {
    if (Node* tip = contentLayer->childByName(kTipName)) tip->removeFromParent();
}

void ToolLayer::removeToolTipUnder(const Tool& tool) {
    Node* tip = contentLayer->childByName(kTipName);
    // Both sides are compared in world space, so the tip's scale and place on the screen need no
    // conversion.
    if (tip && tip->worldBox().contains(tool.getReponsePos())) tip->removeFromParent();
}

/*
 * Sets up the subclass's model, routes the three logic events to virtual handlers and changes the
 * opacity of displays found by bone name. The showing, hiding and fading all look the display up
 * through displayOf, so a missing model, bone or display turns them into no-ops. currentPage ties
 * loadTools to pageChange: it records which page's tools have to be cleared when the page turns.
 */
#include "depends/module/spa/SpaLayer.h"

#include "depends/component/smearnode/SmearBone.h"
#include "engine/core/Messages.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

// A bone's display is never on stage, so it runs actions only between an explicit enter and exit.
void fadeDisplay(Node* display, const ActionRef& fade) {
    display->stopAllActions();
    display->enter();
    // The exit is the last step of the sequence, so the display stays entered until the fade has
    // run its full time.
    display->run(sequence(fade, call([display] { display->exit(); })));
}

}  // namespace

bool SpaLayer::prepareModel() {
    initModel();
    replaceModel();
    preHideModel();
    // The listeners come after the three hooks, so no logic event reaches a handler before the
    // model is set up.
    listenFor(kLogicDoneEvent, &SpaLayer::logicDone);
    listenFor(kLogicBeginEvent, &SpaLayer::logicBegin);
    listenFor(kLogicMoveEvent, &SpaLayer::logicMove);
    return true;
}

void SpaLayer::listenFor(std::string_view event, void (SpaLayer::*operation)(const LogicData&)) {
    CustomEvents::instance().listen<LogicData>(this, event, [this, operation](LogicData* data) {
        // An event posted without data stops here, which lets the handlers take a reference.
        if (data) (this->*operation)(*data);
    });
}

ToolPageControl* SpaLayer::loadTools(const std::string& path, float height, float marginBottom) {
    ToolPageControl* shelf = ToolLayer::loadTools(path, height, marginBottom);
    currentPage = shelf->getCurPageIndex();
    return shelf;
}

void SpaLayer::pageChange(long page) {
    if (page == currentPage) return;
    // currentPage still names the page being left: turning from 1 to 2 clears the logics of page 1
    // and only then stores 2.
    for (Tool* tool : toolShelf->getTools(static_cast<int>(currentPage))) {
        if (OperateLogic* logic = tool->getLogic()) logic->clearResults();
    }
    currentPage = page;
}

Node* SpaLayer::displayOf(const std::string& boneName) const {
    const Bone* bone = model ? model->bone(boneName) : nullptr;
    return bone ? bone->display() : nullptr;
}

bool SpaLayer::isBoneShow(const std::string& name) const {
    // Only a missing model or bone counts as shown; a bone that exists but has no display falls
    // through and counts as hidden.
    if (!model || !model->bone(name)) return true;
    const Node* display = displayOf(name);
    return display && display->opacity() != 0;
}

void SpaLayer::setBoneOpacity(const std::string& name, int opacity) {
    if (!hasModel()) return;
    if (Node* display = displayOf(name)) display->setOpacity(opacity);
}

void SpaLayer::fadeBoneSkinOut(const std::string& name, float seconds) {
    Node* display = displayOf(name);
    if (!display || !isBoneShow(name)) return;
    if (auto* canvas = dynamic_cast<SmearBone*>(display)) {
        canvas->fadeAndClear(seconds);
    } else {
        fadeDisplay(display, fadeOut(seconds));
    }
}

void SpaLayer::fadeBoneSkinIn(const std::string& name, float seconds) {
    Node* display = displayOf(name);
    if (display && !dynamic_cast<SmearBone*>(display)) fadeDisplay(display, fadeIn(seconds));
}

// Armatures, layout files and widget margins.
#include <algorithm>
#include <deque>

#include "component/helper/NodeHelper.h"
#include "engine/core/Log.h"
#include "engine/rig/Armature.h"
#include "engine/rig/Skin.h"
#include "engine/scene/Actions.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"

using namespace engine;

namespace {

struct MovementSequence {
    std::deque<std::string> queue;
    std::string playing;

    void playNext(Armature& armature) {
        playing = std::move(queue.front());
        queue.pop_front();
        armature.play(playing);
    }

    void onEvent(Armature& armature, MovementEvent event, const std::string& movement) {
        logDebug("%s = %s, t = %d, size = %d", movement.c_str(), playing.c_str(), static_cast<int>(event),
                 static_cast<int>(queue.size()));
        if (queue.empty()) {
            playing.clear();
            armature.setMovementListener({});
        } else if (movement == playing && event == MovementEvent::Complete) {
            playNext(armature);
        }
    }
};

Bone* boneOf(const Armature* armature, const std::string& name) {
    if (!armature) logError("Armature can not be nullptr!");
    return armature ? armature->bone(name) : nullptr;
}

template <class Change>
void changeMargin(Widget* widget, const Margin& given, Change change) {
    Margin margin = widget->margin();
    for (const auto side : {&Margin::left, &Margin::top, &Margin::right, &Margin::bottom}) {
        if (given.*side != NodeHelper::kKeepMargin) margin.*side = change(margin.*side, given.*side);
    }
    widget->setMargin(margin);
}

}  // namespace

void NodeHelper::changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& imagePath) {
    changeBoneSkin(armature, boneName, Sprite::create(imagePath));
}

void NodeHelper::changeBoneSkin(Armature* armature, const std::string& boneName, Sprite* sprite) {
    if (!expect(armature, "The Armature is nullptr")) return;
    Bone* bone = armature->bone(boneName);
    if (!bone) return;
    bone->showDisplay(0);
    if (!sprite) return;
    if (auto* skin = bone->display<Skin>()) {
        skin->setFrame(sprite->frame());
    } else {
        bone->setDisplay(0, sprite);
    }
}

void NodeHelper::changeSkinWithScale(Armature* armature, const std::string& boneName, Node* node, float scale) {
    Bone* bone = boneOf(armature, boneName);
    if (!bone || !node) return;
    node->setPosition(bone->restPosition() * (1 - scale));
    bone->setDisplay(0, node);
    bone->showDisplay(0);
}

void NodeHelper::hideBone(Armature* armature, const std::string& boneName) {
    Bone* bone = boneOf(armature, boneName);
    if (!bone) return;
    if (Node* display = bone->display()) display->setOpacity(0);
    bone->showDisplay(Bone::kNoDisplay);
}

void NodeHelper::showBone(Armature* armature, const std::string& boneName) {
    Bone* bone = boneOf(armature, boneName);
    if (!bone) return;
    if (bone->displayIndex() < 0) bone->showDisplay(0);
    if (Node* display = bone->display()) display->setOpacity(255);
}

void NodeHelper::setBonesBlendFuncAlpha(Armature* armature) {
    if (!armature) return;
    for (Bone* bone : armature->bones()) bone->setBlend(kBlendPremultiplied);
}

void NodeHelper::sequenceAniamtions(Armature* armature, const std::vector<std::string>& movements) {
    auto& shared = immortal<MovementSequence>();
    shared.queue.assign(movements.begin(), std::ranges::find(movements, "SequenceEnd"));
    if (!armature || shared.queue.empty()) return;
    armature->setMovementListener(std::bind_front(&MovementSequence::onEvent, &shared, std::ref(*armature)));
    shared.playNext(*armature);
}

Node* NodeHelper::loadCSB(const std::string& file, const std::string& sizeNodeName) {
    Layout* root = Layout::load(file);
    if (const Node* model = sizeNodeName.empty() ? nullptr : findViewByName<Node>(root, sizeNodeName))
        root->setSize(model->size());
    return root;
}

Timeline* NodeHelper::getActionTimeLine(const std::string& file, Node* node) {
    return node ? Timeline::runOn(node, file) : nullptr;
}

Node* NodeHelper::loadRunCSBAction(const std::string& file, const std::string& animation, bool loop,
                                   TimelineCallback callback) {
    Node* node = loadCSB(file);
    Timeline* timeline = getActionTimeLine(file, node);
    if (!timeline) return node;
    timeline->setLastFrameCallback([=] {
        timeline->setLastFrameCallback({});
        if (callback) callback(node, timeline);
    });
    timeline->play(animation, loop);
    return node;
}

Widget* NodeHelper::loadWidgetFromJson(const std::string& file) {
    return Layout::load(file);
}

void NodeHelper::widgetMarginTo(Widget* widget, float left, float top, float right, float bottom) {
    changeMargin(widget, {left, top, right, bottom}, [](float, float given) { return given; });
}

void NodeHelper::widgetMarginBy(Widget* widget, float left, float top, float right, float bottom) {
    changeMargin(widget, {left, top, right, bottom}, std::plus<float>());
}

ActionRef NodeHelper::widgetMoveBy(Widget* widget, float duration, Vec2 offset) {
    const Margin& now = widget->margin();
    const Margin moved{now.left + offset.x, now.top - offset.y, now.right - offset.x, now.bottom + offset.y};
    if (duration == 0) {
        widget->setMargin(moved);
        widget->setPosition(widget->position() + std::exchange(offset, {}));
    }
    return sequence(moveBy(duration, offset), call([moved, target = Weak(widget)] {
                        if (target) target->setMargin(moved);
                    }));
}

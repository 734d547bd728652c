#include "ui/PopDialog.h"

#include "depends/rklibrary/RKAudioUtil.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/core/Log.h"
#include "engine/scene/Actions.h"

using namespace engine;

namespace {

constexpr const char* kDefaultLayout = "res/exit.csb";
constexpr int kDialogZ = 200;
constexpr float kCloseTime = 0.5f;

}  // namespace

void PopDialog::showInNode(Node* parent, const std::string& animation, Answer yes, Node* anchorNode, Answer no,
                           const std::string& file) {
    if (m_pPopDialog || !parent) return;
    PopDialog* dialog = create(file, anchorNode);
    if (!dialog) return;
    m_pPopDialog = dialog;
    parent->addChild(dialog, kDialogZ);
    dialog->setYesBtnCall(std::move(yes));
    dialog->setNoBtnCall(std::move(no));
    dialog->dialogShow(animation);
}

void PopDialog::clearDialog() {
    if (PopDialog* dialog = std::exchange(m_pPopDialog, nullptr)) dialog->removeFromParent();
}

bool PopDialog::init(const std::string& file, Node* anchorNode) {
    if (!initWithCSBFile(file.empty() ? kDefaultLayout : file)) return false;
    closeTarget = anchorNode ? anchorNode->toWorld(anchorNode->size().center()) : RKVisibleRect::getPosition(320, 480);
    panel = findView("rate_abs");
    if (!expect(panel, "A dialog needs its panel")) return false;
    panel->setAnchor(kAnchorCenter);
    panel->setPositionedByAnchor(true);
    return true;
}

void PopDialog::onExit() {
    if (m_pPopDialog == this) m_pPopDialog = nullptr;
    StudioLayer::onExit();
}

void PopDialog::dialogShow(const std::string& animation) {
    playAnimation(animation);
    panel->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.1f, 1)));
}

void PopDialog::onButtonClick(Widget* sender, TouchPhase type) {
    const std::string& name = sender->name();
    if (type != TouchPhase::Ended || (name != "btn_rateit" && name != "btn_rateit_0" && name != "btn_cloes")) return;
    dialogClose(name == "btn_rateit");
    RKAudioUtil::getInstance()->playEffect(name == "btn_cloes" ? "sound/bgm/close.mp3" : kButtonSound);
}

void PopDialog::dialogClose(bool yes) {
    if (std::exchange(closing, true)) return;  // The first answer counts.
    const ActionRef flight = spawn(moveTo(kCloseTime, panel->parent()->toLocal(closeTarget)), scaleTo(kCloseTime, 0));
    panel->run(sequence(ease(flight, backIn), call([this, answer = yes ? yesBtnCall : noBtnCall] {
                            const Ref<PopDialog> keepAlive = this;
                            if (answer) answer();
                            removeFromParent();
                        })));
}

/*
 * Shows a sound settings dialog with two check boxes, for music and effects, and one slider for
 * the volume of both. showInNode creates it, updateUI copies the current audio state into the
 * widgets, and the handlers pass each change straight to RKAudioUtil. The dialog animates in after
 * its transition and removes itself once its closing animation has ended.
 */
#include "ui/BandNameLayer.h"

#include "app/GameNames.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kDialogZ = 200;
constexpr int kFullVolume = 100;

void switchMusicOn() {
    RKAudioUtil* audio = RKAudioUtil::getInstance();
    // A track asked for while the music was off counts as playing already, so forget it first.
    audio->playBackGroundMusic("");
    audio->openBgMusic();
    audio->playBackGroundMusic(kMapMusic);
}

}  // namespace

void BandNameLayer::showInNode(Node* parent, DismissCallback dismissCallback) {
    BandNameLayer* dialog = create();
    if (!dialog) return;
    dialog->setDismissCallback(std::move(dismissCallback));
    parent->addChild(dialog, kDialogZ);
}

bool BandNameLayer::init() {
    // Without its animations it could never be closed.
    if (!initWithCSBFile(kLayout) || !actionTimeline) return false;
    updateUI();
    return true;
}

void BandNameLayer::updateUI() {
    if (auto* version = findView<Text>("Text_6")) version->setText("  版本号：v1.1.0");
    if (Node* spare = findView("Text_7")) spare->hide();

    const RKAudioUtil* audio = RKAudioUtil::getInstance();
    // A ticked box means off, so the state is inverted: with music on, the box is unticked.
    // onCheckBoxClick reads it the same way. A widget the layout lacks is skipped.
    if ((musicCheckBox = findView<CheckBox>("btn_music"))) musicCheckBox->setSelected(!audio->getBgMusicState());
    if ((effectCheckBox = findView<CheckBox>("btn_effect"))) effectCheckBox->setSelected(!audio->getEffectState());
    if ((volumeSlider = findView<Slider>("volume"))) bindVolume();
}

void BandNameLayer::bindVolume() {
    RKAudioUtil* audio = RKAudioUtil::getInstance();
    volumeSlider->setMaxPercent(kFullVolume);
    // The volume is a fraction and the slider counts to 100, so 0.5 gives 50; the handler divides
    // by 100 to get back. The starting position comes from the music volume alone, though moving
    // the slider sets effects as well.
    volumeSlider->setPercent(static_cast<int>(audio->getBgVolume() * kFullVolume));
    volumeSlider->setChangeHandler([audio](Slider* slider) {
        const float volume = static_cast<float>(slider->percent()) / kFullVolume;
        logDebug("_pAudioSlider------->  slide %f", volume);
        audio->setBgMusicVolume(volume);
        audio->setEffectMusicVolume(volume);
    });
    // Saved when the finger lifts, not at every step of the drag.
    volumeSlider->setTouchHandler([audio](Widget*, TouchPhase phase) {
        // A cancelled touch saves too, because the volume has already been changed during the
        // drag.
        if (phase == TouchPhase::Ended || phase == TouchPhase::Cancelled) audio->saveAudioConfig();
    });
}

void BandNameLayer::onTransitionFinished() {
    StudioLayer::onTransitionFinished();
    playAnimation("in");
}

void BandNameLayer::onCheckBoxClick(CheckBox* sender, CheckEvent type) {
    RKAudioUtil* audio = RKAudioUtil::getInstance();
    const bool off = type == CheckEvent::Selected;
    if (sender->name() == "btn_music") {
        off ? audio->closeBgMusic() : switchMusicOn();
    } else if (sender->name() == "btn_effect") {
        off ? audio->closeAllEffect() : audio->openAllEffect();
    }
}

void BandNameLayer::onButtonClick(Widget* sender, TouchPhase type) {
    // While "out" is the current animation, further taps are ignored, so closing starts only once.
    if (type != TouchPhase::Ended || sender->name() != "btn_cloes" || actionTimeline->current() == "out") return;
    // Set before "out" starts, so that its last frame finds the callback in place; until then the
    // dialog stays on screen.
    actionTimeline->setLastFrameCallback([this] {
        actionTimeline->setLastFrameCallback({});
        removeFromParent();
    });
    playAnimation("out");
    RKAudioUtil::getInstance()->playEffect("sound/ui/close.mp3");
}

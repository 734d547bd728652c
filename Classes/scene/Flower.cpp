// The plant itself: its levels, its skeletons and the taps on them. The buttons and the timer are in
// FlowerControls.cpp.
#include "scene/Flower.h"

#include "app/SceneEnter.h"
#include "component/helper/NodeHelper.h"
#include "component/helper/Sparkle.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/gfx/PicturesAhead.h"
#include "engine/io/Files.h"
#include "engine/io/Store.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Sprite.h"
#include "scene/garden/FlowerPot.h"
#include "scene/garden/GardenPopup.h"

using namespace engine;

namespace {

// Reaching this level is shown by the sowing animation, and the pot is refreshed only when that
// has ended.
constexpr int kSproutLevel = kFlowerSeedLevel + 1;
// The completion listeners tell animations apart by track, so these numbers must stay distinct. A
// reaction on the standby track would be ignored when it ended, and she would not return to
// standby.
constexpr int kSowingTrack = 0;
constexpr int kStandbyTrack = 2;
constexpr int kReactionTrack = 10;

constexpr int kPatientTaps = 5;
constexpr float kTapMemory = 3;
// The garden moves with the finger, so a drag that starts on a flower ends on it too. Beyond this it is no tap.
constexpr float kTapSlop = 24;

// Flower 3, for example, offers suit 13.
constexpr int kFlowerSuitOffset = 10;
constexpr int kSuitDialogZ = 10000;

}  // namespace

bool Flower::init(int flowerId, Size size, FlowerDelegate* owner) {
    addSearchPath("content/floriculture/vamel");
    id = flowerId;
    delegate = owner;
    setSize(size);

    info = FlowerConfig::getInstance()->getInfo(id);
    normalInfo = FlowerConfig::getInstance()->getNormalInfo(id);
    // The three values are copied from the saved record and then kept in step by hand; upgrade
    // writes both.
    level = info->getLevel();
    watered = info->isFlowerWatered();
    paid = info->isFlowerGainedSunshine();

    initSpine();
    initProgressUi(size);
    return true;
}

// Not the running scene: a flower that ripened while she was away blooms during the fade into the garden.
Node& Flower::garden() {
    Node* root = this;
    while (root->parent()) root = root->parent();
    return *root;
}

void Flower::update(float) {
    if (!watered || !paid) return;
    // Zero and negative values count as ripe too, so a plant whose time ran out during an absence
    // moves on at its first update.
    if (getLeftUpgradeTime() < 1)
        upgrade();
    else
        updateProgress();
}

void Flower::upgrade() {
    if (level >= kFlowerBloomLevel) return;
    watered = false;
    paid = false;
    {
        // One save: between two, the new level would start watered, paid and grown.
        const Store::Batch together;
        // Raises the member and saves it in one step, so everything below already works with the
        // new level.
        info->updateLevel(++level);
        info->updateWaterStatus(false);
        info->updatesunshineStatus(false);
        info->updateActivationTime(0);
    }
    if (progressPanel) progressPanel->hide();
    speedPanel->hide();
    // At once: a tap on the seed while it is being sown would offer it for sale again.
    unRegisterTouchEvent();

    if (level < kFlowerBloomLevel) {
        // The record is read again for the new level, which may be marked as paid already. A
        // spirit has no further level to pay for and keeps the old record.
        info = FlowerConfig::getInstance()->getInfo(id);
        paid = info->isFlowerGainedSunshine();
    }
    if (level == kSproutLevel && pot) {
        // Stops the swaying invitation. The completion listener set in showPot then does what the
        // other branch does at once, when the bag animation has ended.
        pot->clearTracks();
        pot->play(kSowingTrack, "bag", false);
    } else {
        initSpine();
        initProgressUi(size());
    }
    // The delegate hears of a sprout while the sowing is still playing.
    if (delegate) delegate->flowerDidUpgrade(this, level);
}

// Brings the plant in line with its level, and can be called repeatedly. A pot needs updates for
// its timer; a spirit has nothing left to wait for, so they stop. The result is null if the
// skeleton could not be made.
Skeleton* Flower::initSpine() {
    if (level < kFlowerBloomLevel) {
        showPot();
        scheduleUpdate();
        return pot;
    }
    unscheduleUpdate();
    showSpirit();
    return model;
}

void Flower::showPot() {
    // One pot serves all levels before the bloom. It is created once and then only dressed for the
    // current level.
    if (!pot) {
        pot = flowerPot::create(id);
        if (!pot) return;
        pot->setPosition({size().width / 2, 0});
        addChild(pot);
        pot->setCompletionListener([this](int track) {
            if (track != kSowingTrack) return;
            initSpine();
            initProgressUi(size());
        });
    }
    flowerPot::showLevel(*pot, id, level);
    prepareNextLevel();
    // Of the pots, only a seed takes taps. Later levels stay without a listener until the spirit
    // registers one.
    if (level != kFlowerSeedLevel) return;
    registerTouchEvent();
    inviteToPlant();
}

void Flower::prepareNextLevel() {
    const int next = level + 1;
    // When the next level is the bloom there is no pot to decode, so the pictures recorded for the
    // spirit's arrival are held instead.
    const std::vector<std::string> pictures =
        next < kFlowerBloomLevel ? flowerPot::picturesOfLevel(id, next) : PicturesAhead::instance().of(kBlossomName);
    nextLevelPictures = PictureHold(pictures);
}

void Flower::inviteToPlant() {
    if (pot && paid && level == kFlowerSeedLevel) pot->play(flowerPot::kSwayTrack, "plant_me", true);
}

void Flower::showSpirit() {
    // Built under the name that prepareNextLevel looks up, as is the suit dialog, so the pictures
    // of both belong to the same arrival.
    PicturesAhead::instance().build(kBlossomName, [this] {
        putSpiritOn();
        return this;
    });
}

void Flower::putSpiritOn() {
    if (!model) {
        model = Skeleton::create("content/floriculture/spine/flower_model.json",
                                 "content/floriculture/spine/flower_model.atlas");
        if (!model) return;
        model->setPosition({size().width / 2, 0});
        model->setSkin(std::to_string(id));
        model->play(kStandbyTrack, "standby", true);
        model->setCompletionListener([this](int track) {
            // Standby loops, and restarting it at each completion would be pointless. Any other
            // track is a reaction, after which she goes back to standby.
            if (track == kStandbyTrack) return;
            model->clearTracks();
            model->play(kStandbyTrack, "standby", true);
        });
        addChild(model);
    }
    // A pot is there only if she bloomed during this visit. A plant that was in bloom from the
    // start shows its spirit without the fade and the suit dialog.
    if (pot) replacePotBySpirit();
    registerTouchEvent();
}

void Flower::replacePotBySpirit() {
    pot->clearTracks();
    // The member is emptied at once, though the node stays on screen for another 0.1 seconds. A
    // later call of putSpiritOn therefore does not play the arrival again.
    std::exchange(pot, nullptr)->run(sequence(delay(0.1f), removeSelf()));
    model->setOpacity(0);
    // The dialog waits for the end of the one-second fade.
    model->run(sequence(fadeIn(1), call([this] { showGetSuiDialog(); })));
    addSparkle("flower.plist", *this, size().center());
}

void Flower::showGetSuiDialog() {
    Node* dialog = PicturesAhead::instance().build(kBlossomName, [this] {
        return showGardenPopup(garden(), kSuitDialogZ, "res/suithint.csb", "res/convert.csb");
    });
    if (!dialog) return;
    const int suit = id + kFlowerSuitOffset;
    if (auto* content = dialog->find<Text>("content")) content->setText(normalInfo->getSuitDesc());
    if (auto* icon = dialog->find<Sprite>("suit_icon"))
        icon->setImage(formatText("content/suit/suit/suit_%d.png", suit));

    // The handler outlives this method, so it keeps copies of both values. Every button but
    // btn_rateit closes the dialog.
    NodeHelper::getInstance()->setButtonsEvent(dialog, [dialog, suit](Widget* sender, TouchPhase phase) {
        if (phase != TouchPhase::Ended) return;
        if (sender->name() == "btn_rateit")
            SceneEnter::getInstance()->enterDressUpSceneWithSuitIndex(suit);
        else
            dialog->removeFromParent();
    });
}

void Flower::registerTouchEvent() {
    // Keeps a second listener from being added, which would count each tap twice.
    if (tapListener) return;
    tapListener = addTouchListener();
    tapListener->onBegan = [this](Touch* touch) {
        logDebug("-------->  %d", id);
        return isInTapArea(touch->location());
    };
    tapListener->onEnded = [this](Touch* touch) {
        if (!isInTapArea(touch->location()) || glm::distance(touch->location(), touch->startLocation()) > kTapSlop)
            return;
        // The spirit's skeleton exists only from the bloom on, so its presence tells which of the
        // two was tapped.
        if (model)
            onSpiritTapped();
        else
            onSeedTapped();
    };
}

void Flower::unRegisterTouchEvent() {
    // Emptying the member lets registerTouchEvent add a new listener later.
    if (TouchListener* listener = std::exchange(tapListener, nullptr)) removeTouchListener(listener);
}

bool Flower::isInTapArea(Vec2 point) const {
    // Only one part answers: the spirit's hair, or the seed in the pot. With neither skeleton, or
    // without that slot, no point is inside.
    const Slot* area = model ? model->slot("model/hair") : pot ? pot->slot(flowerPot::kSeedSlot) : nullptr;
    return area && area->worldBox().contains(point);
}

void Flower::onSeedTapped() {
    if (paid) {
        // This is what plants a paid seed: update needs both flags, and from its next call the
        // time starts to count. An unpaid seed goes to the delegate instead, if it is for sale.
        watered = true;
        run(sequence(delay(0.5f), call([] { RKAudioUtil::getInstance()->playEffect("sound/bgm/seed.mp3"); })));
    } else if (delegate && info->isLevelKnown() && normalInfo->isForSale()) {
        delegate->onFlowerClicked(this);
    }
}

void Flower::onSpiritTapped() {
    // Taps in quick succession give happy, surprise, happy, surprise, happy, and from the sixth on
    // angry, because the count is read before it is raised.
    const char* reaction = tapCount >= kPatientTaps ? "angry" : tapCount % 2 == 0 ? "happy" : "surprise";
    model->clearTracks();
    model->play(kReactionTrack, reaction, false);
    ++tapCount;
    scheduleOnce("forget taps", kTapMemory, [this] { scheduleAnimationFlag(kTapMemory); });
}

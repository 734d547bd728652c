// How the heroine reacts to the spa's tools and pages: her eyes, her hair, her voice.
#include "component/helper/Sparkle.h"
#include "depends/component/runtimetool/tool_effect/RinseLogics.h"
#include "depends/rklibrary/RKVisibleRect.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Input.h"
#include "scene/SpaScene.h"

using namespace engine;

namespace {

constexpr char kMessyHair[] = "mess_hair";
constexpr char kWetHair[] = "wet_hair_1";
constexpr char kDryHair[] = "dry_hair";
constexpr char kWrappedHair[] = "towel_on_hair";
constexpr char kWater[] = "water_run_1";
constexpr char kBling[] = "particle/choose_bling.plist";

constexpr int kSparkleZ = 100;
constexpr Vec2 kHintPosition{320, 450};
constexpr Vec2 kSparklePosition{320, 480};
// A stroke soaks her hair when one move is longer than this, along either axis.
constexpr float kBriskMove = 25;
constexpr float kSoakSeconds = 0.65f;

// Each axis is judged alone: a move of (26, 3) is brisk, but (20, 20) is not, although it is
// longer. Without a current touch the answer is no.
bool movesBriskly(const Tool& tool) {
    const Touch* touch = tool.getCurrentTouch();
    return touch && std::max(std::abs(touch->delta().x), std::abs(touch->delta().y)) > kBriskMove;
}

// Every other time. The blank line is silent, but keeps other lines from being spoken.
void speakOrPause(const char* voice) {
    speak(lrand48() % 2 == 0 ? voice : " ");
}

}  // namespace

void SpaScene::toolBegin(Tool* tool) {
    // On the eye masks' page her eyes follow the masks, through updateEyeMasks, and not the
    // handling of a tool. toolEnd makes the same exception, or putting a mask down would open the
    // eyes under it.
    if (shownPage != kEyeMasks.page) setEyesClosed(true);

    if (tool == toolAt(kShower) || tool == toolAt(kConditionerRinse)) {
        if (isBoneShow(kWetHair)) runBoneAction(kWater, getAnimateByKey(kWaterAnimation));
    } else if (tool == toolAt(kDryer)) {
        if (isBoneShow(kWetHair)) runBoneAction(kWetHair, getAnimateByKey(kBlowAnimation));
    } else if (tool == toolAt(kTweezers)) {
        speak("sound/voice/spa_eyebrow_remove.mp3");
    } else if (tool == toolAt(kEyeMasks)) {
        speak("sound/voice/big_love.mp3");
    } else if (tool == toolAt(kEyeRoller)) {
        showToolTip("ui/spa/eye_ball_indicate.png", kHintPosition);
    } else if (tool == toolAt(kFaceBrush)) {
        speak("sound/voice/VO_015.mp3");
    }
}

void SpaScene::toolMove(Tool* tool) {
    removeToolTipUnder(*tool);
    const bool washing = tool == toolAt(kShampoo) || tool == toolAt(kShower);
    if (washing && movesBriskly(*tool)) wetHair(kSoakSeconds, kSoakSeconds);
}

void SpaScene::toolEnd(Tool* tool) {
    removeToolTip();
    if (shownPage != kEyeMasks.page) setEyesClosed(false);

    if (tool == toolAt(kShower) || tool == toolAt(kConditionerRinse)) {
        stopBoneAllAction(kWater);
        // runBoneAction made the water's bone visible, so it has to be hidden again when the tool
        // is put down.
        hideBone(kWater);
    } else if (tool == toolAt(kDryer)) {
        if (isBoneShow(kWetHair)) stopBoneAllAction(kWetHair);
    } else if (tool == toolAt(kCream)) {
        hideBone("cream");
        sparkle("particle/spa_cream.plist");
    }

    if (tool == toolAt(kEyeRoller)) {
        sparkle(kBling);
        speakByChance({17}, 2);
    } else {
        speakByChance({9, 12, 13, 14, 16, 18}, 30);
    }
}

// Logics may report again and again during one use, so what is called from here has to bear
// repetition, as updateEyeMasks does by acting on changes alone. Tools without a branch get no
// reaction.
void SpaScene::logicDone(const LogicData& data) {
    Tool* tool = data.tool;
    if (!tool) return;
    if (tool == toolAt(kShampoo)) {
        handFoamOver(kShampoo, kShower);
    } else if (tool == toolAt(kFaceFoam)) {
        handFoamOver(kFaceFoam, kFaceRinse);
    } else if (tool == toolAt(kDryer)) {
        dryHair();
    } else if (tool == toolAt(kTowel)) {
        wearHair(kWrappedHair);
        rewards->payAtCentre(tool);
    } else if (tool == toolAt(kTweezers)) {
        // Every move over a brow is reported: one snap at a time.
        Sprite* tweezers = tool->getUseSprite();
        if (tweezers->runningActionCount() == 0) tweezers->run(getAnimateByKey(kTweezersAnimation));
    } else if (tool == toolAt(kFaceBrush)) {
        rewards->payAtTool(tool);
    } else if (tool == toolAt(kEyeMasks)) {
        updateEyeMasks();
    }
}

// Acts on the page being left. From the towel's page 3, going on to 4 wraps her hair even if she
// never used the towel, and going back to 2 makes it wet again. Leaving page 1 soaks hair that is
// still messy, so the later hair tools find it wet.
void SpaScene::followPage(long page) {
    if (page == shownPage) return;
    if (shownPage == kTowel.page) {
        wearHair(page > shownPage ? kWrappedHair : kWetHair);
    } else if (shownPage == kShampoo.page) {
        wetHair(kFadeOutSeconds, kFadeInSeconds);
    } else if (shownPage == kEyeMasks.page) {
        resetEyeMask();
    }
}

// Fades the named hair in and the other three out, so that one look remains whichever was worn
// before.
void SpaScene::wearHair(const std::string& boneName) {
    for (const char* hair : {kWrappedHair, kWetHair, kMessyHair, kDryHair}) {
        if (hair == boneName) {
            fadeBoneSkinIn(hair, kFadeInSeconds);
        } else {
            fadeBoneSkinOut(hair, kFadeOutSeconds);
        }
    }
}

void SpaScene::wetHair(float fadeOutSeconds, float fadeInSeconds) {
    // Brisk strokes call this over and over: once the wet hair shows, further calls end here. Hair
    // that is wrapped or already dry is not soaked either, since the messy hair is then hidden.
    if (!isBoneShow(kMessyHair) || isBoneShow(kWetHair)) return;
    fadeBoneSkinOut(kMessyHair, fadeOutSeconds);
    fadeBoneSkinIn(kWetHair, fadeInSeconds);
}

// The delayed fade runs on the scene and not on the hair's own display, so stopping the hair's
// actions at the end of the tool's use does not cancel it.
void SpaScene::dryHair() {
    if (!isBoneShow(kWetHair)) return;
    fadeBoneSkinIn(kDryHair, kFadeInSeconds);
    // Not at once: the end of the tool's use, which comes next, stops all that the wet hair is doing.
    run(sequence(delay(0.1f), call([this] { fadeBoneSkinOut(kWetHair, kFadeOutSeconds); })));
}

// Adds what the foam tool has painted to the nodes that the rinsing tool works on. A missing
// rinser, or one with another kind of logic, is passed over. The foam tool must exist; it does for
// both callers, as it has just reported.
void SpaScene::handFoamOver(ShelfPlace foam, ShelfPlace rinse) const {
    const Tool* rinser = toolAt(rinse);
    if (auto* logic = rinser ? rinser->getLogic<Logic_2_ext>() : nullptr) {
        logic->addNode(toolAt(foam)->getLogic()->getLogicResults());
    }
}

void SpaScene::updateEyeMasks() {
    // One mask is enough to count as covered. The first one on closes her eyes and the second
    // changes nothing; taking one off changes nothing either, and only when the last is gone do
    // her eyes open and the reward get paid.
    const bool covered = isBoneShow("eye_mask_1") || isBoneShow("eye_mask_2");
    if (covered == eyeMasksOn) return;
    eyeMasksOn = covered;
    if (covered) {
        setEyesClosed(true);
        speakOrPause("sound/model/big_love.mp3");
        return;
    }
    run(call([this] {
        setEyesClosed(false);
        sparkle(kBling);
        speak("sound/voice/spa_remove_eyemask.mp3");
    }));
    speakOrPause("sound/model/spa_remove_eyemask.mp3");
    rewards->payAtCentre(toolAt(kEyeMasks));
}

// Leaving the page takes the masks off without paying. The flag is cleared and the pads are shown
// again at full opacity, so that the plate is ready if she comes back.
void SpaScene::resetEyeMask() {
    fadeBoneSkinOut("eye_mask_1", kFadeOutSeconds);
    fadeBoneSkinOut("eye_mask_2", kFadeOutSeconds);
    if (std::exchange(eyeMasksOn, false)) setEyesClosed(false);
    for (Node* pad : eyePads()) {
        pad->setOpacity(255);
        pad->show();
    }
}

void SpaScene::sparkle(const std::string& file) const {
    addSparkle(file, *uiLayer, RKVisibleRect::getPosition(kSparklePosition.x, kSparklePosition.y), kSparkleZ);
}

// The display is entered before the action starts, and stopBoneAllAction exits it after stopping.
// A bone without a display is left alone and not shown.
void SpaScene::runBoneAction(const std::string& boneName, const ActionRef& action) {
    Node* display = displayOf(boneName);
    if (!display) return;
    showBone(boneName);
    display->enter();
    display->run(action);
}

void SpaScene::stopBoneAllAction(const std::string& boneName) {
    if (Node* display = displayOf(boneName)) {
        display->stopAllActions();
        display->exit();
    }
}

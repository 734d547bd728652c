// What meets the player on the map: the daily bonus, then Posy's greeting, then a hand on the next place to visit.
#include <algorithm>
#include <array>

#include "depends/module/ModuleScene.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/gfx/PicturesAhead.h"
#include "engine/io/Store.h"
#include "engine/scene/Actions.h"
#include "engine/scene/Input.h"
#include "scene/MapScene.h"
#include "ui/GuideLayer.h"

using namespace engine;

namespace {

using enum SceneEnter::SceneType;

constexpr const char* kFirstLaunchKey = "firstLaunch";

struct GuideTarget {
    SceneEnter::SceneType module;
    const char* picture;
    const char* bone;
};

constexpr std::array<GuideTarget, 4> kGuidedOrder{{
    {Spa, "animation/map/spa.png", "Layer4"},
    {MakeUp, "animation/map/make.png", "Layer3"},
    {DressUp, "animation/map/dress.png", "Layer1"},
    {Garden, "animation/map/flower.png", "Layer2"},
}};

// Null when she has been everywhere.
const GuideTarget* takeGuideTarget() {
    Store& store = Store::instance();
    if (store.readBool(kFirstLaunchKey, true)) {
        store.setBool(kFirstLaunchKey, false);
        store.flush();
        return &kGuidedOrder.front();
    }
    // The hand holds her to its module, so it must not point where the game cannot take her.
    const auto isDone = [](SceneEnter::SceneType module) {
        return wasModuleVisited(module) || SceneEnter::getInstance()->couldNotBuild(module);
    };
    const auto next = std::ranges::find_if_not(kGuidedOrder, isDone, &GuideTarget::module);
    return next == kGuidedOrder.end() ? nullptr : &*next;
}

ActionRef say(const char* voice) {
    return call([voice] { RKAudioUtil::getInstance()->playEffect(voice); });
}

}  // namespace

void MapScene::showDailyBoundsLayer(DailyShowType type) {
    DailyBoundsLayer::showInNode(coinLayer, type, this);
}

void MapScene::daliyBoundsCloseNotification(Object*) {
    if (coinLayer->tag() != DailyBoundsLayer::counterTag(DailyShowType::Automatic)) return;
    greet();
    // The hand's hole is placed by the bones of the map's picture: on a bare map it would hold her nowhere.
    if (!mapArmature) return;
    if (const GuideTarget* target = takeGuideTarget()) {
        scheduleOnce(kGuideTimer, 0.5f, [this, target] { showGuide(target->picture, target->bone); });
    }
}

void MapScene::greet() {
    if (!std::exchange(isFirstGreeting, false)) return speak("sound/voice/VO_004.mp3");
    run(sequence(say("sound/voice/VO_0021.mp3"), delay(7), say("sound/voice/VO_0022.mp3"), delay(6),
                 say("sound/voice/VO_0023.mp3"), delay(4), say("sound/voice/VO_0024.mp3")));
    run(sequence(delay(23), say("sound/voice/VO_003.mp3")));
}

void MapScene::showGuide(const char* picture, const char* boneName) {
    // Only a tap on its hole ends the guide, so the place must be in view and stay there, whatever she has scrolled to.
    Input::instance().cancelTouches();
    const bool onLeftHalf =
        scrollView->content()->toLocal(getWorldVec2ByBone(boneName)).x < scrollView->contentSize().width / 2;
    onLeftHalf ? scrollView->scrollToLeft() : scrollView->scrollToRight();
    PicturesAhead::instance().build(kGuideName, [&] {
        GuideLayer::showGuideWithImageFileAndPosition(this, picture, getWorldVec2ByBone(boneName));
        return this;
    });
}

Vec2 MapScene::getWorldVec2ByBone(const char* boneName) const {
    const Bone* bone = mapArmature ? mapArmature->bone(boneName) : nullptr;
    return bone ? mapArmature->toWorld(bone->position()) : Vec2(0);
}

/*
 * Changes scenes by way of a loading scene. A replace or push call puts the loading scene up and
 * starts a repeating check, and asynLoadRes, called after it, loads the pictures that a replace
 * call left in pendingImgFiles. The check turns the clock into flags and moves on when
 * minTimeReached, loadingDone, adClosed and resourcesLoaded are all true. The cycle then ends in
 * loadingCloseCall if one is set, or else in the scene that nextSceneFactory builds.
 */
#include "app/SceneManager.h"

#include <algorithm>
#include <memory>

#include "app/LoadingScene.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"

using namespace engine;

namespace {

constexpr std::string_view kCheckKey = "timeCheckSchedule";
constexpr float kCheckInterval = 0.25f;
constexpr float kFadeTime = 1;
constexpr float kQuickFadeTime = 0.5f;

template <class Kind>
bool isRunning() {
    return dynamic_cast<Kind*>(runningScene()) != nullptr;
}

}  // namespace

Scene* SceneManager::withDefaultTransition(Scene* scene) {
    return Fade::create(kFadeTime, scene);
}

void SceneManager::replaceLoaing(Scene* scene, std::vector<std::string> images) {
    pendingImgFiles = std::move(images);
    // Only asynLoadRes sets this again, even for an empty list, so the cycle cannot end before
    // that call.
    resourcesLoaded = false;
    replaceWithTransition(scene);
    startCycle();
}

void SceneManager::pushLoaing(Scene* scene) {
    if (isRunning<Fade>() || isRunning<LoadingScene>()) return;
    pushWithTransition(scene);
    startCycle();
}

void SceneManager::replaceLoaing(Layer* layer) {
    replaceLoaing(Fade::create(kQuickFadeTime, getLoadingScene(layer), kWhite), {});
}

void SceneManager::pushLoaing(Layer* layer) {
    pushLoaing(Fade::create(kQuickFadeTime, getLoadingScene(layer), kWhite));
}

Scene* SceneManager::getLoadingScene(Layer* layer) {
    LoadingScene* scene = LoadingScene::create();
    scene->addLoadingLayer(layer);
    return scene;
}

void SceneManager::startCycle() {
    minTimeReached = adShown = adClosed = false;
    loadingStart = wallClockSeconds();
    Scheduler::instance().schedule(this, kCheckKey, kCheckInterval, [this](float dt) { timeCheckSchedule(dt); });
}

void SceneManager::asynLoadRes(std::function<void()> callback) {
    // The list is emptied as it is taken, so call this once a cycle: a second call finds no files,
    // sets resourcesLoaded and ends the batch under way. An empty list does not call the callback.
    const std::vector<std::string> batch = std::exchange(pendingImgFiles, {});
    resourcesLoaded = batch.empty();
    if (batch.empty()) return loadingPictures.end();
    // A batch that replaces one still loading ends it, which is not told any more.
    loadingPictures = PictureHold(batch, 0, [this, callback] {
        resourcesLoaded = true;
        if (callback) callback();
    });
}

void SceneManager::timeCheckSchedule(float) {
    // A clock that is set back must not hold the player here until it has caught up.
    const std::int64_t now = wallClockSeconds();
    // Started at 100 and set back to 40, the wait counts anew from 40.
    loadingStart = std::min(loadingStart, now);

    const auto elapsed = static_cast<float>(now - loadingStart);
    if (elapsed >= loadingMinTime) minTimeReached = true;
    // The timeout stands in for loadingComplete and setAdClose, but not for the pictures. Once an
    // ad has been shown it no longer applies.
    if (elapsed >= loadingMaxTime && !adShown) loadingDone = adClosed = true;
    checkGotoNext();
}

void SceneManager::checkGotoNext() {
    if (!(minTimeReached && loadingDone && adClosed && resourcesLoaded)) return;
    if (!loadingCloseCall) {
        // False means that a fade is still running, so the check stays scheduled and tries again.
        if (gotoNextScene()) Scheduler::instance().unschedule(this, kCheckKey);
        return;
    }
    exitLoading();
    // Done before the call, so that a check which the callback schedules under the same key
    // survives.
    Scheduler::instance().unschedule(this, kCheckKey);
    std::exchange(loadingCloseCall, nullptr)();
    nextSceneFactory = nullptr;
    loadingPictures.end();
}

bool SceneManager::gotoNextScene() {
    // This test must come first: during a fade the running scene is the Fade, and the LoadingScene
    // test below would fail and pop it.
    if (isRunning<Fade>()) return false;
    exitLoading();
    if (!isRunning<LoadingScene>()) {
        logError("当前场景不是LoadingScene类,直接调用popScene弹出");
        popScene();
        return true;
    }
    Scene* next = getNextScene();
    // The scene keeps what was loaded for it, which may include what it shows only later.
    if (const auto* fade = dynamic_cast<const Fade*>(next)) {
        if (Scene* incoming = fade->incoming()) incoming->holdPictures(std::move(loadingPictures));
    } else if (next) {
        next->holdPictures(std::move(loadingPictures));
    }
    // Covers the cases where no scene took the pictures: no next scene, or a fade with no incoming
    // one.
    loadingPictures.end();
    next ? replaceWithTransition(next) : popScene();
    nextSceneFactory = nullptr;
    return true;
}

void SceneManager::replaceWithTransition(Scene* transition) {
    if (transition) Director::instance().replaceScene(transition);
}

void SceneManager::pushWithTransition(Scene* transition) {
    if (transition) Director::instance().pushScene(transition);
}

void SceneManager::popScene() {
    Director::instance().popScene();
}

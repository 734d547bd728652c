// The loading cycle between two scenes. While a loading scene is up it checks four times a second, and builds the
// next scene once the least loading time has passed, the pictures are in and no ad holds the loading.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/gfx/PictureHold.h"
#include "engine/scene/Layer.h"

using SceneFactory = std::function<engine::Scene*()>;

class SceneManager : public engine::Object {
public:
    enum class RewardCode { Rewarded = 1, NoVideo = 2 };

    static SceneManager* getInstance() { return &engine::immortal<SceneManager>(); }
    // The game's usual way into a scene: a second's fade through black. Null for a null scene.
    static engine::Scene* withDefaultTransition(engine::Scene* scene);

    // These start a cycle. Pushing does nothing during a fade or another cycle.
    virtual void replaceLoaing(engine::Scene* scene, std::vector<std::string> images);
    virtual void pushLoaing(engine::Scene* scene);
    virtual void replaceLoaing(engine::Layer* layer);
    virtual void pushLoaing(engine::Layer* layer);
    virtual engine::Scene* getLoadingScene(engine::Layer* layer);

    virtual void setNextScene(SceneFactory factory) { nextSceneFactory = std::move(factory); }
    virtual engine::Scene* getNextScene() { return nextSceneFactory ? nextSceneFactory() : nullptr; }
    // Takes the place of the scene change at the end of the cycle.
    virtual void setLoadingCloseCall(std::function<void()> callback) { loadingCloseCall = std::move(callback); }
    // Decodes the cycle's pictures in the background.
    virtual void asynLoadRes(std::function<void()> callback);

    virtual void timeCheckSchedule(float dt);
    virtual void checkGotoNext();
    // False while the scene cannot change yet.
    virtual bool gotoNextScene();

    virtual float getLoadingMaxTime() const { return loadingMaxTime; }
    virtual void setLoadingMaxTime(float seconds) { loadingMaxTime = seconds; }
    virtual float getLoadingMinTime() const { return loadingMinTime; }
    virtual void setLoadingMinTime(float seconds) { loadingMinTime = seconds; }

    void loadingComplete() { loadingDone = true; }
    void resLoading() { loadingDone = false; }
    void setAdClose(bool closed) { adClosed = closed; }
    void setAdsShow() { adShown = true; }
    void enterLoading() { inLoading = true; }
    void exitLoading() { inLoading = false; }
    bool isInloading() const { return inLoading; }
    void setShowRewardingAds(bool showing) { showingRewardingAds = showing; }
    bool isShowRewardingAds() const { return showingRewardingAds; }
    void enterForeground() { enteredBackground = false; }
    bool isEnterBackground() const { return enteredBackground; }

    // Changes without a loading scene. A null scene changes nothing.
    void replaceWithDefaultTransition(engine::Scene* scene) { replaceWithTransition(withDefaultTransition(scene)); }
    void replaceWithTransition(engine::Scene* transition);
    void pushWithDefaultTransition(engine::Scene* scene) { pushWithTransition(withDefaultTransition(scene)); }
    void pushWithTransition(engine::Scene* transition);
    void popScene();

private:
    void startCycle();

    float loadingMaxTime = 5;
    float loadingMinTime = 3;
    SceneFactory nextSceneFactory;
    std::function<void()> loadingCloseCall;
    std::vector<std::string> pendingImgFiles;
    bool resourcesLoaded = false;
    bool loadingDone = false;
    bool minTimeReached = false;
    bool adClosed = false;
    bool adShown = false;
    bool enteredBackground = false;
    bool inLoading = false;
    bool showingRewardingAds = false;
    std::int64_t loadingStart = 0;  // Whole seconds of the wall clock.
    // The batch being loaded, which the scene it was loaded for keeps once it is built.
    engine::PictureHold loadingPictures;
};

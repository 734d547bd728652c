// The scene table: how every main scene is built, which pictures it wants loaded first,
// and the way to it behind the loading screen.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "app/SceneManager.h"
#include "data/SingleTon.h"

class SceneEnter : public SingleTon<SceneEnter> {
public:
    // The numbers also key the saved flags of visited modules.
    enum class SceneType { Home = 0, Map = 1, Spa = 2, MakeUp = 3, DressUp = 4, Garden = 10, Photo = 11 };
    enum class AdsType { FromMap = 3569, Elsewhere = 3572 };
    using SceneTable = std::map<SceneType, SceneFactory>;

    SceneEnter();

    // A factory replaces the table's for this one change. A type that the table lacks changes nothing.
    void enterScene(SceneType type, AdsType ads = AdsType::Elsewhere, SceneFactory factory = {});
    // Changes the suit on the spot when the dress-up scene is running already.
    void enterDressUpSceneWithSuitIndex(long suitIndex);
    SceneFactory getSceneByType(SceneType type) const;
    // The way back from a screen that could not be built whole: the map, unless it is the map already or a change
    // of scene is under way. Answers whether it left.
    bool leaveForMap();
    // Since the last try to enter it failed.
    bool couldNotBuild(SceneType type) const { return unbuildable.contains(type); }

    // These ask the player first.
    void dialogEnterScene(SceneType type, engine::Node* node, AdsType ads);
    void dialogExit(engine::Node* node);

    bool isShowAds() const { return counter != 0 && counter % 4 == 0; }
    bool isShowRateUs() const { return counter != 0 && counter % 5 == 0; }

    virtual SceneTable getSceneCollector() const { return sceneCollector; }
    virtual void setSceneCollector(SceneTable table) { sceneCollector = std::move(table); }
    virtual std::vector<std::string> getAsyncImgFiles() const { return asyncImgFiles; }
    virtual void setAsyncImgFiles(std::vector<std::string> files) { asyncImgFiles = std::move(files); }
    virtual int getCounter() const { return counter; }
    virtual void setCounter(int value) { counter = value; }

private:
    SceneFactory withRefuge(SceneType type, SceneFactory factory);

    SceneTable sceneCollector;
    std::vector<std::string> asyncImgFiles;
    std::map<SceneType, std::vector<std::string>> preloadImgFiles;
    // The layouts of dialogs that open as the scene arrives, whose pictures are loaded with the scene's.
    std::map<SceneType, std::vector<std::string>> preloadLayouts;
    // The pictures of what she wears as she comes in, which differ from one visit to the next.
    std::map<SceneType, std::function<std::vector<std::string>()>> preloadWorn;
    int counter = 0;
    std::set<SceneType> unbuildable;
};

/*
 * Takes the player from one main scene to another behind the loading screen. enterScene gathers
 * the pictures to load, wraps the scene's factory so that its build is recorded and a failure
 * leads elsewhere, and gives both to the scene manager. The target is built when that factory is
 * called, not when the change is asked for. The other entrances, from a dialog, a suit or the way
 * back to the map, end in enterScene unless the change can be made on the spot or is refused.
 */
#include "app/SceneEnter.h"

#include <algorithm>
#include <iterator>

#include "app/LoadingLayer.h"
#include "app/LoadingScene.h"
#include "depends/rklibrary/NoBannerNode.h"
#include "depends/rklibrary/RKSystemFunction.h"
#include "engine/core/Log.h"
#include "engine/gfx/PicturesAhead.h"
#include "engine/scene/Director.h"
#include "engine/scene/Fade.h"
#include "engine/ui/LayoutReader.h"
#include "scene/DressUpScene.h"
#include "scene/FloricultureScene.h"
#include "scene/HomeScene.h"
#include "scene/MakeUpScene.h"
#include "scene/MapScene.h"
#include "scene/PhotoLayer.h"
#include "scene/SpaScene.h"
#include "ui/DailyBoundsLayer.h"
#include "ui/PopDialog.h"

using namespace engine;

namespace {

constexpr const char* kCannotOpenText = "This place cannot be opened just now, but you can keep playing.";

SceneFactory fadingInto(SceneFactory factory) {
    // Wrapping builds nothing yet: the scene and its transition are made when the returned
    // function is called.
    return [factory = std::move(factory)] { return SceneManager::withDefaultTransition(factory()); };
}

// What the log and the record of pictures ahead call the scene.
const char* nameOf(SceneEnter::SceneType type) {
    using enum SceneEnter::SceneType;
    switch (type) {
        case Home: return "home";
        case Map: return "map";
        case Spa: return "spa";
        case MakeUp: return "make-up";
        case DressUp: return "dress-up";
        case Garden: return FloricultureScene::kName;
        case Photo: return PhotoLayer::kName;
    }
    return "unknown";
}

SceneFactory dressUpIn(long suitIndex) {
    return fadingInto([suitIndex] { return DressUpScene::createScene(suitIndex); });
}

}  // namespace

SceneEnter::SceneEnter() {
    using enum SceneType;
    sceneCollector = {
        {Home, fadingInto(HomeScene::createScene)},
        {MakeUp, fadingInto(MakeUpScene::createScene)},
        {Spa, fadingInto(SpaScene::createScene)},
        {DressUp, dressUpIn(DressUpScene::kNoSuit)},
        {Garden, fadingInto(FloricultureScene::createScene)},
        {Photo, fadingInto(PhotoLayer::createScene)},
        {Map, fadingInto(MapScene::createScene)},
    };
    // Garden and Photo have no list here, so their pictures come from the shipped record and from
    // files set beforehand with setAsyncImgFiles.
    preloadImgFiles = {
        {Home, {}},
        {Map, {"animation/map/map3.png", "animation/map/map0.png", "animation/map/map1.png", "animation/map/map2.png"}},
        {Spa, {"bg/spa_bg.png", "animation/spa/spa0.png", "animation/spa/spa1.png", "animation/spa/spa2.png"}},
        {MakeUp, {"animation/makeup/makeup0.png", "animation/makeup/makeup1.png"}},
        {DressUp, {"animation/dress/skeleton.png", "bg/dress_bg.png"}},
    };
    preloadLayouts = {{Map, {kDailyBoundsLayout}}};
    preloadWorn = {{DressUp, DressUpScene::picturesWorn}};
}

void SceneEnter::enterScene(SceneType type, AdsType, SceneFactory factory) {
    // An unknown type leaves before open dialogs are cleared, even when a factory was passed
    // along.
    if (!sceneCollector.contains(type)) return;
    // A type with a list replaces whatever was set with setAsyncImgFiles; for Home, whose list is
    // empty, that clears it. A type without a list keeps the files set beforehand.
    if (preloadImgFiles.contains(type)) {
        // This is a copy, because the layouts' pictures are appended and the table must be
        // unchanged at the next visit.
        std::vector<std::string> pictures = preloadImgFiles.at(type);
        if (preloadLayouts.contains(type)) {
            for (const std::string& layout : preloadLayouts.at(type))
                std::ranges::move(picturesOfLayout(layout), std::back_inserter(pictures));
        }
        setAsyncImgFiles(std::move(pictures));
    }
    PopDialog::clearDialog();

    // Then whatever else the scene's build loads, so that it decodes nothing itself when the loading is over.
    std::vector<std::string> batch = std::exchange(asyncImgFiles, {});
    // This is a copy too: the worn pictures added below change between visits and must not end up
    // in the shared record.
    std::vector<std::string> ahead = PicturesAhead::instance().of(nameOf(type));
    if (preloadWorn.contains(type)) std::ranges::move(preloadWorn.at(type)(), std::back_inserter(ahead));
    for (const std::string& picture : ahead) {
        // The listed pictures keep their place at the front and repeats are dropped: a batch of A,
        // B and a record of B, C load as A, B, C.
        if (std::ranges::find(batch, picture) == batch.end()) batch.push_back(picture);
    }

    SceneManager* manager = SceneManager::getInstance();
    Scene* fade = SceneManager::withDefaultTransition(manager->getLoadingScene(LoadingLayer::createWithName(0)));
    fade->addChild(NoBannerNode::create());
    // A factory passed in wins over the table's. An empty one yields null here, which withRefuge
    // treats like a failed build.
    SceneFactory aheadBuilt = [name = nameOf(type), build = factory ? std::move(factory) : getSceneByType(type)] {
        return build ? PicturesAhead::instance().build(name, build) : nullptr;
    };
    // The next scene is set before the loading starts, so it is in place however soon the batch is
    // done.
    manager->setNextScene(withRefuge(type, std::move(aheadBuilt)));
    manager->replaceLoaing(fade, std::move(batch));
}

void SceneEnter::enterDressUpSceneWithSuitIndex(long suitIndex) {
    if (const Scene* scene = runningScene()) {
        // The dress-up screen is a child of the running scene and not the scene itself, so the
        // children are searched.
        for (Node* child : scene->children()) {
            if (auto* dressUp = dynamic_cast<DressUpScene*>(child)) return dressUp->changeSuitWithIndex(suitIndex);
        }
    }
    enterScene(SceneType::DressUp, AdsType::Elsewhere, dressUpIn(suitIndex));
}

// A scene that cannot be built must not leave the player on the loading screen, nor end the game: she is taken to
// the map, or home when the map cannot be built either.
SceneFactory SceneEnter::withRefuge(SceneType type, SceneFactory factory) {
    return [this, type, factory = std::move(factory)]() -> Scene* {
        if (Scene* scene = factory ? factory() : nullptr) {
            // A success wipes out an earlier failure, so couldNotBuild answers for the latest try,
            // and a later failure is told to the player again.
            unbuildable.erase(type);
            return scene;
        }
        // She is told once; after that the tap only brings her back.
        if (unbuildable.insert(type).second) RKSystemFunction().popAlertDialog(kCannotOpenText, "");
        for (const SceneType refuge : {SceneType::Map, SceneType::Home}) {
            // The scene that has just failed is not tried again: a failed Spa tries the map and
            // then home, a failed Map goes straight to home, and a failed Home tries the map. The
            // refuge's factory comes from the table without a refuge of its own, so failures
            // cannot chase each other in a circle.
            const SceneFactory instead = refuge == type ? nullptr : getSceneByType(refuge);
            if (Scene* scene = instead ? instead() : nullptr) {
                logError("The %s scene cannot be built, so the %s is shown instead", nameOf(type), nameOf(refuge));
                return scene;
            }
        }
        logError("The %s scene cannot be built, nor any to go back to", nameOf(type));
        return nullptr;
    };
}

bool SceneEnter::leaveForMap() {
    const Scene* scene = runningScene();
    // A running fade or loading scene means that a change is under way, and entering the map now
    // would start a second one over it.
    if (!scene || dynamic_cast<const Fade*>(scene) || dynamic_cast<const LoadingScene*>(scene)) return false;
    if (std::ranges::any_of(scene->children(), [](const Node* child) { return dynamic_cast<const MapScene*>(child); }))
        return false;
    enterScene(SceneType::Map);
    return true;
}

SceneFactory SceneEnter::getSceneByType(SceneType type) const {
    const auto found = sceneCollector.find(type);
    // The empty factory for an unknown type must be tested before it is called, as both callers
    // do.
    return found == sceneCollector.end() ? SceneFactory() : found->second;
}

void SceneEnter::dialogEnterScene(SceneType type, Node*, AdsType ads) {
    // The type and the ads kind are captured by value, because the player answers after this
    // method has returned.
    PopDialog::showInNode(runningScene(), "exit", [=, this] { enterScene(type, ads); });
}

void SceneEnter::dialogExit(Node* node) {
    PopDialog::showInNode(
        runningScene(), "exit", [] { Director::instance().end(); }, node);
}

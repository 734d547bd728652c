/*
 * Gathers the small services that module scenes share, each a free function except the timer that
 * measures a visit. Visits are kept in the store, stars and the way to the next scene go through
 * singletons, and the button bar and counter are added to the UI layer of the scene passed in. The
 * bar sits one level above the counter, so it is drawn over it.
 */
#include "depends/module/ModuleScene.h"

#include "depends/rklibrary/RKAnalysis.h"
#include "depends/rklibrary/RKAudioUtil.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/Store.h"

using namespace engine;

namespace {

constexpr int kCounterZ = 100;
constexpr int kBarZ = 101;
constexpr float kVoiceHold = 4;

// The key holds the enumerator's number, so a type of value 3 is saved under "module_3".
// Renumbering the scene types would hand old visits to other modules.
std::string visitedKey(SceneEnter::SceneType type) {
    return formatText("module_%d", static_cast<int>(type));
}

std::int64_t nowInSeconds() {
    return NodeHelper::getInstance()->currentTimeMillis() / 1000;
}

}  // namespace

void markModuleVisited(SceneEnter::SceneType type) {
    Store::instance().setBool(visitedKey(type), true);
    Store::instance().flush();
}

bool wasModuleVisited(SceneEnter::SceneType type) {
    return Store::instance().readBool(visitedKey(type));
}

UIButtonLayer* createButtonBar(const std::string& path, const std::string& wayOn, bool preview) {
    UIButtonLayer* bar = UIButtonLayer::create(path, preview);
    if (bar && !bar->findView<Button>(wayOn)) {
        logError("The button bar %s has no %s", path.c_str(), wayOn.c_str());
        return nullptr;
    }
    return bar;
}

UIButtonLayer* addButtonBar(CFLayer& scene, UIButtonLayer::ButtonCallback delegate,
                            const std::vector<Node*>& photoLayers) {
    // Preview is on exactly when there are layers to photograph, so the capture layers and the
    // logo are set only then.
    UIButtonLayer* bar = createButtonBar("res/btn_ui.csb", "btn_map", !photoLayers.empty());
    if (!bar) return nullptr;
    if (bar->getPreviewEnable()) {
        bar->setCaptureLayers(photoLayers);
        bar->setLogo(Sprite::create(PhotoFrame::kLogoPicture));
    }
    bar->setDelegate(std::move(delegate));
    bar->playUIAction("default", false);
    scene.addToUILayer(bar, kBarZ);
    return bar;
}

CoinLayer* addSunshineCounter(CFLayer& scene) {
    CoinLayer* counter = CoinLayer::create("res/sun.csb");
    scene.addToUILayer(counter, kCounterZ);
    return counter;
}

void finishModule(GameData::MType module, SceneEnter::SceneType next) {
    GameData::getInstance()->insertMFinishedStar(module, NodeHelper::getInstance()->randomI(5, 10));
    SceneEnter::getInstance()->enterScene(next);
    RKAudioUtil::getInstance()->playEffect("sound/ui/done.mp3");
}

void speak(const std::string& voice) {
    RKAudioUtil::getInstance()->playModelEffect(voice, kVoiceHold);
}

void speakByChance(std::initializer_list<int> voices, int draws) {
    // With voices {9, 12} and 5 draws, 0 speaks VO_009.mp3, 1 speaks VO_012.mp3, and 2 to 4 stay
    // silent.
    const std::size_t drawn = NodeHelper::getInstance()->randomI(0, draws - 1);
    if (drawn < voices.size()) speak(formatText("sound/voice/VO_%03d.mp3", std::data(voices)[drawn]));
}

void VisitTimer::start() {
    startSeconds = nowInSeconds();
}

void VisitTimer::startAndAnnounce() {
    start();
    RKAnalysis::getInstance()->sendEvent(event, "");
}

void VisitTimer::stop() {
    // Started at second 1000 and stopped at 1042, this sends "42". The exchange resets the start
    // to 0, so each stop needs a start of its own before it.
    RKAnalysis::getInstance()->sendEvent(event, std::to_string(nowInSeconds() - std::exchange(startSeconds, 0)));
}

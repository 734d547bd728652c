// The small things that the spa, make-up, dress-up and garden scenes all do: note the visit, report its length,
// put up the button bar and the sunshine counter, and hand over to the next module.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "app/SceneEnter.h"
#include "depends/component/data/GameData.h"
#include "ui/CoinLayer.h"
#include "ui/UIButtonLayer.h"

// The saved flags by which the map guides the player. A visit is saved at once.
void markModuleVisited(SceneEnter::SceneType type);
bool wasModuleVisited(SceneEnter::SceneType type);

// The button bar of a screen, or null, after a log line, when it cannot be read or lacks `wayOn`, the button that
// leads off the screen: a screen without it could not be left by touch, so it is not built.
UIButtonLayer* createButtonBar(const std::string& path, const std::string& wayOn, bool preview = false);

// Both go on the scene's interface layer. With layers to photograph, the bar has its preview and its camera.
// Null when the bar cannot be built, and then the scene cannot be either.
UIButtonLayer* addButtonBar(CFLayer& scene, UIButtonLayer::ButtonCallback delegate,
                            const std::vector<engine::Node*>& photoLayers = {});
CoinLayer* addSunshineCounter(CFLayer& scene);

// Records the module's stars and leaves for the next scene.
void finishModule(GameData::MType module, SceneEnter::SceneType next);

// One of the heroine's lines, unless she has only just spoken.
void speak(const std::string& voice);
// Draws one of `draws` lots. The first are the numbers of voice files (9 is VO_009.mp3), and the rest are silent.
void speakByChance(std::initializer_list<int> voices, int draws);

// Tells the analytics how many seconds a scene was on stage.
class VisitTimer {
public:
    explicit VisitTimer(std::string event) : event(std::move(event)) {}

    void start();
    // Also sends the event, without a value.
    void startAndAnnounce();
    void stop();

private:
    std::string event;
    std::int64_t startSeconds = 0;
};

/*
 * Loads a layout, stretches it to the visible size, adds it to the parent and starts its
 * animation; without a timeline the popup still opens, only unanimated.
 */
#include "scene/garden/GardenPopup.h"

#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Timeline.h"

using namespace engine;

Node* showGardenPopup(Node& parent, int z, const std::string& layoutPath, const std::string& timelinePath) {
    Layout* popup = Layout::load(layoutPath);
    if (!popup) return nullptr;
    popup->setSize(visibleSize());
    parent.addChild(popup, z);
    if (Timeline* timeline = Timeline::runOn(popup, timelinePath)) timeline->play("in");
    return popup;
}

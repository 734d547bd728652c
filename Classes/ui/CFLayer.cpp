/*
 * Builds the storeys at z 0, 50 and 100, so the interface covers content and content covers
 * background.
 */
#include "ui/CFLayer.h"

using namespace engine;

bool CFLayer::init() {
    const auto addStorey = [this](int z) {
        Layer* layer = Layer::create();
        addChild(layer, z);
        return layer;
    };
    backFunction = nullptr;
    backgroundLayer = addStorey(0);
    contentLayer = addStorey(50);
    uiLayer = addStorey(100);
    return true;
}

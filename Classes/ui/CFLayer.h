// The base of the game's screens and dialogs: a layer in three storeys (background, content, interface)
// that takes part in back-key handling while it is on stage.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "ui/KeypadDispatchCenter.h"

class CFLayer : public engine::Layer, public KeypadDelegate {
public:
    bool init();

    void addToBgLayer(engine::Node* node, int z = 0, int tag = 0) { backgroundLayer->addChild(node, z, tag); }
    void addToContentLayer(engine::Node* node, int z = 0, int tag = 0) { contentLayer->addChild(node, z, tag); }
    void addToUILayer(engine::Node* node, int z = 0, int tag = 0) { uiLayer->addChild(node, z, tag); }

    bool onBackKeyDown() override { return backFunction && backFunction(); }
    virtual void setBackFunc(std::function<bool()> function) { backFunction = std::move(function); }

    static bool isNodeVisiable(const engine::Node* node) { return node->isShown(); }

protected:
    // A parent registers before its children, so they are asked first.
    void onEnter() override { KeypadDispatchCenter::getInstance()->addDelegate(this); }
    void onExit() override { KeypadDispatchCenter::getInstance()->removeDelegate(this); }

    engine::Ref<engine::Layer> backgroundLayer;
    engine::Ref<engine::Layer> contentLayer;
    engine::Ref<engine::Layer> uiLayer;

private:
    std::function<bool()> backFunction;
};

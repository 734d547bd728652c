// The splash: the logo fades in on white, stays a moment, and the delegate is called.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Action.h"
#include "engine/scene/Layer.h"

class DefaultScene : public engine::Layer {
public:
    using Delegate = std::function<void()>;

    static engine::Scene* sceneWithDelegate(Delegate delegate);
    static DefaultScene* createWithDelegate(Delegate delegate);
    DefaultScene();
    ~DefaultScene() override;
    bool initWithDelegate(Delegate function);

    // The longer sequence, with the maker's logo, that follows an animated intro.
    void gifLastFrameCallBack(engine::Node* gif);

    virtual Delegate getDelegate() const { return delegate; }
    virtual void setDelegate(Delegate function) { delegate = std::move(function); }

private:
    void addLogo(const std::string& path, engine::Vec2 offset, const engine::ActionRef& appearance);
    engine::ActionRef handOver();

    Delegate delegate;
};

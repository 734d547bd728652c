// The back key. The centre owns the game's only key listener and offers each release of the key
// to its delegates, the most recently registered first, until one consumes it.
#pragma once

#include <vector>

#include "engine/core/Object.h"

class KeypadDelegate {
public:
    // Answers whether the key was consumed.
    virtual bool onBackKeyDown() { return false; }

protected:
    ~KeypadDelegate() = default;
};

class KeypadDispatchCenter : public engine::Object {
public:
    static KeypadDispatchCenter* getInstance() { return &engine::immortal<KeypadDispatchCenter>(); }
    KeypadDispatchCenter();

    // The object is held until it is removed. One that is no KeypadDelegate is passed over.
    void addDelegate(engine::Object* object) { delegates.emplace_back(object); }
    void removeDelegate(engine::Object* object);

    virtual void keyBackClicked();
    virtual void keyMenuClicked() {}

private:
    std::vector<engine::Ref<engine::Object>> delegates;
};

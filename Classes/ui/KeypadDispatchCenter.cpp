#include "ui/KeypadDispatchCenter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Input.h"

using namespace engine;

KeypadDispatchCenter::KeypadDispatchCenter() {
    logDebug("%s", "KeypadDispatchCenter");
    Input::instance().addKeyListener(
        this, [](Key key) { logDebug("Key %d pressed", static_cast<int>(key)); },
        [this](Key key) {
            logDebug("Key %d released", static_cast<int>(key));
            if (key == Key::Back) keyBackClicked();
        });
}

void KeypadDispatchCenter::removeDelegate(Object* object) {
    const Ref<Object> keepAlive = object;
    const auto found = std::ranges::find(delegates, object, &Ref<Object>::get);
    if (found != delegates.end()) delegates.erase(found);
}

void KeypadDispatchCenter::keyBackClicked() {
    // A delegate may open or close others: those opened are not asked, nor are those closed.
    for (const auto& object : std::vector(delegates.rbegin(), delegates.rend())) {
        auto* delegate = dynamic_cast<KeypadDelegate*>(object.get());
        if (delegate && std::ranges::count(delegates, object) > 0 && delegate->onBackKeyDown()) return;
    }
}

/*
 * Sorts each SDL event by type into a touch, a press or release of the back key, or an edit of the
 * focused text field. Mouse and finger events meet in `deliverTouch`, which takes window points,
 * converts them to world points and hands them to `Input`. The focused field is looked up anew for
 * each event, so no pointer to it is kept here.
 */
#include "engine/platform/InputEvents.h"

#include <SDL.h>

#include "engine/platform/Window.h"
#include "engine/scene/Director.h"
#include "engine/scene/Input.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// One fixed id ties the mouse's press, moves and release together as one touch.
constexpr int kMouseFinger = -1;

void deliverTouch(TouchPhase phase, int id, Vec2 windowPoint) {
    const Vec2 location = Window::instance().toWorld(windowPoint);
    // What lies behind the bars cannot be seen, so it cannot be touched.
    if (phase == TouchPhase::Began && !Rect({}, visibleSize()).contains(location)) return;
    // Moves and ends pass even over the bars, so that a touch which began inside is still
    // finished.
    Input::instance().touch(phase, id, location);
}

void deliverButton(TouchPhase phase, const SDL_MouseButtonEvent& button) {
    if (button.button == SDL_BUTTON_LEFT) deliverTouch(phase, kMouseFinger, {button.x, button.y});
}

// A mouse can report a thousand moves a second; like a touch screen, it is heard about once a frame.
bool isAnotherMoveNext() {
    SDL_Event next;
    // Peeking leaves the event queued. Only the very next one counts, so the last move before a
    // button event is still delivered ahead of it.
    return SDL_PeepEvents(&next, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1 && next.type == SDL_MOUSEMOTION;
}

void deliverMotion(const SDL_MouseMotionEvent& motion) {
    if ((motion.state & SDL_BUTTON_LMASK) == 0 || isAnotherMoveNext()) return;
    deliverTouch(TouchPhase::Moved, kMouseFinger, {motion.x, motion.y});
}

void deliverFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    // A track pad reports fingers too, but it moves the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;
    // SDL gives a finger's place as fractions of the window: (0.5, 0.25) in one of 640x1136
    // becomes (320, 284).
    const Size window = Window::instance().desktopBounds().size();
    deliverTouch(phase, static_cast<int>(finger.fingerId), Vec2(finger.x, finger.y) * window.vec());
}

void deliverText(const SDL_TextInputEvent& typed) {
    if (TextField* field = TextField::focused()) field->insert(typed.text);
}

bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
}

void deliverKey(const SDL_KeyboardEvent& key) {
    // Comes before the check for repeats, so that holding the key goes on deleting.
    if (key.type == SDL_KEYDOWN && key.keysym.sym == SDLK_BACKSPACE) {
        if (TextField* field = TextField::focused()) field->deleteBackward();
    }
    if (key.repeat || !isBackKey(key)) return;
    if (key.type == SDL_KEYDOWN) {
        Input::instance().pressKey(Key::Back);
    } else {
        Input::instance().releaseKey(Key::Back);
    }
}

}  // namespace

void deliverInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN: return deliverButton(TouchPhase::Began, event.button);
        case SDL_MOUSEBUTTONUP: return deliverButton(TouchPhase::Ended, event.button);
        case SDL_MOUSEMOTION: return deliverMotion(event.motion);
        case SDL_FINGERDOWN: return deliverFinger(TouchPhase::Began, event.tfinger);
        case SDL_FINGERMOTION: return deliverFinger(TouchPhase::Moved, event.tfinger);
        case SDL_FINGERUP: return deliverFinger(TouchPhase::Ended, event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return deliverKey(event.key);
        case SDL_TEXTINPUT: return deliverText(event.text);
        default: return;
    }
}

bool isBackRelease(const SDL_Event& event) {
    return event.type == SDL_KEYUP && isBackKey(event.key);
}

void followTextFocus() {
    const bool typing = TextField::focused() != nullptr;
    // Called after each poll of the events, so SDL is told only when the focus and its own state
    // differ.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace engine

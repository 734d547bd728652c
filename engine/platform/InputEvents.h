// Turns the desktop's input into the game's: the left mouse button and the touch screen are fingers,
// Escape is the back key, and the keyboard types into the text field that has the focus.
#pragma once

union SDL_Event;

namespace engine {

// Events of other kinds are ignored.
void deliverInput(const SDL_Event& event);
// The release of a key that is the back key.
bool isBackRelease(const SDL_Event& event);
// Lets the system compose text, with whatever pop-ups that takes, only while a text field has the focus.
void followTextFocus();

}  // namespace engine

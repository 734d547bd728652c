// Turns the desktop's input into the game's: the left mouse button and the touch screen are fingers,
// and Escape is the back key.
#pragma once

union SDL_Event;

namespace engine {

// Events of other kinds are ignored.
void deliverInput(const SDL_Event& event);

}  // namespace engine

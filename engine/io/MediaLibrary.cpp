#include "engine/io/MediaLibrary.h"

#include <SDL.h>

#include <mutex>

namespace engine {

void learnWhatTheProcessorCanDo() {
    static std::once_flag once;
    // The alignment that its vector code wants is worked out with all the other features.
    std::call_once(once, SDL_SIMDGetAlignment);
}

}  // namespace engine

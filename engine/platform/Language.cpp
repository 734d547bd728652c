/*
 * Answers the first of SDL's preferred locales, copying its language before the list is freed.
 */
#include "engine/platform/Language.h"

#include <SDL.h>

#include <memory>

namespace engine {

std::string deviceLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> preferred(SDL_GetPreferredLocales(), SDL_free);
    return preferred && preferred->language ? preferred->language : "";
}

}  // namespace engine

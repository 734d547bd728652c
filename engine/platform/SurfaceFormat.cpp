/*
 * Turns a surface format into SDL's GL attributes, and into a line of text and back. Writer and
 * reader walk the same list of fields, so the order of the text is set in one place and the two
 * cannot drift apart.
 */
#include "engine/platform/SurfaceFormat.h"

#include <SDL.h>

#include <array>
#include <charconv>

namespace engine {
namespace {

// Of a format or of a const one.
template <typename Format>
auto fieldsOf(Format& format) {
    // These point into the caller's object, which has to outlive the array. The parser writes
    // through them; a const format yields pointers to const.
    return std::array{&format.red, &format.green, &format.blue, &format.alpha, &format.depth, &format.stencil};
}

}  // namespace

// SDL takes these attributes once its video subsystem is up, and reads them when it makes a window
// and context, so the call belongs between the two.
void requestFormat(const SurfaceFormat& format) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

std::string toText(const SurfaceFormat& format) {
    std::string text;
    for (const int* field : fieldsOf(format)) {
        if (!text.empty()) text += ',';
        text += std::to_string(*field);
    }
    return text;
}

std::optional<SurfaceFormat> parseSurfaceFormat(std::string_view text) {
    SurfaceFormat format;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    bool first = true;
    for (int* field : fieldsOf(format)) {
        // Each field but the first needs a comma before it, stepped over here. "8,8" fails at the
        // third field, where the text has already ended.
        if (!first && (at == end || *at++ != ',')) return std::nullopt;
        first = false;
        const auto [next, error] = std::from_chars(at, end, *field);
        // `from_chars` accepts a minus sign, so negative numbers have to be ruled out here.
        if (error != std::errc() || *field < 0 || *field > 32) return std::nullopt;
        at = next;
    }
    // Anything after the sixth number, even a last comma, makes the text invalid.
    if (at != end) return std::nullopt;
    return format;
}

}  // namespace engine

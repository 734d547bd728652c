/*
 * Opens the SDL window with its GL context, and converts between the window's coordinates, the
 * pixels of its drawable and the director's visible size. `open` sets hints, starts video, creates
 * the context and fits the view; when a step fails it calls `close`, which copes with a window
 * that is half made. A new window size or visible size has to reach `refit`, which works out the
 * viewport and bounds that `toWorld` relies on.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"
#include "engine/io/Files.h"
#include "engine/io/Image.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

constexpr Size kPortrait{640, 1136};
constexpr float kDesktopShare = 0.9f;  // Leaves room for the title bar.
constexpr const char* kIconFile = "ui/icon.png";
// What the game draws, to be drawn ahead.
constexpr const char* kDrawsFile = "gfx/draws.txt";

// Runs before video starts, because SDL picks its video driver at that moment.
void setHints(const LaunchOptions& options) {
    if (options.offScreen) {
        // The override priority wins over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // A scripted run reads no events, so a signal that SDL turned into one would never end it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    // With both off, SDL does not make mouse events from touches or touches from the mouse, so one
    // press does not arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game, instead of being
    // swallowed.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

// Without a display SDL falls back on a driver that shows nothing, unasked.
bool fellBackToNoDisplay() {
    // Video must have started: before that the driver's name is null, from which no string_view
    // can be made. `open` sees to it by testing the result of the start first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return !SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy");
}

// The size asked for, if any, within the room of the desktop that the window opens on.
Size windowSize(const LaunchOptions& options) {
    SDL_Rect bounds;
    // Off the screen, or when the desktop's bounds cannot be read, the size asked for is taken as
    // it is.
    if (options.offScreen || SDL_GetDisplayUsableBounds(0, &bounds) != 0) return options.size.value_or(kPortrait);
    const Size desktop(bounds.w, bounds.h);
    // The default shape is scaled to the room, up or down. On a desktop of 1920x1080 the room is
    // 1728x972, the scale 972/1136, and the window 548x972.
    if (!options.size) return fitInside(kPortrait, desktop * kDesktopShare).size();
    const Size wanted = *options.size;
    const Size fitted = fitToDesktop(wanted, desktop);
    if (fitted != wanted) {
        logError("A window of %gx%g would not fit on the desktop of %gx%g, so it opens at %gx%g.", wanted.width,
                 wanted.height, desktop.width, desktop.height, fitted.width, fitted.height);
    }
    return fitted;
}

}  // namespace

// A size that fits is never enlarged. With 1000x2000 wanted on 1920x1080, the room is 1728x972 and
// the answer 486x972.
Size fitToDesktop(Size wanted, Size desktop) {
    const Size room(std::round(desktop.width * kDesktopShare), std::round(desktop.height * kDesktopShare));
    if (wanted.width <= room.width && wanted.height <= room.height) return wanted;
    return fitInside(wanted, room).size();
}

// The content's sides divide, so neither may be zero. For 640x1136 in 1000x1000 the scale is
// 1000/1136, the size 563x1000 and the origin (218, 0), the odd pixel going to the right.
Rect fitInside(Size content, Size frame) {
    const float scale = std::min(frame.width / content.width, frame.height / content.height);
    const Size size(std::round(content.width * scale), std::round(content.height * scale));
    return {{std::floor((frame.width - size.width) / 2), std::floor((frame.height - size.height) / 2)}, size};
}

bool Window::open(const LaunchOptions& options, const SurfaceFormat& format) {
    setHints(options);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || fellBackToNoDisplay()) {
        logError("Cannot open a window: there is no display. Start the game from a desktop.");
        close();
        return false;
    }
    if (!createContext(options, format)) {
        logError("Cannot open a window with OpenGL ES 2.0, which the game needs: %s", SDL_GetError());
        close();
        return false;
    }
    if (!options.offScreen) {
        SDL_GL_SetSwapInterval(1);
        loadIcon();
    }
    // Also makes the first call of `refit`, so the viewport and bounds are set before `open`
    // returns.
    setDesignSize(frameSize());
    return true;
}

// The format comes before the window, which is made from it. On failure, what has been made so far
// stays in the members for `close` to release.
bool Window::createContext(const LaunchOptions& options, const SurfaceFormat& format) {
    requestFormat(format);
    const Size size = windowSize(options);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(size.width), static_cast<int>(size.height),
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context || !Renderer::instance().prepareContext()) return false;
    // The window's first picture comes before any other work of the launch, so that a slow machine shows the game
    // starting; it needs nothing compiled, so the splash's first frame still finds its draws made ahead.
    Renderer::instance().clearScreen();
    present();
    if (const auto record = findFile(kDrawsFile)) m_warmUp.start(*record, format, options.offScreen);
    return true;
}

void Window::loadIcon() {
    if (!fileExists(kIconFile)) return;
    auto icon = Image::load(kIconFile);
    if (!icon) return;
    // The surface borrows the icon's pixels, so `icon` has to outlive it. SDL keeps a copy of its
    // own for the window, and both can go afterwards.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->pixels().data(), icon->width(), icon->height(), 32,
                                                              icon->width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

// The order matters: the renderer lets go of its GL objects while the context still exists, and
// the context goes before its window. The members are left null, so `isOpen` turns false.
void Window::close() {
    m_warmUp.finish();
    if (m_context) {
        Renderer::instance().releaseContext();
        SDL_GL_DeleteContext(std::exchange(m_context, nullptr));
    }
    if (m_window) SDL_DestroyWindow(std::exchange(m_window, nullptr));
    m_picturesShown = 0;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Can be larger than the window's own size on a high-density display. It is 0x0 without a window.
Size Window::frameSize() const {
    int width = 0;
    int height = 0;
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {width, height};
}

void Window::setDesignSize(Size size) {
    Director::instance().setVisibleSize(size);
    refit();
}

// Flips y, scales to pixels, then takes off the bars. In a window of 400x300 with a drawable of
// 800x600 and a visible size of 300x300, the viewport is 600x600 at (100, 0), and the point (200,
// 100) becomes pixel (400, 400) and then (150, 200). A point on the bars lands outside the visible
// area.
Vec2 Window::toWorld(Vec2 windowPoint) const {
    const Size window = desktopBounds().size();
    const Vec2 pixel = Vec2(windowPoint.x, window.height - windowPoint.y) * frameSize().vec() / window.vec();
    return (pixel - m_viewport.origin()) * visibleSize().vec() / m_viewport.size().vec();
}

Rect Window::desktopBounds() const {
    const std::lock_guard lock(m_boundsMutex);
    return m_desktopBounds;
}

void Window::refit() {
    if (!m_window) return;
    m_viewport = fitInside(visibleSize(), frameSize());
    Renderer::instance().setViewport({static_cast<int>(m_viewport.x), static_cast<int>(m_viewport.y),
                                      static_cast<int>(m_viewport.width), static_cast<int>(m_viewport.height)});
    SDL_Rect bounds;
    SDL_GetWindowPosition(m_window, &bounds.x, &bounds.y);
    SDL_GetWindowSize(m_window, &bounds.w, &bounds.h);
    // Guards the bounds alone, which other threads may read. SDL has been asked beforehand, so the
    // lock is held just for the assignment; `m_viewport` has no lock and belongs to the calling
    // thread.
    const std::lock_guard lock(m_boundsMutex);
    m_desktopBounds = {bounds.x, bounds.y, bounds.w, bounds.h};
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
    ++m_picturesShown;
}

}  // namespace engine

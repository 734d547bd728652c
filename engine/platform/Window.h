// The game's window and its OpenGL ES 2.0 context. The visible area keeps its shape when the window is resized:
// the picture is scaled to fit, between bars.
#pragma once

#include <mutex>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/SurfaceFormat.h"
#include "engine/platform/WarmUp.h"

struct SDL_Window;

namespace engine {

class Window {
public:
    static Window& instance() { return immortal<Window>(); }

    // False, after a log line that says why, when there is no display or no GL context.
    [[nodiscard]] bool open(const LaunchOptions& options, const SurfaceFormat& format);
    void close();
    bool isOpen() const { return m_context != nullptr; }

    // The game's own name for its view; the title that players see comes with the launch options.
    const std::string& viewName() const { return m_viewName; }
    void setViewName(std::string name) { m_viewName = std::move(name); }

    // In pixels.
    Size frameSize() const;
    // Sets the director's visible size, in points, which until then is the frame size.
    void setDesignSize(Size size);
    // From the window's own coordinates, y down, to world space.
    Vec2 toWorld(Vec2 windowPoint) const;

    // Where the window is on the desktop, y down. The only operation that any thread may call.
    Rect desktopBounds() const;

    // To be called when the window has been moved or resized.
    void refit();
    // Shows the frame that has been drawn.
    void present();
    // After every frame, shown or not.
    void noteFrame() { m_warmUp.noteFrame(); }
    // How many pictures the window has shown since it opened.
    int picturesShown() const { return m_picturesShown; }

private:
    bool createContext(const LaunchOptions& options, const SurfaceFormat& format);
    void loadIcon();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    WarmUp m_warmUp;
    int m_picturesShown = 0;
    std::string m_viewName;
    Rect m_viewport;  // In pixels, y up.
    mutable std::mutex m_boundsMutex;
    Rect m_desktopBounds;
};

// The largest rectangle of the content's shape that fits the frame, centred, on whole pixels.
Rect fitInside(Size content, Size frame);
// The size of a window asked for, or, when the desktop has no room for it and its title bar, the largest of its
// shape that has. The room is the share of the desktop that a window of the default size takes.
Size fitToDesktop(Size wanted, Size desktop);

}  // namespace engine

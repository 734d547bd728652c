// Draws pictures, colours and meshes in the order given, to the screen during a frame or into a render target at
// any time. It batches what it can and fills as few pixels as it can. Tints are not premultiplied.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/DrawList.h"
#include "engine/gfx/DrawRecord.h"
#include "engine/gfx/PictureSheet.h"
#include "engine/gfx/RenderTarget.h"

namespace engine {

// From the bottom-left corner of the window or target.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A rectangle of a texture and where it goes.
struct Picture {
    Rect source;       // In pixels from the texture's top-left corner.
    Rect destination;  // In the space that the transform starts from.
    bool flippedX = false;
    bool flippedY = false;
};

class Renderer {
public:
    static Renderer& instance() { return immortal<Renderer>(); }

    // The screen

    // The part of the window that shows the visible size. The rest stays black.
    void setViewport(PixelRect viewport) { m_viewport = viewport; }
    // When off, nothing reaches the screen; render targets are drawn all the same.
    void setScreenRasterised(bool on) { m_screenRasterised = on; }
    void beginFrame(Size visibleSize);
    // A frame that is not the game's, such as one that measures the machine. It counts for none of the figures
    // below.
    void beginFrameAside(Size visibleSize);
    void endFrame();
    // Screen pixels to a point, as of the last frame.
    float pixelScale() const { return m_pixelScale; }
    // Of the last frame that was rasterised.
    int drawCalls() const { return m_frameDrawCalls; }
    // Every kind of draw since the context came.
    const DrawRecord& drawn() const { return m_drawn; }
    // Blocks until GL has done all its work.
    void finish();
    // The viewport, upright and opaque. Read it before the buffers are swapped.
    Image readScreen();
    // Call once the context is there. Makes ahead what would otherwise hold up the first frames of a scene. False,
    // after a log line, for a context that cannot draw as the renderer does.
    [[nodiscard]] bool prepareContext();
    // Fills the screen with black, outside any frame: the first picture of a window, which costs the driver nothing to
    // compile.
    void clearScreen();
    // Call before the context goes. Empties the caches; what others still hold becomes inert.
    void releaseContext();

    // Drawing

    void drawPicture(const Material& material, const Picture& picture, const Affine& transform, Color tint);
    void fill(const Rect& rect, const Affine& transform, Color color);
    void drawMesh(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                  const Affine& transform = {}, Color tint = kWhite);
    // Sends what has been batched. Masks, targets and read-backs do so themselves.
    void flush();
    void flushIfUsing(const Program* program);

    // Clipping. Both kinds nest, and belong to the screen or target that they were pushed on.

    void pushScissor(const Rect& box);
    void popScissor();
    // What is drawn between `pushMask` and `applyMask` is not seen: it shapes the mask that holds until `popMask`.
    // With a threshold, only its pixels of a greater alpha count.
    void pushMask(bool inverted, std::optional<float> alphaThreshold);
    void applyMask();
    void popMask();

    // Render targets, which nest

    // Points from (0, 0) to `area` fill the target.
    void pushTarget(RenderTarget& target, Size area);
    void popTarget();
    // Clears the target that was pushed last.
    void clear(Color color);
    // What the target holds, upright.
    Image read(RenderTarget& target);

private:
    struct Mask {
        bool shaping = true;
        bool inverted = false;
        std::optional<float> alphaThreshold;
    };
    // The screen or a target, while it is being drawn to.
    struct Surface {
        Ref<RenderTarget> target;
        PixelRect pixels;
        Size area;
        std::vector<Rect> scissors;
        std::vector<Mask> masks;
    };

    bool isDrawing() const;
    Rect visibleArea() const;
    Rect toPixels(const Rect& box) const;
    const Mask* shapingMask() const;
    bool skipsTransparent(const Material& material) const;
    Material resolve(Material material);
    void simplify(Batch& batch);
    void submit(const Material& material, Pane pane);
    void submit(const Material& material, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices);
    bool claim(const Rect& box);
    void pushSurface(Surface surface);
    void popSurface();
    void startFrame(Size visibleSize);
    void bindSurface();
    void bindScissor(const Rect& clip);
    void bindMask();
    void noteState(const Batch& batch);

    PixelRect m_viewport;
    float m_pixelScale = 1;
    bool m_screenRasterised = true;
    bool m_aside = false;
    int m_frames = 0;
    int m_drawCalls = 0;
    int m_frameDrawCalls = 0;
    std::vector<Surface> m_surfaces;
    DrawList m_list;
    VertexBuffers m_buffers;
    PictureSheet m_sheet;
    DrawRecord m_drawn;
    Ref<Program> m_texturedProgram;
    Ref<Program> m_untintedProgram;
    Ref<Program> m_plainProgram;
    Ref<Program> m_thresholdProgram;
    std::vector<Vertex> m_vertices;  // Scratch space, kept for its capacity.
    std::vector<std::uint16_t> m_indices;
};

// Clips what is drawn during its life to the upright box around a rectangle:
//     const ScissorClip clip(state.transform, Rect{{}, size()});
class ScissorClip {
public:
    ScissorClip(const Affine& transform, const Rect& rect) { Renderer::instance().pushScissor(transform.apply(rect)); }
    ScissorClip(const ScissorClip&) = delete;
    ScissorClip& operator=(const ScissorClip&) = delete;
    ~ScissorClip() { Renderer::instance().popScissor(); }
};

}  // namespace engine

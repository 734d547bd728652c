// The renderer's surfaces and their state: frames, targets, scissors and masks. RendererShapes.cpp draws on them.
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/gfx/DrawRecord.h"
#include "engine/gfx/GlyphAtlas.h"
#include "engine/gfx/SpriteFrame.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

// A batch holds whatever one texture draws, which can be more vertices than 16 bits can name.
constexpr std::string_view kWholeIndices = "GL_OES_element_index_uint";

// Compares whole words, since one extension's name can be the start of another's. For "a b" the
// first pass removes two characters and leaves "b". The second finds no space, takes all that is
// left, and `min` keeps it from removing more than there is.
bool hasExtension(std::string_view name) {
    const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    for (std::string_view rest = list ? list : ""; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

void clearTo(Color color) {
    // Surfaces hold premultiplied colours, so the clear colour must be one too.
    const Color stored = color.premultiplied();
    glClearColor(stored.r / 255.0f, stored.g / 255.0f, stored.b / 255.0f, stored.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

Image readPixels(PixelRect rect) {
    Image image(rect.width, rect.height);
    glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
    // GL gives the bottom row first.
    image.flipVertically();
    return image;
}

}  // namespace

void Renderer::beginFrame(Size visibleSize) {
    ++m_frames;
    startFrame(visibleSize);
}

void Renderer::beginFrameAside(Size visibleSize) {
    // While this is set, `flush` records no state and `endFrame` keeps the last frame's count of
    // draw calls. `endFrame` resets it.
    m_aside = true;
    startFrame(visibleSize);
}

void Renderer::startFrame(Size visibleSize) {
    // A viewport that was never set keeps the old scale. One of 1080 pixels for 360 points gives
    // 3.
    if (m_viewport.width > 0) m_pixelScale = static_cast<float>(m_viewport.width) / visibleSize.width;
    pushSurface({.pixels = m_viewport, .area = visibleSize});
    m_drawCalls = 0;
    // Comes after `pushSurface`, which has turned the scissor test off. glClear does not heed the
    // viewport, so the borders around it turn black too.
    if (m_screenRasterised) clearTo(kBlack);
}

void Renderer::endFrame() {
    // Popping flushes, so the draw calls are complete only after it.
    popSurface();
    if (m_screenRasterised && !m_aside) m_frameDrawCalls = m_drawCalls;
    m_aside = false;
}

void Renderer::finish() {
    flush();
    glFinish();
}

Image Renderer::readScreen() {
    // Pushed to send what is batched and to bind the screen. Nothing is drawn on this surface, so
    // it needs no area.
    pushSurface({.pixels = m_viewport});
    Image image = readPixels(m_viewport);
    popSurface();
    for (Color& pixel : image.pixels()) pixel.a = 255;
    return image;
}

bool Renderer::prepareContext() {
    if (!hasExtension(kWholeIndices)) {
        logError("The GL driver lacks %s, which drawing needs.", kWholeIndices.data());
        return false;
    }
    m_sheet.prepare();
    return true;
}

void Renderer::clearScreen() {
    clearTo(kBlack);
}

// Resetting the renderer also empties the viewport and turns rasterising on again, so a caller
// that wants other values must set them anew.
void Renderer::releaseContext() {
    TextureCache::instance().clear();
    SpriteFrameCache::instance().clear();
    ProgramCache::instance().clear();
    GlyphAtlas::instance().clear();
    *this = {};
    GlName::forgetAll();
}

void Renderer::flush() {
    if (m_list.isEmpty()) return;
    const Size area = m_surfaces.back().area;
    const std::span<Batch* const> batches = m_list.visible(area);
    if (!m_surfaces.back().target) {
        m_sheet.adopt(batches, m_texturedProgram);
        // Binds the surface again, so that the batches go to it whatever `adopt` left bound.
        bindSurface();
    }
    for (auto next = batches.begin(); next != batches.end();) {
        Batch& batch = **next++;
        while (next != batches.end() && batch.absorb(**next)) ++next;
        simplify(batch);
        // Noted after `simplify`, so that the record names the program that really draws.
        if (!m_aside) noteState(batch);
        bindScissor(batch.clip());
        // A scale and an offset to GL's range of -1 to 1. With an area 200 wide, x is multiplied
        // by 0.01 and lowered by 1: 0 becomes -1 and 200 becomes 1.
        batch.submit({2 / area.width, 2 / area.height, -1, -1}, m_buffers);
        ++m_drawCalls;
    }
    m_list.clear();
}

void Renderer::flushIfUsing(const Program* program) {
    if (m_list.uses(program)) flush();
}

void Renderer::pushScissor(const Rect& box) {
    // Cut to the current clip, so a nested box never widens it. No flush is needed, as each thing
    // drawn is listed with its own clip. `popScissor` makes the same `isDrawing` test, so the
    // answer must not change in between.
    if (isDrawing()) m_surfaces.back().scissors.push_back(visibleArea().intersection(box));
}

void Renderer::popScissor() {
    if (isDrawing()) m_surfaces.back().scissors.pop_back();
}

void Renderer::pushMask(bool inverted, std::optional<float> alphaThreshold) {
    if (!isDrawing()) return;
    // What was drawn before must be sent while the old mask state is still bound.
    flush();
    Surface& surface = m_surfaces.back();
    if (surface.target) surface.target->attachStencil();
    surface.masks.push_back({.inverted = inverted, .alphaThreshold = alphaThreshold});
    // The mask stays pushed even when this fails, so that `popMask` still finds its own.
    expect(surface.masks.size() <= kMaxMasks, "Too many nested masks: the innermost do not clip");
    bindMask();
    // The flush may have left the scissor of its last batch.
    bindScissor(visibleArea());
    engine::clearMask(inverted);
}

void Renderer::applyMask() {
    if (!isDrawing()) return;
    // The shape must be sent while the mask still counts as shaping.
    flush();
    m_surfaces.back().masks.back().shaping = false;
    bindMask();
}

void Renderer::popMask() {
    if (!isDrawing()) return;
    flush();
    m_surfaces.back().masks.pop_back();
    bindMask();
}

void Renderer::pushTarget(RenderTarget& target, Size area) {
    // What is batched may draw the target's texture as it was.
    flush();
    target.takePixels();
    pushSurface(
        {.target = &target, .pixels = {0, 0, target.texture()->width(), target.texture()->height()}, .area = area});
}

void Renderer::popTarget() {
    // The screen's surface has no target, so a pop too many does not end the frame.
    if (expect(!m_surfaces.empty() && m_surfaces.back().target, "No render target is open")) popSurface();
}

void Renderer::clear(Color color) {
    if (!expect(!m_surfaces.empty() && m_surfaces.back().target, "No render target is open")) return;
    flush();
    // glClear heeds the scissor, and `flush` may have left that of its last batch.
    bindScissor(visibleArea());
    clearTo(color);
    m_surfaces.back().target->noteCleared(color.a == 0);
}

Image Renderer::read(RenderTarget& target) {
    // A blank target takes pixels just for the read, and `popSurface` gives them back.
    pushTarget(target, target.texture()->size());
    Image image = readPixels(m_surfaces.back().pixels);
    popSurface();
    image.unpremultiply();
    return image;
}

bool Renderer::isDrawing() const {
    return !m_surfaces.empty() && (m_screenRasterised || m_surfaces.back().target);
}

Rect Renderer::visibleArea() const {
    const Surface& surface = m_surfaces.back();
    // The innermost box is enough, since each was cut to the one before it.
    return surface.scissors.empty() ? Rect{{}, surface.area} : surface.scissors.back();
}

Rect Renderer::toPixels(const Rect& box) const {
    const Surface& surface = m_surfaces.back();
    // An area 100 wide on 200 pixels gives a scale of 2, so a box at x 10 and 5 wide becomes 20
    // and 10, plus the surface's own origin.
    const Vec2 scale = Vec2(surface.pixels.width, surface.pixels.height) / surface.area.vec();
    const Vec2 origin = Vec2(surface.pixels.x, surface.pixels.y) + box.origin() * scale;
    return {origin, Size(box.width * scale.x, box.height * scale.y)};
}

// Only the innermost mask counts. An outer one that is still shaping counts again once the inner
// one is popped.
const Renderer::Mask* Renderer::shapingMask() const {
    const std::vector<Mask>& masks = m_surfaces.back().masks;
    return !masks.empty() && masks.back().shaping ? &masks.back() : nullptr;
}

void Renderer::pushSurface(Surface surface) {
    // `flush` draws to the last surface in the list, so it must run before that changes.
    // `popSurface` does the same.
    flush();
    m_surfaces.push_back(std::move(surface));
    bindSurface();
}

void Renderer::popSurface() {
    flush();
    // Done before the pop, which may drop the last reference to the target.
    if (RenderTarget* target = m_surfaces.back().target) target->giveBackIfBlank();
    m_surfaces.pop_back();
    if (m_surfaces.empty()) return glBindFramebuffer(GL_FRAMEBUFFER, 0);
    bindSurface();
}

void Renderer::bindSurface() {
    const Surface& surface = m_surfaces.back();
    if (surface.target) {
        surface.target->bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(surface.pixels.x, surface.pixels.y, surface.pixels.width, surface.pixels.height);
    glDisable(GL_DITHER);
    bindScissor(visibleArea());
    bindMask();
}

void Renderer::bindScissor(const Rect& clip) {
    if (clip == Rect({}, m_surfaces.back().area)) return glDisable(GL_SCISSOR_TEST);
    const auto whole = [](float value) { return static_cast<GLint>(std::lround(value)); };
    const Rect box = toPixels(clip);
    glEnable(GL_SCISSOR_TEST);
    // The edges are rounded, not the width, so that boxes that touch still touch in pixels. From
    // 10.4 to 15.6 goes from 10 to 16, which is 6 wide, though the width of 5.2 alone would round
    // to 5.
    glScissor(whole(box.x), whole(box.y), whole(box.right()) - whole(box.x), whole(box.top()) - whole(box.y));
}

void Renderer::bindMask() {
    const Mask* shaping = shapingMask();
    engine::bindMask(m_surfaces.back().masks.size(), shaping, shaping && shaping->inverted);
}

void Renderer::noteState(const Batch& batch) {
    const Material material = batch.material();
    const Surface& surface = m_surfaces.back();
    const Mask* shaping = shapingMask();
    PipelineState state{.blend = material.blend,
                        .onTarget = surface.target != nullptr,
                        .maskDepth = static_cast<std::uint8_t>(surface.masks.size()),
                        .shapesMask = shaping != nullptr,
                        .invertsMask = shaping && shaping->inverted};
    // The drawn texture comes first, then the program's own in the order of its uniforms. An unset
    // one still takes its place with default traits.
    if (material.texture) state.textures.push_back(traitsOf(*material.texture));
    for (const Texture* texture : material.program->textures()) {
        state.textures.push_back(texture ? traitsOf(*texture) : TextureTraits{});
    }
    m_drawn.note(material.program->sources(), std::move(state), m_frames);
}

}  // namespace engine

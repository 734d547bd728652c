// What has been drawn on a surface and not yet sent to GL. Because it waits, what later things cover can be left out:
// large pictures and colours are cut to the tiles of the surface in which they show, and hidden triangles are dropped.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/gfx/Batch.h"

namespace engine {

// A rectangle of a texture, or of plain colour, in its place on the surface.
struct Pane {
    Rect source;  // In pixels of the picture.
    Affine placement;
    Rect stored{0, 0, 1, 1};  // The pixels that the texture holds, which it samples from 0 to 1.
    Color color;              // Premultiplied.
    bool trims = false;       // Where its texture is transparent it need not be drawn.
    bool hides = false;       // Where its texture is opaque, what was drawn before need not be.

    Vertex vertexAt(Vec2 pixel) const { return {placement.apply(pixel), texCoordOf(pixel), color}; }
    Vec2 texCoordOf(Vec2 pixel) const { return (pixel - stored.origin()) / stored.size().vec(); }
    std::array<Vertex, 4> corners() const;
    // Cutting a small one would cost more than it saves.
    bool isLarge() const;
};

class DrawList {
public:
    bool isEmpty() const { return m_used == 0; }
    bool uses(const Program* program) const;

    // The material must name its program. The clip must lie within the surface.
    void add(const Material& material, const Rect& clip, std::span<const Vertex> vertices,
             std::span<const std::uint16_t> indices);
    void add(const Material& material, const Rect& clip, const Pane& largePane);

    // Leaves out what is covered, and answers what can be seen, in drawing order. They stay the list's, and are
    // drawn before it is cleared.
    std::span<Batch* const> visible(Size surface);
    // Lets go of everything. Its batches keep their room, so that drawing the same again allocates nothing.
    void clear();

private:
    struct Entry {
        Batch batch;
        std::optional<Pane> pane;  // Its triangles are made once it is known what covers it.
    };

    Entry& addEntry(const Material& material, const Rect& clip);
    std::span<Entry> used() { return std::span(m_entries).first(m_used); }
    std::span<const Entry> used() const { return std::span(m_entries).first(m_used); }

    std::vector<Entry> m_entries;  // Those after the first `m_used` are empty.
    std::size_t m_used = 0;
    std::vector<Batch*> m_visible;
};

}  // namespace engine

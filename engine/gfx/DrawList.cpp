/*
 * Keeps draws in order until `visible` goes through them from last to first, so that what lies on
 * top is known before what lies beneath. Triangles join the last batch if it accepts them. A large
 * pane gets an entry of its own and becomes triangles only in `visible`, cut to the rectangles
 * that the shared `TileCover` answers. As that adds to the pane's batch, `visible` belongs once
 * between two calls of `clear`, which leaves the entries for reuse.
 */
#include "engine/gfx/DrawList.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/gfx/TileCover.h"

namespace engine {
namespace {

constexpr float kSmallestCut = 128 * 128;

std::array<Vec2, 4> cornersOf(const Rect& rect) {
    return {{{rect.x, rect.y}, {rect.right(), rect.y}, {rect.right(), rect.top()}, {rect.x, rect.top()}}};
}

bool encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

// A convex polygon on the surface. Until it is added to a batch, its `uv` are pixels of a pane's picture.
class Piece {
public:
    Piece(const Rect& rect, const Affine& toTexture, Color color) {
        for (const Vec2& corner : cornersOf(rect)) m_corners[m_count++] = {corner, toTexture.apply(corner), color};
    }

    // Measures in pixels of the picture, where the source is upright even if the pane is turned on
    // the surface.
    void cutTo(const Rect& source) {
        keepSide([&](Vec2 pixel) { return pixel.x - source.x; });
        keepSide([&](Vec2 pixel) { return source.right() - pixel.x; });
        keepSide([&](Vec2 pixel) { return pixel.y - source.y; });
        keepSide([&](Vec2 pixel) { return source.top() - pixel.y; });
    }

    void addTo(Batch& batch, const Pane& pane) {
        // Triangles around corner 0, which fill the piece because it is convex. Five corners take
        // three triangles, the first 9 indices; eight take all 18.
        static constexpr std::array<std::uint16_t, 18> kFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};
        if (m_count < 3) return;
        // From here on `uv` no longer holds pixels, so any cutting has to come before this, and a
        // piece can be added only once.
        for (Vertex& corner : m_corners) corner.uv = pane.texCoordOf(corner.uv);
        batch.add(std::span(m_corners).first(m_count), std::span(kFan).first((m_count - 2) * 3));
    }

private:
    // A corner that is cut off slides along its edge, so pieces that met along a side of a tile still do.
    template <class Depth>
    void keepSide(Depth depthOf) {
        // The corners are overwritten while they are read, hence the copy.
        const Piece whole = *this;
        const auto keep = [this](const Vertex& corner) {
            if (m_count < m_corners.size()) m_corners[m_count++] = corner;
        };
        m_count = 0;
        for (std::size_t i = 0; i < whole.m_count; ++i) {
            const Vertex& from = whole.m_corners[i];
            const Vertex& to = whole.m_corners[(i + 1) % whole.m_count];
            const float fromDepth = depthOf(from.uv);
            const float toDepth = depthOf(to.uv);
            if (fromDepth >= 0) keep(from);
            // A corner right on the line has depth 0 and was kept above, so it must not count as a
            // crossing too, or it would be there twice.
            if (fromDepth * toDepth >= 0) continue;
            // From depth 3 to depth -1 the line is met after 3 / (3 + 1) = 0.75 of the edge.
            const float share = fromDepth / (fromDepth - toDepth);
            keep({from.position + (to.position - from.position) * share, from.uv + (to.uv - from.uv) * share,
                  from.color});
        }
    }

    // Each of the four cuts adds one corner at most.
    std::array<Vertex, 8> m_corners;
    std::size_t m_count = 0;
};

void cutPane(const Pane& pane, Batch& batch, TileCover& cover) {
    const Texture* texture = batch.material().texture;
    const Affine toTexture = pane.placement.inverse();
    const Rect firstTile = toTexture.apply(Rect({}, TileCover::kTile));
    // Turning or mirroring can put another corner of the tile at the origin of its box in the
    // picture. That offset is the same for every tile, so mapping one point is enough to place
    // each box.
    const Vec2 shift = firstTile.origin() - toTexture.apply(Vec2(0, 0));
    const auto opacityOf = [&](const Rect& tile) {
        const Rect pixels(toTexture.apply(tile.origin()) + shift, firstTile.size());
        if (!pane.source.intersects(pixels)) return Opacity::Transparent;
        const Opacity opacity = texture ? texture->coverage().opacityIn(pixels) : Opacity::Opaque;
        if (opacity == Opacity::Transparent && pane.trims) return opacity;
        // A tile hides what is behind it only if the pane fills it whole: the source must reach
        // around its pixels and the clip around the part of it within the area. Anything less, or
        // a transparent tile of a pane that does not trim, counts as `Mixed`.
        const bool hides = opacity == Opacity::Opaque && pane.hides && encloses(pane.source, pixels) &&
                           encloses(batch.clip(), tile.intersection(cover.area()));
        return hides ? Opacity::Opaque : Opacity::Mixed;
    };
    for (const Rect& rect : cover.layBehind(pane.placement.apply(pane.source).intersection(batch.clip()), opacityOf)) {
        Piece piece(rect, toTexture, pane.color);
        // The rectangles follow the surface, so those of a turned pane can reach past its slanted
        // sides.
        piece.cutTo(pane.source);
        piece.addTo(batch, pane);
    }
}

}  // namespace

std::array<Vertex, 4> Pane::corners() const {
    const auto [first, second, third, fourth] = cornersOf(source);
    return {vertexAt(first), vertexAt(second), vertexAt(third), vertexAt(fourth)};
}

bool Pane::isLarge() const {
    // The determinant is how much the placement enlarges areas: 100 x 100 pixels at twice the size
    // cover 40000, which is large, but at their own size 10000, which is below 16384.
    const float magnification = std::abs(placement.a * placement.d - placement.b * placement.c);
    return source.width * source.height * magnification >= kSmallestCut;
}

bool DrawList::uses(const Program* program) const {
    return std::ranges::any_of(used(), [=](const Entry& entry) { return entry.batch.material().program == program; });
}

void DrawList::add(const Material& material, const Rect& clip, std::span<const Vertex> vertices,
                   std::span<const std::uint16_t> indices) {
    Entry* last = isEmpty() ? nullptr : &m_entries[m_used - 1];
    // A pane's entry takes no other triangles, as its own are not made yet and would end up after
    // them.
    if (!last || last->pane || !last->batch.accepts(material, clip)) last = &addEntry(material, clip);
    last->batch.add(vertices, indices);
}

void DrawList::add(const Material& material, const Rect& clip, const Pane& largePane) {
    addEntry(material, clip).pane = largePane;
}

DrawList::Entry& DrawList::addEntry(const Material& material, const Rect& clip) {
    // Growing can move the entries, so the pointers that `visible` answered do not outlast an
    // added draw.
    if (m_used == m_entries.size()) m_entries.emplace_back();
    Entry& entry = m_entries[m_used++];
    entry.batch.start(material, clip);
    return entry;
}

std::span<Batch* const> DrawList::visible(Size surface) {
    TileCover cover(surface);
    for (auto& [batch, pane] : used() | std::views::reverse) {
        if (pane) {
            cutPane(*pane, batch, cover);
        } else if (!cover.isClear()) {
            batch.removeTriangles([&](const Rect& box) { return cover.hides(box); });
        }
    }
    m_visible.clear();
    for (Entry& entry : used()) {
        if (!entry.batch.isEmpty()) m_visible.push_back(&entry.batch);
    }
    return m_visible;
}

void DrawList::clear() {
    for (Entry& entry : used()) {
        entry.batch.clear();
        // `addEntry` does not touch the pane, so one left here would be drawn again with whatever
        // reuses the entry.
        entry.pane.reset();
    }
    m_used = 0;
    m_visible.clear();
}

}  // namespace engine

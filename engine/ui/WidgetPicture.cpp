#include "engine/ui/WidgetPicture.h"

#include <array>

#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"

namespace engine {
namespace {

// The edges of the three bands along one side. The corners shrink when there is no room for them.
std::array<float, 4> bands(float length, float corner) {
    corner = std::min(corner, length / 2);
    return {0, corner, length - corner, length};
}

}  // namespace

bool WidgetPicture::load(const std::string& path) {
    Texture* texture = path.empty() ? nullptr : TextureCache::instance().load(path);
    if (!texture && !path.empty()) return false;
    m_path = path;
    m_texture = texture;
    return true;
}

Size WidgetPicture::size() const {
    return m_texture ? m_texture->size() : Size();
}

void WidgetPicture::draw(const DrawState& state, const Rect& box) const {
    if (!m_texture) return;
    // At least a pixel is left between the corners, to be stretched.
    const auto u = bands(size().width, std::min(m_corner.x, (size().width - 1) / 2));
    const auto v = bands(size().height, std::min(m_corner.y, (size().height - 1) / 2));
    const auto x = bands(box.width, u[1]);
    const auto y = bands(box.height, v[1]);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const Picture piece{
                {u[column], v[row], u[column + 1] - u[column], v[row + 1] - v[row]},
                {box.x + x[column], box.top() - y[row + 1], x[column + 1] - x[column], y[row + 1] - y[row]}};
            if (!piece.destination.isEmpty())
                Renderer::instance().drawPicture({m_texture}, piece, state.transform, state.tint);
        }
    }
}

void WidgetPicture::drawAround(const DrawState& state, Vec2 center) const {
    draw(state, {center - size().center(), size()});
}

}  // namespace engine

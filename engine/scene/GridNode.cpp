#include "engine/scene/GridNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Log.h"
#include "engine/gfx/Renderer.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Each tile is cut again, so that the curl looks round. The limit keeps the mesh within one batch.
constexpr int kCutsPerTile = 4;
constexpr int kMostCuts = 200;
constexpr float kRadiusPerWidth = 0.12f;
// Degrees below the horizontal in which the lifted corner lies, at the start and at the end.
constexpr float kFirstSlant = 42;
constexpr float kLastSlant = 10;
// What is lifted looks larger, by this much at the top of the curl.
constexpr float kSwell = 0.05f;
constexpr float kSteepShade = 0.28f;
constexpr float kShadowOpacity = 45;
constexpr Vec2 kShadowFall{-0.08f, -0.01f};

// Red carries the light, and green how much of the back is seen: paper, with the print showing through a little.
constexpr std::string_view kPaperShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_fragmentColor;
void main() {
    vec4 print = texture2D(u_texture, v_texCoord);
    vec3 paper = vec3(1.0, 0.98, 0.96) * print.a;
    gl_FragColor = vec4(mix(print.rgb, paper, v_fragmentColor.g * 0.88) * v_fragmentColor.r, print.a);
})";

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::lround(value));
}

// The page rolls up over a cylinder that travels across it, and lies back over itself beyond.
class Curl {
public:
    Curl(Size page, float progress) : m_center(page.center()), m_radius(page.width * kRadiusPerWidth) {
        const float slant = glm::radians(std::lerp(kFirstSlant, kLastSlant, progress));
        m_outward = {std::cos(slant), -std::sin(slant)};
        const float first = glm::dot(Vec2(page.width, 0), m_outward);
        const float last = glm::dot(Vec2(0, page.height), m_outward) - m_radius;
        m_fold = std::lerp(first, last, progress);
    }

    // How far along the paper a point is from where it leaves the table; negative while it lies flat.
    float lift(Vec2 point) const { return glm::dot(point, m_outward) - m_fold; }

    Vertex paper(Vec2 point, Vec2 uv) const {
        const float turn = angle(point);
        const float light = 1 - kSteepShade * std::sin(turn) * std::sin(turn);
        return {place(point), uv, {toByte(light * 255), toByte(turn > kPi / 2 ? 255 : 0), 0}};
    }

    Vertex shadow(Vec2 point, Vec2 uv) const {
        const float rise = height(point);
        return {place(point) + kShadowFall * rise * 2.0f * m_radius, uv, {0, 0, 0, toByte(kShadowOpacity * rise)}};
    }

private:
    float angle(Vec2 point) const { return std::clamp(lift(point) / m_radius, 0.0f, kPi); }
    // From 0 on the table to 1 at the top of the curl.
    float height(Vec2 point) const { return (1 - std::cos(angle(point))) / 2; }

    Vec2 place(Vec2 point) const {
        const float along = std::max(lift(point), 0.0f);
        const float reach = m_radius * std::sin(angle(point)) - std::max(along - kPi * m_radius, 0.0f);
        return m_center + (point + m_outward * (reach - along) - m_center) * (1 + kSwell * height(point));
    }

    Vec2 m_center;
    float m_radius;
    Vec2 m_outward;
    float m_fold;
};

struct PageMesh {
    PageMesh(Size page, int columns, int rows, const Curl& curl) {
        std::vector<std::pair<float, int>> cells;  // How far each is lifted, and its first corner.
        const Vec2 cell = page.vec() / Vec2(columns, rows);
        for (int row = 0; row <= rows; ++row) {
            for (int column = 0; column <= columns; ++column) {
                const Vec2 point = Vec2(column, row) * cell;
                if (row < rows && column < columns) cells.emplace_back(curl.lift(point + cell / 2.0f), paper.size());
                paper.push_back(curl.paper(point, point / page.vec()));
                shadow.push_back(curl.shadow(point, point / page.vec()));
            }
        }
        // Paper that is further along is also higher, so this order needs no depth buffer.
        std::ranges::sort(cells);
        for (const auto& [lift, first] : cells) {
            for (const int corner : {0, 1, columns + 2, columns + 2, columns + 1, 0}) {
                (lift > 0 ? lifted : flat).push_back(static_cast<std::uint16_t>(first + corner));
            }
        }
    }

    std::vector<Vertex> paper;
    std::vector<Vertex> shadow;
    std::vector<std::uint16_t> flat;
    std::vector<std::uint16_t> lifted;
};

class PageTurn : public TimedAction {
public:
    PageTurn(float duration, int columns, int rows) : TimedAction(duration), m_columns(columns), m_rows(rows) {}

    void begin(Node& node) override { expect(dynamic_cast<GridNode*>(&node), "A page turn runs on a grid node"); }
    void apply(Node& node, float progress) override {
        if (auto* grid = dynamic_cast<GridNode*>(&node)) grid->setTurn(progress, m_columns, m_rows);
    }

private:
    int m_columns;
    int m_rows;
};

}  // namespace

void GridNode::setTurn(float progress, int columns, int rows) {
    m_progress = progress;
    m_columns = std::clamp(columns * kCutsPerTile, 1, kMostCuts);
    m_rows = std::clamp(rows * kCutsPerTile, 1, kMostCuts);
    if (progress <= 0 || progress >= 1) m_page = nullptr;
}

void GridNode::drawTree(const DrawState& state) {
    if (m_progress >= 1) return;
    if (m_progress <= 0 || !capturePage(state)) return Node::drawTree(state);
    if (!m_paper) m_paper = Program::build(kStandardVertexShader, kPaperShader);

    const PageMesh mesh(size(), m_columns, m_rows, Curl(size(), m_progress));
    Texture* print = m_page->texture();
    Renderer& renderer = Renderer::instance();
    renderer.drawMesh({.texture = print, .program = m_paper}, mesh.paper, mesh.flat, state.transform);
    renderer.drawMesh({.texture = print}, mesh.shadow, mesh.lifted, state.transform);
    renderer.drawMesh({.texture = print, .program = m_paper}, mesh.paper, mesh.lifted, state.transform);
}

// The children stand still while the page turns, so they are drawn only once.
bool GridNode::capturePage(const DrawState& state) {
    if (m_page) return true;
    Renderer& renderer = Renderer::instance();
    const Size pixels = size() * renderer.pixelScale();
    if (pixels.width < 1 || pixels.height < 1) return false;
    m_page = RenderTarget::create(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    if (!m_page) return false;
    renderer.pushTarget(*m_page, size());
    Node::drawTree({.tint = state.tint});
    renderer.popTarget();
    return true;
}

ActionRef pageTurn(float duration, int columns, int rows) {
    return makeRef<PageTurn>(duration, columns, rows);
}

}  // namespace engine

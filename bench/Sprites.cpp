// What the scene tree and the batcher cost: 10,000 sprites that move every frame, of 32 and of 64 pixels, as sprite
// nodes, as one bare GL draw call that sends its vertices every frame, and through SDL's own renderer. Every frame is
// timed until GL has finished it.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <random>

#include "Bench.h"
#include "engine/core/Format.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSprites = 10'000;
// One measurement per side in pixels. Each side has to be smaller than both screen dimensions,
// since Flock takes remainders by the difference.
constexpr std::array kSides{32, 64};
constexpr int kRounds = 101;
constexpr float kFrameTime = 1.0f / 60;
// Of the engine's time to the bare call's.
constexpr double kMostRatio = 1.05;

// Puts out the texel unchanged. It does not read the vertex colour, although BareGl sends one with
// every vertex.
constexpr const char* kBareFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

// Translucent all over, so that the engine can neither trim it nor skip the blending.
Image tile(int side) {
    Image image(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Red and green stay below the alpha of 180: at a side of 32, the last column gets 31
            // * 180 / 32 = 174. So no channel exceeds the alpha, as colours already multiplied by
            // it require.
            image.at(x, y) = {static_cast<std::uint8_t>(x * 180 / side), static_cast<std::uint8_t>(y * 180 / side), 150,
                              180};
        }
    }
    return image;
}

// Squares that bounce off the edges of the screen. They move by whole pixels, so that every contender draws the same
// pixels, and each contender moves its own.
class Flock {
public:
    explicit Flock(int side) : m_side(side) {
        // Left at its default seed, so every flock of one side starts with the same corners and
        // speeds. The pixel comparison in checkSamePicture depends on that.
        std::mt19937 random;
        // One to three whole pixels a frame, in either direction, and never zero.
        const auto speed = [&] { return static_cast<float>(random() % 3 + 1) * (random() % 2 ? 1 : -1); };
        for (int i = 0; i < kSprites; ++i) {
            // For a side of 32, x starts between 0 and 607, and the farthest x that step allows is
            // 608.
            m_corners.emplace_back(random() % (kWidth - side), random() % (kHeight - side));
            m_velocities.emplace_back(speed(), speed());
        }
    }

    int side() const { return m_side; }
    // Bottom-left corners, all on the screen.
    const std::vector<Vec2>& corners() const { return m_corners; }

    // Turns a square round before the move that would take it off the screen, so a corner never
    // leaves the range from zero to `last`. With a side of 32, a corner at x = 607 with velocity 3
    // would reach 610, past 608; the velocity becomes -3 and the corner goes to 604. Landing
    // exactly on an edge is allowed.
    void step() {
        const Vec2 last(kWidth - m_side, kHeight - m_side);
        for (std::size_t i = 0; i < m_corners.size(); ++i) {
            Vec2& corner = m_corners[i];
            Vec2& velocity = m_velocities[i];
            for (int axis = 0; axis < 2; ++axis) {
                if (corner[axis] + velocity[axis] < 0 || corner[axis] + velocity[axis] > last[axis]) {
                    velocity[axis] = -velocity[axis];
                }
                corner[axis] += velocity[axis];
            }
        }
    }

private:
    int m_side;
    std::vector<Vec2> m_corners;
    std::vector<Vec2> m_velocities;
};

// Sprite nodes, which follow the flock before each frame.
class EngineSprites {
public:
    EngineSprites(Texture* texture, int side) : m_flock(side) {
        Scene* scene = Scene::create();
        for (int i = 0; i < kSprites; ++i) {
            m_sprites.push_back(Sprite::create(texture));
            scene->addChild(m_sprites.back());
        }
        // runFrame draws whatever scene the director runs, so the sprites have to be in place
        // there before the first draw.
        Director::instance().replaceScene(scene);
    }

    void draw() {
        m_flock.step();
        // Nodes are placed by their middle, the flock by its bottom-left corners: with a side of
        // 32, the corner (100, 200) becomes the position (116, 216).
        const Vec2 half = Vec2(static_cast<float>(m_flock.side())) / 2.0f;
        for (std::size_t i = 0; i < m_sprites.size(); ++i) m_sprites[i]->setPosition(m_flock.corners()[i] + half);
        // A fixed time step, whatever the frame really took, keeps the measured speed from
        // changing the work.
        Runtime::instance().runFrame(kFrameTime);
        Renderer::instance().finish();
    }

private:
    Flock m_flock;
    std::vector<Sprite*> m_sprites;  // The scene holds them.
};

// The vertices of every square, written and sent anew in each frame, and drawn in one call.
class BareGl {
public:
    // The index pattern never changes, so it is sent once and only the vertices are sent again.
    // The second square, for instance, gets 4, 5, 6, 6, 7, 4. The 40,000 vertices fit the 16-bit
    // indices, which end at 65,535; more than 16,384 squares would not.
    BareGl(Texture* texture, int side) : m_texture(texture), m_flock(side), m_vertices(kSprites * 4) {
        std::vector<GLushort> indices;
        for (int first = 0; first < kSprites * 4; first += 4) {
            for (const int index : {0, 1, 2, 2, 3, 0}) indices.push_back(first + index);
        }
        glGenBuffers(2, m_buffers.data());
        bindBuffers(m_buffers);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        bindBuffers({});
    }
    // A copy would delete the same buffers a second time.
    BareGl(const BareGl&) = delete;
    BareGl& operator=(const BareGl&) = delete;
    // Needs the engine's context to be current. In measure, the SDL contender is destroyed first
    // and hands it back.
    ~BareGl() { glDeleteBuffers(2, m_buffers.data()); }

    void draw() {
        m_flock.step();
        const auto side = static_cast<float>(m_flock.side());
        auto vertex = m_vertices.begin();
        // Top left, top right, bottom right, bottom left, the order that the indices expect. The v
        // coordinate is 0 at the top, because the image's first row belongs there while y grows
        // upwards.
        for (const Vec2& corner : m_flock.corners()) {
            *vertex++ = {corner + Vec2(0, side), {0, 0}};
            *vertex++ = {corner + Vec2(side, side), {1, 0}};
            *vertex++ = {corner + Vec2(side, 0), {1, 1}};
            *vertex++ = {corner, {0, 1}};
        }
        // Sets neither viewport nor framebuffer: it draws with those the engine left in the
        // context.
        glClear(GL_COLOR_BUFFER_BIT);
        // Scale, then offset, from pixels to clip space: x = 0 gives -1, and x = 640 gives 640 * 2
        // / 640 - 1 = 1.
        m_program->use({2.0f / kWidth, 2.0f / kHeight, -1, -1});
        glBindTexture(GL_TEXTURE_2D, m_texture->glName());
        glEnable(GL_BLEND);
        // Adds the source colour unscaled, as fits colours that are already multiplied by their
        // alpha.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Has to come before the calls to point: GL ties each attribute to the array buffer bound
        // at that moment, and reads the offset as a place within it.
        bindBuffers(m_buffers);
        glBufferData(GL_ARRAY_BUFFER, std::span(m_vertices).size_bytes(), m_vertices.data(), GL_STREAM_DRAW);
        point(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
        point(kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
        point(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        // With an element buffer bound, the null pointer means its first byte.
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
        bindBuffers({});
        glFinish();
    }

private:
    // An empty array holds two zeros and so unbinds both, which keeps these buffers out of the
    // engine's later drawing.
    static void bindBuffers(std::array<GLuint, 2> buffers) {
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    }

    static void point(VertexAttribute attribute, GLint components, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        // Only the byte colours are normalized, so that 255 arrives as 1.0; the floats pass
        // through as they are.
        glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }

    Ref<Texture> m_texture;
    Ref<Program> m_program = Program::build(kStandardVertexShader, kBareFragmentShader);
    Flock m_flock;
    std::vector<Vertex> m_vertices;
    std::array<GLuint, 2> m_buffers{};
};

// Has a window and a context of its own, and hands the engine's back after every use.
class SdlRenderer {
public:
    SdlRenderer(const Image& image, int side) : m_flock(side) {
        // The hints must be set first, as SDL reads them when it creates the renderer and the
        // texture. Batching is asked for explicitly because SDL otherwise leaves it off once a
        // driver is named.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
        // One check is enough for all three calls: without a window there is no renderer, and
        // without a renderer no texture.
        if (!m_texture) throw std::runtime_error(SDL_GetError());
        SDL_UpdateTexture(m_texture, nullptr, image.pixels().data(), side * static_cast<int>(sizeof(Color)));
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        handBack();
    }
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    // Destroying the renderer frees its texture too, and has to happen while its window still
    // exists.
    ~SdlRenderer() {
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
        handBack();
    }

    void draw() {
        m_flock.step();
        const auto side = static_cast<float>(m_flock.side());
        SDL_RenderClear(m_renderer);
        for (const Vec2& corner : m_flock.corners()) {
            // SDL measures y from the top down to the box's upper edge: a corner at y = 0 with a
            // side of 32 gives 1136 - 32 - 0 = 1104.
            const SDL_FRect box{corner.x, kHeight - side - corner.y, side, side};
            SDL_RenderCopyF(m_renderer, m_texture, nullptr, &box);
        }
        // Batched copies only wait in SDL's queue. Without the flush, glFinish would return before
        // they had reached GL.
        SDL_RenderFlush(m_renderer);
        glFinish();
        handBack();
    }

private:
    void handBack() const { SDL_GL_MakeCurrent(m_engineWindow, m_engineContext); }

    // These initializers run before the constructor's body, and so note the engine's window and
    // context before SDL makes its own current.
    SDL_Window* m_engineWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext m_engineContext = SDL_GL_GetCurrentContext();
    Flock m_flock;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
};

// A contender that drew less would win unfairly. Both have moved as often when they are compared.
void checkSamePicture(EngineSprites& engine, BareGl& bare) {
    // Each picture is read before the next contender draws over it. The comparison is exact, and
    // SDL's contender takes no part in it.
    engine.draw();
    const Image byEngine = Renderer::instance().readScreen();
    bare.draw();
    const Image byBareCall = Renderer::instance().readScreen();
    if (!std::ranges::equal(byEngine.pixels(), byBareCall.pixels())) {
        throw std::runtime_error("The engine and the bare call drew different pictures");
    }
}

// The contenders live only as long as this call, so their GL and SDL objects are gone before run
// shuts the engine down. The medians come in the order of the lambdas, and a ratio below 1 means
// the engine was faster than the bare call.
nlohmann::ordered_json measure(int side) {
    const Image image = tile(side);
    const Ref<Texture> texture = Texture::fromImage(image);
    EngineSprites engine(texture, side);
    BareGl bare(texture, side);
    SdlRenderer sdl(image, side);
    checkSamePicture(engine, bare);
    const std::vector<double> medians =
        race({[&] { engine.draw(); }, [&] { bare.draw(); }, [&] { sdl.draw(); }}, kRounds);
    return {{"engine_ms", medians[0]},
            {"bare_gl_ms", medians[1]},
            {"sdl_renderer_ms", medians[2]},
            {"ratio", medians[0] / medians[1]}};
}

nlohmann::ordered_json run() {
    const LaunchOptions options{
        .assetRoot = scratchFolder(), .dataFolder = scratchFolder(), .size = Size(kWidth, kHeight), .offScreen = true};
    if (!Runtime::instance().launch(options)) throw std::runtime_error("The engine did not start");
    nlohmann::ordered_json figures;
    bool withinLimits = true;
    for (const int side : kSides) {
        nlohmann::ordered_json size = measure(side);
        // Both sides must pass: ratios of 1.02 and 1.06 give false. SDL's time is reported but
        // does not count.
        withinLimits &= size["ratio"].get<double>() <= kMostRatio;
        figures[formatText("%d_px", side)] = std::move(size);
    }
    Runtime::instance().shutDown();
    figures["within_limits"] = withinLimits;
    return figures;
}

const Benchmark kSpritesBenchmark("sprites",
                                  "10,000 moving sprites of 32 and 64 px against one bare GL call and SDL's renderer",
                                  run);

}  // namespace

// What the scene tree and the batcher cost: the same 10,000 quads as sprite nodes, as one bare GL draw call,
// and through SDL's own renderer. Every frame is timed until GL has finished it.
#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <random>

#include "Bench.h"
#include "engine/gfx/Renderer.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 1136;
constexpr int kSprites = 10'000;
constexpr int kSide = 32;
constexpr int kRounds = 101;
constexpr float kFrameTime = 1.0f / 60;

constexpr const char* kBareFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); })";

// Translucent all over, so that the engine can neither trim it nor skip the blending.
Image tile() {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            image.at(x, y) = {static_cast<std::uint8_t>(x * 8), static_cast<std::uint8_t>(y * 8), 200, 180};
        }
    }
    return image;
}

// Bottom-left corners, all on the screen.
std::vector<Vec2> scatter() {
    std::mt19937 random;
    std::vector<Vec2> corners(kSprites);
    for (Vec2& corner : corners) corner = Vec2{random() % (kWidth - kSide), random() % (kHeight - kSide)};
    return corners;
}

Scene* sceneOf(Texture* texture, const std::vector<Vec2>& corners) {
    Scene* scene = Scene::create();
    for (const Vec2& corner : corners) {
        Sprite* sprite = Sprite::create(texture);
        sprite->setPosition(corner + sprite->size().center());
        scene->addChild(sprite);
    }
    return scene;
}

// The vertices wait on the GPU, so a frame is nothing but the draw call.
class BareGl {
public:
    BareGl(Texture* texture, const std::vector<Vec2>& corners) : m_texture(texture) {
        std::vector<Vertex> vertices;
        std::vector<GLushort> indices;
        for (const Vec2& corner : corners) {
            for (const int index : {0, 1, 2, 2, 3, 0}) indices.push_back(vertices.size() + index);
            for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                vertices.push_back({corner + Vec2(uv.x, 1 - uv.y) * float{kSide}, uv});
            }
        }
        glGenBuffers(2, m_buffers.data());
        bindBuffers(m_buffers);
        glBufferData(GL_ARRAY_BUFFER, std::span(vertices).size_bytes(), vertices.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
        bindBuffers({});
    }

    void draw() const {
        glClear(GL_COLOR_BUFFER_BIT);
        m_program->use({2.0f / kWidth, 2.0f / kHeight, -1, -1});
        glBindTexture(GL_TEXTURE_2D, m_texture->glName());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        bindBuffers(m_buffers);
        point(kPositionAttribute, 2, GL_FLOAT, offsetof(Vertex, position));
        point(kTexCoordAttribute, 2, GL_FLOAT, offsetof(Vertex, uv));
        point(kColorAttribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
        glDrawElements(GL_TRIANGLES, kSprites * 6, GL_UNSIGNED_SHORT, nullptr);
        bindBuffers({});
        glFinish();
    }

private:
    static void bindBuffers(std::array<GLuint, 2> buffers) {
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    }

    static void point(VertexAttribute attribute, GLint components, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    }

    Ref<Texture> m_texture;
    Ref<Program> m_program = Program::build(kStandardVertexShader, kBareFragmentShader);
    std::array<GLuint, 2> m_buffers{};
};

// Has a window and a context of its own, and hands the engine's back after every use.
class SdlRenderer {
public:
    SdlRenderer(const Image& image, std::vector<Vec2> corners) : m_corners(std::move(corners)) {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        m_window = SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
        m_renderer = SDL_CreateRenderer(m_window, -1, SDL_RENDERER_ACCELERATED);
        m_texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
        if (!m_texture) throw std::runtime_error(SDL_GetError());
        SDL_UpdateTexture(m_texture, nullptr, image.pixels().data(), kSide * sizeof(Color));
        SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
        handBack();
    }
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;
    ~SdlRenderer() {
        SDL_DestroyRenderer(m_renderer);
        SDL_DestroyWindow(m_window);
        handBack();
    }

    void draw() const {
        SDL_RenderClear(m_renderer);
        for (const Vec2& corner : m_corners) {
            const SDL_FRect box{corner.x, kHeight - kSide - corner.y, kSide, kSide};
            SDL_RenderCopyF(m_renderer, m_texture, nullptr, &box);
        }
        SDL_RenderFlush(m_renderer);
        glFinish();
        handBack();
    }

private:
    void handBack() const { SDL_GL_MakeCurrent(m_engineWindow, m_engineContext); }

    SDL_Window* m_engineWindow = SDL_GL_GetCurrentWindow();
    SDL_GLContext m_engineContext = SDL_GL_GetCurrentContext();
    std::vector<Vec2> m_corners;
    SDL_Window* m_window = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    SDL_Texture* m_texture = nullptr;
};

void drawWithEngine() {
    Runtime::instance().runFrame(kFrameTime);
    Renderer::instance().finish();
}

// A contender that drew less would win unfairly.
void checkSamePicture(const BareGl& bare) {
    drawWithEngine();
    const Image byEngine = Renderer::instance().readScreen();
    bare.draw();
    const Image byBareCall = Renderer::instance().readScreen();
    if (!std::ranges::equal(byEngine.pixels(), byBareCall.pixels())) {
        throw std::runtime_error("The engine and the bare call drew different pictures");
    }
}

std::vector<double> measure() {
    const std::vector<Vec2> corners = scatter();
    const Ref<Texture> texture = Texture::fromImage(tile());
    Director::instance().replaceScene(sceneOf(texture, corners));
    const BareGl bare(texture, corners);
    const SdlRenderer sdl(tile(), corners);
    checkSamePicture(bare);
    return race({drawWithEngine, [&] { bare.draw(); }, [&] { sdl.draw(); }}, kRounds);
}

nlohmann::ordered_json run() {
    const LaunchOptions options{
        .assetRoot = scratchFolder(), .dataFolder = scratchFolder(), .size = Size(kWidth, kHeight), .offScreen = true};
    if (!Runtime::instance().launch(options)) throw std::runtime_error("The engine did not start");
    const std::vector<double> medians = measure();
    Runtime::instance().shutDown();
    return {{"engine_ms", medians[0]}, {"bare_gl_ms", medians[1]}, {"sdl_renderer_ms", medians[2]}};
}

const Benchmark kSpritesBenchmark("sprites", "10,000 sprite nodes against one bare GL call and SDL's renderer", run);

}  // namespace

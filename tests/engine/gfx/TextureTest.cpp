#include "engine/gfx/Texture.h"

#include <functional>

#include "engine/gfx/DrawRecord.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Renderer.h"
#include "engine/gfx/TextureCache.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr int kSide = 400;

// A soft blob whose colour changes sharply from pixel to pixel, and two stray pixels, on a wide transparent canvas
// whose sides are powers of two. What it shows lies within the stray pixels' corners, (37, 30) and (300, 210).
Image blob() {
    Image image(512, 256);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float depth = 1 - glm::distance((Vec2(x, y) - Vec2(150, 120)) / Vec2(110, 80), Vec2(0, 0));
            const auto alpha = static_cast<std::uint8_t>(std::clamp(depth * 900, 0.0f, 255.0f));
            image.at(x, y) = {static_cast<std::uint8_t>(x * 37), static_cast<std::uint8_t>(y * 53), 90, alpha};
        }
    }
    image.at(37, 30) = {200, 10, 10, 255};
    image.at(300, 210) = {10, 200, 10, 120};
    return image;
}

// The GPU may round a texture coordinate in the stored part differently by a level, in a few pixels. A slip of half
// a pixel would change many of them by far more.
bool alike(const Image& one, const Image& other) {
    const auto near = [](Color a, Color b) {
        return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
    };
    return std::ranges::equal(one.pixels(), other.pixels(), near);
}

constexpr std::string_view kOwnShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) + vec4(0.0, 0.0, 0.25, 0.25); })";

class TextureCropTest : public testing::Test {
protected:
    TextureCropTest() { blob().save(stage.assetFolder() / "blob.png"); }

    // The picture as a file gives it, and as a texture made of the same pixels, which keeps its margins.
    struct Pair {
        Ref<Texture> cropped;
        Ref<Texture> whole;
    };
    Pair pair(int halvings = 0) {
        const std::vector<Ref<Texture>> loaded = TextureCache::instance().loadAllPresent({"blob.png"}, halvings);
        return {loaded.at(0), Texture::fromPixels(Texture::Pixels(blob(), halvings), "whole")};
    }

    Image drawn(const std::function<void()>& draw) {
        renderer.beginFrame({kSide, kSide});
        renderer.fill({0, 0, kSide, kSide}, {}, {40, 60, 200});
        draw();
        renderer.endFrame();
        return renderer.readScreen();
    }

    Stage stage{{kSide, kSide}};
    Renderer& renderer = Renderer::instance();
};

TEST_F(TextureCropTest, ALargePictureFromAFileStoresOnlyWhatItShowsAndKeepsItsSize) {
    const std::size_t bytes = Texture::liveBytes();
    const auto [cropped, whole] = pair();
    EXPECT_EQ(cropped->size(), Size(512, 256));
    EXPECT_EQ(cropped->rect(), whole->rect());
    EXPECT_EQ(cropped->coverage().bounds(), whole->coverage().bounds());
    EXPECT_EQ(cropped->stored(), Rect(36, 29, 266, 183));
    EXPECT_FALSE(whole->isCropped());
    EXPECT_EQ(Texture::liveBytes(), bytes + 4 * (266 * 183 + 512 * 256));
    // The driver sees the stored part, whose sides are not powers of two.
    EXPECT_FALSE(traitsOf(*cropped).wideByPowerOfTwo);
    EXPECT_TRUE(traitsOf(*whole).wideByPowerOfTwo);

    // Its halved copies leave out the same margins, at corners that halve evenly.
    TextureCache::instance().clear();
    Pair halving = pair(2);
    Texture* half = halving.cropped->halved();
    EXPECT_EQ(half->size(), Size(256, 128));
    EXPECT_EQ(halving.cropped->stored(), Rect(32, 24, 276, 192));
    EXPECT_EQ(half->stored(), Rect(16, 12, 138, 96));
    EXPECT_EQ(half->halved()->stored(), Rect(8, 6, 69, 48));

    // Small pictures are kept whole, and so is what was not loaded from a file.
    Image small(250, 250);
    small.at(100, 100) = kRed;
    small.save(stage.assetFolder() / "small.png");
    EXPECT_FALSE(TextureCache::instance().load("small.png")->isCropped());
    EXPECT_FALSE(TextureCache::instance().add("made", blob())->isCropped());
}

// Over a backdrop, so that what is drawn where it should not be shows.
TEST_F(TextureCropTest, ACroppedPictureDrawsAsTheWholeOne) {
    const auto [cropped, whole] = pair();
    const Ref<Program> own = Program::build(kStandardVertexShader, kOwnShader);
    const auto picture = [](Rect source, Vec2 at, float degrees, float scale, bool flipped = false) {
        return [=](Renderer& renderer, Texture* texture, Program* program) {
            const Affine place = Affine::compose(at, Vec2(degrees), Vec2(scale));
            renderer.drawPicture({.texture = texture, .program = program},
                                 {source, {{}, source.size()}, flipped, false}, place, kWhite);
        };
    };
    const auto mesh = [](Renderer& renderer, Texture* texture, Program*) {
        std::vector<Vertex> vertices;
        std::vector<std::uint16_t> indices;
        for (int y = 0; y <= 4; ++y) {
            for (int x = 0; x <= 4; ++x) {
                const Vec2 uv = Vec2(x, y) / 4.0f * 1.2f - 0.1f;
                vertices.push_back({Vec2(30 + 80 * x + 9 * y, 380 - 70 * y), uv, {255, 255, 255, 200}});
            }
        }
        for (std::uint16_t y = 0; y < 4; ++y) {
            for (std::uint16_t x = 0; x < 4; ++x) {
                const auto at = static_cast<std::uint16_t>(y * 5 + x);
                for (const int corner : {0, 1, 6, 6, 5, 0}) indices.push_back(static_cast<std::uint16_t>(at + corner));
            }
        }
        renderer.drawMesh({texture}, vertices, indices, Affine::compose({}, Vec2(3), Vec2(1)), {255, 200, 255});
    };
    const auto mask = [](Renderer& renderer, Texture* texture, Program*) {
        renderer.pushMask(false, std::nullopt);
        renderer.drawPicture({texture}, {{100, 50, 300, 200}, {0, 0, 300, 200}}, Affine::translation({20, 30}), kWhite);
        renderer.applyMask();
        renderer.fill({0, 0, kSide, kSide}, {}, kRed);
        renderer.popMask();
    };
    const struct {
        const char* name;
        std::function<void(Renderer&, Texture*, Program*)> draw;
        bool ownProgram = false;
    } cases[] = {
        {"in place", picture({0, 0, 512, 256}, {-20, 100}, 0, 1)},
        {"moved by a fraction, turned and enlarged", picture({0, 0, 512, 256}, {-90.3f, 20.6f}, 17, 1.3f)},
        {"flipped and shrunk", picture({0, 0, 512, 256}, {10.5f, 40.25f}, -3, 0.55f, true)},
        {"a region across the stored part's edges", picture({20, 100, 160, 150}, {60, 60}, 41, 1.7f)},
        {"a region beyond the stored part", picture({320, 0, 190, 250}, {60, 60}, 0, 1.5f)},
        {"with a program of its own, which is not trimmed", picture({0, 0, 512, 256}, {-30.5f, 50}, 8, 1.1f), true},
        {"as a mesh, its corners beyond the picture", mesh},
        {"as the shape of a mask", mask},
    };
    // And so does a whole one that leaves out its margins afterwards.
    const Ref<Texture> trimmed = Texture::fromPixels(Texture::Pixels(blob()), "trimmed");
    trimmed->leaveOutMargins();
    ASSERT_TRUE(trimmed->isCropped());
    for (const auto& row : cases) {
        Program* program = row.ownProgram ? own.get() : nullptr;
        const Image expected = drawn([&] { row.draw(renderer, whole, program); });
        EXPECT_TRUE(alike(drawn([&] { row.draw(renderer, cropped, program); }), expected)) << row.name;
        EXPECT_TRUE(alike(drawn([&] { row.draw(renderer, trimmed, program); }), expected)) << row.name << ", trimmed";
    }
}

// What was drawn into a target keeps the light that it adds without covering, and only a large picture that can
// shrink without losing what it holds does.
TEST_F(TextureCropTest, AFinishedPictureLeavesOutItsMarginsWhenToldTo) {
    const Ref<RenderTarget> target = RenderTarget::create(512, 256);
    renderer.pushTarget(*target, {512, 256});
    renderer.drawPicture({Texture::fromImage(blob())}, {{0, 0, 512, 256}, {0, 0, 512, 256}}, {}, kWhite);
    // Light added far from the blob by a blend that leaves the alpha as it was.
    const Ref<Program> light = Program::build(kStandardVertexShader, R"(
precision highp float;
void main() { gl_FragColor = vec4(0.6, 0.3, 0.0, 0.0); })");
    const Ref<Texture> dot = Texture::fromImage(Image(2, 2, kWhite));
    renderer.drawPicture({.texture = dot, .blend = kBlendAdd, .program = light}, {{0, 0, 2, 2}, {350, 40, 2, 2}}, {},
                         kWhite);
    renderer.popTarget();
    Texture* picture = target->texture();
    const Image before = drawn([&] {
        renderer.drawPicture({picture}, {picture->rect(), picture->rect()}, {}, kWhite);
    });
    const std::size_t bytes = Texture::liveBytes();
    picture->leaveOutMargins();
    EXPECT_TRUE(picture->isCropped());
    EXPECT_EQ(picture->size(), Size(512, 256));
    EXPECT_LT(Texture::liveBytes(), bytes);
    const Image after = drawn([&] { renderer.drawPicture({picture}, {picture->rect(), picture->rect()}, {}, kWhite); });
    EXPECT_TRUE(alike(after, before));

    const auto staysWhole = [](Ref<Texture> texture) {
        texture->leaveOutMargins();
        return !texture->isCropped();
    };
    Image tiny(200, 200);
    tiny.at(5, 5) = kRed;
    Image full(300, 300, kGreen);
    const Ref<Texture> mipmapped = Texture::fromImage(blob());
    mipmapped->generateMipmaps();
    EXPECT_TRUE(staysWhole(Texture::fromImage(tiny))) << "small";
    EXPECT_TRUE(staysWhole(Texture::fromImage(full))) << "shows all of itself";
    EXPECT_TRUE(staysWhole(mipmapped)) << "with mipmaps";
}

// What reads or changes pixels sees the whole picture. Trimmed or not, for beyond the stored part a texture shows
// what its rim holds.
TEST_F(TextureCropTest, HalvingsWritingAndMipmapsOfACroppedPictureMatchThoseOfTheWholeOne) {
    const Ref<Program> own = Program::build(kStandardVertexShader, kOwnShader);
    const auto drawnSmall = [&](Texture* texture, float scale) {
        return drawn([&] {
            for (const auto& [program, at] : {std::pair{own.get(), Vec2(-5.5f, 30.25f)}, {nullptr, Vec2(20, 10)}}) {
                renderer.drawPicture({.texture = texture, .program = program}, {texture->rect(), texture->rect()},
                                     Affine::compose(at, Vec2(0), Vec2(scale)), kWhite);
            }
        });
    };
    const struct {
        const char* name;
        int halvings;
        std::function<Texture*(Texture&)> change;
        float scale;
    } cases[] = {
        {"halved as it was loaded", 2, [](Texture& texture) { return texture.halved(); }, 1.7f},
        {"halved twice as it was loaded", 2, [](Texture& texture) { return texture.halved()->halved(); }, 3.1f},
        {"halved by the GPU", 0, [](Texture& texture) { return texture.halved(); }, 1.3f},
        {"written within the stored part", 0,
         [](Texture& texture) {
             texture.write(100, 90, Image(30, 20, {255, 0, 0, 128}));
             return &texture;
         },
         1.0f},
        {"written onto the stored part's rim", 0,
         [](Texture& texture) {
             texture.write(36, 100, Image(10, 10, kGreen));
             return &texture;
         },
         1.0f},
        {"written beyond the stored part", 0,
         [](Texture& texture) {
             texture.write(400, 220, Image(30, 20, kGreen));
             return &texture;
         },
         0.7f},
        {"with mipmaps", 0,
         [](Texture& texture) {
             texture.generateMipmaps();
             return &texture;
         },
         0.2f},
    };
    for (const auto& row : cases) {
        const auto [cropped, whole] = pair(row.halvings);
        const Image expected = drawnSmall(row.change(*whole), row.scale);
        EXPECT_TRUE(alike(drawnSmall(row.change(*cropped), row.scale), expected)) << row.name;
        TextureCache::instance().clear();
    }
}

}  // namespace

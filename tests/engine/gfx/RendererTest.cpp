/*
 * Checks what the renderer draws and in how many draw calls: batching, leaving out what cannot be
 * seen, blending, programs, scissors, render targets and mipmaps. Some tests put nodes on the
 * stage and take a screenshot; others call the renderer between beginFrame and endFrame and read
 * the screen back. Where work is saved, the picture is compared with one drawn in a way that rules
 * the saving out. Counts of draw calls belong to the latest frame, so they are read after one has
 * been drawn.
 */
#include "engine/gfx/Renderer.h"

#include <GLES2/gl2.h>

#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;

namespace {

constexpr int kSide = 400;

// With a white u_texture the result is u_other times u_color, so a pixel tells which uniform
// values it was drawn with.
constexpr const char* kTimesUniforms = R"(
precision highp float;
uniform sampler2D u_texture;
uniform sampler2D u_other;
uniform vec4 u_color;
varying vec2 v_texCoord;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * texture2D(u_other, v_texCoord) * u_color; })";

class RendererTest : public testing::Test {
protected:
    // The position is the middle of the sprite, and later sprites are drawn over earlier ones.
    Sprite* addSprite(Texture* texture, Vec2 position) {
        Sprite* sprite = stage.add(Sprite::create(texture));
        sprite->setPosition(position);
        return sprite;
    }

    // Draws a frame first, as the count would otherwise be that of an older scene.
    int drawCalls() {
        stage.screenshot();
        return renderer.drawCalls();
    }

    Stage stage{{kSide, kSide}};
    Renderer& renderer = Renderer::instance();
};

TEST_F(RendererTest, OnlyAVisibleChangeOfMaterialBreaksTheBatch) {
    const Ref<Texture> common = Texture::fromImage(quarters(8));
    // Equal pixels but a texture of its own, so drawing it between two of the other splits the
    // batch.
    const Ref<Texture> odd = Texture::fromImage(quarters(8));
    // So that it cannot share the sheet of small pictures.
    odd->setFilter(Filter::Nearest);
    addSprite(common, {10, 10});
    Sprite* between = addSprite(odd, {20, 10});
    addSprite(common, {30, 10});
    EXPECT_EQ(drawCalls(), 3);
    // An invisible sprite, or one wholly off the screen (at x -20 it ends at -16), is skipped and
    // the two beside it join up again.
    between->setOpacity(0);
    EXPECT_EQ(drawCalls(), 1);
    between->setOpacity(100);
    between->setPosition({-20, 10});
    EXPECT_EQ(drawCalls(), 1);
    between->setPosition({20, 10});
    between->setTexture(common);
    EXPECT_EQ(drawCalls(), 1);
    // The texture is shared now, so the blend alone makes the three draw calls.
    between->setBlend(kBlendAdd);
    EXPECT_EQ(drawCalls(), 3);
}

TEST_F(RendererTest, WhatOneTextureDrawsGoesOutInOneDrawCallBeyondWhat16BitIndicesName) {
    const Ref<Texture> texture = Texture::fromImage(Image(2, 2, kRed));
    // 16384 sprites of four corners use up the indices 0 to 65535. The one added after them needs
    // higher ones, and its pixel would stay empty if they wrapped round.
    for (int i = 0; i < (1 << 16) / 4; ++i) addSprite(texture, {10, 10});
    addSprite(texture, {50, 50});
    EXPECT_EQ(stage.pixel({50, 50}), kRed);
    EXPECT_EQ(renderer.drawCalls(), 1);
}

// A thin diagonal with a gap in it.
Image slash() {
    // In row y the stripe covers x from y - 9 to y + 2; rows 90 to 200 are left empty. The rows
    // drawn run from 20 to 289.
    Image image(300, 300);
    for (int y = 20; y < 290; ++y) {
        for (int x = y - 9; x < y + 3 && (y < 90 || y > 200); ++x) image.at(x, y) = {255, 255, 255, 200};
    }
    return image;
}

// Compares red alone, allowing for rounding, so it suits only pictures whose differences show in
// red. Images of different sizes are not alike.
bool lookAlike(const Image& one, const Image& other) {
    return std::ranges::equal(one.pixels(), other.pixels(), [](Color a, Color b) { return std::abs(a.r - b.r) <= 3; });
}

// Over black, replacing looks the same as blending, but it may not be trimmed.
TEST_F(RendererTest, TrimmingAPictureOrARegionChangesNoPixel) {
    const Ref<Texture> texture = Texture::fromImage(slash());
    // The stripe fills x 11 to 291 and y 20 to 289; the bounds add one pixel on each side.
    EXPECT_EQ(texture->coverage().bounds(), Rect(10, 19, 283, 272));
    // The fractional position, the flip, the scale and the turns below put the trimmed edges
    // between screen pixels, where a trim that is too tight would show.
    Sprite* sprite = addSprite(texture, {200.3f, 200.6f});
    sprite->setFlippedX(true);
    sprite->setScale(1.2f);
    for (const Rect& region : {texture->rect(), Rect(35, 30, 230, 245)}) {
        sprite->setFrame(make<SpriteFrame>(*texture, region));
        for (const float degrees : {0.0f, 17.0f, 118.0f}) {
            sprite->setRotation(degrees);
            sprite->setBlend(kBlendPremultiplied);
            const Image trimmed = stage.screenshot();
            sprite->setBlend(kBlendReplace);
            EXPECT_TRUE(lookAlike(trimmed, stage.screenshot())) << region.x << ' ' << degrees;
        }
    }
}

// An opaque ring with a soft rim and a hole.
Image ring(std::uint8_t red) {
    // Depth is above zero between 40 and 140 pixels from the middle, and alpha reaches 255 at a
    // depth of 4.25. The sides of the image, 130 from the middle, cut through the opaque part.
    Image image(260, 260);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const float depth = 50 - std::abs(glm::distance(Vec2(x, y), Vec2(130, 130)) - 90);
            image.at(x, y) = {red, 0, 0, static_cast<std::uint8_t>(std::clamp(depth * 60, 0.0f, 255.0f))};
        }
    }
    return image;
}

// What has been sent cannot be left out any more.
TEST_F(RendererTest, LeavingOutWhatIsCoveredChangesNoPixel) {
    const std::array rings{Texture::fromImage(ring(255)), Texture::fromImage(ring(120)), Texture::fromImage(ring(40))};
    // Flushing before each picture gives the reference, in which the ones beneath are already out.
    // Of the six, the third is small, the fourth may be translucent, the fifth is clipped and the
    // sixth may blend otherwise: each changes what a picture can be said to cover.
    const auto drawn = [&](float degrees, std::uint8_t opacity, Blend blend, bool sendsEach) {
        renderer.beginFrame({kSide, kSide});
        renderer.fill({0, 0, kSide, kSide}, {}, {200, 0, 0});
        for (int i = 0; i < 6; ++i) {
            if (sendsEach) renderer.flush();
            const ScissorClip clip({}, i == 4 ? Rect(105, 70, 150, 201) : Rect(0, 0, kSide, kSide));
            const Affine place =
                Affine::compose({120 + 31.3f * i, 250 - 17.1f * i}, Vec2(degrees * i), Vec2(i == 2 ? 0.2f : 1.1f));
            // The target rectangle is centred on the origin, so each picture turns about its own
            // middle.
            renderer.drawPicture({rings[i % 3], i == 5 ? blend : kBlendPremultiplied},
                                 {{0, 20, 260, 200}, {-130, -100, 260, 200}}, place,
                                 {255, 255, 255, i == 3 ? opacity : std::uint8_t{255}});
        }
        renderer.endFrame();
        return renderer.readScreen();
    };
    for (const auto& [degrees, opacity, blend] :
         {std::tuple{0, 255, kBlendPremultiplied}, {23, 128, kBlendPremultiplied}, {-7, 255, kBlendAdd}}) {
        EXPECT_TRUE(lookAlike(drawn(degrees, opacity, blend, false), drawn(degrees, opacity, blend, true))) << degrees;
    }
}

TEST_F(RendererTest, WhatIsWhollyCoveredCostsNoDrawCall) {
    addSprite(Texture::fromImage(ring(255)), {200, 200});
    addSprite(Texture::fromImage(quarters(8)), {10, 10});
    ColorLayer* cover = stage.add(ColorLayer::create(kBlue));
    EXPECT_EQ(drawCalls(), 1);
    // One step below opaque, the layer hides nothing any more: the ring, the small picture and the
    // layer each cost a draw call.
    cover->setOpacity(254);
    EXPECT_EQ(drawCalls(), 3);
}

// More pictures come and go than the sheet holds, and new textures take the addresses of old ones.
TEST_F(RendererTest, SmallPicturesShareADrawCallAndKeepTheirOwnPixelsToTheEdge) {
    for (std::uint8_t round = 0; round < 60; ++round) {
        // The colours change with the round, so pixels left over from an earlier texture would
        // fail the exact comparison.
        const std::array<Color, 2> colors{{{round, 255, 0}, {255, 0, round}}};
        stage.scene()->removeAllChildren();
        stage.step();
        addSprite(Texture::fromImage(Image(190, 190, colors[0])), {100.3f, 100.3f})->setScale(0.5f);
        addSprite(Texture::fromImage(Image(4, 190, colors[1])), {300, 100})->setScale({10, 1});
        EXPECT_EQ(drawCalls(), 1);
        // 95 points wide around 100.3, the sprite begins at 52.8, so 53 is its first whole pixel.
        EXPECT_EQ(stage.pixel({53, 53}), colors[0]);
        // Stretched to 40 points, the sprite spans 280 to 320 and starts at y 5; both probes lie
        // on its border, where a neighbour on the sheet would bleed in.
        for (const float x : {280, 319}) EXPECT_EQ(stage.pixel({x, 5}), colors[1]);
    }
}

TEST_F(RendererTest, LeavingOutAMeshsEmptyTrianglesChangesNoPixel) {
    constexpr int kTiles = 25;
    const Ref<Texture> texture = Texture::fromImage(slash());
    // Lies in the gap of the stripe, so there are triangles that can be left out.
    EXPECT_EQ(texture->coverage().opacityIn({120, 120, 40, 40}), Opacity::Transparent);
    // Grid corners 15.7 points apart, so the mesh is 392.5 points wide and each cell shows 12 by
    // 12 texels.
    const auto at = [](int x, int y) { return Vertex{Vec2(x, y) * 15.7f, Vec2(x, y) / float{kTiles}}; };
    const auto drawn = [&](Blend blend) {
        renderer.beginFrame({kSide, kSide});
        for (int y = 0; y < kTiles; ++y) {
            for (int x = 0; x < kTiles; ++x) {
                const std::array corners{at(x, y), at(x + 1, y), at(x + 1, y + 1), at(x, y + 1)};
                renderer.drawMesh({texture, blend}, corners, std::array<std::uint16_t, 6>{0, 1, 2, 2, 3, 0});
            }
        }
        renderer.endFrame();
        return renderer.readScreen();
    };
    const Image trimmed = drawn(kBlendPremultiplied);
    // Rows are counted from the top, so this is about texel (47, 50), inside the stripe. It rules
    // out two black pictures that look alike.
    EXPECT_GT(trimmed.at(62, kSide - 66).r, 0);
    EXPECT_TRUE(lookAlike(trimmed, drawn(kBlendReplace)));
}

TEST_F(RendererTest, BlendsWorkOnPremultipliedPixels) {
    // The pictures have straight alpha and lie over blue. Red at alpha 128 becomes 128 when
    // premultiplied and leaves 255 - 128 = 127 of the blue; the last row draws no red and scales
    // the blue by 64/255.
    const struct {
        Color picture;
        int opacity;
        Blend blend;
        Color expected;
    } cases[] = {
        {{255, 0, 0, 128}, 255, kBlendPremultiplied, {128, 0, 127}},
        {kRed, 64, kBlendPremultiplied, {64, 0, 191}},
        {kRed, 255, kBlendAdd, {255, 0, 255}},
        {kTransparent, 255, kBlendReplace, kBlack},
        {{255, 0, 0, 64}, 255, {BlendFactor::Zero, BlendFactor::SourceAlpha}, {0, 0, 64}},
    };
    stage.add(ColorLayer::create(kBlue));
    for (const auto& row : cases) {
        Sprite* sprite = addSprite(Texture::fromImage(Image(8, 8, row.picture)), {10, 10});
        sprite->setOpacity(row.opacity);
        sprite->setBlend(row.blend);
        EXPECT_THAT(stage.pixel({10, 10}), LooksLike(row.expected));
        // Otherwise the next case would blend with this one instead of with the blue.
        sprite->removeFromParent();
    }
}

TEST_F(RendererTest, ProgramsOfOneSourceKeepTheirOwnUniformsAndAValueCountsFromWhenItIsSet) {
    const Ref<Texture> white = Texture::fromImage(Image(4, 4, kWhite));
    const Ref<Program> first = Program::build(kStandardVertexShader, kTimesUniforms);
    const Ref<Program> second = Program::build(kStandardVertexShader, kTimesUniforms);
    first->setUniform("u_other", white);
    first->setUniform("u_color", glm::vec4(1, 0, 0, 1));
    second->setUniform("u_other", Texture::fromImage(Image(4, 4, kGreen)));
    second->setUniform("u_color", glm::vec4(1));
    // A name the shader lacks is ignored; the check for errors below covers this too.
    second->setUniform("u_unknown", 1);

    RenderTexture* canvas = RenderTexture::create(3, 1);
    const auto stamp = [&](Program* program, int x) {
        renderer.drawPicture({.texture = white, .program = program}, {white->rect(), {x, 0, 1, 1}}, {}, kWhite);
    };
    canvas->begin();
    stamp(second, 0);
    stamp(first, 1);
    // Changed after a stamp but before the canvas ends. The second pixel must stay red, so the
    // value has to be taken when the picture is drawn, not when the batch is sent.
    first->setUniform("u_color", glm::vec4(0, 0, 1, 1));
    stamp(first, 2);
    canvas->end();
    const Image image = canvas->toImage();
    EXPECT_TRUE(std::ranges::equal(image.pixels(), std::vector{kGreen, kRed, kBlue}));
    EXPECT_THAT(stage.errors(), testing::IsEmpty());

    EXPECT_FALSE(Program::build(kStandardVertexShader, "not a shader"));
    EXPECT_EQ(stage.logged("does not compile"), 1);
}

// The driver may keep a deleted texture for as long as a unit still has it bound.
TEST_F(RendererTest, AProgramsOwnPicturesAreBoundOnlyWhileItDraws) {
    const Ref<Texture> white = Texture::fromImage(Image(4, 4, kWhite));
    const Ref<Program> program = Program::build(kStandardVertexShader, kTimesUniforms);
    program->setUniform("u_other", Texture::fromImage(Image(4, 4, kGreen)));
    program->setUniform("u_color", glm::vec4(1));
    RenderTexture* canvas = RenderTexture::create(1, 1);
    canvas->begin();
    renderer.drawPicture({.texture = white, .program = program}, {white->rect(), {0, 0, 1, 1}}, {}, kWhite);
    canvas->end();

    EXPECT_THAT(canvas->toImage().at(0, 0), LooksLike(kGreen));
    // Starts at a value that is no texture name, so a query that wrote nothing would not pass for
    // an unbound unit.
    GLint bound = -1;
    glActiveTexture(GL_TEXTURE1);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    // Later binds go to the active unit, so unit 0 is selected again before anything else draws.
    glActiveTexture(GL_TEXTURE0);
    EXPECT_EQ(bound, 0);
}

TEST_F(RendererTest, ScissorsNestWithinALetterboxedViewportAndSpareATargetOpenedMeanwhile) {
    RenderTexture* canvas = RenderTexture::create(4, 4);
    const Rect everything{0, 0, 100, 100};
    // 100 points on 200 pixels, so a point is two pixels wide.
    renderer.setViewport({100, 50, 200, 200});
    renderer.beginFrame(everything.size());
    {
        const ScissorClip outer({}, {10, 10, 40, 40});
        {
            // Moved to 30 to 80 and cut by the outer clip to 30 to 50: 20 points, or 40 pixels,
            // each way.
            const ScissorClip inner(Affine::translation({30, 30}), {0, 0, 50, 50});
            // The canvas has its own coordinates, and the screen's clip would miss its 4 by 4
            // pixels altogether. The clip must be in force again for the fill that follows.
            canvas->clear(kBlue);
            renderer.fill(everything, {}, kGreen);
        }
        // With the inner clip gone the outer one counts again: x 10 to 50 and y 10 to 20 give 80
        // by 20 pixels.
        renderer.fill({0, 0, 100, 20}, {}, kRed);
    }
    renderer.endFrame();

    const Image screen = renderer.readScreen();
    ASSERT_EQ(screen.width(), 200);
    EXPECT_EQ(std::ranges::count(screen.pixels(), kGreen), 40 * 40);
    EXPECT_EQ(std::ranges::count(screen.pixels(), kRed), 80 * 20);
    // The top left pixel of the green square, which fixes its place as well as its size.
    EXPECT_EQ(screen.at(60, 100), kGreen);
    EXPECT_EQ(canvas->toImage().at(0, 0), kBlue);
}

TEST_F(RendererTest, WithoutRasterisingTheScreenStaysAsItWasButTargetsAreDrawn) {
    stage.add(ColorLayer::create(kRed));
    stage.screenshot();
    RenderTexture* canvas = RenderTexture::create(4, 4);
    renderer.setScreenRasterised(false);
    renderer.beginFrame({kSide, kSide});
    // Drawn to the screen, so it must leave the red there, while the same kind of layer inside the
    // canvas does reach its target.
    ColorLayer::create(kGreen)->visit();
    canvas->begin();
    ColorLayer::create(kBlue)->visit();
    canvas->end();
    renderer.endFrame();
    EXPECT_EQ(renderer.readScreen().at(1, 1), kRed);
    EXPECT_EQ(canvas->toImage().at(1, 1), kBlue);
}

TEST_F(RendererTest, MipmapsAverageWhatShrinkingWouldSkip) {
    Image stripes(64, 64, kBlack);
    // One row in eight is white. At an eighth of the size a sample reads only neighbouring rows
    // and can miss the white one; the average is 255 / 8, about 32.
    for (int y = 0; y < 64; y += 8) std::ranges::fill(stripes.pixels().subspan(y * 64, 64), kWhite);
    const Ref<Texture> texture = Texture::fromImage(stripes);
    addSprite(texture, {10, 10})->setScale(0.125f);
    EXPECT_EQ(stage.pixel({10, 10}), kBlack);
    texture->generateMipmaps();
    EXPECT_THAT(stage.pixel({10, 10}), LooksLike(Color{32, 32, 32}));
}

}  // namespace

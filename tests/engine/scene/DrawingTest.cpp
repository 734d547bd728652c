/*
 * Draws nodes on a 100 by 100 stage and compares pixels read back from it. Most tests place a
 * picture with four different quarters in the middle of the stage and sample one point in each
 * quarter, so a flip, a clip or a wrong cell shows as a changed order of colours. Render textures
 * are filled between begin and end by visiting a node directly, then put on the stage like other
 * nodes. Some tests also check sizes, texture memory or picture paths.
 */
#include "engine/scene/CharMapLabel.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FrameAnimation.h"
#include "engine/scene/GridNode.h"
#include "engine/scene/ParallaxNode.h"
#include "engine/scene/RenderTexture.h"
#include "support/Pixels.h"
#include "support/Stage.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr int kSide = 100;

class DrawingTest : public testing::Test {
protected:
    // The stage is declared last but is still built before this body runs, so its asset folder can
    // be used here.
    DrawingTest() { quarters(kSide).save(stage.assetFolder() / "quarters.png"); }

    // Returns the type it was given, so that a call can wrap a create and still be passed to
    // stage.add.
    template <class T>
    static T* centred(T* node) {
        node->setPosition(Vec2(kSide / 2));
        return node;
    }

    // Top left, top right, bottom left, bottom right.
    std::vector<Color> corners() {
        // Points count y upwards, and lie 30 away from the borders between the quarters, where
        // filtering could mix colours.
        return {stage.pixel({20, 80}), stage.pixel({80, 80}), stage.pixel({20, 20}), stage.pixel({80, 20})};
    }

    // Draws the node without going through its parent, so neither the parent's position nor its
    // hiding has an effect. The node's own position counts, which is why callers centre it first.
    static RenderTexture* capture(Node* node) {
        RenderTexture* canvas = RenderTexture::create(kSide, kSide);
        canvas->begin();
        node->visit();
        canvas->end();
        return canvas;
    }

    Stage stage{{kSide, kSide}};
};

TEST_F(DrawingTest, ASpriteShowsItsPictureUprightFlippedOrInPart) {
    Sprite* sprite = stage.add(centred(Sprite::create("quarters.png")));
    EXPECT_THAT(corners(), ElementsAre(kRed, kBlue, kGreen, kBlack));
    sprite->setFlippedX(true);
    EXPECT_THAT(corners(), ElementsAre(kBlue, kRed, kBlack, kGreen));
    sprite->setFlippedY(true);
    EXPECT_THAT(corners(), ElementsAre(kBlack, kGreen, kBlue, kRed));
    // The left half is 50 wide and is stretched back to 100. Both flips survive the new frame, so
    // its red over green appears as green over red.
    sprite->setFrame(make<SpriteFrame>(*sprite->texture(), Rect(0, 0, kSide / 2, kSide)));
    sprite->setScale({2, 1});
    EXPECT_THAT(corners(), ElementsAre(kGreen, kGreen, kRed, kRed));
}

TEST_F(DrawingTest, AMissingPictureChangesNothingAndAnEmptyPathClears) {
    EXPECT_FALSE(Sprite::create("absent.png"));
    Sprite* sprite = stage.add(centred(Sprite::create("quarters.png")));
    sprite->setSize({10, 10});
    // A failed load must leave the path and the size set by hand as they were.
    EXPECT_FALSE(sprite->setImage("absent.png"));
    EXPECT_EQ(sprite->imagePath(), "quarters.png");
    EXPECT_EQ(sprite->size(), Size(10, 10));
    // Loading succeeds even for the path already in use, and puts the picture's own size back in
    // place of 10 by 10.
    sprite->setImage("quarters.png");
    EXPECT_EQ(sprite->size(), Size(kSide, kSide));
    sprite->setImage("");
    EXPECT_EQ(sprite->size(), Size());
    EXPECT_THAT(corners(), testing::Each(kBlack));
}

TEST_F(DrawingTest, ARenderTextureShowsUprightAndItsRawTextureTurnsOverWithEachCopy) {
    Node* hiddenParent = stage.add(Node::create());
    hiddenParent->setPosition({500, 500});
    hiddenParent->hide();
    Sprite* original = centred(Sprite::create("quarters.png"));
    hiddenParent->addChild(original);

    RenderTexture* first = stage.add(centred(capture(original)));
    EXPECT_THAT(corners(), ElementsAre(kRed, kBlue, kGreen, kBlack));
    // Reading back gives the rows in the picture's own order, with no turn for the caller to undo.
    EXPECT_TRUE(std::ranges::equal(first->toImage().pixels(), quarters(kSide).pixels()));
    first->hide();

    Sprite* raw = stage.add(centred(Sprite::create(first->texture())));
    // The bare texture holds its rows the other way up, so top and bottom change places; the
    // RenderTexture node makes up for this when it draws itself.
    EXPECT_THAT(corners(), ElementsAre(kGreen, kBlack, kRed, kBlue));
    // The capture is taken while the sprite still shows the overturned texture, so the second copy
    // turns it upright again.
    raw->setTexture(capture(raw)->texture());
    EXPECT_THAT(corners(), ElementsAre(kRed, kBlue, kGreen, kBlack));
}

TEST_F(DrawingTest, ARenderTextureGathersStrokesUntilItIsCleared) {
    RenderTexture* canvas = stage.add(centred(RenderTexture::create(kSide, kSide)));
    Sprite* dab = Sprite::create(Texture::fromImage(Image(10, 10, {255, 0, 0, 128})));
    // The second point comes twice: begin keeps what is there, so half-transparent red adds up
    // from 128 to 128 + 128 * 127 / 255, about 192.
    for (const Vec2& point : {Vec2(20, 80), Vec2(80, 20), Vec2(80, 20)}) {
        dab->setPosition(point);
        canvas->begin();
        dab->visit();
        canvas->end();
    }
    EXPECT_THAT(corners(), ElementsAre(LooksLike(Color{128, 0, 0}), kBlack, kBlack, LooksLike(Color{192, 0, 0})));
    // Image rows count downwards, so the dab at height 80 is found in row 20. Its red comes back
    // as the full 255, not darkened by its alpha.
    EXPECT_THAT(canvas->toImage().at(20, 20), LooksLike(Color{255, 0, 0, 128}));
    canvas->clear(kGreen);
    EXPECT_THAT(corners(), testing::Each(kGreen));
    canvas->clear();
    EXPECT_THAT(corners(), testing::Each(kBlack));
    EXPECT_FALSE(RenderTexture::create(0, 10));
}

TEST_F(DrawingTest, ARenderTextureStoresPixelsOnlyWhileItHoldsSomething) {
    Sprite* dab = Sprite::create(Texture::fromImage(Image(10, 10, kRed)));
    // Taken after the dab's texture exists, so that later differences belong to the canvas alone.
    const std::size_t before = Texture::liveBytes();
    RenderTexture* canvas = stage.add(centred(RenderTexture::create(kSide, kSide)));
    const std::size_t blank = Texture::liveBytes();
    EXPECT_LT(blank - before, 16u);
    // Reading an empty canvas must not make it allocate its pixels.
    EXPECT_THAT(canvas->toImage().pixels(), testing::Each(kTransparent));
    EXPECT_EQ(Texture::liveBytes(), blank);

    const auto dabAt = [&](Vec2 point) {
        dab->setPosition(point);
        canvas->begin();
        dab->visit();
        canvas->end();
    };
    dabAt({20, 80});
    // Four bytes a pixel give 40000, and exactly that: the few bytes held while blank are gone.
    EXPECT_EQ(Texture::liveBytes(), before + 4 * kSide * kSide);
    EXPECT_THAT(corners(), ElementsAre(kRed, kBlack, kBlack, kBlack));
    canvas->clear();
    EXPECT_EQ(Texture::liveBytes(), blank);
    // A second clear finds nothing to give back and must leave the count alone.
    canvas->clear();
    EXPECT_EQ(Texture::liveBytes(), blank);
    dabAt({80, 20});
    EXPECT_THAT(corners(), ElementsAre(kBlack, kBlack, kBlack, kRed));
    // Clearing to a colour is content, unlike clearing to nothing, so the full storage is needed.
    canvas->clear(kGreen);
    EXPECT_THAT(corners(), testing::Each(kGreen));
    EXPECT_EQ(Texture::liveBytes(), before + 4 * kSide * kSide);
}

TEST_F(DrawingTest, ClippingFollowsTheStencilsRectangleOrItsAlpha) {
    ClippingNode* clip = stage.add(ClippingNode::create(centred(Sprite::create("quarters.png"))));
    clip->addChild(ColorLayer::create(kWhite));
    EXPECT_THAT(corners(), testing::Each(kWhite));
    clip->setAlphaThreshold(0);
    // With a threshold set, the stencil's alpha decides instead of its rectangle; the bottom right
    // quarter does not exceed 0 and is cut away.
    EXPECT_THAT(corners(), ElementsAre(kWhite, kWhite, kWhite, kBlack));
    clip->setInverted(true);
    EXPECT_THAT(corners(), ElementsAre(kBlack, kBlack, kBlack, kWhite));
    // Opacity 100 is about 0.39, below the threshold of 0.5, so no part of the stencil passes and
    // the inverted clip shows everything.
    clip->stencil()->setOpacity(100);
    clip->setAlphaThreshold(0.5f);
    EXPECT_THAT(corners(), testing::Each(kWhite));
}

TEST_F(DrawingTest, ClipsNestAndEndAlsoInARenderTexture) {
    const auto clipTo = [](Size size) {
        ColorLayer* stencil = ColorLayer::create(kWhite);
        stencil->setSize(size);
        return ClippingNode::create(stencil);
    };
    ClippingNode* leftHalf = clipTo({kSide / 2, kSide});
    ClippingNode* lowerHalf = clipTo({kSide, kSide / 2});
    lowerHalf->addChild(ColorLayer::create(kGreen));
    leftHalf->addChild(lowerHalf);
    // Added after the nested clip and covering the whole left half, which shows that the inner
    // clip ended without ending the outer one. Over green it gives (128, 127, 0).
    leftHalf->addChild(ColorLayer::create({255, 0, 0, 128}));
    const auto expected = ElementsAre(LooksLike(Color{128, 0, 0}), kBlack, LooksLike(Color{128, 127, 0}), kBlack);

    stage.add(leftHalf);
    EXPECT_THAT(corners(), expected);
    RenderTexture* canvas = stage.add(centred(capture(leftHalf)));
    // Hidden so that the pixels can come only from the canvas.
    leftHalf->hide();
    EXPECT_THAT(corners(), expected);
    // Wiped, it gives back its pixels and its stencil, and takes new ones as it is drawn into again.
    canvas->clear();
    EXPECT_THAT(corners(), testing::Each(kBlack));
    leftHalf->show();
    canvas->begin();
    leftHalf->visit();
    canvas->end();
    leftHalf->hide();
    EXPECT_THAT(corners(), expected);
}

TEST_F(DrawingTest, ACharacterMapIsReadRowByRow) {
    // Cells are numbered from '0' along the top row, then the next: 0 is red, 1 blue, 2 green. The
    // text "21" therefore reads green, blue.
    CharMapLabel* label = stage.add(centred(CharMapLabel::create("21", "quarters.png", {50, 50}, '0')));
    EXPECT_EQ(label->size(), Size(100, 50));
    EXPECT_EQ(stage.pixel({20, 50}), kGreen);
    EXPECT_EQ(stage.pixel({80, 50}), kBlue);
    // The minus sign comes before '0' and has no cell; it draws nothing but keeps its width, so
    // the 0 stays on the right.
    label->setText("-0");
    EXPECT_EQ(stage.pixel({20, 50}), kBlack);
    EXPECT_EQ(stage.pixel({80, 50}), kRed);
}

TEST_F(DrawingTest, APageTurnsFromItsBottomRightCornerShowsItsBackAndLeaves) {
    GridNode* grid = stage.add(GridNode::create());
    grid->setSize({kSide, kSide});
    grid->addChild(centred(Sprite::create("quarters.png")));
    // Lies behind the picture and shows through its bottom right quarter, so that this corner is
    // visible as part of the page.
    grid->addChild(ColorLayer::create(kRed), -1);
    grid->run(pageTurn(1, 10, 15));
    stage.step(3);
    EXPECT_THAT(corners(), ElementsAre(kRed, kBlue, kGreen, kRed));
    stage.wait(0.4f);
    EXPECT_EQ(stage.pixel({5, 95}), kRed);
    EXPECT_EQ(stage.pixel({95, 5}), kBlack);
    // The front of the page is red here, with no green in it, so the green must come from the part
    // folded over.
    EXPECT_GT(stage.pixel({55, 45}).g, 200);
    stage.wait(0.6f);
    EXPECT_THAT(corners(), testing::Each(kBlack));
}

TEST_F(DrawingTest, ParallaxLayersMoveByTheirRatioWhileSwitchedOn) {
    ParallaxNode* parallax = stage.add(ParallaxNode::create());
    Node* layer = Node::create();
    parallax->addLayer(layer, 0, {1.5f, 1}, {10, 20});
    parallax->setPosition({-100, 8});
    // Position times ratio plus offset: -100 * 1.5 + 10 = -140 across and 8 * 1 + 20 = 28 up.
    EXPECT_EQ(layer->toWorld({}), Vec2(-140, 28));
    parallax->setParallaxEnabled(false);
    parallax->setPosition({-200, 8});
    // Switching off causes no jump: the layer keeps its -140 and follows the next -100 one to one.
    EXPECT_EQ(layer->toWorld({}), Vec2(-240, 28));
}

TEST_F(DrawingTest, AFrameAnimationLoopsAndEndsOnItsLastFrameOrTheOldPicture) {
    stage.writePicture("a.png", {4, 4});
    stage.writePicture("b.png", {4, 4});
    const struct {
        unsigned loops;
        bool restores;
        const char* afterwards;
    } cases[] = {{2, false, "b.png"}, {2, true, "quarters.png"}, {4'294'967'295, false, "a.png"}};
    for (const auto& row : cases) {
        FrameAnimation animation{.frameDelay = 0.2f, .loops = row.loops, .restoresPicture = row.restores};
        for (const char* path : {"a.png", "absent.png", "b.png"}) animation.addFrame(path);
        Sprite* sprite = stage.add(Sprite::create("quarters.png"));
        sprite->run(animate(animation));
        // Shifts the readings to the middle of each 0.2 second frame, away from the moments of
        // change. The absent picture takes up no time, so two rounds last 0.8 seconds.
        stage.wait(0.1f);
        for (const char* shown : {"a.png", "b.png", "a.png", "b.png", row.afterwards}) {
            EXPECT_EQ(sprite->imagePath(), shown);
            stage.wait(0.2f);
        }
    }
}

}  // namespace

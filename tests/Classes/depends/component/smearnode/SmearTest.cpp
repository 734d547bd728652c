/*
 * Paints on smear canvases and reads single pixels back to see where a target picture shows
 * through. The canvases are placed so that world points and canvas pixels coincide, except in the
 * test that moves and scales an armature on purpose. Pictures are written to the asset folder
 * first and then used by name. Alpha values are worked out by hand from the strength and number of
 * the stamps, with small tolerances for eight bit rounding.
 */
#include <gmock/gmock.h>

#include <functional>

#include "depends/component/smearnode/SmearBone.h"
#include "depends/component/smearnode/SmearClipping.h"
#include "depends/component/smearnode/SmearSegment.h"
#include "depends/component/smearnode/support/SmearMath.h"
#include "engine/rig/Armature.h"
#include "support/Stage.h"

using namespace engine;

namespace {

using PaintType = SmearNode::PaintType;

constexpr int kWidth = 100;
constexpr int kHeight = 60;
constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};

// Every pixel of the target has a colour of its own, so that any slip shows. From the bottom left.
Color targetAt(int x, int y) {
    // The largest values are 2 * 99 = 198 and 4 * 59 = 236, so neither wraps around in eight bits.
    return {static_cast<std::uint8_t>(2 * x), static_cast<std::uint8_t>(4 * y), 200};
}

// Allows 2 steps a channel for rounding when stamps are blended.
bool isNear(Color a, Color b) {
    return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2 && std::abs(a.a - b.a) <= 2;
}

// Counts y from the bottom, like targetAt(), while image rows run from the top. The flip uses
// kHeight, so the canvas has to be that high.
Color pixelOf(const SmearNode* canvas, int x, int y) {
    return canvas->toImage().at(x, kHeight - 1 - y);
}

class SmearTest : public testing::Test, public Stage {
protected:
    SmearTest() {
        writePicture("brush.png", {16, 16});
        paintPicture("target.png", targetAt);
    }

    template <class Paint>
    void paintPicture(const char* name, Paint colorAt) {
        Image image(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) image.at(x, kHeight - 1 - y) = colorAt(x, y);
        image.save(assetFolder() / name);
    }

    // Placed so that world points are canvas pixels.
    template <class Canvas>
    Canvas* place(Canvas* canvas) {
        // With its centre at (50, 30), the canvas has its bottom left corner at the world's
        // origin.
        canvas->setPosition(Size(kWidth, kHeight).center());
        canvas->setPaint("brush.png", PaintType::PAINT);
        return add(canvas);
    }
    SmearNode* plainCanvas() { return place(SmearNode::create("target.png", "brush.png")); }

    Armature* addModel() {
        writeFile("model.ExportJson",
                  R"({"armature": "model", "bones": [{"name": "cheek", "at": [30, 40], "display": "brush.png"}]})");
        ArmatureCache::instance().add("model.ExportJson");
        return add(Armature::create("model"));
    }
};

TEST(SmearMath, StepsInWholePointsAndLeavesOutTheEnd) {
    const auto xs = [](float to, float step) {
        std::vector<float> result;
        for (const Vec2& point : smearMath::interpolate({0, 0}, {to, 0}, step)) result.push_back(std::round(point.x));
        return result;
    };
    // The step of 4.9 is cut to 4, and the end at 12 is left out. Below, a step of 0.5 is raised
    // to 1, and a way shorter than one point gives no stamps.
    EXPECT_THAT(xs(12, 4.9f), testing::ElementsAre(0, 4, 8));
    EXPECT_THAT(xs(-3.5f, 0.5f), testing::ElementsAre(0, -1, -2));
    EXPECT_THAT(xs(0.9f, 4), testing::IsEmpty());
}

TEST_F(SmearTest, AStrokeRevealsTheTargetInRegisterOnAMovedAndScaledArmature) {
    Armature* model = addModel();
    // The bone's middle comes to (200 + 2 * 30, 300 + 2 * 40) = (260, 380), and the canvas covers
    // 200 by 120 points around it.
    model->setPosition({200, 300});
    model->setScale(2);
    SmearBone* canvas = SmearBone::createWithBone(model->bone("cheek"), "target.png", "brush.png");
    ASSERT_EQ(model->bone("cheek")->display(), canvas);

    // The canvas's bottom left corner lies at (160, 320) in the world.
    canvas->draw({200.6f, 350.3f}, {300.6f, 350.3f});
    // On the canvas the stroke runs from x 20.3 to 70.3 at y 15.15, and the 16 pixel brush adds 8
    // on each side. So 14 to 74 at y 18 is covered, while x 10 and y 26 are out of reach.
    for (const int x : {14, 45, 74}) EXPECT_EQ(pixelOf(canvas, x, 18), targetAt(x, 18)) << x;
    EXPECT_EQ(pixelOf(canvas, 10, 18), kTransparent);
    EXPECT_EQ(pixelOf(canvas, 45, 26), kTransparent);

    // The same pixel seen on screen: (250 - 160) / 2 = 45 and (356 - 320) / 2 = 18.
    const Color shown = pixel({250, 356});
    EXPECT_NEAR(shown.r, targetAt(45, 18).r, 2);
    EXPECT_NEAR(shown.g, targetAt(45, 18).g, 2);
}

TEST_F(SmearTest, ASoftEraseKeeps92PercentAStampAndAHardOneClears) {
    SmearNode* canvas = plainCanvas();
    canvas->drawSelf();
    // Opposite corners show that the target fills the whole canvas without being shifted or
    // stretched.
    EXPECT_EQ(pixelOf(canvas, 0, 0), targetAt(0, 0));
    EXPECT_EQ(pixelOf(canvas, 99, 59), targetAt(99, 59));

    canvas->setPaint("brush.png", PaintType::ERASE);
    canvas->draw(Vec2(80, 30));
    EXPECT_EQ(pixelOf(canvas, 80, 30), kTransparent);
    // The erasing brush covers x 72 to 88. Had it kept the size of the whole target from
    // drawSelf(), this pixel would be gone too.
    EXPECT_EQ(pixelOf(canvas, 70, 30), targetAt(70, 30)) << "the brush is its own size again";

    // A stamp takes away the share given by the hardness, so 0.08 keeps 92 percent: 255 becomes
    // about 235 and then about 216.
    canvas->setPaintHardness(0.08f);
    canvas->draw(Vec2(20, 30));
    EXPECT_NEAR(pixelOf(canvas, 20, 30).a, 255 * 0.92, 1);
    canvas->draw(Vec2(20, 30));
    EXPECT_NEAR(pixelOf(canvas, 20, 30).a, 255 * 0.92 * 0.92, 1.5);
}

TEST_F(SmearTest, CanvasesKeepTheirOwnSettings) {
    SmearNode* plain = plainCanvas();
    SmearNode* soft = plainCanvas();
    plain->setTarget(kRed);
    plain->setTarget("target.png");  // Set already, so the colour stays.
    writePicture("faint.png", {16, 16}, {255, 255, 255, 128});
    soft->setAntiAliasingPaint(true);
    soft->setPaint("faint.png", PaintType::PAINT);

    for (SmearNode* canvas : {plain, soft}) canvas->draw(std::vector<Vec2>{{50, 30}, {50, 30}, {-1, 30}});
    EXPECT_EQ(pixelOf(plain, 50, 30), kRed);
    // Each weighted stamp at alpha 128 closes about half of the gap to full: 128 after the first,
    // about 192 after the second.
    EXPECT_NEAR(pixelOf(soft, 50, 30).a, 192, 1);
    // If it were drawn, the stamp at x -1 would reach 8 pixels to the right and cover this one.
    EXPECT_EQ(pixelOf(plain, 2, 30), kTransparent) << "a stamp centred off the canvas is skipped";

    plain->picture()->setOpacity(0);
    plain->clearSelf();
    EXPECT_EQ(pixelOf(plain, 50, 30), kTransparent);
    // Clearing also undoes the opacity of 0 set above; otherwise later strokes on this canvas
    // would stay invisible.
    EXPECT_EQ(plain->picture()->opacity(), 255);
}

TEST_F(SmearTest, AMissingPictureLeavesTheBoneAloneAndAReplacedCanvasFreesItsTextures) {
    Bone* cheek = addModel()->bone("cheek");
    const Node* skin = cheek->display();
    EXPECT_EQ(SmearBone::createWithBone(cheek, "missing.png", "brush.png"), nullptr);
    EXPECT_EQ(SmearBone::createWithBone(cheek, "target.png", "missing.png"), nullptr);
    // Neither failed call may touch the display, whichever of the two pictures is missing.
    EXPECT_EQ(cheek->display(), skin);

    // Weak references, so that the test itself keeps neither the canvas nor its texture alive.
    const Weak<SmearBone> first = SmearBone::createWithBone(cheek, "target.png", "brush.png");
    const Weak<Texture> target = SmearBone::getTargetByBone(cheek)->texture();
    EXPECT_EQ(target->name(), "target.png");
    step();
    SmearBone::createWithBone(cheek, "brush.png", "brush.png");
    // Runs a frame after the replacement, so that what the old canvas held can be let go before
    // the check.
    step();
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_EQ(target.get(), nullptr);
}

TEST_F(SmearTest, AStencilLetsPaintThroughAboveItsThresholdOrInvertedUpToIt) {
    // The division is in whole numbers, which gives three bands: alpha 0 up to x 39, 100 from 40
    // to 79, and 200 from 80.
    paintPicture("stencil.png", [](int x, int) { return Color{0, 0, 0, static_cast<std::uint8_t>(x / 40 * 100)}; });
    SmearClipping* canvas = place(SmearClipping::create("target.png", "stencil.png"));
    // A threshold of 0.5 lies at about 127, between the bands of 100 and 200. At threshold 0,
    // alpha 0 does not count as above it, so x 20 is painted in the inverted case alone.
    const struct {
        float threshold;
        bool inverted;
        std::vector<int> paintedAt;
    } cases[] = {{0, false, {60, 90}}, {0, true, {20}}, {0.5f, false, {90}}, {0.5f, true, {20, 60}}};
    for (const auto& [threshold, inverted, paintedAt] : cases) {
        // The canvas is shared by the cases, so the paint of the last one has to go first.
        canvas->clearSelf();
        canvas->setAlphaThreshold(threshold);
        canvas->setInverted(inverted);
        canvas->draw({0, 30}, {100, 30});
        std::vector<int> painted;
        for (const int x : {20, 60, 90})
            if (pixelOf(canvas, x, 30) == targetAt(x, 30)) painted.push_back(x);
        EXPECT_EQ(painted, paintedAt) << threshold << ' ' << inverted;
    }
}

TEST_F(SmearTest, ASegmentCanvasPaintsOnlyTheRegionOfItsColour) {
    // The lower half is green, the upper half red: opaque on the left, half transparent on the
    // right.
    paintPicture("segment.png", [](int x, int y) { return y < 30 ? kGreen : x < 50 ? kRed : Color{255, 0, 0, 128}; });
    SmearSegment* canvas = place(SmearSegment::createWithSegment("segment.png", "target.png"));
    // Picks the colour from the picture itself, at a point in the opaque red part.
    canvas->setSegmentColor(canvas->getPixelColor({10, 50}));
    canvas->setTargetColor(kWhite);
    // At y 30 the brush covers 22 to 38 and so touches both halves. Red takes the paint with its
    // own alpha, hence 128 at x 80, and green takes none.
    canvas->draw({0, 30}, {100, 30});
    EXPECT_EQ(pixelOf(canvas, 20, 33), kWhite);
    EXPECT_EQ(pixelOf(canvas, 80, 33).a, 128);
    EXPECT_EQ(pixelOf(canvas, 20, 27), kTransparent);

    canvas->setTarget("target.png");
    canvas->draw(Vec2(20, 30));
    EXPECT_EQ(pixelOf(canvas, 20, 33), targetAt(20, 33));

    // Points off the picture give opaque black. Here y 0 counts as off, just as x 100 does, and
    // 1e20 is far beyond what an int can hold.
    for (const Vec2& outside : {Vec2(-0.5f, 10), Vec2(100, 10), Vec2(10, 0), Vec2(10, 60.5f), Vec2(1e20f, 10)})
        EXPECT_EQ(canvas->getPixelColor(outside), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(SmearSegment::createWithSegment("missing.png", "target.png"), nullptr);
}

// A large picture from a file is stored without its transparent margins, which the shaders' lookups must allow for.
TEST_F(SmearTest, LargePicturesStoredWithoutTheirMarginsPaintWhereWholeOnesDo) {
    constexpr int kSide = 300;
    // The rectangle is in image rows, counted from the top; what lies around it stays transparent
    // and forms the margins.
    const auto inside = [](Rect shown, const std::function<Color(int, int)>& colorAt) {
        Image image(kSide, kSide);
        for (int y = static_cast<int>(shown.y); y < shown.top(); ++y)
            for (int x = static_cast<int>(shown.x); x < shown.right(); ++x) image.at(x, y) = colorAt(x, y);
        return image;
    };
    const Image target = inside({40, 50, 230, 170}, [](int x, int y) {
        return Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200};
    });
    const Image brush = inside({121, 107, 60, 50}, [](int x, int y) {
        // A disc of radius 25 with a soft rim: 600 * depth passes 255 at depth 0.425, so it is
        // opaque up to about 14 pixels from the middle. The clamp comes before the cast because
        // depth is negative in the corners.
        const float depth = 1 - glm::distance(Vec2(x, y), Vec2(151, 132)) / 25;
        return Color{255, 255, 255, static_cast<std::uint8_t>(std::clamp(depth * 600, 0.0f, 255.0f))};
    });
    const Image stencil = inside({90, 60, 120, 150}, [](int x, int) {
        // At a threshold of 0.5 the left part passes and the right part, at 60 / 255 or about
        // 0.24, does not.
        return Color{0, 0, 0, static_cast<std::uint8_t>(x < 150 ? 255 : 60)};
    });
    for (const auto& [name, image] :
         {std::pair{"large-target.png", &target}, {"large-brush.png", &brush}, {"large-stencil.png", &stencil}}) {
        image->save(assetFolder() / name);
    }

    struct Pictures {
        Sprite* target;
        Sprite* brush;
        Sprite* stencil;
    };
    const auto fromFiles = [] {
        return Pictures{Sprite::create("large-target.png"), Sprite::create("large-brush.png"),
                        Sprite::create("large-stencil.png")};
    };
    const auto whole = [&] {
        // Textures made from an image in memory serve as the reference for those loaded from
        // files.
        const auto spriteOf = [](const Image& image) { return Sprite::create(Texture::fromImage(image)); };
        return Pictures{spriteOf(target), spriteOf(brush), spriteOf(stencil)};
    };
    // Takes any canvas type and returns the same one, so that calls specific to a stencil canvas
    // remain possible.
    const auto put = [this](auto* canvas) {
        canvas->setPosition(Size(kSide, kSide).center());
        return add(canvas);
    };
    const auto stroke = [](SmearNode* canvas) {
        // The ends have fractions and the line is slanted, so that stamps fall between whole
        // pixels as well.
        canvas->draw({20.5f, 100}, {280, 190.25f});
        return canvas;
    };
    const struct {
        const char* name;
        std::function<SmearNode*(const Pictures&)> paint;
    } cases[] = {
        {"a large brush", [&](const Pictures& p) { return stroke(put(SmearNode::create(p.target, p.brush))); }},
        {"a small brush",
         [&](const Pictures& p) {
             SmearNode* canvas = put(SmearNode::create(p.target, p.brush));
             canvas->setPaint("brush.png", PaintType::PAINT);
             return stroke(canvas);
         }},
        {"weighted by a large brush",
         [&](const Pictures& p) {
             SmearNode* canvas = put(SmearNode::create(p.target, p.brush));
             canvas->setAntiAliasingPaint(true);
             canvas->setPaint(p.brush->texture(), PaintType::PAINT);
             return stroke(canvas);
         }},
        {"the whole target, then a soft erase",
         [&](const Pictures& p) {
             SmearNode* canvas = put(SmearNode::create(p.target, p.brush));
             canvas->drawSelf();
             canvas->setPaint(p.brush->texture(), PaintType::ERASE);
             canvas->setPaintHardness(0.3f);
             return stroke(canvas);
         }},
        {"through a stencil",
         [&](const Pictures& p) {
             SmearClipping* canvas = put(SmearClipping::create(p.target, p.stencil));
             canvas->setPaint(p.brush->texture(), PaintType::PAINT);
             canvas->setAlphaThreshold(0.5f);
             return stroke(canvas);
         }},
    };
    for (const auto& row : cases) {
        const Image expected = row.paint(whole())->toImage();
        const Image painted = row.paint(fromFiles())->toImage();
        // If the files were stored whole, both sides would be painted from the same kind of
        // texture and the comparison would prove nothing.
        ASSERT_TRUE(fromFiles().target->texture()->isCropped());
        // Rules out that two blank canvases pass as equal.
        EXPECT_GT(std::ranges::count_if(expected.pixels(), [](Color pixel) { return pixel.a > 0; }), 1000) << row.name;
        EXPECT_TRUE(std::ranges::equal(painted.pixels(), expected.pixels())) << row.name;
    }

    // A segment picture, too, is looked up where it lies.
    inside({100, 100, 100, 80}, [](int, int) { return kRed; }).save(assetFolder() / "large-segment.png");
    SmearSegment* canvas = put(SmearSegment::createWithSegment("large-segment.png", "large-target.png"));
    canvas->setPaint("brush.png", PaintType::PAINT);
    canvas->setSegmentColor(glm::vec4(1, 0, 0, 1));
    canvas->setTargetColor(kWhite);
    // Height 140 is image row 300 - 1 - 140 = 159, inside the segment's rows 100 to 179.
    canvas->draw({0, 140}, {kSide, 140});
    std::vector<int> painted;
    const Image image = canvas->toImage();
    for (int x = 0; x < kSide; ++x)
        if (image.at(x, kSide - 1 - 140).a > 0) painted.push_back(x);
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.front(), 100);
    EXPECT_EQ(painted.back(), 199);
    // The columns were gathered in rising order, so first 100, last 199 and a count of 100 leave
    // no room for a gap.
    EXPECT_EQ(painted.size(), 100u);
}

}  // namespace

TEST_F(SmearTest, WhatASoftEraseCannotTakeIsSweptAwayAndTheRestIsKept) {
    SmearNode* canvas = plainCanvas();
    canvas->drawSelf();
    canvas->setPaint("brush.png", PaintType::ERASE);
    canvas->setPaintHardness(0.08f);
    for (int stamp = 0; stamp < 80; ++stamp) canvas->draw(Vec2(20, 30));
    // With rounding to the nearest step, 7 * 0.92 = 6.44 becomes 6, but 6 * 0.92 = 5.52 becomes 6
    // again, so more stamps change nothing.
    ASSERT_GT(pixelOf(canvas, 20, 30).a, 0) << "eight bits round the last steps back to themselves";
    // Eight stamps leave 0.92^8, about half, which is a real fade that the sweep has to spare.
    for (int stamp = 0; stamp < 8; ++stamp) canvas->draw(Vec2(60, 30));
    const Color faded = pixelOf(canvas, 60, 30);

    canvas->sweepLeftovers();
    EXPECT_EQ(pixelOf(canvas, 20, 30), kTransparent);
    EXPECT_TRUE(isNear(pixelOf(canvas, 60, 30), faded));
    EXPECT_TRUE(isNear(pixelOf(canvas, 90, 50), targetAt(90, 50)));

    // Four spots in each call and a second sweep on the same canvas: the point at (60, 30), spared
    // before, is now worn down to a leftover as well.
    for (int stamp = 0; stamp < 80; ++stamp) canvas->draw(std::vector<Vec2>{{10, 10}, {30, 50}, {60, 30}, {90, 30}});
    canvas->sweepLeftovers();
    EXPECT_EQ(pixelOf(canvas, 60, 30), kTransparent);
    // The nearest stamps are at (90, 30) and reach up to y 38.
    EXPECT_TRUE(isNear(pixelOf(canvas, 90, 50), targetAt(90, 50))) << "outside the brush";
}

TEST_F(SmearTest, AFastMoveLeavesNoGapBetweenItsEnds) {
    writePicture("wide.png", {12, 12});
    for (const float scale : {1.f, 0.5f, 2.f}) {
        // A new canvas for each scale, so that paint from a wider brush can't hide a gap.
        SmearNode* canvas = plainCanvas();
        canvas->setPaint("wide.png", PaintType::PAINT);
        canvas->getPaint()->setScale(scale);
        canvas->draw(Vec2(2, 30), Vec2(98, 57));
        for (int x = 2; x <= 90; ++x) {
            // Follows the middle of the slanted stroke, which rises 27 pixels over 96. At scale
            // 0.5 the brush is 6 pixels wide, so stamps spaced for the full 12 would leave holes
            // here.
            const int y = static_cast<int>(30 + (x - 2) * 27.f / 96);
            ASSERT_EQ(pixelOf(canvas, x, y).a, 255) << "x " << x << ", brush scale " << scale;
        }
    }
}

TEST_F(SmearTest, WeightedStampsFillInTowardsTheTargetAndNeverPastIt) {
    writePicture("sheer.png", {kWidth, kHeight}, {240, 200, 255, 128});
    writePicture("faint.png", {16, 16}, {255, 255, 255, 128});
    SmearNode* canvas = place(SmearNode::create("sheer.png", "brush.png"));
    canvas->setAntiAliasingPaint(true);
    canvas->setPaint("faint.png", PaintType::PAINT);

    canvas->draw(Vec2(50, 30));
    // Half of the target's alpha of 128 after one stamp at half strength.
    EXPECT_NEAR(pixelOf(canvas, 50, 30).a, 64, 2);
    for (int stamp = 0; stamp < 30; ++stamp) canvas->draw(Vec2(50, 30));
    // Each stamp closes half of the remaining gap, so after 31 of them the pixel has arrived at
    // the target's own 128 and must not climb on towards 255.
    EXPECT_TRUE(isNear(pixelOf(canvas, 50, 30), {240, 200, 255, 128})) << "a sheer picture stays sheer";
}

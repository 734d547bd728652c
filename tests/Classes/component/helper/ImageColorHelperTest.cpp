/*
 * Checks colour shifting and pixel reading on tiny images built in memory. Shifts are done in
 * place and hand back the same image, while reads outside the picture give transparency.
 */
#include "component/helper/ImageColorHelper.h"

#include <cmath>

#include "support/Pixels.h"

using namespace engine;

namespace {

TEST(ImageColorHelper, ShiftsHueSaturationAndBrightness) {
    struct Case {
        Color before;
        int hue, saturation, brightness;
        Color after;
    };
    // Hue is in degrees and wraps, so -840 is two turns back and a further -120, the same as 240.
    // Saturation keeps the sum of the largest and smallest channel: 200 + 50, 218 + 32 and 250 + 0
    // are all 250. Brightness 50 goes half the way to 255: 100 + 155 / 2 = 177.5, cut to 177.
    // Channels stay within alpha, so full brightness at alpha 128 gives 128 and not 255.
    for (const Case& c : std::vector<Case>{
             {kRed, 120, 0, 0, kGreen},
             {kRed, 240, 0, 0, kBlue},
             {kRed, -120, 0, 0, kBlue},
             {kRed, 60, 0, 0, {254, 255, 0}},
             {kRed, 360, 0, 0, kRed},
             {kRed, -840, 0, 0, kBlue},
             {kGreen, 120, 0, 0, kBlue},
             {kBlue, 120, 0, 0, kRed},
             {{200, 100, 50}, 0, -100, 0, {125, 125, 125}},
             {{200, 100, 50}, 0, 20, 0, {218, 94, 32}},
             {{200, 100, 50}, 0, 100, 0, {250, 84, 0}},
             {{200, 100, 50}, 0, 0, 100, kWhite},
             {{200, 100, 50, 128}, 0, 0, 100, {128, 128, 128, 128}},
             {{200, 100, 50, 77}, 0, 0, -100, {0, 0, 0, 77}},
             {{100, 100, 100}, 90, 80, 50, {177, 177, 177}},
             {kBlack, 0, 0, 100, kBlack},
         }) {
        Image image(2, 2, c.before);
        EXPECT_EQ(ImageColorHelper::imageWithHSB(&image, c.hue, c.saturation, c.brightness), &image);
        EXPECT_EQ(image.at(1, 1), c.after) << c.hue << " " << c.saturation << " " << c.brightness;
    }
}

TEST(ImageColorHelper, NothingIsReadOutsideTheImageOrFromAnEmptyOne) {
    const Sandbox sandbox;
    const Image image = quarters(2);
    EXPECT_EQ(ImageColorHelper::readImageRGBA(&image, {1.9f, 0.9f}), kBlue);
    // Fractions are dropped, so -0.5 would become column 0 if the sign were not checked first. NAN
    // compares false with everything, so a test for being too small or too large would let it
    // through.
    for (const Vec2& outside : {Vec2{2, 0}, Vec2{0, 2}, Vec2{-0.5f, 0}, Vec2{0, -1}, Vec2{NAN, 0}}) {
        EXPECT_EQ(ImageColorHelper::readImageRGBA(&image, outside), kTransparent);
    }

    Image empty;
    // A shift of nothing returns the image before its pixels are needed, so the error below is
    // logged once, by the second call.
    EXPECT_EQ(ImageColorHelper::imageWithHSB(&empty, 0, 0, 0), &empty);
    EXPECT_EQ(ImageColorHelper::imageWithHSB(&empty, 1, 0, 0), nullptr);
    EXPECT_EQ(sandbox.logged("Create PixelData error!"), 1);
}

}  // namespace

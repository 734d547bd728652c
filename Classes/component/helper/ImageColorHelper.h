// Shifts the hue, saturation and brightness of an image in place, as a photo editor's controls do,
// and reads single pixels.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/io/Image.h"

class ImageColorHelper {
public:
    // Hue in degrees; saturation and brightness from -100 to 100. Black pixels stay as they are.
    // Answers the image, or null when there is something to change and it has no pixels.
    static engine::Image* imageWithHSB(engine::Image* image, int hue, int saturation, int brightness);
    // The point is a column and a row, counted from the top. Transparent outside the image.
    static engine::Color readImageRGBA(const engine::Image* image, engine::Vec2 point);
};

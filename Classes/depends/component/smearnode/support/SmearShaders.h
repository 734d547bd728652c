// The fragment shaders that decide what one stamp of the brush leaves on a smear canvas.
#pragma once

#include <string>

// Reveals the target wherever the brush is, or erases there.
extern const std::string smearPositonTextureColor_frag;
// The same, only where a stencil allows it.
extern const std::string SmearClippingPositonTextureColor_frag;
// Paints only inside the region of one colour in a segment picture.
extern const std::string SmearSegmentPositonTextureColor_frag;

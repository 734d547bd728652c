/*
 * Assembles the fragment shaders from shared GLSL text. Each one first drops pixels the brush does
 * not cover, then finds the matching point of the target, and finally applies its own rule for
 * what is kept. The shared pieces come before each `main`, since GLSL needs a function declared
 * before it is called, and the strings are defined in that same order so that they are ready when
 * joined.
 */
#include "depends/component/smearnode/support/SmearShaders.h"

namespace {

// Every shader opens with this: what the brush covers, and which part of the target lies under it.
// Each picture's texture may store only a part of it, the rest being transparent: `v_texPart_*` is that part's
// corner and size, in shares of the picture.
const std::string kBrush = R"(
#ifdef GL_ES
precision highp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D s_texture_paint;
uniform vec2 v_texSize_paint;
uniform vec4 v_texPart_paint;
uniform float f_alpha_value_paint;
uniform int b_paint_anti_aliasing;

uniform sampler2D s_texture_target;
uniform vec2 v_texSize_target;
uniform vec4 v_texPart_target;
uniform vec2 v_texCoord_target;
uniform float f_alpha_value_target;
uniform vec4 v_color_target;
uniform int b_color_enable;

uniform int b_solid_enable;

// What the brush multiplies its colour by. Pixels that it does not cover are dropped.
vec4 brushWeight() {
    float alpha = texture2D(s_texture_paint, v_texCoord).a;
    if (alpha <= f_alpha_value_paint) discard;
    return b_paint_anti_aliasing == 1 ? v_fragmentColor * alpha : v_fragmentColor;
}

// Where this pixel lies on a picture that is lined up with the target's top left.
vec2 under(vec2 pictureSize) {
    vec2 onBrush = v_texPart_paint.xy + v_texCoord * v_texPart_paint.zw;
    return (v_texCoord_target + onBrush * v_texSize_paint) / pictureSize;
}

// A point of a picture, from 0 to 1 across it.
vec4 pixelOf(sampler2D picture, vec4 part, vec2 point) {
    return texture2D(picture, (point - part.xy) / part.zw);
}

vec4 targetColor() {
    vec2 point = clamp(under(v_texSize_target), 0.0, 1.0);
    return b_color_enable == 0 ? pixelOf(s_texture_target, v_texPart_target, point) : v_color_target;
}
)";

// With solid off the output is no colour, only alpha f_solid_rate, which is 1 - hardness, and the
// erase blend multiplies the canvas by it: hardness 0.25 turns an alpha of 200 into 150. The
// brush's alpha then decides only which pixels are touched. The target's threshold is skipped for
// a plain colour, which has no picture to test.
const std::string kPaintOrErase = R"(
uniform float f_solid_rate;

vec4 paintOrErase() {
    vec4 weight = brushWeight();
    vec4 target = targetColor();
    if (b_color_enable == 0 && target.a < f_alpha_value_target) discard;
    return b_solid_enable != 0 ? weight * target : vec4(0.0, 0.0, 0.0, f_solid_rate);
}
)";

}  // namespace

const std::string smearPositonTextureColor_frag = kBrush + kPaintOrErase + R"(
void main() {
    gl_FragColor = paintOrErase();
}
)";

// A pixel is covered when the stencil's alpha is strictly above the threshold. Not inverted, the
// uncovered pixels are dropped; inverted, the covered ones are.
const std::string SmearClippingPositonTextureColor_frag = kBrush + kPaintOrErase + R"(
uniform sampler2D s_texture_stencil;
uniform vec2 v_texSize_stencil;
uniform vec4 v_texPart_stencil;
uniform float f_alpha_threshold;
uniform int b_stencil_inverted;

void main() {
    bool covered = pixelOf(s_texture_stencil, v_texPart_stencil, under(v_texSize_stencil)).a > f_alpha_threshold;
    if (covered == (b_stencil_inverted == 1)) discard;
    gl_FragColor = paintOrErase();
}
)";

const std::string SmearSegmentPositonTextureColor_frag = kBrush + R"(
uniform sampler2D s_texture_segment;
uniform vec2 v_texSize_segment;
uniform vec4 v_texPart_segment;
uniform vec4 v_color_segment;

const vec3 kOneLevel = vec3(0.00392);

void main() {
    vec4 weight = brushWeight();
    vec4 segment = pixelOf(s_texture_segment, v_texPart_segment, under(v_texSize_segment));
    vec3 difference = abs(segment.rgb - v_color_segment.rgb * segment.a);
    if (segment.a == 0.0 || any(greaterThan(difference, kOneLevel))) discard;
    gl_FragColor = targetColor() * weight * segment.a;
}
)";

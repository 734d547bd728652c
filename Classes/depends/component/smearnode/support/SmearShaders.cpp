#include "depends/component/smearnode/support/SmearShaders.h"

namespace {

// Every shader opens with this: what the brush covers, and which part of the target lies under it.
const std::string kBrush = R"(
#ifdef GL_ES
precision highp float;
#endif

varying vec4 v_fragmentColor;
varying vec2 v_texCoord;

uniform sampler2D s_texture_paint;
uniform vec2 v_texSize_paint;
uniform float f_alpha_value_paint;
uniform int b_paint_anti_aliasing;

uniform sampler2D s_texture_target;
uniform vec2 v_texSize_target;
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
    return (v_texCoord_target + v_texCoord * v_texSize_paint) / pictureSize;
}

vec4 targetColor() {
    return b_color_enable == 0 ? texture2D(s_texture_target, clamp(under(v_texSize_target), 0.0, 1.0)) : v_color_target;
}
)";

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

const std::string SmearClippingPositonTextureColor_frag = kBrush + kPaintOrErase + R"(
uniform sampler2D s_texture_stencil;
uniform vec2 v_texSize_stencil;
uniform float f_alpha_threshold;
uniform int b_stencil_inverted;

void main() {
    bool covered = texture2D(s_texture_stencil, under(v_texSize_stencil)).a > f_alpha_threshold;
    if (covered == (b_stencil_inverted == 1)) discard;
    gl_FragColor = paintOrErase();
}
)";

const std::string SmearSegmentPositonTextureColor_frag = kBrush + R"(
uniform sampler2D s_texture_segment;
uniform vec2 v_texSize_segment;
uniform vec4 v_color_segment;

const vec3 kOneLevel = vec3(0.00392);

void main() {
    vec4 weight = brushWeight();
    vec4 segment = texture2D(s_texture_segment, under(v_texSize_segment));
    vec3 difference = abs(segment.rgb - v_color_segment.rgb * segment.a);
    if (segment.a == 0.0 || any(greaterThan(difference, kOneLevel))) discard;
    gl_FragColor = targetColor() * weight * segment.a;
}
)";

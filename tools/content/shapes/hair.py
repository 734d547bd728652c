"""Paints a whole hairstyle, so that every lock has the same shade, strands and shine, from six colours."""
import math
import random
from typing import NamedTuple

from . import markup, shape
from .curves import band, length, mix, sliver
from .hair_forms import locks_of

# The heights at which each tone's gradient has its colours: above the crown, down to the longest ends.
TONE_HEIGHTS = (-640, -520, -410, -230, 0, 260)
# How brightly a tone shines. The others lie in the shadow of the head.
SHINE_STRENGTH = {"top": 0.85, "mid": 0.6}
SHINE_LENGTH = 50
GLINT_SPACING = 11
STRAND_SPACING = 19
# Shadow and glow are faint shapes stacked up: a blur for every lock would be many times slower to render.
SHADOW_WIDTHS = (12, 7, 3)
GLOW_SIZES = (0.9, 0.75, 0.6, 0.45)
SKIN_SHADOW = "#e08a74"
SOFT = 'filter="url(/art/kit.svg#soft3)"'
ON_FACE = 'clip-path="url(/art/head.svg#face_clip)"'


class Colours(NamedTuple):
    shine: str
    light: str
    base: str
    shade: str
    line: str
    deep: str


@shape
def hair(group, colours):
    """A hairstyle: each child of the group is a layer, in which every element with a class grows into locks."""
    palette = Colours(*colours.split())
    return f"<defs>{_gradients(palette)}</defs>" + "".join(_layer(layer, palette) for layer in group)


def _layer(layer, colours):
    """The silhouette's line, and over it the locks, clipped so that their shadows fall only on other locks."""
    name, outlines, drawn = layer.get("id"), "", ""
    for element in layer:
        if "class" not in element.attrib:
            drawn += markup(element)
            continue
        locks, chance = locks_of(element), random.Random(element.get("d", ""))
        outlines += "".join(f'<path d="{lock.outline}"/>' for lock in locks)
        drawn += f'<g clip-path="url(#{name}_locks)">{"".join(_painted(lock, colours, chance) for lock in locks)}</g>'
    under = f'<g fill="{colours.line}" stroke="{colours.line}" stroke-width="2.6">{outlines}</g>'
    if name == "front":
        shadow = f'<g fill="{SKIN_SHADOW}" opacity=".42" transform="translate(0 9)" {SOFT}>{outlines}</g>'
        under = f"<g {ON_FACE}>{shadow}</g>{under}"
    clip = f'<defs><clipPath id="{name}_locks">{outlines}</clipPath></defs>'
    return f'{clip}<g id="{name}">{under}{drawn}</g>'


def _blended(first, second, share):
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(mix(a, b, share)) for a, b in channels).hex()


def _gradients(colours):
    """One gradient for each tone, fixed to the head and not to the lock, which makes the locks one head of hair."""
    shine, light, base, shade, _, deep = colours
    dusk, gleam = _blended(base, shade, 0.5), _blended(light, shine, 0.35)
    tones = {
        "wisp": (light, base, gleam, light, light, gleam),
        "top": (light, _blended(base, shade, 0.3), light, _blended(base, shade, 0.12), base, gleam),
        "mid": (light, dusk, base, dusk, base, light),
        "back": (base, shade, dusk, shade, dusk, base),
        "under": (shade, shade, shade, deep, _blended(deep, shade, 0.45), dusk),
    }
    top, bottom = TONE_HEIGHTS[0], TONE_HEIGHTS[-1]
    offsets = [(height - top) / (bottom - top) for height in TONE_HEIGHTS]
    return "".join(
        f'<linearGradient id="{tone}_tone" x2="0" y1="{top}" y2="{bottom}" gradientUnits="userSpaceOnUse">'
        + "".join(f'<stop offset="{offset:.3f}" stop-color="{colour}"/>' for offset, colour in zip(offsets, stops))
        + "</linearGradient>"
        for tone, stops in tones.items()
    )


def _filled(outline, colour, opacity=1.0, extra=""):
    return f'<path d="{outline}" fill="{colour}" fill-opacity="{opacity:.2f}" {extra}/>' if outline else ""


def _painted(lock, colours, chance):
    outline, tone = lock.outline, f"url(#{lock.tone}_tone)"
    rim = f'stroke="{colours.line}" stroke-width="1.3" stroke-opacity=".7"'
    if lock.tone == "wisp":
        return _filled(outline, tone, extra=rim)
    strength = SHINE_STRENGTH.get(lock.tone, 0)
    shadow = f'fill="none" stroke="{colours.line}" stroke-opacity=".11" transform="translate(0 3)"'
    return "".join(
        [
            *(f'<path d="{outline}" stroke-width="{width}" {shadow}/>' for width in SHADOW_WIDTHS),
            _filled(outline, tone),
            _filled(outline, colours.shade, chance.uniform(0, 0.16), rim),
            _filled(_streak(lock, 0.84, 0.16), colours.shade, 0.42),
            _filled(_streak(lock, 0.3, 0.13), colours.light, 0.42 if strength else 0.12),
            _filled(_strands(lock, chance), colours.line, 0.42),
            *(_shine(lock, at, strength, colours, chance) for at in lock.shines if strength and 0 < at < 1),
            _filled(sliver(lock.left, 3), colours.line, 0.85),
            _filled(sliver(lock.right, 3.2), colours.line, 0.85),
        ]
    )


def _streak(lock, share, half_width):
    """A band down the whole lock, measured in shares of its width so that it never leaves it."""

    def edge(side):
        return lambda t: lock.along(share + side * half_width * math.sin(math.pi * t))(t)

    return band(edge(-1), edge(1))


def _strands(lock, chance):
    count = round(max(lock.width(i / 10) for i in range(11)) / STRAND_SPACING)
    shares = ((i + chance.uniform(0.7, 1.2)) / (count + 1) for i in range(count))
    lines = (lock.along(share) for share in shares)
    return "".join(sliver(line, 2.1, chance.uniform(0, 0.3), chance.uniform(0.65, 0.97)) for line in lines)


def _shine(lock, at, strength, colours, chance):
    """A soft glow under a few short glints."""
    width, span = lock.width(at), min(SHINE_LENGTH / length(lock.along(0.5)), 0.26)

    def patch(share, thickness, before, after):
        return sliver(lock.along(share), thickness, max(at - span * before, 0), min(at + span * after, 1), steps=8)

    count = max(round(width / GLINT_SPACING), 1)
    shares = (mix(0.12, 0.82, (i + 0.5) / count) for i in range(count))
    glints = "".join(
        patch(share, min(chance.uniform(3.5, 7), width * 0.3), chance.uniform(0.2, 0.7), chance.uniform(0.2, 0.7))
        for share in shares
    )
    warm = _blended(colours.light, colours.shine, 0.4)
    glows = (patch(0.47, width * size, 1.7 * size, 1.7 * size) for size in GLOW_SIZES)
    return "".join(_filled(glow, warm, 0.2 * strength) for glow in glows) + _filled(glints, colours.shine, strength)

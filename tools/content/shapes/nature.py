"""Things that grow by themselves: masses of leaves or blossom, and flowers strewn over the ground."""
import cmath
import math
import random

from . import markup, shape
from .curves import curve, evenly, length, mix

GOLDEN_ANGLE = math.pi * (3 - math.sqrt(5))


def _rgb(colour):
    return [int(colour[i : i + 2], 16) for i in (1, 3, 5)]


def _tone(ramp, depth):
    """The colour that lies a share of the way along a list of colours."""
    position = min(max(depth, 0), 0.999) * (len(ramp) - 1)
    index = int(position)
    channels = zip(_rgb(ramp[index]), _rgb(ramp[index + 1]))
    return "#" + "".join(f"{round(mix(a, b, position - index)):02x}" for a, b in channels)


def _xy(point):
    return f"{point.real:.1f},{point.imag:.1f}"


def _scalloped(centre, radius, chance, lobes=9):
    """Path text of a round clump with a bumpy edge."""
    turn = chance.uniform(0, math.tau)
    corners = [
        centre + cmath.rect(radius * chance.uniform(0.82, 0.96), turn + math.tau * (i + chance.uniform(-0.2, 0.2)) / lobes)
        for i in range(lobes)
    ]
    arcs = (f"A{abs(b - a) * 0.56:.1f},{abs(b - a) * 0.56:.1f} 0 0 1 {_xy(b)}" for a, b in zip(corners, corners[1:] + corners[:1]))
    return f"M{_xy(corners[0])}{''.join(arcs)}Z"


def _dab(start, reach):
    """Path text of one leaf-shaped touch of the brush."""
    middle, side = start + reach / 2, reach * 0.5j
    return f"M{_xy(start)}Q{_xy(middle + side)} {_xy(start + reach)}Q{_xy(middle - side)} {_xy(start)}Z"


def _clump(centre, radius, depth, ramp, chance):
    """A clump lit from the upper left: its shaded whole, its body, its light, and loose leaves over them."""
    layers = ((0, 1, 0.26), (-0.06 - 0.16j, 0.84, 0.06), (-0.16 - 0.36j, 0.52, -0.12))
    paint = "".join(
        f'<path d="{_scalloped(centre + radius * shift, radius * size, chance)}" fill="{_tone(ramp, depth + darker)}"/>'
        for shift, size, darker in layers
    )
    for darker, lowest, highest in ((-0.26, -0.7, 0.1), (-0.04, 0.2, 0.6)):
        spots = [complex(chance.uniform(-0.7, 0.6), chance.uniform(lowest, highest)) for _ in range(4)]
        dabs = "".join(_dab(centre + radius * spot, cmath.rect(radius * 0.3, 1.57 - spot.real * 1.4)) for spot in spots)
        paint += f'<path d="{dabs}" fill="{_tone(ramp, depth + darker)}"/>'
    return paint


@shape
def foliage(ellipse, colours, clump=24.0, seed=1):
    """An ellipse full of leafy clumps. The colours run from the light to the shade; the stroke outlines the whole."""
    chance, ramp = random.Random(seed), colours.split()
    cx, cy, rx, ry = (float(ellipse.get(key, 0)) for key in ("cx", "cy", "rx", "ry"))

    def place(spot):
        return complex(cx + spot.real * (rx - clump * 0.75), cy + spot.imag * (ry - clump * 0.75))

    def rim(t):
        return place(cmath.rect(1, math.tau * t + seed))

    # An even rim gives the mass its outline, and a spiral fills it.
    around, within, even_rim = round(length(rim) / (clump * 1.15)), round(1.1 * rx * ry / clump**2), evenly(rim)
    centres = [even_rim(i / around) for i in range(around)]
    centres += [place(cmath.rect(0.78 * math.sqrt((i + 0.5) / within), i * GOLDEN_ANGLE + seed)) for i in range(within)]
    clumps = [(complex((at.real - cx) / rx, (at.imag - cy) / ry) * 1.2, at, clump * chance.uniform(0.8, 1.15)) for at in centres]
    # The middle of the mass is nearest the eye, and upper clumps overhang lower ones.
    clumps.sort(key=lambda each: -abs(each[0]) - each[0].imag * 0.6)

    mass = "".join(_scalloped(centre, radius * 1.04, chance) for _, centre, radius in clumps)
    edge = f'<path d="{mass}" stroke="{ellipse.get("stroke", "none")}" stroke-width="{ellipse.get("stroke-width", 3)}" fill="none"/>'
    body = "".join(_clump(centre, radius, 0.42 + 0.26 * spot.imag + 0.1 * spot.real, ramp, chance) for spot, centre, radius in clumps)
    return f'{edge}<path d="{mass}" fill="{_tone(ramp, 0.8)}"/>{body}'


def _is_inside(point, outline):
    crossings = sum(
        (a.imag > point.imag) != (b.imag > point.imag)
        and point.real < mix(a.real, b.real, (point.imag - a.imag) / (b.imag - a.imag))
        for a, b in zip(outline, outline[1:] + outline[:1])
    )
    return crossings % 2 == 1


def _spread(outline, count, chance):
    """Points inside an outline; each is the loneliest of a few tries, so that they neither line up nor bunch."""
    xs, ys = [point.real for point in outline], [point.imag for point in outline]
    points = []
    for _ in range(count * 20):
        tries = [complex(chance.uniform(min(xs), max(xs)), chance.uniform(min(ys), max(ys))) for _ in range(24)]
        if inside := [point for point in tries if _is_inside(point, outline)]:
            points.append(max(inside, key=lambda point: min((abs(point - other) for other in points), default=0)))
        if len(points) == count:
            return points
    raise ValueError("the area is too thin to strew anything over")


@shape
def scatter(group, area, count, scale=1.0, far_scale=None, spin=0.0, seed=1):
    """A group's children in turn, strewn over the inside of a curve, back to front and smaller towards the top."""
    chance, line = random.Random(seed), curve(area)
    points = _spread([line(i / 72) for i in range(73)], int(count), chance)
    top, bottom = min(point.imag for point in points), max(point.imag for point in points)
    copies = []
    for index, point in sorted(enumerate(points), key=lambda each: each[1].imag):
        size = mix(far_scale or scale, scale, (point.imag - top) / (bottom - top or 1)) * chance.uniform(0.8, 1.15)
        place = f"translate({_xy(point)}) rotate({chance.uniform(-spin, spin):.0f}) scale({size:.3f})"
        copies.append(f'<g transform="{place}">{markup(group[index % len(group)])}</g>')
    return "".join(copies)

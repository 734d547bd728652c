"""Cloth: an artist places the few curves of a garment's silhouette; folds, hems, shade and highlights follow from them.

docs/wardrobe.md describes these shapes. A surface is a function from (across, down), both 0 to 1, to a point.
"""
import cmath
import itertools
import math
import random

from . import markup, shape
from .curves import blend, curve, curves, direction, evenly, sliver

FABRICS = "/wardrobe/fabrics.svg"
LINE_WIDTH = 1.1
# How strongly cloth darkens towards its edge.
ROUNDNESS = 0.5

# How far a hem hangs (0 to 1) across one fold (0 to 1).
HEMS = {
    "wave": lambda s: math.sin(math.pi * s) ** 2,
    "scallop": lambda s: math.sqrt(max(0, 4 * s * (1 - s))),
    "point": lambda s: (1 - abs(2 * s - 1)) ** 0.7,
    "pleat": lambda s: s,
}

# How wide a petal is (1 to 0) on the way from its broadest place to its tip (0 to 1).
TIPS = {
    "round": lambda s: math.sqrt(max(0, 1 - s * s)),
    "pointed": lambda s: ((1 + math.cos(math.pi * s)) / 2) ** 0.62,
}

_serial = itertools.count()


@shape
def dye(_, name, colours, fall=None):
    """Defines a fabric from its light, base, shade and line colours. Fall is its gradient from top to bottom."""
    light, base, shade, line = colours.split()
    stops = fall.split() if fall else [light, base, base]
    gradient = "".join(f'<stop offset="{at:.2f}" stop-color="{colour}"/>' for at, colour in zip(_steps(len(stops) - 1), stops))
    return f'<linearGradient id="{name}" x2="0" y2="1">{gradient}</linearGradient>' + "".join(
        f'<linearGradient id="{name}_{tone}" gradientUnits="userSpaceOnUse"><stop stop-color="{colour}"/></linearGradient>'
        for tone, colour in (("light", light), ("base", base), ("shade", shade), ("line", line))
    )


@shape
def piece(element, fabric, outline=None, cut=None, sheer=0.0):
    """A fitted piece, from its own outline or a shared cut. Its children are drawn on it and clipped to it."""
    details = "".join(markup(child) for child in element)
    if not cut:
        return _shaded(outline, fabric, details, sheer)
    return _shaded_reference(cut, fabric, f'{details}<use href="{cut}_folds" fill="{_paint(fabric, "shade")}"/>', sheer)


@shape
def drape(element, fabric, folds=7, hem="wave", depth=5.0, gloss=0.3, sheer=0.0, piping=None, **hanging):
    """Cloth that hangs in folds: a skirt, a tier, a frill, a wide sleeve."""
    surface = _surface(**hanging)
    creases = _creases(int(folds), uneven=hem == "wave")
    bottom = _hem(surface, creases, HEMS[hem], depth)
    left, right = ([surface(u, v) for v in _steps(30)] for u in (0, 1))
    outline = _polygon([surface(u, 0) for u in _steps(30)] + right + bottom[::-1] + left[::-1])
    details = "".join(_woven(child, surface) for child in element) + _folds(surface, creases, fabric, gloss, hem == "pleat")
    edging = _piping(_polyline(bottom), piping, 2) if piping else ""
    # A narrow frill is all edge: full shade there would dull it.
    roundness = 0.1 if "seam" in hanging else ROUNDNESS
    return _shaded(outline, fabric, details, sheer, roundness) + edging + _sewn_on(element, surface)


@shape
def petal(element, fabric, edges, sheer=0.0):
    """One petal or leaf between two curves that meet at its tip. A single curve is mirrored."""
    return _petal(*_both_sides(edges), fabric, sheer, "".join(markup(child) for child in element))


@shape
def petals(element, fabric, count, tip="pointed", broadest=0.62, overlap=1.25, flick=0.0, sheer=0.0, **hanging):
    """A tier of petals, the middle one in front. Flick turns their tips outwards."""
    surface, reach = _surface(**hanging), overlap / count / 2

    def edge(centre, side):
        def at(v):
            s = min(max(v - broadest, 0) / (1 - broadest), 1)
            return surface(centre + side * reach * TIPS[tip](s), v) + flick * (2 * centre - 1) * s**3

        return at

    outside_first = sorted(_steps(int(count) - 1, reach, 1 - reach), key=lambda u: -abs(u - 0.499))
    return "".join(_petal(edge(u, -1), edge(u, 1), fabric, sheer) for u in outside_first) + _sewn_on(element, surface)


@shape
def cord(path, fabric, width=2.0):
    """Piping, a strap or a lace along the path."""
    return _piping(path.get("d"), fabric, width)


@shape
def fur(path, fabric, width=12.0):
    """A fluffy trim along the path."""
    line, radius, chance = evenly(curve(path.get("d"))), width / 2, random.Random(0)
    length = sum(abs(line(b) - line(a)) for a, b in itertools.pairwise(_steps(20)))
    tufts = [
        (line(t) + side * 0.4j * radius * direction(line, t), radius * chance.uniform(0.55, 0.8))
        for t in _steps(max(2, round(1.2 * length / radius)))
        for side in (-1, 1)
    ]
    name = _new_id()
    outline = "".join(f"M{p.real - r:.1f},{p.imag:.1f}a{r:.1f},{r:.1f} 0 1 0 0,-.01Z" for p, r in tufts)
    return (
        f'<defs><path id="{name}" d="{outline}"/><clipPath id="{name}_clip"><use href="#{name}"/></clipPath></defs>'
        f'{_shadow("#" + name, fabric)}'
        f'<use href="#{name}" stroke="{_paint(fabric, "line")}" stroke-width="{1.8 * LINE_WIDTH}"/>'
        f'<use href="#{name}" fill="{_paint(fabric, "shade")}"/>'
        f'<g clip-path="url(#{name}_clip)"><use href="#{name}" y="{-radius / 2}" fill="{_paint(fabric, "light")}" {_blur("fine")}/></g>'
    )


def _steps(count, start=0.0, end=1.0):
    return [start + (end - start) * i / count for i in range(count + 1)]


def _polyline(points):
    return "M" + " ".join(f"{point.real:.2f},{point.imag:.2f}" for point in points)


def _polygon(points):
    return _polyline(points) + "Z"


def _new_id():
    return f"cloth_{next(_serial)}"


def _paint(fabric, tone=None):
    return f"url({FABRICS}#{fabric}_{tone})" if tone else f"url({FABRICS}#{fabric})"


def _blur(name):
    return f'filter="url({FABRICS}#{name}_blur)"'


def _both_sides(edges):
    lines = curves(edges)
    return lines if len(lines) == 2 else (lambda t: -lines[0](t).conjugate(), lines[0])


def _endless(line):
    """The curve at an even speed, running straight on past both ends."""
    even = evenly(line)

    def at(t):
        end = min(max(t, 0), 1)
        inward = 0.01 if t < 0 else -0.01
        return even(t) if t == end else even(end) + (even(end + inward) - even(end)) / inward * (t - end)

    return at


def _surface(edges=None, sag="4 16", seam=None, length=10.0):
    """Cloth between two edges, sagging at its top and hem; or hanging from a seam, to the right of its direction."""
    if seam:
        line = _endless(curve(seam))
        return lambda u, v: line(u) + 1j * direction(line, u) * length * v

    left, right = (_endless(edge) for edge in _both_sides(edges))
    top_sag, hem_sag = (float(number) for number in sag.split())

    def at(u, v):
        # The cloth turns away at both sides, so its folds crowd there.
        share = u - 0.06 * math.sin(2 * math.pi * u)
        return blend(left, right, share)(v) + 4j * share * (1 - share) * (top_sag + (hem_sag - top_sag) * v)

    return at


def _creases(count, uneven):
    """Where across the cloth one fold ends and the next begins."""
    chance, spread = random.Random(count), 0.2 / count if uneven else 0
    return [0, *(u + chance.uniform(-spread, spread) for u in _steps(count)[1:-1]), 1]


def _hem(surface, creases, hang, depth):
    return [
        surface(u, 1) + direction(lambda v: surface(u, v), 0.98) * depth * hang(s)
        for start, end in itertools.pairwise(creases)
        for s, u in zip(_steps(14), _steps(14, start, end))
    ]


def _folds(surface, creases, fabric, gloss, pleated):
    chance, fold = random.Random(1), 1 / (len(creases) - 1)
    shades = lines = lights = ""
    for u in creases[1:-1]:
        start = 0 if pleated else chance.uniform(0.02, 0.3)
        wedge = [(v, fold * (0.4 if pleated else 0.2) * s**0.8) for s, v in zip(_steps(14), _steps(14, start, 1.2))]
        shades += _polygon([surface(u if pleated else u - w, v) for v, w in wedge] + [surface(u + w, v) for v, w in wedge[::-1]])
        lines += sliver(lambda v: surface(u, v), 1.1, start, 1.3 if pleated else 1.1)
    for start, end in itertools.pairwise(creases):
        u = start + (end - start) * (0.65 if pleated else 0.45)
        width = abs(surface(start, 0.7) - surface(end, 0.7))
        lights += sliver(lambda v: surface(u, v), width * 0.22, chance.uniform(0.12, 0.4), chance.uniform(0.85, 1))
        if not pleated:
            lines += sliver(lambda v: surface(u + fold / 5, v), 0.9, -0.1, chance.uniform(0.15, 0.3))
    return (
        f'<g fill="{_paint(fabric, "shade")}"><path d="{shades}" opacity=".35" {_blur("wide")}/><path d="{shades}" opacity=".3"/></g>'
        f'<path d="{lines}" fill="{_paint(fabric, "line")}" opacity=".45"/><path d="{lights}" fill="#fff" opacity="{gloss}"/>'
    )


def _woven(child, surface):
    """What a drape's child adds to the cloth itself, under the folds."""
    if "data-stripe" in child.attrib:
        top, bottom = (float(number) for number in child.get("data-stripe").split())
        across = _steps(40, -0.05, 1.05)
        child.set("d", _polygon([surface(u, top) for u in across] + [surface(u, bottom) for u in across[::-1]]))
    elif "data-checks" in child.attrib:
        columns, rows = (int(number) for number in child.get("data-checks").split())
        warp = [[surface(u, v) for v in _steps(20, -0.1, 1.2)] for u in _steps(2 * columns - 1)]
        weft = [[surface(u, v) for u in _steps(30, -0.05, 1.05)] for v in _steps(2 * rows - 1, 0, 1.1)]
        return _threads(child, warp) + _threads(child, weft)
    elif "data-print" in child.attrib:
        return _row(child, surface, child.get("data-print"))
    return "" if "data-row" in child.attrib else markup(child)


def _threads(path, lines):
    path.set("d", "".join(_polygon(a + b[::-1]) for a, b in zip(lines[::2], lines[1::2])))
    return markup(path)


def _sewn_on(element, surface):
    return "".join(_row(child, surface, child.get("data-row")) for child in element if "data-row" in child.attrib)


def _row(motif, surface, down):
    """Copies of a motif from side to side of the cloth, leaning with it."""
    count, v, tilt = int(motif.get("data-count")), float(down), float(motif.get("data-tilt", 0))
    copies = ""
    for index in range(count):
        u = (index + 0.5) / count
        angle = math.degrees(cmath.phase(direction(lambda t: surface(u, t), v))) - 90 + tilt * (-1) ** index
        place = surface(u, v)
        copies += f'<g transform="translate({place.real:.1f} {place.imag:.1f}) rotate({angle:.0f})">{markup(motif)}</g>'
    return copies


def _petal(left, right, fabric, sheer, markings=""):
    # Closer steps near the tip, where the edges turn fastest.
    along = [math.sin(t * math.pi / 2) for t in _steps(44)]
    outline = _polygon([left(t) for t in along] + [right(t) for t in along[::-1]])
    size = min(1, max(abs(left(t) - right(t)) for t in along) / 45)
    veins = sliver(blend(left, right, 0.5), 1 + 2 * size, 0.05, 0.9)
    veins += "".join(sliver(blend(left, right, share), 0.4 + 1.3 * size, 0.05, 0.8) for share in (0.28, 0.72))
    shine = sliver(blend(left, right, 0.17), 1 + 4 * size, 0.35, 0.85) + sliver(blend(left, right, 0.4), 3 * size, 0.45, 0.85)
    details = (
        f'<path d="{outline}" fill="none" stroke="#fff" stroke-width="{2 + 4 * size:.1f}" opacity=".35"/>'
        f'<path d="{veins}" fill="{_paint(fabric, "shade")}" opacity=".5"/><path d="{shine}" fill="#fff" opacity=".38"/>'
    )
    return _shaded(outline, fabric, details + markings, sheer, roundness=0.2)


def _shaded(outline, fabric, details, sheer, roundness=ROUNDNESS):
    name = _new_id()
    return f'<defs><path id="{name}" d="{outline}"/></defs>' + _shaded_reference("#" + name, fabric, details, sheer, roundness)


def _shaded_reference(outline, fabric, details, sheer, roundness=ROUNDNESS):
    """Cloth within an outline: its shadow, fill, details, shaded edge and line."""
    clip, use = _new_id(), f'<use href="{outline}"'
    return (
        f'<defs><clipPath id="{clip}">{use}/></clipPath></defs>{"" if sheer else _shadow(outline, fabric)}'
        f'{use} fill="{_paint(fabric)}" fill-opacity="{1 - sheer:g}"/>'
        f'<g opacity="{1 - sheer / 2:g}"><g clip-path="url(#{clip})">{details}'
        f'{use} x="-1" y="-.5" fill="none" stroke="{_paint(fabric, "shade")}" stroke-width="5" opacity="{roundness}" {_blur("soft")}/></g>'
        f'{use} fill="none" stroke="{_paint(fabric, "line")}" stroke-width="{LINE_WIDTH}"/></g>'
    )


def _shadow(outline, fabric):
    return f'<use href="{outline}" y="2.5" fill="{_paint(fabric, "line")}" opacity=".38" {_blur("soft")}/>'


def _piping(path, fabric, width):
    strokes = (("line", width + 1.6, 0), ("base", width, 0), ("light", width * 0.35, -width * 0.2))
    return "".join(
        f'<path d="{path}" fill="none" stroke="{_paint(fabric, tone)}" stroke-width="{size:.2f}" transform="translate(0 {lift:.2f})"/>'
        for tone, size, lift in strokes
    )

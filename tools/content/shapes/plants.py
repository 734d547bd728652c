"""The green parts of a potted plant: leaves along a midrib, and stalks that carry leaves and a flower."""
import cmath
import math

from . import shape
from .curves import band, curves, direction, evenly, length, mix, numbers, sliver

# Light, base, shade and line.
GREENS = {
    "fresh": ("#dcf8a0", "#8edc78", "#4cb468", "#35894f"),
    "deep": ("#a8e498", "#56bc78", "#2f9468", "#257455"),
    "blue": ("#d0f4c8", "#80d4a4", "#44ac90", "#2f846e"),
    "sage": ("#e4f4d4", "#aad4a8", "#74ac8c", "#54886c"),
    "bark": ("#e0ac88", "#b47860", "#945458", "#783e48"),
}
STEPS = 120


def _fill(outline, colour, opacity=1):
    return f'<path d="{outline}" fill="{colour}" fill-opacity="{opacity}" stroke="none"/>'


def _edge(rib, side, reach):
    """The curve that keeps reach(t) away from the midrib, on one side of it."""
    return lambda t: rib(t) + direction(rib, t) * 1j * side * reach(t)


def _leaf(rib, width, tone, broadest, plump, teeth, cut):
    light, base, shade, line = GREENS[tone]
    skew = math.log(0.5) / math.log(broadest)

    def smooth(t):
        return width / 2 * max(math.sin(math.pi * t**skew), 0) ** plump

    def toothed(t):
        # Each tooth swells slowly and falls back fast, so that it leans towards the tip.
        return smooth(t) * (1 - cut * (1 - math.sin(math.pi * (t * teeth % 1) ** 1.7))) if teeth else smooth(t)

    left, right = _edge(rib, -1, toothed), _edge(rib, 1, toothed)
    # Light comes from the upper left.
    lit = -1 if (direction(rib, 0.5) * 1j / (-1 - 2j)).real < 0 else 1
    veins = "".join(
        sliver(lambda s, at=at, side=side: _edge(rib, side, lambda t: smooth(t) * s * (0.8 - cut))(at + 0.14 * s), 1.7, steps=8)
        for at in ((0.2, 0.36, 0.52, 0.68) if width > length(rib) / 3 else ())
        for side in (-1, 1)
    )
    outline = band(left, right, STEPS)
    return (
        _fill(outline, base)
        + _fill(band(rib, left if lit == 1 else right, STEPS), shade, 0.55)
        + _fill(sliver(_edge(rib, lit, lambda t: smooth(t) * 0.42 * (1 - cut)), width * 0.3 * (1 - cut), 0.2, 0.9), light, 0.6)
        + _fill(sliver(rib, 1.2 + width / 30, 0.02, 0.92) + veins, light, 0.9)
        + f'<path d="{outline}" fill="none" stroke="{line}" stroke-width="1.7"/>'
    )


@shape
def blade(path, width, tone="fresh", broadest=0.45, plump=0.9, teeth=0, cut=0.0):
    """A leaf along each curve, from its root. A lower plump rounds its ends; cut is how deep its teeth go."""
    return "".join(_leaf(evenly(rib), width, tone, broadest, plump, teeth, cut) for rib in curves(path.get("d")))


def _placed(part, line, t, size, turn=0.0, mirrored=False):
    """A part that is drawn upright on its origin, set on a curve and pointing along it."""
    angle = math.degrees(cmath.phase(direction(line, t))) + 90 + turn
    place = f"translate({line(t).real:.1f} {line(t).imag:.1f}) rotate({angle:.1f})"
    return f'<use href="{part}" transform="{place} scale({-size if mirrored else size:.3f} {size:.3f})"/>'


def _stem(line, width, tone):
    light, base, shade, outline = GREENS[tone]
    left, right = (_edge(line, side, lambda t: width / 2 * mix(1, 0.6, t)) for side in (-1, 1))
    return (
        f'<path d="{band(left, right)}" fill="{base}" stroke="{outline}" stroke-width="1.6"/>'
        + _fill(sliver(_edge(line, 1, lambda t: width * 0.2), width * 0.4), shade, 0.7)
        + _fill(sliver(_edge(line, -1, lambda t: width * 0.14), width * 0.3), light, 0.9)
    )


@shape
def stalk(path, width=6.0, tone="fresh", tip=None, size=1.0, leaf=None, at="", leaf_size=1.0, spread=55.0):
    """A stem along each curve, with the part `tip` on its end and `leaf` at the shares `at`, on alternate sides."""
    parts = []
    for line in map(evenly, curves(path.get("d"))):
        for index, t in enumerate(numbers(str(at))):
            on_left = index % 2 == 1
            parts.append(_placed(leaf, line, t, leaf_size * mix(1.1, 0.7, t), -spread if on_left else spread, on_left))
        parts.append(_stem(line, width, tone))
        if tip:
            parts.append(_placed(tip, line, 0.99, size))
    return "".join(parts)

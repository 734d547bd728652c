"""Shapes that repeat an element: petal rings, rows of beads and frills, mirrored halves."""
import cmath
import math

from . import markup, shape
from .curves import curve, direction, evenly


def _copy(element):
    """The element's text. Only its first copy has the ids, which the later ones refer to."""
    text = markup(element)
    for inner in element.iter():
        inner.attrib.pop("id", None)
    return text


@shape
def ring(element, count, start=0.0, sweep=360.0):
    """Copies turned about the origin: all the way round, or as a fan from the start angle over the sweep."""
    step = sweep / (count if sweep == 360 else max(count - 1, 1))
    return "".join(f'<g transform="rotate({start + step * i:.2f})">{_copy(element)}</g>' for i in range(int(count)))


@shape
def along(element, path, count, scale=1.0, end_scale=None, turn=1):
    """Copies at even distances along a curve, turned with it unless turn is 0."""
    line = evenly(curve(path))
    copies = []
    for i in range(int(count)):
        t = i / (count - 1) if count > 1 else 0.5
        angle = math.degrees(cmath.phase(direction(line, t))) if turn else 0
        size = scale if end_scale is None else scale + (end_scale - scale) * t
        place = f"translate({line(t).real:.2f} {line(t).imag:.2f}) rotate({angle:.2f}) scale({size:.3f})"
        copies.append(f'<g transform="{place}">{_copy(element)}</g>')
    return "".join(copies)


@shape
def mirror(element):
    """The element and its mirror image about x = 0."""
    return f'{_copy(element)}<g transform="scale(-1 1)">{_copy(element)}</g>'

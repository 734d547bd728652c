"""Tapered strokes and shaded locks, the two shapes that hair, lashes and folds are made of."""
import random

from . import markup, shape
from .curves import band, blend, curves, sliver


@shape
def taper(path, width=3.0):
    """Each curve of the path as a stroke that is pointed at both ends, in the path's stroke or fill colour."""
    path.set("d", "".join(sliver(line, width) for line in curves(path.get("d"))))
    if colour := path.attrib.pop("stroke", None):
        path.set("fill", colour)
    path.set("stroke", "none")
    return markup(path)


@shape
def lock(path, shade, shine, shine_at=0.3, weight=1.0, seed=0):
    """A lock of hair between the path's two curves, which meet at its tip. Weight scales its lines."""
    left, right = curves(path.get("d"))
    chance = random.Random(int(seed))
    width = max(abs(left(i / 10) - right(i / 10)) for i in range(11))
    strands = "".join(
        sliver(blend(left, right, share), 2.2 * weight, chance.uniform(0, 0.35), chance.uniform(0.7, 0.97))
        for share in (0.22, 0.48, 0.72)
    )
    glints = "".join(
        sliver(
            blend(left, right, share),
            chance.uniform(4, 8) * weight,
            shine_at - chance.uniform(0.03, 0.08),
            shine_at + chance.uniform(0.03, 0.08),
        )
        for share in (0.15, 0.3, 0.45, 0.6, 0.75)
    )
    layers = [
        (band(left, right), path.get("fill"), 1),
        (sliver(blend(left, right, 0.86), width * 0.26), shade, 0.33),
        (strands, path.get("stroke"), 0.5),
        (sliver(blend(left, right, 0.47), width * 0.55, shine_at - 0.13, shine_at + 0.13), shine, 0.3),
        (glints, shine, 0.85),
        (sliver(left, 3 * weight) + sliver(right, 3.4 * weight), path.get("stroke"), 0.9),
    ]
    return "".join(
        f'<path d="{outline}" fill="{colour}" fill-opacity="{opacity}" stroke="none"/>'
        for outline, colour, opacity in layers
    )

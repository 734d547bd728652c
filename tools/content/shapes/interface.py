"""Pieces of the interface kit that come in any size: outlined glyphs and words, dialog panels, pill buttons."""
import copy

from . import markup, shape

KIT = "/art/kit.svg"


@shape
def outlined(element, line, width=6.0, drop=2.0):
    """A path or a text with a thick outline and a lip under it. It is white unless it has a fill."""
    element.attrib.setdefault("fill", f"url({KIT}#icon)")
    edge = copy.deepcopy(element)
    edge.attrib.update({"fill": line, "stroke": line, "stroke-width": str(width)})
    return f'<g transform="translate(0 {drop})">{markup(edge)}</g>{markup(edge)}{markup(element)}'


def _box(rect, inset, radius, paint, down=0, height=None):
    x, y, width, whole_height = (float(rect.get(key, 0)) for key in ("x", "y", "width", "height"))
    return (
        f'<rect x="{x + inset}" y="{y + inset + down}" width="{width - 2 * inset}"'
        f' height="{height or whole_height - 2 * inset}" rx="{radius}" {paint}/>'
    )


@shape
def panel(rect):
    """A dialog's pink frame and stitched cream sheet, filling the rectangle."""
    return (
        _box(rect, 0, 40, f'fill="#8a3a6a" opacity="0.3" filter="url({KIT}#soft8)"', down=10)
        + _box(rect, 0, 40, f'fill="url({KIT}#pink)" stroke="#c2437a" stroke-width="2.5"')
        + _box(rect, 5, 36, 'fill="none" stroke="#ffd6e6" stroke-width="2"')
        + _box(rect, 15, 28, f'fill="url({KIT}#panel)" stroke="#e06a9c" stroke-width="2"')
        + _box(rect, 27, 20, 'fill="none" stroke="#f7b8d0" stroke-width="3" stroke-dasharray=".1 9"')
    )


@shape
def pill(rect):
    """A glossy button with round ends, in the rectangle's fill and stroke."""
    radius, line = float(rect.get("height")) / 2, rect.get("stroke")
    return (
        _box(rect, 0, radius, f'fill="{line}" stroke="{line}" stroke-width="2"', down=4)
        + _box(rect, 0, radius, f'fill="{rect.get("fill")}" stroke="{line}" stroke-width="2"')
        + _box(rect, 11, radius * 0.4, f'fill="url({KIT}#gloss)" opacity="0.65"', down=-7, height=radius * 0.8)
    )

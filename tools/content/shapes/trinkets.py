"""Jewellery and bags: an outline and the name of a material become a shaded, outlined thing.

docs/wardrobe.md describes these shapes.
"""
import itertools

from . import markup, shape

LINE_WIDTH = 2.2

# Light, base, shade and line.
MATERIALS = {
    "gold": "#fff6b8 #ffd45c #f0a030 #c47a20",
    "silver": "#ffffff #e8e4fa #b8b0e4 #8a80c4",
    "white": "#ffffff #fffbff #e4d6f6 #b098d0",
    "cream": "#fffdf4 #fff2d4 #f4d2a0 #cc9a64",
    "straw": "#ffeec0 #f6cc88 #dc9c54 #a86a38",
    "cocoa": "#b07c54 #84502f #623622 #4c2818",
    "orange": "#ffd890 #ffa844 #f07c28 #c45a1c",
    "peach": "#fff0e0 #ffcbb0 #fa9c84 #d8705c",
    "coral": "#ffc0a8 #ff8070 #ec5058 #c03848",
    "red": "#ff9490 #f4485c #cc2848 #a41c3c",
    "ruby": "#f87c94 #d82c58 #a4143e #7c1034",
    "pink": "#ffd2e1 #ff9cc0 #ec6a9e #cc4f84",
    "blush": "#fff8fa #ffdce8 #fcb0cc #d8789e",
    "plum": "#b0589c #7c2c6c #581c50 #42123e",
    "lilac": "#f0e6ff #c8acf8 #9c78e0 #7a58c2",
    "purple": "#b890f4 #8450d8 #5c30b0 #44208c",
    "indigo": "#7c70e0 #4a3cb0 #2e2480 #221a64",
    "navy": "#6c88d8 #3850a8 #263680 #1c2864",
    "blue": "#b4ccff #7498ec #5070d0 #3c54ac",
    "ice": "#f4fcff #c0e4fc #8cc0f0 #5c94d4",
    "aqua": "#d0fcf4 #70dcd8 #38b0c0 #2488a0",
    "mint": "#e6fff6 #8ee4cc #45b8a8 #2c9080",
    "green": "#c4ee92 #74cc7c #3aa868 #2c8452",
    "sage": "#eaf6d8 #b4d8a4 #84b488 #58906c",
}

_serial = itertools.count()


def _stroke(d, colour, width, extra=""):
    return f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width:.2f}" {extra}/>'


@shape
def solid(element, material, depth=3.0):
    """A closed outline that is rounded off over `depth`. Its children are drawn on it and clipped to it."""
    light, base, shade, line = MATERIALS[material].split()
    details = "".join(markup(child) for child in element)
    geometry = " ".join(f'{key}="{value}"' for key, value in element.attrib.items())
    outline = f'{element.tag.rpartition("}")[2]} {geometry}'
    name = f"solid{next(_serial)}"
    return (
        f'<linearGradient id="{name}" x2="0.3" y2="1"><stop stop-color="{light}"/>'
        f'<stop offset="0.45" stop-color="{base}"/><stop offset="1" stop-color="{shade}"/></linearGradient>'
        f'<clipPath id="{name}_clip"><{outline}/></clipPath><{outline} fill="url(#{name})"/>'
        f'<g clip-path="url(#{name}_clip)">{details}<g fill="none">'
        f'<{outline} stroke="{shade}" stroke-width="{depth * 2}" opacity="0.55" filter="url(/art/kit.svg#soft2)"'
        f' transform="translate({-depth / 2} {-depth / 2})"/>'
        f'<{outline} stroke="#fff" stroke-width="1.8" opacity="0.6" transform="translate(1.4 2)"/></g></g>'
        f'<{outline} fill="none" stroke="{line}" stroke-width="{LINE_WIDTH}"/>'
    )


@shape
def wire(element, material, width=2.5, stripes=None):
    """A round wire, cord or handle along `d`, plain or banded with a second material."""
    light, base, _, line = MATERIALS[material].split()
    d = element.get("d")
    dashes = f'stroke-dasharray="{width * 1.1:.1f}" stroke-linecap="butt"'
    bands = _stroke(d, MATERIALS[stripes].split()[1], width, dashes) if stripes else ""
    shine = f'opacity="0.85" transform="translate({-width * 0.12:.2f} {-width * 0.18:.2f})"'
    return _stroke(d, line, width + LINE_WIDTH * 1.3) + _stroke(d, base, width) + bands + _stroke(d, light, width * 0.3, shine)


@shape
def chain(element, material, width=4.0):
    """A chain of little balls along `d`."""
    _, base, _, line = MATERIALS[material].split()
    d = element.get("d")
    dots = f'stroke-dasharray="0.01 {width + 1}"'
    return (
        _stroke(d, line, width / 2)
        + _stroke(d, line, width + LINE_WIDTH, dots)
        + _stroke(d, base, width, dots)
        + _stroke(d, "#fff", width * 0.4, f'{dots} transform="translate(-0.5 -0.6)"')
    )

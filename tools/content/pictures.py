"""Makes PNG and JPEG pictures from a stack of SVG layers."""
import io
import itertools

from PIL import Image, ImageColor, ImageOps

import drawing
from errors import ContentError
from workbench import run_tool

PICTURE_KEYS = {"from", "canvas", "bounds", "scale", "margin", "bleed", "hide", "replace", "duotone"}
LAYER_KEYS = {"from", "transform", "opacity", "without", "crop", "fit", "hide", "replace", "duotone"}
# Where a drawing is looked for when its extent is measured, and how finely.
SEARCH_AREA = (-1000, -1000, 2000, 2000)
MEASURE_PIXELS = 400
VISIBLE_ALPHA = 6
JPEG_QUALITY = 92
LUMINANCE = (0.21, 0.72, 0.07)
# The build is parallel already, and the renderer takes a fresh canvas for every translucent shape. With one thread,
# and an allocator that keeps its memory, a dress costs a quarter of the processor time.
RENDERER_SETTINGS = {
    "RAYON_NUM_THREADS": "1",
    "MALLOC_MMAP_THRESHOLD_": str(32 << 20),
    "MALLOC_TRIM_THRESHOLD_": str(512 << 20),
}


def build_png(rule, bench):
    return Composer(rule, bench).png(rule.fields)


def build_jpeg(rule, bench):
    picture = decode(build_png(rule, bench))
    flat = Image.alpha_composite(Image.new("RGBA", picture.size, "white"), picture).convert("RGB")
    return encode(flat, "JPEG", quality=JPEG_QUALITY, subsampling=0)


def decode(data):
    return Image.open(io.BytesIO(data)).convert("RGBA")


def encode(picture, file_format, **options):
    buffer = io.BytesIO()
    picture.save(buffer, file_format, **options)
    return buffer.getvalue()


def reject_unknown_keys(fields, known):
    if unknown := fields.keys() - known:
        raise ContentError(f"unknown key {', '.join(sorted(unknown))}; known are {', '.join(sorted(known))}")


class Composer:
    """Turns the description of a picture into one self-contained SVG, and that into pixels."""

    def __init__(self, rule, bench):
        self._rule = rule
        self._bench = bench
        self._serial = itertools.count()

    def png(self, fields):
        reject_unknown_keys(fields, PICTURE_KEYS)
        markup = self._layer({key: value for key, value in fields.items() if key in LAYER_KEYS}, hidden=[])
        left, top, width, height = self._canvas(fields, markup)
        bleed, scale = fields.get("bleed", 0), fields.get("scale", 1)
        data = self._rasterise(markup, _grown((left, top, width, height), fields.get("margin", 0) + bleed), scale)
        return encode(ImageOps.crop(decode(data), round(bleed * scale)), "PNG", compress_level=3) if bleed else data

    def _canvas(self, fields, markup):
        if "bounds" in fields:
            left, bottom, right, top = fields["bounds"]
            return left, -top, right - left, top - bottom
        canvas = fields.get("canvas")
        if canvas == "tight":
            return [round(number) for number in _grown(self._extent(markup), 1.5)]
        if canvas:
            return _rectangle(canvas)
        first = fields["from"]
        while not isinstance(first, str):
            first = first["from"] if isinstance(first, dict) else first[0]
        source, name = self._open(first)
        return source.canvas(name)

    def _open(self, reference):
        file, _, name = reference.partition("#")
        return drawing.load(self._bench, self._rule.source(file)), name

    def _layer(self, layer, hidden):
        if isinstance(layer, str):
            return drawing.Cutting(self._bench, f"l{next(self._serial)}_", hidden).markup(*self._open(layer))
        if isinstance(layer, list):
            return "".join(self._layer(item, hidden) for item in layer)
        reject_unknown_keys(layer, LAYER_KEYS)
        markup = self._layer(layer["from"], hidden + layer.get("hide", []))
        for old, new in layer.get("replace", {}).items():
            markup = markup.replace(old, str(new))
        if "duotone" in layer:
            markup = self._in_two_tones(markup, *layer["duotone"])
        if "without" in layer:
            markup = self._cut_out(markup, self._layer(layer["without"], hidden))
        if "crop" in layer:
            markup = self._cropped(markup, _rectangle(layer["crop"]))
        if "fit" in layer:
            markup = self._fitted(markup, _rectangle(layer["fit"]))
        for key in ("transform", "opacity"):
            if key in layer:
                markup = f'<g {key}="{layer[key]}">{markup}</g>'
        return markup

    def _in_two_tones(self, markup, dark, light):
        """What was sheer becomes solid, so that the result covers the picture it was made from."""
        name = f"duotone{next(self._serial)}"
        rows = [
            [(high - low) / 255 * share for share in LUMINANCE] + [0, low / 255]
            for low, high in zip(ImageColor.getrgb(dark), ImageColor.getrgb(light))
        ]
        matrix = " ".join(f"{number:.3f}" for row in [*rows, [0, 0, 0, 3, 0]] for number in row)
        return (
            f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix values="{matrix}"/></filter>'
            f'<g filter="url(#{name})">{markup}</g>'
        )

    def _cut_out(self, markup, hole):
        """The hole's soft rim is not cut, so that no seam shows when the two are put together again."""
        name = f"hole{next(self._serial)}"
        area = 'x="{}" y="{}" width="{}" height="{}"'.format(*SEARCH_AREA)
        solid_black = '<feColorMatrix values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 0 1.6 -.6"/>'
        return (
            f'<filter id="{name}_black">{solid_black}</filter><mask id="{name}" maskUnits="userSpaceOnUse" {area}>'
            f'<rect {area} fill="#fff"/><g filter="url(#{name}_black)">{hole}</g></mask><g mask="url(#{name})">{markup}</g>'
        )

    def _cropped(self, markup, area):
        name = f"crop{next(self._serial)}"
        shape = '<rect x="{}" y="{}" width="{}" height="{}"/>'.format(*area)
        return f'<clipPath id="{name}">{shape}</clipPath><g clip-path="url(#{name})">{markup}</g>'

    def _fitted(self, markup, box):
        extent = self._extent(markup)
        scale = min(box[2] / extent[2], box[3] / extent[3])
        x, y = (box[axis] + box[axis + 2] / 2 - (extent[axis] + extent[axis + 2] / 2) * scale for axis in (0, 1))
        return f'<g transform="translate({x:.3f} {y:.3f}) scale({scale:.5f})">{markup}</g>'

    def _extent(self, markup):
        """The rectangle of what is visible: found roughly first, then closely."""
        rough = self._visible_area(markup, SEARCH_AREA)
        return self._visible_area(markup, _grown(rough, 2 * SEARCH_AREA[2] / MEASURE_PIXELS))

    def _visible_area(self, markup, area):
        scale = MEASURE_PIXELS / max(area[2:])
        alpha = decode(self._rasterise(markup, area, scale)).getchannel("A")
        box = alpha.point(lambda value: 255 * (value >= VISIBLE_ALPHA)).getbbox()
        if not box:
            raise ContentError("a layer that is to be measured shows nothing")
        left, top, right, bottom = (number / scale for number in box)
        return area[0] + left, area[1] + top, right - left, bottom - top

    def _rasterise(self, markup, canvas, scale):
        width, height = (max(1, round(length * scale)) for length in canvas[2:])
        document = (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}"'
            f' viewBox="{" ".join(f"{number:g}" for number in canvas)}" preserveAspectRatio="none"'
            f' stroke-linejoin="round" stroke-linecap="round">{markup}</svg>'
        )
        return self._bench.cached(document, lambda: run_tool(["rsvg-convert"], document.encode(), RENDERER_SETTINGS))


def _rectangle(numbers):
    """Left, top, width and height. A width and a height alone are centred on the origin."""
    if len(numbers) == 2:
        numbers = [-numbers[0] / 2, -numbers[1] / 2, *numbers]
    if len(numbers) != 4 or min(numbers[2:]) <= 0:
        raise ContentError(f"{numbers} is not a rectangle")
    return numbers


def _grown(area, by):
    return area[0] - by, area[1] - by, area[2] + 2 * by, area[3] + 2 * by

"""Turns the <cloth:…> elements of a source into plain SVG.

An artist places the few curves that make a garment's silhouette; the folds, hems, shade and highlights
follow from them here. docs/wardrobe.md describes the elements. Points are complex numbers, y down.
"""

import bisect
import cmath
import itertools
import math
import random
import re
from dataclasses import dataclass
from xml.etree.ElementTree import Element

CLOTH = "{urn:sunpetal:cloth}"
SVG = "{http://www.w3.org/2000/svg}"
LINE_WIDTH = 1.1

# How far a hem hangs (0 to 1) across one fold (0 to 1).
HEMS = {
    "wave": lambda s: math.sin(math.pi * s) ** 2,
    "scallop": lambda s: math.sqrt(max(0, 4 * s * (1 - s))),
    "point": lambda s: (1 - abs(2 * s - 1)) ** 0.7,
    "pleat": lambda s: min(1, 5 * s) * (1 - 0.5 * s) if s < 1 else 0,
}

# How wide a petal is (1 to 0) on the way from its broadest place to its tip (0 to 1).
TIPS = {
    "round": lambda s: math.sqrt(max(0, 1 - s * s)),
    "pointed": lambda s: ((1 + math.cos(math.pi * s)) / 2) ** 0.62,
}


def steps(count, start=0.0, end=1.0):
    return [start + (end - start) * i / count for i in range(count + 1)]


def unit(vector):
    return vector / (abs(vector) or 1)


def curve(path):
    """The function t -> point of a path "M… C… C…", at even speed, running straight on past its ends."""
    numbers = [float(n) for n in re.findall(r"-?\d*\.?\d+", path)]
    if re.search(r"[^MC\d\s,.-]", path) or len(numbers) < 8 or len(numbers) % 6 != 2:
        raise ValueError(f'"{path}" is not one M followed by absolute C segments')
    controls = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
    points = controls[:1]
    for first in range(0, len(controls) - 1, 3):
        a, b, c, d = controls[first : first + 4]
        points += [(1 - s) ** 3 * a + 3 * (1 - s) ** 2 * s * b + 3 * (1 - s) * s**2 * c + s**3 * d for s in steps(40)[1:]]
    distances = [0, *itertools.accumulate(abs(q - p) for p, q in itertools.pairwise(points))]

    def at(t):
        distance = t * distances[-1]
        i = min(max(bisect.bisect(distances, distance), 1), len(points) - 1)
        return points[i - 1] + unit(points[i] - points[i - 1]) * (distance - distances[i - 1])

    return at


def heading(line, t):
    return unit(line(t + 0.01) - line(t - 0.01))


def polyline(points):
    return "M" + " ".join(f"{p.real:.2f},{p.imag:.2f}" for p in points)


def outline(points):
    return polyline(points) + "Z"


def sliver(line, width, start=0.0, end=1.0):
    """A stroke along part of a curve: full width in the middle, pointed at both ends."""
    spine = [(line(t), 1j * heading(line, t) * width / 2 * math.sin(math.pi * s)) for s, t in zip(steps(16), steps(16, start, end))]
    return outline([p + side for p, side in spine] + [p - side for p, side in reversed(spine)])


def node(tag, *children, **attributes):
    element = Element(SVG + tag, {name.replace("_", "-"): str(value) for name, value in attributes.items()})
    element.extend(children)
    return element


def number(element, name, default):
    return float(element.get(name, default))


@dataclass
class Fabric:
    gradient: str
    light: str
    base: str
    shade: str
    line: str


def surface_of(element):
    """The function (across, down) -> point of hanging cloth, both from 0 to 1."""
    if "along" in element.attrib:
        seam, length = curve(element.get("along")), number(element, "length", 10)
        return lambda u, v: seam(u) + 1j * heading(seam, u) * length * v

    right = curve(element.get("right"))
    left = curve(element.get("left")) if "left" in element.attrib else lambda t: -right(t).conjugate()
    top_sag, hem_sag = (float(n) for n in element.get("sag", "4 16").split())

    def at(u, v):
        # The cloth turns away at both sides, so its folds crowd there.
        share = u - 0.06 * math.sin(2 * math.pi * u)
        sag = (top_sag + (hem_sag - top_sag) * v) * 4 * share * (1 - share)
        return left(v) + (right(v) - left(v)) * share + 1j * sag

    return at


class Tailor:
    """Expands the cloth elements of one document. Each public method makes the element of its name."""

    def __init__(self):
        self._fabrics = {}
        self._serial = itertools.count(1)
        self.defs = node("defs", *(self._blur(radius) for radius in (1, 2, 4)))

    def expand_children(self, parent):
        for index, child in enumerate(parent):
            if not str(child.tag).startswith(CLOTH):
                self.expand_children(child)
                continue
            name = child.tag.removeprefix(CLOTH)
            if name not in ("fabric", "pair", "piece", "drape", "petal", "petals", "cord", "fur", "fold", "row"):
                raise ValueError(f"unknown element cloth:{name}")
            common = {key: child.get(key) for key in ("id", "transform", "opacity") if key in child.attrib}
            parent[index] = node("g", *getattr(self, name)(child), stroke_linejoin="round", stroke_linecap="round", **common)

    def fabric(self, element):
        light, base, shade, line = element.get("colours").split()
        fall = element.get("fall", f"{light} {base} {base}").split()
        stops = (node("stop", offset=f"{at:.2f}", stop_color=colour) for at, colour in zip(steps(len(fall) - 1), fall))
        gradient = self._define(node("linearGradient", *stops, x2=0, y2=1))
        self._fabrics[element.get("name")] = Fabric(f"url({gradient})", light, base, shade, line)
        return []

    def pair(self, element):
        half = node("g", *self._contents(element), id=self._new_id())
        return [half, node("use", href="#" + half.get("id"), transform="scale(-1 1)")]

    def piece(self, element):
        fabric = self._fabric_of(element)
        details = self._contents(element)
        if "cut" in element.attrib:
            shape = element.get("cut")
            details.append(node("use", href=shape + "_folds", fill=fabric.shade))
        else:
            shape = self._shape(element.get("d"))
        return self._shaded(shape, element, details)

    def drape(self, element):
        surface, fabric = surface_of(element), self._fabric_of(element)
        creases = self._creases(element)
        hem = self._hem(element, surface, creases)
        sides = [[surface(u, v) for v in steps(30)] for u in (0, 1)]
        shape = self._shape(outline([surface(u, 0) for u in steps(30)] + sides[1] + hem[::-1] + sides[0][::-1]))
        details = [part for child in element for part in self._woven(child, surface)]
        details += self._folds(element, surface, creases, fabric)
        parts = self._shaded(shape, element, details)
        if "piping" in element.attrib:
            parts += self._piping(polyline(hem), self._fabric_of(element, "piping"), 2)
        return parts + self._sewn_on(element, surface)

    def petal(self, element):
        right = curve(element.get("right"))
        left = curve(element.get("left")) if "left" in element.attrib else lambda t: -right(t).conjugate()
        return self._petal(element, left, right)

    def petals(self, element):
        surface, count = surface_of(element), int(element.get("count"))
        tip, broadest = TIPS[element.get("tip", "pointed")], number(element, "broadest", 0.62)
        reach, flick = number(element, "overlap", 1.25) / count / 2, number(element, "flick", 0)

        def edge(centre, side):
            def at(v):
                s = min(max(v - broadest, 0) / (1 - broadest), 1)
                return surface(centre + side * reach * tip(s), v) + flick * (2 * centre - 1) * s**3

            return at

        centres = steps(count - 1, reach, 1 - reach)
        outside_first = sorted(centres, key=lambda u: -abs(u - 0.499))
        parts = [part for u in outside_first for part in self._petal(element, edge(u, -1), edge(u, 1))]
        return parts + self._sewn_on(element, surface)

    def cord(self, element):
        return self._piping(element.get("d"), self._fabric_of(element), number(element, "width", 2))

    def fur(self, element):
        line, fabric, radius = curve(element.get("along")), self._fabric_of(element), number(element, "width", 12) / 2
        length = sum(abs(line(b) - line(a)) for a, b in itertools.pairwise(steps(20)))
        chance = random.Random(0)
        tufts = [
            (line(t) + side * 1j * heading(line, t) * radius * 0.4, radius * chance.uniform(0.55, 0.8))
            for t in steps(max(2, round(length / radius * 1.2)))
            for side in (-1, 1)
        ]
        shape = self._shape("".join(f"M{p.real - r:.1f},{p.imag:.1f}a{r:.1f},{r:.1f} 0 1 0 0,-.01Z" for p, r in tufts))
        return [
            self._shadow(shape, fabric),
            node("use", href=shape, stroke=fabric.line, stroke_width=2 * LINE_WIDTH),
            node("use", href=shape, fill=fabric.shade),
            node("g", node("use", href=shape, y=-radius / 2, fill=fabric.light, filter="url(#cloth_blur1)"), clip_path=self._clip(shape)),
        ]

    def fold(self, element):
        lines = re.findall(r"M[^M]+", element.get("d"))
        path = "".join(sliver(curve(line), number(element, "width", 2)) for line in lines)
        return [node("path", d=path, fill=element.get("fill", "#fff"))]

    def row(self, element):
        line = curve(element.get("along"))
        places = steps(int(element.get("count")) - 1)
        return [self._motif(element, line(t), heading(line, t), index) for index, t in enumerate(places)]

    def _petal(self, element, left, right):
        fabric = self._fabric_of(element)
        # Closer steps near the tip, where the edges turn fastest.
        along = [math.sin(t * math.pi / 2) for t in steps(44)]
        shape = self._shape(outline([left(t) for t in along] + [right(t) for t in reversed(along)]))
        scale = min(1, max(abs(left(t) - right(t)) for t in along) / 45)

        def vein(share):
            return lambda t: left(t) + (right(t) - left(t)) * share

        veins = sliver(vein(0.5), 1 + 2 * scale, 0.05, 0.9) + "".join(sliver(vein(s), 0.4 + 1.3 * scale, 0.05, 0.8) for s in (0.28, 0.72))
        shine = sliver(vein(0.17), 1 + 4 * scale, 0.35, 0.85) + sliver(vein(0.4), 3 * scale, 0.45, 0.85)
        details = [
            node("use", href=shape, fill="none", stroke="#fff", stroke_width=2 + 4 * scale, opacity=0.35),
            node("path", d=veins, fill=fabric.shade, opacity=0.5),
            node("path", d=shine, fill="#fff", opacity=0.42),
            *self._contents(element, skip=CLOTH + "row"),
        ]
        return self._shaded(shape, element, details, roundness=0.25)

    def _shaded(self, shape, element, details, roundness=0.55):
        """A shape of cloth: its shadow, fill, details, shaded edge and outline."""
        fabric, sheer = self._fabric_of(element), number(element, "sheer", 0)
        edge = node("use", href=shape, x=-1, y=-0.5, fill="none", stroke=fabric.shade, stroke_width=5, opacity=roundness, filter="url(#cloth_blur2)")
        printed = [node("use", href=shape, fill=element.get("print"))] if "print" in element.attrib else []
        return [
            *([] if sheer else [self._shadow(shape, fabric)]),
            node("use", href=shape, fill=fabric.gradient, opacity=1 - sheer),
            node("g", *printed, *details, edge, clip_path=self._clip(shape), opacity=1 - sheer / 2),
            node("use", href=shape, fill="none", stroke=fabric.line, stroke_width=LINE_WIDTH, opacity=1 - sheer / 2),
        ]

    @staticmethod
    def _creases(element):
        """Where one fold ends and the next begins. Only loose waves are uneven."""
        count, chance = int(element.get("folds", 7)), random.Random(element.get("right", ""))
        unevenness = 0.2 / count if element.get("hem", "wave") == "wave" else 0
        return [0, *(u + chance.uniform(-unevenness, unevenness) for u in steps(count)[1:-1]), 1]

    @staticmethod
    def _hem(element, surface, creases):
        hang, depth = HEMS[element.get("hem", "wave")], number(element, "depth", 5)
        return [
            surface(u, 1) + unit(surface(u, 1) - surface(u, 0.9)) * depth * hang(s)
            for start, end in itertools.pairwise(creases)
            for s, u in zip(steps(14), steps(14, start, end))
        ]

    @staticmethod
    def _folds(element, surface, creases, fabric):
        chance, gloss = random.Random(1), number(element, "gloss", 0.3)
        pleated = element.get("hem") == "pleat"
        fold = 1 / (len(creases) - 1)
        shades, lines, lights = "", "", ""
        for u in creases[1:-1]:
            start = 0 if pleated else chance.uniform(0.02, 0.3)
            spread = [(v, fold * 0.2 * s**0.8) for s, v in zip(steps(14), steps(14, start, 1.15))]
            shades += outline([surface(u - w * (not pleated), v) for v, w in spread] + [surface(u + w, v) for v, w in reversed(spread)])
            lines += sliver(lambda v: surface(u, v), 1.1, start, 1.3 if pleated else 1.05)
        for start, end in itertools.pairwise(creases):
            u = start + (end - start) * 0.45
            width = abs(surface(start, 0.7) - surface(end, 0.7))
            lights += sliver(lambda v: surface(u, v), width * 0.24, chance.uniform(0.12, 0.4), chance.uniform(0.85, 1))
            lines += sliver(lambda v: surface(u + fold / 5, v), 0.9, -0.1, chance.uniform(0.15, 0.3))
        return [
            node("path", d=shades, fill=fabric.shade, opacity=0.3, filter="url(#cloth_blur4)"),
            node("path", d=shades, fill=fabric.shade, opacity=0.3),
            node("path", d=lines, fill=fabric.line, opacity=0.45),
            node("path", d=lights, fill="#fff", opacity=gloss),
        ]

    def _woven(self, child, surface):
        """What a drape's child adds to the cloth itself, under the folds."""
        if child.tag == CLOTH + "stripe":
            top, bottom = (float(n) for n in child.get("down").split())
            band = outline([surface(u, top) for u in steps(40, -0.05, 1.05)] + [surface(u, bottom) for u in steps(40, 1.05, -0.05)])
            return [node("path", d=band, fill=child.get("fill"), opacity=child.get("opacity", 1))]
        if child.tag == CLOTH + "checks":
            columns, rows = (int(n) for n in child.get("count").split())
            warp = [[surface(u, v) for v in steps(20, -0.1, 1.2)] for u in steps(2 * columns - 1)]
            weft = [[surface(u, v) for u in steps(30, -0.05, 1.05)] for v in steps(2 * rows - 1, 0, 1.1)]
            bands = ("".join(outline(a + b[::-1]) for a, b in zip(threads[::2], threads[1::2])) for threads in (warp, weft))
            return [node("path", d=band, fill=child.get("fill"), opacity=child.get("opacity", 0.4)) for band in bands]
        if child.tag == CLOTH + "print":
            return self._across(child, surface)
        return [] if child.tag == CLOTH + "row" else self._contents([child])

    def _sewn_on(self, element, surface):
        return [motif for row in element.findall(CLOTH + "row") for motif in self._across(row, surface)]

    def _across(self, row, surface):
        """A row of motifs that follows the cloth from side to side."""
        count, v = int(row.get("count")), number(row, "down", 1)
        places = [(i + 0.5) / count for i in range(count)]
        return [self._motif(row, surface(u, v), -1j * heading(lambda t: surface(u, t), v), i) for i, u in enumerate(places)]

    @staticmethod
    def _motif(row, place, direction, index):
        motifs, colours = row.get("motifs").split(), row.get("color", "#fff").split()
        angle = math.degrees(cmath.phase(direction)) + number(row, "turn", 0) + number(row, "tilt", 0) * (-1) ** index
        transform = f"translate({place.real:.1f} {place.imag:.1f}) rotate({angle:.0f}) scale({row.get('scale')})"
        return node("use", href=motifs[index % len(motifs)], color=colours[index % len(colours)], transform=transform)

    @staticmethod
    def _piping(path, fabric, width):
        return [
            node("path", d=path, fill="none", stroke=fabric.line, stroke_width=width + 1.6),
            node("path", d=path, fill="none", stroke=fabric.base, stroke_width=width),
            node("path", d=path, fill="none", stroke=fabric.light, stroke_width=width * 0.35, transform=f"translate(0 {-width * 0.2:.2f})"),
        ]

    @staticmethod
    def _shadow(shape, fabric):
        return node("use", href=shape, y=2.5, fill=fabric.line, opacity=0.38, filter="url(#cloth_blur2)")

    @staticmethod
    def _blur(radius):
        blur = node("feGaussianBlur", stdDeviation=radius * 0.85)
        return node("filter", blur, id=f"cloth_blur{radius}", x="-40%", y="-60%", width="180%", height="220%", color_interpolation_filters="sRGB")

    def _contents(self, children, skip=None):
        holder = node("g", *(child for child in children if child.tag != skip))
        self.expand_children(holder)
        return list(holder)

    def _fabric_of(self, element, attribute="fabric"):
        name = element.get(attribute)
        if name not in self._fabrics:
            raise ValueError(f'no cloth:fabric named "{name}" comes before its use')
        return self._fabrics[name]

    def _shape(self, path):
        return self._define(node("path", d=path))

    def _clip(self, shape):
        return f"url({self._define(node('clipPath', node('use', href=shape)))})"

    def _define(self, element):
        element.set("id", self._new_id())
        self.defs.append(element)
        return "#" + element.get("id")

    def _new_id(self):
        return f"cloth_{next(self._serial)}"


def expand(root):
    """Replaces every cloth element under root, in place."""
    if any(str(element.tag).startswith(CLOTH) for element in root.iter()):
        tailor = Tailor()
        tailor.expand_children(root)
        root.insert(0, tailor.defs)

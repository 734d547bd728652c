"""The forms that hair takes: fans, braids, ringlets, buns, curls. Each turns a few guides into a list of locks.

docs/wardrobe.md describes how a source asks for them; hair.py paints the locks.
"""
import cmath
import math
import random
from dataclasses import dataclass, replace
from functools import cached_property
from typing import Callable

from .curves import band, blend, curve, direction, evenly, length, mix, numbers, spline

SAMPLES = 56


@dataclass(frozen=True)
class Lock:
    """Two edges that run from root to tip, a tone to fill them with, and the places along them that shine."""

    left: Callable
    right: Callable
    tone: str
    shines: tuple = ()

    def along(self, share):
        return blend(self.left, self.right, share)

    def width(self, t):
        return abs(self.left(t) - self.right(t))

    @cached_property
    def outline(self):
        """Always clockwise: in a clip, outlines of opposite sense cancel where they overlap."""
        steps = [i / 10 for i in range(10)]
        area = sum(((self.right(t) - self.left(t)) * direction(self.along(0.5), t).conjugate()).imag for t in steps)
        return band(self.left, self.right, SAMPLES) if area > 0 else band(self.right, self.left, SAMPLES)

    def moved(self, move):
        """The lock with every point moved. Its edges are worked out once here, as painting reads them often."""
        steps = [i / SAMPLES for i in range(SAMPLES + 1)]
        left, right = (spline([move(edge(t)) for t in steps]) for edge in (self.left, self.right))
        return replace(self, left=left, right=right)

    def mirrored(self):
        return self.moved(lambda point: -point.conjugate())


def guides(path):
    """One curve for each M of a path: as drawn where it has a C, else a smooth line through its points."""

    def guide(part):
        values = numbers(part)
        return curve("M" + part) if "C" in part else spline([complex(*xy) for xy in zip(values[::2], values[1::2])])

    return [evenly(guide(part)) for part in path.split("M")[1:]]


class Source:
    """One element of a hairstyle. Its chance depends on it alone, so editing one element changes no other."""

    def __init__(self, element):
        self._element = element
        self.guides = guides(element.get("d", ""))
        self.tone = element.get("data-tone", "mid")
        self.chance = random.Random(repr(sorted(element.attrib.items())))

    def values(self, name, *default):
        return numbers(self._element.get(f"data-{name}", "")) or list(default)

    def value(self, name, default):
        return self.values(name, default)[0]

    def width(self):
        widths = self.values("width", 60)
        return spline(widths * 2 if len(widths) == 1 else widths)

    def lock(self, left, right):
        return Lock(left, right, self.tone, tuple(self.values("shine", 0.35)))

    def in_ellipse(self, locks):
        """Locks drawn in the unit circle, moved into this element's ellipse."""
        x, y, across, down = (float(self._element.get(name, 0)) for name in ("cx", "cy", "rx", "ry"))
        turn = cmath.rect(1, math.radians(self.value("turn", 0)))
        return [lock.moved(lambda p: complex(x, y) + complex(p.real * across, p.imag * down) * turn) for lock in locks]

    def stations(self, step):
        """Places down the guide, `step` widths apart. Each maps a point measured in widths to its place there."""
        (guide,), width = self.guides, self.width()
        total = length(guide)

        def station(start):
            def place(point):
                wanted = start + point.imag * width(start) / total
                t = min(max(wanted, 0), 1)
                return guide(t) + direction(guide, t) * complex((wanted - t) * total, -point.real * width(t))

            return place

        places, t = [], 0.0
        while t < 1:
            places.append(station(t))
            t += step * max(width(t), 1) / total
        return places


def single_lock(source):
    """One lock between two guides."""
    return [source.lock(*source.guides)]


def tresses(source):
    """One lock around each guide."""
    width = source.width()

    def edge(guide, side):
        return lambda t: guide(t) + side * direction(guide, t) * max(width(t), 0) / 2

    return [source.lock(edge(guide, 1j), edge(guide, -1j)) for guide in source.guides]


def fan(source):
    """Locks side by side from the first guide to the last, crossed by a few thin wisps."""
    chance, count = source.chance, int(source.value("locks", 4))
    ragged, lean = source.value("ragged", 0.05), source.value("lean", 0.5)

    # Locks are cut from a unit square, x across the guides and y along them, which is then laid on the guides.
    def on_guides(point):
        return spline([guide(point.imag) for guide in source.guides])(point.real)

    def cut(low, high, tip, reach, fullness):
        left, right = (lambda t, x=x: complex(mix(tip, x, fullness(t)), t * reach) for x in (low, high))
        lock = source.lock(left, right).moved(on_guides)
        return replace(lock, shines=tuple(shine / reach for shine in lock.shines))

    taper, blunt = source.value("taper", 0), source.value("blunt", 0)

    def tapering(t):
        closing = min(max(t - 1 + taper, 0) / (taper or 1), 1)
        return mix((1 - closing**2) ** 1.15, 1, blunt)

    borders = [0, *((i + chance.uniform(-0.28, 0.28)) / count for i in range(1, count)), 1]
    locks = []
    for index, (low, high) in enumerate(zip(borders, borders[1:])):
        reach = 1 - ragged * (chance.uniform(0, 0.3) + 0.7 * (index % 2)) if taper else 1
        locks.append(cut(low, min(high + 0.2 / count, 1), mix(low, high, lean), reach, tapering))
    half = 0.12 / count
    for x in chance.sample(borders[1:-1], min(int(source.value("wisps", count // 3)), count - 1)):
        wisp = cut(x - half, x + half, x + 2.5 * half, 0.98, lambda t: math.sin(math.pi * t))
        locks.append(replace(wisp, tone="wisp"))
    return locks


def braid(source):
    """Plaits that cross the guide from either side in turn, each tucked under the one above."""
    plait = Lock(*guides("M.2,-.55 C.64,-.4 .68,.22 -.16,.54 M.2,-.55 C.1,-.2 -.28,.02 -.16,.54"), source.tone, (0.42,))
    sides = (plait, plait.mirrored())
    return [sides[index % 2].moved(place) for index, place in enumerate(source.stations(0.34))][::-1]


def ringlet(source):
    """A corkscrew down the guide: the dark inside of each turn, a loose end, and the bright outside of each turn."""
    inside = Lock(*guides("M-.42,-.34 C-.2,-.44 .2,-.44 .4,-.3 M-.4,-.2 C-.2,.1 .2,.1 .42,-.1"), "under")
    end = Lock(*guides("M-.44,.36 C-.5,.9 .26,.76 .02,1.24 M.1,.2 C-.1,.56 .56,.84 .02,1.24"), source.tone)
    upper = "M.42,-.4 C.3,-.16 -.2,-.2 -.42,-.06 C-.56,.06 -.54,.36 -.4,.5"
    lower = "M.42,-.4 C.6,-.2 .56,.1 .4,.24 C.2,.42 -.24,.36 -.4,.5"
    outside = Lock(*guides(upper + lower), source.tone, (0.48,))
    turns = source.stations(0.66)
    return [*map(inside.moved, turns[1:]), end.moved(turns[-1]), *map(outside.moved, reversed(turns))]


def bun(source):
    """A ball wound like wool: locks that twist from pole to pole, the middle ones on top."""

    def meridian(x):
        twist = 0.2 * (1 - x * x)
        return lambda t: complex(x * math.sin(math.pi * t) - twist * math.sin(math.tau * t), -math.cos(math.pi * t))

    spans = [(-0.55, -1), (0.55, 1), (-0.1, -0.68), (0.15, 0.68), (0.28, -0.22)]
    return source.in_ellipse([source.lock(meridian(inner), meridian(outer)) for inner, outer in spans])


def _arc(start, sweep, radius):
    """A piece of a spiral around the origin. Angles are in turns, and the radius is a function along it."""
    return lambda t: cmath.rect(radius(t), math.tau * (start + sweep * t))


def _disc(radius, tone):
    return Lock(_arc(0, 0.5, lambda _: radius), _arc(0, -0.5, lambda _: radius), tone)


def _crescent(start, sweep, outer, depth, tone):
    """A lock that winds inward from a radius. It shines only where it faces the light."""

    def spine(t):
        return outer - depth * (0.2 + 0.55 * t * t)

    def edge(bulge):
        return _arc(start, sweep, lambda t: max(spine(t) + bulge * depth * math.sin(math.pi * t), 0))

    lit = math.sin(math.tau * (start + sweep / 2)) < 0.45
    return Lock(edge(0.36), edge(-0.6), tone, (0.5,) if lit else ())


def swirl(source):
    """Hair coiled into a rose: rings of crescents that close in on the centre."""
    rings = [int(count) for count in source.values("rings", 4, 3, 2)]
    locks = [_disc(0.86, "under")]
    for ring, count in enumerate(rings):
        outer, depth, sweep = 1 - 0.92 * ring / len(rings), 1.15 / len(rings), min(1.9 / count, 0.85)
        locks += [_crescent(0.1 + 0.17 * ring + i / count, sweep, outer, depth, source.tone) for i in range(count)]
    return source.in_ellipse(locks)


def curls(source):
    """A row of soft round curls along the guide, each turned its own way."""
    chance, locks = source.chance, []
    for place in source.stations(0.7):
        centre = place(chance.uniform(-0.1, 0.1))
        size = abs(place(0.5) - place(-0.5)) * cmath.rect(chance.uniform(0.88, 1.12), chance.uniform(-0.8, 0.8))
        curl = [
            _disc(0.42, "back"),
            _crescent(0.0, 0.6, 0.5, 0.34, source.tone),
            _crescent(0.42, 0.72, 0.54, 0.42, source.tone),
        ]
        locks += [lock.moved(lambda point: centre + point * size) for lock in curl]
    return locks


FORMS = {
    "lock": single_lock,
    "tress": tresses,
    "fan": fan,
    "braid": braid,
    "ringlet": ringlet,
    "bun": bun,
    "swirl": swirl,
    "curls": curls,
}


def locks_of(element):
    """The locks that an element's class asks for. A "pair" grows a second time, mirrored and a little different."""
    form, *options = element.get("class").split()
    if form not in FORMS:
        raise ValueError(f'unknown form of hair "{form}"; known are {", ".join(FORMS)}')
    source = Source(element)
    locks = FORMS[form](source)
    return locks + [lock.mirrored() for lock in FORMS[form](source)] if "pair" in options else locks

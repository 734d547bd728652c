"""Curves as functions from t (0 to 1) to a point (a complex number), and the outlines made from them."""
import bisect
import itertools
import math
import re

NUMBER = re.compile(r"-?\d*\.?\d+")


def curve(path):
    """The curve of path text made of absolute M, C, Q and L segments."""
    points = []
    for command, arguments in re.findall(r"([A-Za-z])([^A-Za-z]*)", path):
        numbers = [float(number) for number in NUMBER.findall(arguments)]
        given = [complex(x, y) for x, y in zip(numbers[::2], numbers[1::2])]
        if command in "MC":
            points += given
        elif command == "Q":
            for control, end in zip(given[::2], given[1::2]):
                points += [(points[-1] + 2 * control) / 3, (end + 2 * control) / 3, end]
        elif command == "L":
            for end in given:
                points += [(2 * points[-1] + end) / 3, (points[-1] + 2 * end) / 3, end]
        else:
            raise ValueError(f"a curve takes only M, C, Q and L, not {command}")
    count, spare = divmod(len(points) - 1, 3)
    if count < 1 or spare:
        raise ValueError("a curve needs a start and whole segments")

    def at(t):
        position = min(max(t, 0), 1) * count
        index = min(int(position), count - 1)
        a, b, c, d = points[3 * index : 3 * index + 4]
        s = position - index
        return (1 - s) ** 3 * a + 3 * (1 - s) ** 2 * s * b + 3 * (1 - s) * s**2 * c + s**3 * d

    return at


def curves(path):
    """One curve for each M of a path."""
    return [curve("M" + part) for part in path.split("M")[1:]]


def blend(left, right, share):
    """The curve that runs between two others."""
    return lambda t: left(t) * (1 - share) + right(t) * share


def direction(line, t):
    tangent = line(t + 0.003) - line(t - 0.003)
    return tangent / (abs(tangent) or 1)


def evenly(line, steps=200):
    """The same curve, run through at a constant speed."""
    lengths = [0, *itertools.accumulate(abs(line((i + 1) / steps) - line(i / steps)) for i in range(steps))]

    def at(t):
        length = min(max(t, 0), 1) * lengths[-1]
        index = min(bisect.bisect_right(lengths, length), steps) - 1
        return line((index + (length - lengths[index]) / (lengths[index + 1] - lengths[index] or 1)) / steps)

    return at


def band(left, right, steps=40):
    """Path text of the area between two curves."""
    edge = [left(i / steps) for i in range(steps + 1)] + [right(i / steps) for i in range(steps, -1, -1)]
    return "M" + " ".join(f"{point.real:.2f},{point.imag:.2f}" for point in edge) + "Z"


def sliver(line, width, start=0.0, end=1.0, steps=40):
    """Path text of a stroke along part of a curve: full width in the middle, pointed at both ends."""

    def side(sign):
        def at(s):
            t = start + (end - start) * s
            return line(t) + sign * 1j * direction(line, t) * width / 2 * math.sin(math.pi * s)

        return at

    return band(side(1), side(-1), steps)


def mix(a, b, share):
    return a + (b - a) * share


def numbers(text):
    return [float(number) for number in NUMBER.findall(text)]


def spline(knots):
    """The smooth function from 0 to 1 that passes through two or more points, or numbers, at even steps."""
    padded = [2 * knots[0] - knots[1], *knots, 2 * knots[-1] - knots[-2]]

    def at(t):
        position = min(max(t, 0), 1) * (len(knots) - 1)
        index = min(int(position), len(knots) - 2)
        a, b, c, d = padded[index : index + 4]
        s = position - index
        return b + s * (c - a + s * (2 * a - 5 * b + 4 * c - d + s * (3 * (b - c) + d - a))) / 2

    return at


def length(line, steps=24):
    return sum(abs(line((i + 1) / steps) - line(i / steps)) for i in range(steps))

"""Computed shapes: an element with data-shape="name" stands for the SVG that the function of that name returns.

Every module in this folder is loaded, so a new shape is one function marked with @shape. It gets the element, and
the element's other data- attributes as keyword arguments (numbers as float, "-" in a name as "_").
"""
import importlib
import pkgutil
from xml.etree import ElementTree

_SHAPES = {}
# These move to the group that takes the element's place.
_GROUP_ATTRIBUTES = ("id", "transform", "opacity", "filter", "clip-path", "mask", "display", "data-canvas")


def shape(function):
    _SHAPES[function.__name__] = function
    return function


def markup(element):
    """The SVG text of an element, for shapes that repeat it."""
    return ElementTree.tostring(element, encoding="unicode")


def expand(parent):
    """Replaces every computed shape under an element, innermost first."""
    for index, element in enumerate(parent):
        expand(element)
        if "data-shape" in element.attrib:
            parent[index] = _expanded(element)


def _expanded(element):
    name = element.attrib.pop("data-shape")
    if name not in _SHAPES:
        raise ValueError(f'unknown shape "{name}"; known are {", ".join(sorted(_SHAPES))}')
    element.tail = None
    outer = {key: element.attrib.pop(key) for key in _GROUP_ATTRIBUTES if key in element.attrib}
    options = {
        key.removeprefix("data-").replace("-", "_"): _number_or_text(element.attrib.pop(key))
        for key in list(element.attrib)
        if key.startswith("data-")
    }
    try:
        group = ElementTree.fromstring(f"<g>{_SHAPES[name](element, **options)}</g>")
    except (TypeError, ValueError, LookupError, ArithmeticError) as error:
        raise ValueError(f'shape "{name}" {element.get("d", "")[:40]}: {error}') from error
    group.attrib.update(outer)
    expand(group)
    return group


def _number_or_text(text):
    try:
        return float(text)
    except ValueError:
        return text


for _module in pkgutil.iter_modules(__path__):
    importlib.import_module(f"{__name__}.{_module.name}")

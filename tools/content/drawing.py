"""SVG sources: parsing, and cutting one part out together with exactly what it refers to, in any file."""
import re
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path
from xml.etree import ElementTree
from xml.sax.saxutils import escape, quoteattr

import shapes
from errors import ContentError
from manifest import locate

URL = re.compile(r"""url\(\s*['"]?([^#)'"]*)#([^)'"]+)['"]?\s*\)""")
NOT_DRAWN = {"defs", "style", "title", "desc", "metadata"}
ROOT_GEOMETRY = {"viewBox", "width", "height", "x", "y", "version", "preserveAspectRatio"}


@dataclass(eq=False)
class Drawing:
    """A parsed SVG file with its computed shapes expanded."""

    file: Path
    root: ElementTree.Element
    elements: dict
    parents: dict

    def find(self, name):
        if name not in self.elements:
            raise ContentError(f'{self.file}: nothing has the id "{name}"')
        return self.elements[name]

    def ancestors(self, element):
        while (element := self.parents.get(element)) is not None:
            yield element

    def canvas(self, name):
        """The rectangle that a part declares for itself, or else the file's."""
        element = self.find(name) if name else self.root
        for holder in (element, *self.ancestors(element)):
            if text := holder.get("data-canvas") or holder.get("viewBox"):
                return [float(number) for number in text.replace(",", " ").split()]
        raise ContentError(f"{self.file}: no viewBox")


def load(bench, file):
    return _parse(file, bench.read(file))


@lru_cache(maxsize=None)
def _parse(file, data):
    try:
        root = ElementTree.fromstring(data)
        for element in root.iter():
            element.tag = _local_name(element.tag)
            element.attrib = {_local_name(key): value for key, value in element.attrib.items()}
        shapes.expand(root)
    except (ElementTree.ParseError, ValueError) as error:
        raise ContentError(f"{file}: {error}") from error
    elements = {}
    for element in root.iter():
        if (name := element.get("id")) and elements.setdefault(name, element) is not element:
            raise ContentError(f'{file}: the id "{name}" is used twice')
    return Drawing(file, root, elements, {child: parent for parent in root.iter() for child in parent})


def _local_name(name):
    return name.rpartition("}")[2]


class Cutting:
    """Copies a part of a drawing. Whatever it refers to comes along under a new id, so ids never clash."""

    def __init__(self, bench, prefix, hidden=()):
        self._bench = bench
        self._prefix = prefix
        self._hidden = set(hidden)
        self._names = {}
        self._definitions = []
        self._styled = set()

    def markup(self, drawing, name):
        """Self-contained SVG elements that show one named part in its place, or the whole drawing."""
        if name:
            element = drawing.find(name)
            body, groups = self._element(drawing, element, shown=True), drawing.ancestors(element)
        else:
            body, groups = self._children(drawing, drawing.root), [drawing.root]
        for group in groups:
            body = f"<g{self._attributes(drawing, group, ROOT_GEOMETRY | {'display'})}>{body}</g>"
        return f"<defs>{''.join(self._definitions)}</defs>{body}"

    def _element(self, drawing, element, shown=False, new_id=None):
        if element.get("id") in self._hidden:
            return ""
        if element.get("class") and drawing.file not in self._styled:
            self._styled.add(drawing.file)
            self._definitions += [self._element(drawing, style) for style in drawing.root.iter("style")]
        attributes = self._attributes(drawing, element, {"display"} if shown else set())
        identity = f' id="{new_id}"' if new_id else ""
        return f"<{element.tag}{identity}{attributes}>{self._children(drawing, element)}</{element.tag}>"

    def _children(self, drawing, element):
        def text(words):
            return escape(self._relink(drawing, words)) if words and not words.isspace() else ""

        return text(element.text) + "".join(
            ("" if child.tag in NOT_DRAWN else self._element(drawing, child)) + text(child.tail) for child in element
        )

    def _attributes(self, drawing, element, dropped):
        pairs = []
        for key, value in element.attrib.items():
            if key == "id" or key in dropped or key.startswith("data-"):
                continue
            if key == "href":
                file, _, name = value.partition("#")
                value = "#" + self._define(drawing, file, name)
            pairs.append(f" {key}={quoteattr(self._relink(drawing, value))}")
        return "".join(pairs)

    def _relink(self, drawing, text):
        return URL.sub(lambda found: f"url(#{self._define(drawing, *found.groups())})", text)

    def _define(self, drawing, file, name):
        """The new id of something that a drawing refers to."""
        try:
            owner = load(self._bench, locate(self._bench.root, drawing.file.parent, file)) if file else drawing
            element = owner.find(name)
        except ContentError as error:
            raise ContentError(f"{error} (used in {drawing.file.name})") from error
        if (owner.file, name) not in self._names:
            new_id = self._names[owner.file, name] = f"{self._prefix}{len(self._names)}"
            self._definitions.append(self._element(owner, element, shown=True, new_id=new_id))
        return self._names[owner.file, name]

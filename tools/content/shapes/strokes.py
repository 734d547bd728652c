"""Tapered strokes, which lashes and folds are made of."""
from . import markup, shape
from .curves import curves, sliver


@shape
def taper(path, width=3.0):
    """Each curve of the path as a stroke that is pointed at both ends, in the path's stroke or fill colour."""
    path.set("d", "".join(sliver(line, width) for line in curves(path.get("d"))))
    if colour := path.attrib.pop("stroke", None):
        path.set("fill", colour)
    path.set("stroke", "none")
    return markup(path)

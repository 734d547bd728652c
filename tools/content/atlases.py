"""Packs named pictures onto the pages of an atlas."""
import json
import math
import os
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

import pictures
from errors import ContentError

# Each region's edge is repeated this far, so that filtering never picks up a neighbour.
PADDING = 2
MAX_PAGE_SIDE = 4096
# The regions of a map are large, and would keep one worker busy long after the others have finished.
RENDER_THREADS = 4


def page_paths(rule):
    return [os.path.join(os.path.dirname(rule.paths[0]), page) for page in rule.fields.get("pages", [])]


def region_names(rule):
    return [f"{rule.paths[0]}#{name}" for name in rule.fields.get("regions", {})]


def build(rule, bench):
    if not rule.fields.get("pages") or not rule.fields.get("regions"):
        raise ContentError('an atlas needs "pages" and "regions"')
    images = _render(rule, bench)
    files, pages = {}, []
    for path, names in zip(page_paths(rule), _share_out(images, len(rule.fields["pages"]))):
        page, regions = _pack({name: images[name] for name in names})
        files[path] = pictures.encode(page, "PNG", compress_level=3)
        pages.append({"image": os.path.relpath(path, os.path.dirname(rule.paths[0])), "regions": regions})
    return files | dict.fromkeys(rule.paths, json.dumps({"pages": pages}).encode())


def _render(rule, bench):
    def render(name):
        try:
            return name, pictures.decode(pictures.Composer(rule, bench).png(rule.fields["regions"][name]))
        except ContentError as error:
            raise ContentError(f"region {name}: {error}") from error

    with ThreadPoolExecutor(RENDER_THREADS) as pool:
        return dict(pool.map(render, rule.fields["regions"]))


def _share_out(images, page_count):
    """The names on each page: the largest picture first, always onto the emptiest page."""
    area = {name: image.width * image.height for name, image in images.items()}
    pages = [[] for _ in range(page_count)]
    for name in sorted(area, key=area.get, reverse=True):
        min(pages, key=lambda page: sum(map(area.get, page))).append(name)
    return pages


def _pack(images):
    """A page with the pictures on shelves, tallest first, and the rectangle of each."""
    padded = {name: _extruded(image) for name, image in images.items()}
    square_side = math.isqrt(sum(image.width * image.height for image in padded.values()))
    width = max([square_side, 1, *(image.width for image in padded.values())])
    corners, x, y, height = {}, 0, 0, 1
    for name in sorted(padded, key=lambda name: padded[name].height, reverse=True):
        if x + padded[name].width > width:
            x, y = 0, height
        corners[name] = (x, y)
        x, height = x + padded[name].width, max(height, y + padded[name].height)
    if max(width, height) > MAX_PAGE_SIDE:
        raise ContentError(f"a page would be {width} by {height}, which is over {MAX_PAGE_SIDE}: add a page")
    page = Image.new("RGBA", (width, height))
    for name, corner in corners.items():
        page.paste(padded[name], corner)
    return page, {name: [x + PADDING, y + PADDING, *images[name].size] for name, (x, y) in corners.items()}


def _extruded(image):
    width, height = image.size
    result = Image.new("RGBA", (width + 2 * PADDING, height + 2 * PADDING))
    result.paste(image, (PADDING, PADDING))
    for step in range(PADDING):
        result.paste(image.crop((0, 0, 1, height)), (step, PADDING))
        result.paste(image.crop((width - 1, 0, width, height)), (width + PADDING + step, PADDING))
    for step in range(PADDING):
        result.paste(result.crop((0, PADDING, result.width, PADDING + 1)), (0, step))
        result.paste(result.crop((0, height + PADDING - 1, result.width, height + PADDING)), (0, height + PADDING + step))
    return result

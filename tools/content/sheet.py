#!/usr/bin/python3
"""Lays pictures out on one contact sheet, for looking at art in bulk.

Takes built pictures, folders of them, and SVG sources (file.svg or file.svg#id; join several with + to stack them).
"""
import argparse
import math
import re
import sys
import tempfile
from pathlib import Path

sys.dont_write_bytecode = True

from PIL import Image, ImageDraw

import pictures
from build import PROJECT_FOLDER
from errors import ContentError
from manifest import Rule
from workbench import Workbench

GAP = 6
CAPTION_HEIGHT = 14
CAPTION_LETTER_WIDTH = 6
CAPTION_COLOUR = "#5a2a4a"


def in_natural_order(files):
    return sorted(files, key=lambda file: re.sub(r"\d+", lambda digits: digits[0].zfill(9), str(file)))


def render_sources(stack, scale):
    root = PROJECT_FOLDER / "content"
    layers = [str(Path(layer).resolve().relative_to("/")) for layer in stack.split("+")]
    rule = Rule(root, Path("/assets.json"), (), {"from": layers, "scale": scale})
    with tempfile.TemporaryDirectory() as cache:
        return pictures.decode(pictures.build_png(rule, Workbench(root, Path(cache))))


def gather(arguments, scale):
    """Yields a caption and a picture for everything that the arguments name."""
    for argument in arguments:
        if ".svg" in argument:
            yield argument, render_sources(argument, scale)
            continue
        path = Path(argument)
        for file in in_natural_order(path.rglob("*.[pj][np]g")) if path.is_dir() else [path]:
            yield str(file), pictures.decode(file.read_bytes())


def lay_out(entries, cell, columns, background):
    for _, picture in entries:
        picture.thumbnail((cell, cell), Image.LANCZOS)
    width = max(picture.width for _, picture in entries) + GAP
    height = max(picture.height for _, picture in entries) + GAP + CAPTION_HEIGHT
    columns = min(len(entries), columns or math.ceil(math.sqrt(1.5 * len(entries) * height / width)))
    sheet = Image.new("RGBA", (columns * width, math.ceil(len(entries) / columns) * height), background)
    for index, (caption, picture) in enumerate(entries):
        left, top = index % columns * width, index // columns * height
        centred = (left + (width - picture.width) // 2, top + (height - CAPTION_HEIGHT - picture.height) // 2)
        sheet.alpha_composite(picture, centred)
        caption = caption[-(width // CAPTION_LETTER_WIDTH - 1) :]
        ImageDraw.Draw(sheet).text((left + GAP // 2, top + height - CAPTION_HEIGHT), caption, CAPTION_COLOUR)
    return sheet.convert("RGB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("pictures", nargs="+")
    parser.add_argument("--out", "-o", type=Path, required=True, help="the sheet to write")
    parser.add_argument("--cell", type=int, default=400, help="larger pictures are shrunk to this size")
    parser.add_argument("--columns", type=int)
    parser.add_argument("--scale", type=float, default=1, help="pixels to a unit, for SVG sources")
    parser.add_argument("--background", default="#cfe6f0")
    options = parser.parse_args()
    try:
        entries = list(gather(options.pictures, options.scale))
    except (ContentError, OSError) as error:
        return f"error: {error}"
    if not entries:
        return "error: no pictures found"
    lay_out(entries, options.cell, options.columns, options.background).save(options.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())

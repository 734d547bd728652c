"""Checks and copies the sources that are data already: tables, XML, particles, layouts and rigs."""
import json
import os
import plistlib
from xml.etree import ElementTree
from xml.parsers.expat import ExpatError

from errors import ContentError

PICTURE_SUFFIXES = (".png", ".jpg")
LAYOUT_ASSET_KEYS = {"image", "pressed", "disabled", "selected", "thumb", "bar", "file", "font", "sound"}
RIG_IMAGE_KEYS = {"image", "display", "displays"}


def _read(rule, bench, parse):
    """The source file of a rule, its bytes, and what a parser makes of them."""
    file = rule.source(rule.fields["from"])
    data = bench.read(file)
    try:
        return file, data, parse(data)
    except (ValueError, ExpatError, ElementTree.ParseError) as error:
        raise ContentError(f"{file}: {error}") from error


def copy(rule, bench):
    return bench.read(rule.source(rule.fields["from"]))


def build_table(rule, bench):
    # The game's reader ends a record only at a carriage return.
    return b"".join(line + b"\r\n" for line in copy(rule, bench).splitlines())


def build_xml(rule, bench):
    return _read(rule, bench, ElementTree.fromstring)[1]


def build_property_list(rule, bench):
    file, data, properties = _read(rule, bench, lambda text: plistlib.loads(text, fmt=plistlib.FMT_XML))
    for name in _strings_under({"pictures"}, properties):
        bench.need(file, name, beside=rule.paths[0])
    return data


def build_layout(rule, bench):
    file, data, layout = _read(rule, bench, json.loads)
    for name in _strings_under(LAYOUT_ASSET_KEYS, layout):
        # The other strings there are the curves of an image track.
        if "." in name:
            bench.need(file, name)
    return data


def build_rig(rule, bench):
    file, data, rig = _read(rule, bench, json.loads)
    _check_bones(file, rig)
    atlas = rig.get("atlas", os.path.splitext(rule.paths[0])[0] + ".atlas")
    for name in _strings_under(RIG_IMAGE_KEYS, {key: value for key, value in rig.items() if key != "animations"}):
        if name:
            bench.need(file, name if name.endswith(PICTURE_SUFFIXES) else f"{atlas}#{name}")
    return data


def build_skeleton_or_layout(rule, bench):
    is_skeleton = "bones" in _read(rule, bench, json.loads)[2]
    return (build_rig if is_skeleton else build_layout)(rule, bench)


def _check_bones(file, rig):
    parents = {bone["name"]: bone.get("parent") for bone in rig["bones"]}
    for name in parents:
        chain = [name]
        while parent := parents[chain[-1]]:
            if parent not in parents:
                raise ContentError(f'{file}: bone "{chain[-1]}" has the unknown parent "{parent}"')
            if parent in chain:
                raise ContentError(f'{file}: bone "{parent}" is its own ancestor')
            chain.append(parent)


def _strings_under(keys, value, wanted=False):
    """Every string, at any depth, whose nearest key is one of the given."""
    if isinstance(value, dict):
        for key, item in value.items():
            yield from _strings_under(keys, item, key in keys)
    elif isinstance(value, list):
        for item in value:
            yield from _strings_under(keys, item, wanted)
    elif wanted and isinstance(value, str):
        yield value

"""Checks and copies the sources that are data already: tables, XML, particles, layouts and rigs."""
import json
import plistlib
from xml.etree import ElementTree
from xml.parsers.expat import ExpatError

from errors import ContentError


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
    return _read(rule, bench, lambda data: plistlib.loads(data, fmt=plistlib.FMT_XML))[1]


def build_json(rule, bench):
    return _read(rule, bench, json.loads)[1]

"""Reads the manifests under the content folder and unrolls them into one rule for each asset."""
import json
import os
import re
from dataclasses import dataclass
from functools import lru_cache
from pathlib import Path

from errors import ContentError

PLACEHOLDER = re.compile(r"\{([a-z_]+)([+-]\d+)?\}")
CANVAS_KEYS = {"canvas", "bounds"}
ATLAS_KEYS = {"out", "into", "pages", "regions"}


@dataclass(frozen=True)
class Rule:
    """How one asset, and any copies of it, are made."""

    root: Path
    manifest: Path
    paths: tuple
    fields: dict

    def source(self, reference):
        """The file that a path in the manifest means."""
        return locate(self.root, self.manifest.parent, reference)


def locate(root, folder, reference):
    """The file of a reference: from the content folder if it starts with a slash, else from the given folder."""
    return Path(os.path.normpath(root / reference[1:] if reference.startswith("/") else folder / reference))


def find_manifests(root):
    return sorted(root.rglob("*assets.json"))


def read_rules(root, manifest):
    try:
        top = json.loads(manifest.read_text(encoding="utf-8"))
        return list(_unroll(root, manifest, top, inherited={}, values={}))
    except (ValueError, TypeError, AttributeError, OSError) as error:
        raise ContentError(f"{manifest}: {error}") from error


def _unroll(root, manifest, entry, inherited, values):
    entry = dict(entry)
    each, children = entry.pop("each", None), entry.pop("assets", None)
    entry.pop("note", None)
    if CANVAS_KEYS & entry.keys():
        inherited = {key: value for key, value in inherited.items() if key not in CANVAS_KEYS}
    if isinstance(each, str):
        entry.setdefault("from", each)
    fields = inherited | entry
    for binding in _bindings(root, manifest.parent, each, values):
        if "regions" in fields:
            yield _atlas_rule(root, manifest, fields, values | binding)
        elif children is None:
            yield from _rule(root, manifest, _fill(fields, values | binding))
        for child in children or []:
            yield from _unroll(root, manifest, child, fields, values | binding)


def _atlas_rule(root, manifest, fields, values):
    """An atlas is a group whose entries become its regions, not files."""
    defaults = {key: value for key, value in fields.items() if key not in ATLAS_KEYS}
    regions = {}
    for rule in _unroll(root, manifest, {"assets": fields["regions"]}, defaults, values):
        if twice := regions.keys() & rule.paths:
            raise ValueError(f"the region {min(twice)} is made twice")
        regions |= dict.fromkeys(rule.paths, rule.fields)
    paths = _paths(_fill(fields.get("into", ""), values), _fill(fields.get("out", []), values))
    return Rule(root, manifest, paths, {"pages": _fill(fields.get("pages", []), values), "regions": regions})


def _paths(into, out):
    paths = tuple(os.path.normpath(os.path.join(into, path)) for path in ([out] if isinstance(out, str) else out))
    if not paths or any(path.startswith(("/", "..")) for path in paths):
        raise ValueError(f"{out} is not a path inside the asset folder")
    return paths


def _rule(root, manifest, fields):
    if "out" not in fields or "from" not in fields:
        raise ValueError(f'a rule needs "out" and "from": {json.dumps(fields)}')
    paths, condition = _paths(fields.pop("into", ""), fields.pop("out")), fields.pop("if", None)
    if not condition or _exists(root, manifest.parent, condition):
        yield Rule(root, manifest, paths, fields)


def _exists(root, folder, reference):
    name, _, element = reference.partition("#")
    file = locate(root, folder, name)
    return file.is_file() and (not element or element in _ids(file))


def _bindings(root, folder, each, values):
    """The values of the placeholders, once for each repetition that "each" asks for."""
    if each is None:
        return [{}]
    if isinstance(each, list):
        return [item if isinstance(item, dict) else {"n": item} for item in each]
    name, _, element = _fill(each, values, keep_unknown=True).partition("#")
    pattern = os.path.relpath(locate(root, folder, name), root)
    bindings = []
    for file in sorted(root.glob(PLACEHOLDER.sub("*", pattern))):
        if (in_name := _match(pattern, str(file.relative_to(root)))) is None:
            continue
        in_ids = (_match(element, candidate) for candidate in _ids(file)) if element else [{}]
        bindings += [in_name | in_id for in_id in in_ids if in_id is not None]
    return bindings


def _match(pattern, text):
    """What the placeholders of a pattern stand for in a text, or None. {n} takes digits only."""
    pieces = PLACEHOLDER.split(pattern)
    expression = re.escape(pieces[0])
    for name, literal in zip(pieces[1::3], pieces[3::3]):
        expression += f"(?P<{name}>{'[0-9]+' if name == 'n' else '[^/]+?'}){re.escape(literal)}"
    found = re.fullmatch(expression, text)
    return found.groupdict() if found else None


def _ids(file):
    return _ids_at(file, file.stat().st_mtime_ns)


@lru_cache(maxsize=None)
def _ids_at(file, _modified):
    # A scan, because parsing every drawing would take most of the time of a build that has nothing to do.
    return re.findall(r"""\sid=["']([^"']+)""", file.read_text(encoding="utf-8"))


def _fill(value, values, keep_unknown=False):
    if isinstance(value, dict):
        return {key: _fill(item, values) for key, item in value.items()}
    if isinstance(value, list):
        return [_fill(item, values) for item in value]
    if not isinstance(value, str):
        return value

    def substitute(found):
        name, offset = found.groups()
        if name in values:
            return str(int(values[name]) + int(offset)) if offset else str(values[name])
        if keep_unknown:
            return found[0]
        raise ValueError(f'nothing gives {found[0]} a value in "{value}"')

    whole = PLACEHOLDER.fullmatch(value)
    if whole and not whole[2] and whole[1] in values:
        return values[whole[1]]
    return PLACEHOLDER.sub(substitute, value)

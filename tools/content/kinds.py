"""Which builder makes an asset, by the suffix of its path."""
import os
from dataclasses import dataclass
from typing import Callable

import documents
import fonts
import pictures
from errors import ContentError


@dataclass(frozen=True)
class Kind:
    # (rule, workbench) -> the asset's bytes. Runs in a worker, and only if the rule or a source has changed.
    build: Callable
    # (rule) -> None. Runs in every build, and may add to the rule's fields.
    prepare: Callable = lambda rule: None


KINDS = {
    ".png": Kind(pictures.build_png),
    ".jpg": Kind(pictures.build_jpeg),
    ".csb": Kind(documents.build_json),
    ".json": Kind(documents.build_json),
    ".exportjson": Kind(documents.build_json),
    ".plist": Kind(documents.build_property_list),
    ".csv": Kind(documents.build_table),
    ".xml": Kind(documents.build_xml),
    ".txt": Kind(documents.copy),
    ".ttf": Kind(fonts.build, fonts.prepare),
    ".otf": Kind(fonts.build, fonts.prepare),
}


def kind_of(rule):
    suffix = os.path.splitext(rule.paths[0])[1].lower()
    if suffix not in KINDS:
        raise ContentError(f"{rule.manifest}: {rule.paths[0]}: nothing builds a {suffix} file")
    return KINDS[suffix]

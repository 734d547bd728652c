"""Which builder makes an asset, by the suffix of its path."""
import os
from dataclasses import dataclass
from typing import Callable

import atlases
import documents
import fonts
import pictures
import sound
from errors import ContentError


@dataclass(frozen=True)
class Kind:
    # (rule, workbench) -> the asset's bytes, or a dict from path to bytes if there are side files.
    # Runs in a worker, and only if the rule or one of its sources has changed.
    build: Callable
    # (rule) -> None. Runs in every build, and may add to the rule's fields.
    prepare: Callable = lambda rule: None
    # (rule) -> the paths of the files made besides the rule's own.
    side_files: Callable = lambda rule: []
    # (rule) -> the names of things inside the asset that other assets may refer to.
    parts: Callable = lambda rule: []


KINDS = {
    ".png": Kind(pictures.build_png),
    ".jpg": Kind(pictures.build_jpeg),
    ".atlas": Kind(atlases.build, side_files=atlases.page_paths, parts=atlases.region_names),
    ".csb": Kind(documents.build_layout),
    ".json": Kind(documents.build_skeleton_or_layout),
    ".exportjson": Kind(documents.build_rig),
    ".plist": Kind(documents.build_property_list),
    ".csv": Kind(documents.build_table),
    ".xml": Kind(documents.build_xml),
    ".txt": Kind(documents.copy),
    ".mp3": Kind(sound.build_mp3),
    ".wav": Kind(sound.build_wav),
    ".ttf": Kind(fonts.build, fonts.prepare),
    ".otf": Kind(fonts.build, fonts.prepare),
}


def kind_of(rule):
    suffix = os.path.splitext(rule.paths[0])[1].lower()
    if suffix not in KINDS:
        raise ContentError(f"{rule.manifest}: {rule.paths[0]}: nothing builds a {suffix} file")
    return KINDS[suffix]


def files_of(rule):
    """The path of every file that a rule makes."""
    return [*rule.paths, *kind_of(rule).side_files(rule)]

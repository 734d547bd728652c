"""Makes the game's fonts from installed ones."""
import io
from pathlib import Path

from errors import ContentError

ASCII = {chr(code) for code in range(0x20, 0x7F)}
TEXT_SUFFIXES = {".cpp", ".h", ".java", ".json", ".csv", ".xml"}


def characters_in(folders):
    """Every character of the code and the data under some folders, and all of ASCII."""
    found = set(ASCII)
    for folder in folders:
        for file in folder.rglob("*"):
            if file.suffix in TEXT_SUFFIXES and not (data := file.read_bytes()).isascii():
                found.update(data.decode(errors="ignore"))
    return "".join(sorted(character for character in found if character >= " "))


def prepare(rule):
    """Puts the characters in use into the rule, so that the font is cut again when they change and only then."""
    if folders := rule.fields.pop("characters_of", None):
        rule.fields["characters"] = characters_in(rule.source(folder) for folder in folders)


def build(rule, bench):
    file = Path(rule.fields["from"])
    if not file.is_file():
        raise ContentError(f"{file} is not installed: see tools/packages.txt")
    data = bench.read(file)
    if "characters" not in rule.fields:
        return data
    characters = rule.fields["characters"]
    return bench.cached(f"{bench.inputs[str(file)]} {characters}", lambda: _cut(data, characters))


def _cut(data, characters):
    # Imported here because it takes longer than a whole build that has nothing to do.
    from fontTools import subset, ttLib

    font = ttLib.TTFont(io.BytesIO(data), fontNumber=0, recalcTimestamp=False)
    options = subset.Options()
    options.drop_tables += ["FFTM"]
    cutter = subset.Subsetter(options)
    cutter.populate(text=characters)
    cutter.subset(font)
    buffer = io.BytesIO()
    font.save(buffer)
    return buffer.getvalue()

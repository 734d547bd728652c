"""Mixes a rule's layers, closes the loop or trims the ends, and sets the loudness."""
import random

from errors import ContentError
from sound import samples, synthesis, tunes, voice
from sound.samples import RATE

RULE_KEYS = {"from", "loudness", "loop", "fade", "limit"}
PLACING_KEYS = {"gain", "at", "scatter", "spread"}
INAUDIBLE_DB = -80
# How much softer than its gain a scattered stroke may be.
SCATTER_DB = 10


def mix_down(rule, bench):
    fields = rule.fields
    if unknown := fields.keys() - RULE_KEYS:
        raise ContentError(f'a sound has no key "{min(unknown)}"')
    layers = fields["from"] if isinstance(fields["from"], list) else [fields["from"]]
    period = tunes.duration(_tune(layers[0], rule, bench)) if fields.get("loop") is True else fields.get("loop")
    parts = []
    for index, layer in enumerate(layers):
        # A seed for each layer, so that changing one leaves the others as they were.
        parts += _parts(layer, period, random.Random(f"{rule.paths[0]} {index}"), rule, bench)
    sound = samples.mix(parts)
    if "fade" in fields:
        sound = samples.fade_out(sound, *fields["fade"])
    sound = samples.wrap(sound, period) if period else samples.trim(sound)
    if (seconds := len(sound) / RATE) > fields.get("limit", seconds):
        raise ContentError(f"it lasts {seconds:.2f} seconds, and its limit is {fields['limit']}")
    return samples.to_wav(samples.normalise(sound, fields["loudness"]))


def _tune(reference, rule, bench):
    file, _, title = reference.partition("#")
    return tunes.select(bench.read(rule.source(file)).decode(), title)


def _parts(layer, period, chance, rule, bench):
    """Yields (seconds, samples) for each time that a layer is heard."""
    layer = {"tune": layer} if isinstance(layer, str) else layer
    recipe = {key: value for key, value in layer.items() if key not in PLACING_KEYS}
    for start, gain in _entries(layer, chance):
        pitch = 2 ** (chance.uniform(-1, 1) * layer.get("spread", 0) / 12)
        sound = _render(recipe, period, pitch, chance, rule, bench)
        if abs(sound).max() < samples.amplitude(INAUDIBLE_DB):
            raise ContentError(f"the layer {recipe} is silent")
        yield start, sound * samples.amplitude(gain - samples.loudness(sound))


def _entries(layer, chance):
    """When a layer sets in, and how loud."""
    times, gain = layer.get("at", [0]), layer.get("gain", 0)
    if "scatter" not in layer:
        return [(time, gain) for time in times]
    # One in each equal share of the span: plain chance would leave holes, which give a loop away.
    (first, last), count = times, layer["scatter"]
    share = (last - first) / count
    return [(first + share * (index + chance.random()), gain - chance.uniform(0, SCATTER_DB)) for index in range(count)]


def _render(recipe, period, pitch, chance, rule, bench):
    if "tune" in recipe:
        return tunes.play(_tune(recipe["tune"], rule, bench), bench)
    if "say" in recipe:
        return voice.speak(bench, **recipe)
    if "tone" in recipe:
        return synthesis.tone(pitch, period, **recipe)
    if "noise" in recipe:
        return synthesis.noise(pitch, period, chance, **recipe)
    raise ContentError('a layer needs "tune", "say", "tone" or "noise"')

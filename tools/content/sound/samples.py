"""Work on sound as an array of frames by channels, with full scale at 1."""
import io
import wave

import numpy as np

RATE = 44100
# Encoding adds a little to the peaks, and they have to stay under -6 dBFS.
CEILING_DB = -7.5
# What lies this far under the loudest moment is a pause, and does not count towards the loudness.
PAUSE_DB = -25
SILENCE_DB = -50
WINDOW = RATE // 50
LIMITER_BLOCK = RATE // 200


def amplitude(decibels):
    return 10 ** (decibels / 20)


def frames(seconds):
    return round(seconds * RATE)


def from_floats(data, channels):
    return np.frombuffer(data, "<f4").reshape(-1, channels).astype(float)


def to_wav(sound):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as file:
        file.setparams((sound.shape[1], 2, RATE, len(sound), "NONE", ""))
        file.writeframes(np.round(sound * 32767).astype("<i2").tobytes())
    return buffer.getvalue()


def _blocks(sound, size):
    """A row for each stretch of that many frames; the last is filled up with silence."""
    return np.pad(sound, ((0, -len(sound) % size), (0, 0))).reshape(-1, size * sound.shape[1])


def loudness(sound):
    """The RMS of the audible part, in dBFS."""
    power = np.mean(_blocks(sound, WINDOW) ** 2, axis=1)
    return 10 * np.log10(np.mean(power[power >= power.max() * amplitude(PAUSE_DB) ** 2]))


def mix(parts):
    """The sum of (seconds, samples) pairs."""
    total = np.zeros((max(frames(start) + len(part) for start, part in parts), max(part.shape[1] for _, part in parts)))
    for start, part in parts:
        total[frames(start) : frames(start) + len(part)] += part
    return total


def wrap(sound, seconds):
    """A loop of that length: whatever rings on past its end is heard over its start."""
    return _blocks(sound, frames(seconds)).sum(axis=0).reshape(-1, sound.shape[1])


def fade_out(sound, start, end):
    return sound * np.interp(np.arange(len(sound)) / RATE, [start, end], [1, 0])[:, None] ** 2


def trim(sound):
    """Without silence at either end, so that it answers a touch at once."""
    level = np.abs(sound).max(axis=1)
    heard = np.flatnonzero(level > level.max() * amplitude(SILENCE_DB))
    return sound[heard[0] : heard[-1] + 1]


def normalise(sound, decibels):
    # Holding the peaks down takes some loudness away, which the next round gives back.
    for _ in range(4):
        sound = _limit(sound * amplitude(decibels - loudness(sound)))
    return sound


def _limit(sound):
    """Turns the sound down smoothly around each peak that passes the ceiling."""
    ceiling = amplitude(CEILING_DB)
    allowed = ceiling / np.maximum(np.abs(_blocks(sound, LIMITER_BLOCK)).max(axis=1), ceiling)
    gain = np.minimum.reduce([np.roll(allowed, shift) for shift in (-1, 0, 1)])
    centres = (np.arange(len(gain)) + 0.5) * LIMITER_BLOCK
    return sound * np.interp(np.arange(len(sound)), centres, gain)[:, None]

"""Tones and bands of noise. With `seconds` one is a single stroke; without, it lasts the whole loop."""
import numpy as np

from errors import ContentError
from sound.samples import RATE, frames

# How far a stroke has died away at its end, as a power of e.
DECAY = 4
# How steeply a band of noise falls off outside its edges: 6 dB an octave for each.
BAND_ORDER = 3


def tone(pitch, period, tone, overtones=(), **shape):
    """A sine that glides through a list of frequencies, with overtones of the given strengths."""
    envelope = _envelope(period, **shape)
    glide = np.exp(np.interp(np.linspace(0, 1, len(envelope)), np.linspace(0, 1, len(tone)), np.log(tone)))
    phase = 2 * np.pi * np.cumsum(glide * pitch) / RATE
    wave = sum(strength * np.sin(phase * number) for number, strength in enumerate([1, *overtones], 1))
    return (wave * envelope)[:, None]


def noise(pitch, period, chance, noise, **shape):
    """Pink noise between two frequencies. It is made from its spectrum, so its end runs on into its start."""
    envelope = _envelope(period, **shape)
    low, high = (edge * pitch for edge in noise)
    hertz = np.fft.rfftfreq(len(envelope), 1 / RATE)[1:]
    strength = (hertz * (1 + (low / hertz) ** (2 * BAND_ORDER)) * (1 + (hertz / high) ** (2 * BAND_ORDER))) ** -0.5
    phases = np.random.RandomState(chance.getrandbits(32)).uniform(0, 2 * np.pi, len(hertz))
    wave = np.fft.irfft(np.append(0, strength * np.exp(1j * phases)), len(envelope))
    return (wave / wave.std() * envelope)[:, None]


def _envelope(period, seconds=None, attack=0.003, release=None, pulses=0, depth=0.5):
    if not (seconds or period):
        raise ContentError('outside a loop, a tone or a noise needs "seconds"')
    time = np.arange(frames(seconds or period)) / RATE
    envelope = 1 - depth * np.cos(np.pi * pulses * time / (seconds or period)) ** 2 if pulses else np.ones(len(time))
    if not seconds:
        return envelope
    envelope *= _ease(time / attack)
    if release:
        return envelope * _ease((seconds - time) / release)
    fallen = np.clip((time - attack) / (seconds - attack), 0, 1)
    return envelope * np.exp(-DECAY * fallen) * (1 - fallen**4)


def _ease(progress):
    return np.sin(np.clip(progress, 0, 1) * np.pi / 2) ** 2

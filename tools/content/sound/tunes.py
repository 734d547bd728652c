"""Plays tunes in ABC notation on the General MIDI sound bank."""
import math
import re
import tempfile
from contextlib import contextmanager
from fractions import Fraction
from pathlib import Path

from errors import ContentError
from sound.samples import RATE, from_floats
from workbench import run_tool

SOUND_BANK = Path("/usr/share/fluidr3mono-gm-soundfont/FluidR3Mono_GM.sf3")
SYNTHESISER = [
    *f"fluidsynth -niq -g 0.5 -r {RATE} -T raw -O float -E little -C 0".split(),
    *"-o synth.dynamic-sample-loading=1 -o synth.reverb.room-size=0.6 -o synth.reverb.damp=0.4".split(),
    *"-o synth.reverb.width=0.9 -o synth.reverb.level=0.7".split(),
]
TICKS_PER_WHOLE_NOTE = 1920


def select(text, title):
    """The tune of that title in a file; without a title, its first."""
    for tune in re.split(r"^(?=X:)", text, flags=re.MULTILINE)[1:]:
        if not title or re.search(rf"^T:{re.escape(title)}$", tune, re.MULTILINE):
            return tune.strip()
    raise ContentError(f'there is no tune "{title}"')


def play(tune, bench):
    key = f"{SYNTHESISER} {SOUND_BANK} {_with_ring_out(tune)}"
    return from_floats(bench.cached(key, lambda: _synthesise(tune)), channels=2)


def duration(tune):
    """The seconds that a tune's bars take."""
    metre = re.search(r"^M:(\d+/\d+)$", tune, re.MULTILINE)
    tempo = re.search(r"^Q:(\d+/\d+)=(\d+)$", tune, re.MULTILINE)
    if not metre or not tempo:
        raise ContentError("a tune that loops needs a metre and a tempo, such as M:3/4 and Q:1/4=120")
    with _midi_file(tune) as midi:
        notes = run_tool(["midi2abc", "-f", str(midi), "-midigram"]).decode()
    last_tick = max(int(end) for end in re.findall(r"^\d+ (\d+) ", notes, re.MULTILINE))
    bar = Fraction(metre[1])
    # A strummed chord may end a few ticks after its bar line.
    bars = math.ceil(last_tick / TICKS_PER_WHOLE_NOTE / bar - 0.1)
    return float(bars * bar / Fraction(tempo[1]) * 60 / int(tempo[2]))


def _with_ring_out(tune):
    """The synthesiser stops with the tune, so every voice gets rests in which its last notes die away."""
    voices = dict.fromkeys(f"[{field}]" for field in re.findall(r"^V:\S+", tune, re.MULTILINE)) or [""]
    return tune + "".join(f"\n{voice} Z4 |" for voice in voices) + "\n"


@contextmanager
def _midi_file(tune):
    with tempfile.TemporaryDirectory() as folder:
        source, midi = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        source.write_text(_with_ring_out(tune))
        # It reports a bar or a voice of the wrong length, and most other mistakes, only in words.
        log = run_tool(["abc2midi", str(source), "-o", str(midi)]).decode()
        if complaint := re.search(r"^(Error|Warning).*", log, re.MULTILINE):
            raise ContentError(f"abc2midi: {complaint[0]}")
        yield midi


def _synthesise(tune):
    if not SOUND_BANK.is_file():
        raise ContentError(f"{SOUND_BANK} is not installed: see tools/packages.txt")
    with _midi_file(tune) as midi:
        raw = midi.with_suffix(".raw")
        run_tool([*SYNTHESISER, "-F", str(raw), str(SOUND_BANK), str(midi)])
        return raw.read_bytes()

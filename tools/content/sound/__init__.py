"""Makes the music, the effects and the voice lines."""
import tempfile
from pathlib import Path

from workbench import digest, run_tool

ENCODER = "lame --quiet --noreplaygain -V2".split()


def build_wav(rule, bench):
    # Imported here because NumPy is slow to load, and most builds make no sound.
    from sound import mixing

    return mixing.mix_down(rule, bench)


def build_mp3(rule, bench):
    wav = build_wav(rule, bench)
    return bench.cached(f"{ENCODER} {digest(wav)}", lambda: _encode(wav))


def _encode(wav):
    with tempfile.TemporaryDirectory() as folder:
        # Into a file, not a pipe: only then does it get the header by which a decoder loops it without a gap.
        file = Path(folder, "sound.mp3")
        run_tool([*ENCODER, "-", str(file)], wav)
        return file.read_bytes()

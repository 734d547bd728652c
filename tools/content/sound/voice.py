"""The heroine's voice: a woman's synthetic voice, made younger and livelier."""
import json
import tempfile
from pathlib import Path

from sound.samples import RATE, from_floats
from workbench import run_tool

VOICE = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
# Three semitones up, with three times the melody, and slow enough for a child to follow once it is played faster.
DELIVERY = "-fm 3 -jf 3 -r 0.8 -g -6".split()
# Playing it faster raises the formants, as a smaller throat would.
TREATMENT = f"speed 1.15 rate -v {RATE} highpass 120 equalizer 3500 1q 3".split()


def speak(bench, say):
    return from_floats(bench.cached(f"{VOICE} {DELIVERY} {TREATMENT} {say}", lambda: _synthesise(say)), channels=1)


def _synthesise(text):
    with tempfile.TemporaryDirectory() as folder:
        labels, speech = f"{folder}/line.lab", f"{folder}/line.wav"
        # Festival only works out the phonemes and stresses: it would ignore the options for the pitch.
        analyse = f"(hts_dump_feats (SynthText {json.dumps(text)}) hts_feats_list {json.dumps(labels)})"
        run_tool(["festival", "-b", f"(voice_{Path(VOICE).stem})", analyse])
        run_tool(["hts_engine", "-m", VOICE, *DELIVERY, "-ow", speech, labels])
        return run_tool(["sox", "-R", speech, "-t", "f32", "-L", "-", *TREATMENT])

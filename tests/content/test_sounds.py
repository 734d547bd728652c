"""Measures the built sounds, and holds them against the names in the code. The argument is the asset folder."""
import re
import subprocess
import sys
import unittest
from collections import defaultdict
from pathlib import Path

import numpy as np

PROJECT = Path(__file__).resolve().parents[2]
ASSETS = Path(sys.argv.pop(1))
SOUNDS = sorted(str(file.relative_to(ASSETS)) for file in ASSETS.rglob("*") if file.suffix in (".mp3", ".wav"))
RATE = 44100


def decode(path):
    command = ["lame", "--quiet", "--decode", str(ASSETS / path), "-"]
    wav = subprocess.run(command, capture_output=True, check=True).stdout
    channels, header = wav[22], 44
    return np.frombuffer(wav[header:], "<i2").reshape(-1, channels) / 32768


def audible_decibels(sound):
    windows = np.array_split(sound, max(1, len(sound) * 50 // RATE))
    power = np.array([np.mean(window**2) for window in windows])
    return 10 * np.log10(power[power > power.max() / 300].mean())


def names_in(text):
    yield from re.findall(r"""\bsounds?/[^",\n]+\.(?:mp3|wav)""", text)
    for numbers in re.findall(r"speakByChance\(\{([\d, ]+)\}", text):
        yield from (f"sound/voice/VO_{int(number):03}.mp3" for number in numbers.split(","))


class SoundsTest(unittest.TestCase):
    def test_every_sound_that_the_code_a_layout_or_a_table_names_is_built(self):
        sources = [file for folder in ("Classes", "content") for file in (PROJECT / folder).rglob("*")]
        texts = (file.read_text() for file in sources if file.suffix in (".cpp", ".h", ".json", ".csv"))
        names = {name for text in texts for name in names_in(text)}
        self.assertIn("sound/voice/VO_028.mp3", names)
        patterns = {name: re.compile(re.sub(r"%\d*d", r"\\d+", re.escape(name))) for name in names}
        self.assertEqual([name for name, pattern in patterns.items() if not any(map(pattern.fullmatch, SOUNDS))], [])

    def test_each_is_as_loud_as_its_kind_and_leaves_room_for_others(self):
        wanted = {"bg": (-31, -29), "voice": (-21, -19), "model": (-21, -19)}
        for path in SOUNDS:
            with self.subTest(path):
                sound, folder = decode(path), Path(path).parent.name
                quietest, loudest = wanted.get(folder, (-28, -24))
                self.assertGreaterEqual(audible_decibels(sound), quietest)
                self.assertLessEqual(audible_decibels(sound), loudest)
                self.assertLess(20 * np.log10(np.abs(sound).max()), -6)
                self.assertGreaterEqual(len(sound) / RATE, 45 if folder == "bg" else 0.05)

    def test_only_sounds_of_the_same_name_are_alike(self):
        names = defaultdict(set)
        for path in SOUNDS:
            names[(ASSETS / path).read_bytes()].add(Path(path).name)
        self.assertEqual([alike for alike in names.values() if len(alike) > 1], [])


if __name__ == "__main__":
    unittest.main()

"""Runs the content build on small source folders."""
import json
import shutil
import sys
import tempfile
import unittest
import wave
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools/content"))

from fontTools.ttLib import TTFont
from PIL import Image

import build

RED, GREEN, BLUE, CLEAR = (255, 0, 0, 255), (0, 255, 0, 255), (0, 0, 255, 255), (0, 0, 0, 0)
CJK_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"


def svg(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10">{body}</svg>'


def square(name, fill, x=0):
    return f'<rect id="{name}" x="{x}" width="10" height="10" fill="{fill}"/>'


def paint(colour):
    return f'<linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient>'


class BuildTest(unittest.TestCase):
    def setUp(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root, self.out = folder / "content", folder / "assets"

    def build(self, files, **options):
        for name, text in files.items():
            (self.root / name).parent.mkdir(parents=True, exist_ok=True)
            (self.root / name).write_text(text if isinstance(text, str) else json.dumps(text))
        return build.build(self.root, self.out, jobs=2, **options)

    def made(self, files, **options):
        report = self.build(files, **options)
        self.assertEqual(report.errors, [])
        return report.made

    def picture(self, path):
        with Image.open(self.out / path) as picture:
            return picture.convert("RGBA")

    def test_cloth_hangs_between_its_edges_with_its_stripes_clipped_to_it(self):
        blurs = "".join(f'<filter id="{name}_blur"/>' for name in ("soft", "wide"))
        skirt = (
            '<g data-shape="drape" data-fabric="red" data-edges="M20,0L40,80" data-sag="0 0" data-folds="1" data-gloss="0"'
            ' data-hem="{}"><path data-stripe=".5 .75" fill="#00f"/></g>'
        )
        self.made({
            "wardrobe/fabrics.svg": svg(blurs + '<g data-shape="dye" data-name="red" data-colours="#f00 #f00 #f00 #f00"/>'),
            "skirt.svg": svg(skirt.format("wave")),
            "assets.json": {"assets": [{"out": "skirt.png", "from": "skirt.svg", "canvas": [-50, 0, 100, 100]}]},
        })
        picture = self.picture("skirt.png")
        places = {(35, 20): RED, (30, 50): BLUE, (70, 50): BLUE, (80, 72): RED, (85, 50): CLEAR, (50, 95): CLEAR}
        self.assertEqual({place: picture.getpixel(place) for place in places}, places)
        self.assertIn("zigzag", str(self.build({"skirt.svg": svg(skirt.format("zigzag"))}).errors))

    def test_a_motif_keeps_its_own_paint_where_ids_clash(self):
        own = f'<defs>{paint("#00f")}</defs><use href="../kit.svg#motif"/>{square("motif", "url(#paint)", 10)}'
        self.made({
            "kit.svg": svg(f'<defs>{paint("#f00")}{square("motif", "url(#paint)")}</defs>'),
            "items/a.svg": svg(own),
            "items/assets.json": {"out": "a.png", "from": "a.svg"},
        })
        self.assertEqual([self.picture("a.png").getpixel((x, 5)) for x in (5, 15)], [RED, BLUE])

    def test_one_rule_makes_the_parts_copies_and_icon_of_every_numbered_item(self):
        front = '<g transform="translate(10 0)"><rect id="front" display="none" width="4" height="2" fill="#f00"/></g>'
        self.made({
            "1.svg": svg(front + square("back", "#00f")),
            "2.svg": svg(front),
            "cell.svg": svg('<rect x="-20" y="-20" width="40" height="40" fill="#0f0"/>'),
            "assets.json": {"each": "{n}.svg", "bounds": [10, -4, 20, 0], "scale": 2, "assets": [
                {"out": ["hair/{n}.png", "suit/{n+10}.png"], "from": "{n}.svg#front"},
                {"out": "hair/{n}_1.png", "from": "{n}.svg#back", "if": "{n}.svg#back"},
                {"out": "icon/{n}.png", "canvas": [40, 40], "scale": 1,
                 "from": ["cell.svg", {"from": "{n}.svg#front", "fit": [32, 32]}]},
            ]},
        })
        self.assertEqual(sorted(file.name for file in (self.out / "hair").iterdir()), ["1.png", "1_1.png", "2.png"])
        part = self.picture("suit/12.png")
        self.assertEqual((part.size, part.getbbox()), ((20, 8), (0, 0, 8, 4)))
        icon = self.picture("icon/1.png")
        points = [(5, 20), (34, 20), (20, 13), (2, 20), (37, 20), (20, 10)]
        self.assertEqual([icon.getpixel(point) for point in points], [RED] * 3 + [GREEN] * 3)

    def test_computed_shapes_are_expanded(self):
        self.made({
            "a.svg": svg(
                '<rect data-shape="ring" data-count="2" transform="translate(5 5)" width="5" height="5" fill="#f00"/>'
                '<path data-shape="taper" data-width="8" stroke="#00f" d="M10,5 L20,5"/>'
            ),
            "assets.json": {"out": "a.png", "from": "a.svg"},
        })
        points = [(2, 2), (7, 7), (7, 2), (15, 2), (10, 2)]
        self.assertEqual([self.picture("a.png").getpixel(point) for point in points], [RED, RED, CLEAR, BLUE, CLEAR])

    def test_hair_is_solid_where_mirrored_locks_overlap_and_is_cut_out_around_another_layer(self):
        pair = '<path class="tress pair" data-width="60" data-shine="0" d="M10,-100 10,100"/>'
        colours = "#ff0000 #ff0000 #ff0000 #ff0000 #0000ff #ff0000"  # Only the lines are blue.
        self.made({
            "a.svg": svg(f'<g data-shape="hair" data-colours="{colours}"><g id="back">{pair}</g></g>'),
            "face.svg": svg(square("face", "#fff", 10)),
            "assets.json": {"out": "a.png", "from": {"from": "a.svg#back", "without": "face.svg#face"}},
        })
        hair = self.picture("a.png")
        self.assertEqual(hair.getbbox(), (0, 0, 10, 10))
        self.assertIn(RED, hair.getdata())

    def test_only_what_is_out_of_date_is_made_and_stale_files_go(self):
        rules = [{"out": "a.png", "from": "a.svg"}, {"out": "b.png", "from": "b.svg"}]
        sources = {
            "kit.svg": svg(square("motif", "#f00")),
            "a.svg": svg('<use href="kit.svg#motif"/>'),
            "b.svg": svg(square("b", "#00f")),
            "assets.json": {"assets": rules},
        }
        self.assertEqual(self.made(sources, only=["b."]), ["b.png"])
        self.assertEqual(self.made(sources), ["a.png"])
        self.assertEqual(self.made(sources), [])
        self.assertEqual(self.made({"kit.svg": svg(square("motif", "#0f0"))}), ["a.png"])
        self.assertEqual(self.picture("a.png").getpixel((5, 5)), GREEN)
        (self.out / "b.png").unlink()
        self.assertEqual(self.made({}), ["b.png"])
        self.assertEqual(self.made({"assets.json": rules[0] | {"scale": 2}}), ["a.png"])
        self.assertEqual([file.name for file in self.out.iterdir()], ["a.png"])

    def test_atlas_regions_hold_their_pictures_with_repeated_edges(self):
        colours = {"r": RED, "g": GREEN, "b": BLUE}
        self.made({
            "a.svg": svg("".join(square(f"p_{name}", f"rgb{colour[:3]}") for name, colour in colours.items())),
            "rig.json": {"bones": [{"name": "root"}], "slots": [{"name": "a", "image": "g"}, {"name": "b", "image": ""}]},
            "assets.json": {"into": "rig", "assets": [
                {"out": "s.atlas", "pages": ["s0.png", "s1.png"], "canvas": [0, 0, 10, 6],
                 "regions": [{"each": "a.svg#p_{name}", "out": "{name}"}]},
                {"out": "s.json", "from": "rig.json"},
            ]},
        })
        found = {}
        for page in json.loads((self.out / "rig/s.atlas").read_text())["pages"]:
            for name, (x, y, width, height) in page["regions"].items():
                padded = self.picture("rig/" + page["image"]).crop((x - 2, y - 2, x + width + 2, y + height + 2))
                found[name] = padded.getcolors()
        self.assertEqual(found, {name: [(14 * 10, colour)] for name, colour in colours.items()})

    def test_tables_end_their_lines_with_cr_lf(self):
        self.made({"t.csv": "a,b\n1,2\r\n3,4", "assets.json": {"out": "t.csv", "from": "t.csv"}})
        self.assertEqual((self.out / "t.csv").read_bytes(), b"a,b\r\n1,2\r\n3,4\r\n")

    def test_a_cut_font_follows_the_characters_in_use(self):
        rule = {"out": "f.ttf", "from": CJK_FONT, "characters_of": ["code"]}
        for used, unused in ("花草", "草花"):
            self.made({"code/a.cpp": f'"{used}"', "assets.json": rule})
            with TTFont(self.out / "f.ttf") as font:
                self.assertEqual([ord(letter) in font.getBestCmap() for letter in (used, "A", unused)], [True, True, False])

    def test_a_bad_source_is_reported_with_file_and_reason_until_it_is_mended(self):
        def bones(*parents):
            return {"bones": [{"name": str(index), "parent": parent} for index, parent in enumerate(parents)]}

        cases = [
            ("x.png", "bad.svg", "<svg><g></svg>", "mismatched tag"),
            ("x.png", "bad.svg", svg('<use href="good.svg#rose"/>'), 'nothing has the id "rose"'),
            ("x.png", "bad.svg", svg('<path data-shape="taper" d="M0,0 h5"/>'), "only M, C, Q and L"),
            ("x.csb", "bad.json", "{,}", "line 1 column 2"),
            ("x.csb", "bad.json", {"children": [{"image": "good.png", "pressed": "gone.png"}]}, "names gone.png"),
            ("x.csb", "bad.json", {"children": [{"sound": "gone.mp3"}]}, "names gone.mp3"),
            ("x.ExportJson", "bad.json", {"atlas": "m.atlas", "bones": [{"name": "a", "displays": ["b"]}]}, "m.atlas#b"),
            ("x.json", "bad.json", bones("nobody"), 'unknown parent "nobody"'),
            ("x.json", "bad.json", bones("1", "0"), "its own ancestor"),
            ("x.plist", "bad.plist", "<plist><dict>", "no element found"),
            ("x.plist", "bad.plist", "<plist><dict><key>pictures</key><string>gone.png</string></dict></plist>", "gone.png"),
        ]
        good = {"out": "good.png", "from": "good.svg"}
        for out, source, text, reason in cases:
            with self.subTest(reason):
                rules = {"assets": [{"out": out, "from": source}, good]}
                for _ in range(2):
                    [error] = self.build({source: text, "good.svg": svg(""), "assets.json": rules}).errors
                    self.assertIn(source, error)
                    self.assertIn(reason, error)
                self.assertTrue((self.out / "good.png").is_file())

    def test_a_bad_manifest_is_reported_and_removes_nothing(self):
        rule = {"out": "a.png", "from": "a.svg"}
        self.made({"a.svg": svg(""), "assets.json": rule})
        cases = [
            ("{", "line 1"),
            ({"assets": [rule, rule]}, "also made by"),
            (rule | {"out": "../a.png"}, "not a path inside"),
            (rule | {"out": "{n}.png"}, "nothing gives {n}"),
            (rule | {"canvass": [1, 1]}, "unknown key canvass"),
        ]
        for manifest, reason in cases:
            with self.subTest(reason):
                [error] = self.build({"assets.json": manifest}).errors
                self.assertIn("assets.json", error)
                self.assertIn(reason, error)
                self.assertTrue((self.out / "a.png").is_file())

    def test_a_looping_tune_lasts_its_bars_and_sounds_are_the_same_in_every_build(self):
        layers = [{"say": "Hello!"}, {"noise": [500, 900], "seconds": 0.1, "scatter": 3, "at": [0, 1], "spread": 2}]
        sources = {
            "waltz.abc": "X:1\nM:3/4\nL:1/4\nQ:1/4=90\nK:C\nCEG | c z2 |",
            "assets.json": {"loudness": -26, "assets": [
                {"out": "loop.wav", "from": "waltz.abc", "loop": True},
                {"out": "mix.mp3", "from": layers},
            ]},
        }
        first = {path: (self.out / path).read_bytes() for path in self.made(sources)}
        with wave.open(str(self.out / "loop.wav")) as loop:
            self.assertEqual(loop.getnframes(), 4 * loop.getframerate())
        shutil.rmtree(self.out.parent)
        self.assertTrue(first == {path: (self.out / path).read_bytes() for path in self.made(sources)})

    def test_a_bad_sound_is_reported(self):
        tunes = "X:1\nT:long bar\nM:2/4\nL:1/4\nK:C\nCD | EFG | AB |\n\nX:2\nT:rest\nM:2/4\nL:1/4\nK:C\nz2 |"
        cases = [
            ({"from": {"say": "This takes far more than a second to say."}, "limit": 1}, "its limit is 1"),
            ({"from": "tunes.abc#long bar"}, "has 3 time units"),
            ({"from": "tunes.abc#gone"}, 'no tune "gone"'),
            ({"from": "tunes.abc#rest"}, "silent"),
            ({"from": {"tone": [440]}}, 'needs "seconds"'),
            ({"from": {"tone": [440], "second": 1}}, "second"),
        ]
        for fields, reason in cases:
            with self.subTest(reason):
                [error] = self.build({"tunes.abc": tunes, "assets.json": {"out": "a.mp3", "loudness": -20} | fields}).errors
                self.assertIn("a.mp3", error)
                self.assertIn(reason, error)


if __name__ == "__main__":
    unittest.main()

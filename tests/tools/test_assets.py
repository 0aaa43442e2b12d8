"""Runs the asset builder as the build does, on a small source tree of its own."""

import fcntl
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from pathlib import Path

BUILDER = Path(__file__).resolve().parents[2] / "tools/assets"

CARD = "assets/Resources/Common/card.svg"
DOT = "assets/Resources/Icons/dot.svg"
SHAPES = "assets/Resources/_parts/shapes.svg"
COLOURS = "assets/Resources/_colours.svg"


def svg(body="", attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8" {attributes}>{body}</svg>'


def colours(colour):
    return svg(f'<linearGradient id="ink"><stop stop-color="{colour}"/></linearGradient>')


SOURCES = {
    CARD: svg('<use href="../_parts/shapes.svg#sheet"/><g id="box"/>', 'data-border="1 2 3 4"'),
    SHAPES: svg('<use id="sheet" href="#box" fill="url(../_colours.svg#ink)"/><rect id="box" width="12" height="8"/>'),
    COLOURS: colours("red"),
    DOT: svg('<!-- <use href="gone.svg#dot"/> --><image href="_blue.svg" width="12" height="8"/>'),
    "assets/Resources/Icons/_blue.svg": svg('<rect width="12" height="8" fill="blue"/>'),
    "assets/Resources/Fonts.json": "{}",
    "assets/Forms/MenuForm.xml": "<Form/>",
    "fonts/NotoSansCJK-Regular.ttc": "regular",
    "fonts/NotoSansCJK-Bold.ttc": "bold",
}


class AssetBuilder(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.game = self.root / "out/game"
        self.builder = BUILDER
        self.write(SOURCES)

    def write(self, files):
        for name, text in files.items():
            path = self.root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            if text is None:
                path.unlink(missing_ok=True)
            else:
                path.write_text(text)

    def command(self):
        folders = ["--root", self.root, "--fonts", self.root / "fonts", "--out", self.root / "out"]
        return [sys.executable, "-B", self.builder, *folders]

    def outputs(self):
        files = (path for path in self.game.rglob("*") if path.is_file())
        return {str(path.relative_to(self.game)): path.stat().st_mtime_ns for path in files}

    def build(self):
        """Builds, expecting silent success, and returns the names of the files written."""
        before = self.outputs()
        result = subprocess.run(self.command(), capture_output=True, text=True)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))
        return {name for name, written in self.outputs().items() if before.get(name) != written}

    def picture(self, sprite):
        """A sprite's size and the colour of its first pixel, which no PNG filter alters."""
        png = (self.game / f"Resources/{sprite}.png").read_bytes()
        rows = zlib.decompressobj().decompress(png[png.index(b"IDAT") + 4 :], 4)
        return struct.unpack(">II", png[16:24]), rows[1:].hex()

    def test_builds_each_kind_of_source(self):
        copies = {
            "Resources/Fonts.json": "{}",
            "Resources/Fonts/NotoSansCJK-Regular.ttc": "regular",
            "Resources/Fonts/NotoSansCJK-Bold.ttc": "bold",
            "Assets/GameMain/Res/UI/UIForms/MenuForm.xml": "<Form/>",
        }
        texts = {**copies, "Resources/Common/card.border": "1 2 3 4\n"}
        self.assertEqual(self.build(), {*texts, "Resources/Common/card.png", "Resources/Icons/dot.png"})
        self.assertEqual({name: (self.game / name).read_text() for name in texts}, texts)
        self.assertEqual(self.picture("Common/card"), ((12, 8), "ff0000"))
        self.assertEqual(self.picture("Icons/dot"), ((12, 8), "0000ff"))

    def test_rebuilds_only_what_is_out_of_date(self):
        self.build()
        self.assertEqual(self.build(), set())

        self.write({DOT: svg()})
        self.assertEqual(self.build(), {"Resources/Icons/dot.png"})

        self.write({COLOURS: colours("lime")})
        self.assertEqual(self.build(), {"Resources/Common/card.png", "Resources/Common/card.border"})
        self.assertEqual(self.picture("Common/card"), ((12, 8), "00ff00"))

        (self.game / "Resources/Fonts.json").unlink()
        self.assertEqual(self.build(), {"Resources/Fonts.json"})

    def test_rebuilds_everything_when_its_code_changes_or_its_state_is_damaged(self):
        self.builder = shutil.copytree(BUILDER, self.root / "tools/assets")
        everything = self.build()
        with open(self.builder / "sprites.py", "a") as module:
            module.write("# changed\n")
        self.assertEqual(self.build(), everything)

        self.write({"out/assets-state.json": '{"game/'})
        self.assertEqual(self.build(), everything)

    def test_removes_its_stale_outputs_and_nothing_else(self):
        built = self.build()
        self.write({DOT: None, CARD: svg(), "out/game/notes.txt": "mine"})
        self.build()
        stale = {"Resources/Icons/dot.png", "Resources/Common/card.border"}
        self.assertEqual(set(self.outputs()), built - stale | {"notes.txt"})
        self.assertFalse((self.game / "Resources/Icons").exists())

    def test_a_fault_names_its_file_and_cause_and_keeps_the_last_good_output(self):
        built = self.build()
        faults = [
            (CARD, svg("\n<rect>"), "line 2"),
            (COLOURS, svg('<g id="ink">'), "not well-formed"),
            (CARD, svg().replace('"12"', '"99999"'), "rsvg-convert failed"),
            (CARD, svg('<use href="_gone.svg#a"/>'), "_gone.svg"),
            (CARD, svg('<use href="../_colours.svg#gone"/>'), '"gone"'),
            (CARD, svg('<image href="card.svg"/>'), "inside itself"),
            (CARD, svg(attributes='data-border="1 2 3"'), "four whole numbers"),
            (CARD, svg(attributes='data-border="6 0 6 0"'), "nothing of 12x8"),
            ("assets/Resources/Icons/dot.png", "a second dot", "dot.svg"),
            ("fonts/NotoSansCJK-Bold.ttc", None, "fonts-noto-cjk"),
        ]
        for name, text, cause in faults:
            with self.subTest(cause):
                self.write({name: text})
                result = subprocess.run(self.command(), capture_output=True, text=True)
                self.write({name: SOURCES.get(name)})
                self.assertEqual(result.returncode, 1)
                [message] = result.stderr.splitlines()
                self.assertIn(name, message)
                self.assertIn(cause, message)
                self.assertEqual(self.picture("Common/card"), ((12, 8), "ff0000"))
                self.assertEqual(list(self.game.rglob(".*")), [])
            self.build()
        self.assertEqual(set(self.outputs()), built)

    def test_waits_for_another_run(self):
        (self.root / "out").mkdir()
        with open(self.root / "out/assets.lock", "w") as lock:
            fcntl.flock(lock, fcntl.LOCK_EX)
            waiting = subprocess.Popen(self.command())
            self.assertRaises(subprocess.TimeoutExpired, waiting.wait, 0.7)
            self.assertEqual(self.outputs(), {})
        self.assertEqual(waiting.wait(), 0)
        self.assertIn("Resources/Common/card.png", self.outputs())

"""Runs the asset builder as the build does, on a small source tree of its own."""

import fcntl
import json
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib
from array import array
from pathlib import Path

BUILDER = Path(__file__).resolve().parents[2] / "tools/assets"

CARD = "assets/Resources/Common/card.svg"
DOT = "assets/Resources/Icons/dot.svg"
SHAPES = "assets/Resources/_parts/shapes.svg"
COLOURS = "assets/Resources/_colours.svg"
WORDS = "assets/Words/Common.toml"
TUNE = "assets/Sounds/Music/Tune.toml"

RES = "Assets/GameMain/Res"
LANGUAGES = ("en", "cn", "tc", "jpn", "krn")


def svg(body="", attributes=""):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="12" height="8" {attributes}>{body}</svg>'


def colours(colour):
    return svg(f'<linearGradient id="ink"><stop stop-color="{colour}"/></linearGradient>')


def word(word_id=34, **changes):
    texts = {language: f"{language} 章 {{0}}" for language in LANGUAGES} | changes
    lines = [f'{language} = "{text}"\n' for language, text in texts.items() if text is not None]
    return f"[{word_id}]\n{''.join(lines)}"


def tune(notes=". C3", loudness=-12):
    """A loop of one second, whose last note rings on past its end."""
    part = f'[[part]]\ninstrument = "music box"\nnotes = "{notes}"'
    return f'id = 7\ndescription = "A tune"\nloudness = {loudness}\nloop = true\n{part}'


SOURCES = {
    CARD: svg('<use href="../_parts/shapes.svg#sheet"/><g id="box"/>', 'data-border="1 2 3 4"'),
    SHAPES: svg('<use id="sheet" href="#box" fill="url(../_colours.svg#ink)"/><rect id="box" width="12" height="8"/>'),
    COLOURS: colours("red"),
    DOT: svg('<!-- <use href="gone.svg#dot"/> --><image href="_blue.svg" width="12" height="8"/>'),
    "assets/Resources/Icons/_blue.svg": svg('<rect width="12" height="8" fill="blue"/>'),
    "assets/Resources/Fonts.json": "{}",
    "assets/Forms/MenuForm.xml": "<Form/>",
    "assets/Configs/BuildConfig.txt": "# none",
    "assets/Tables/UIForm.toml": '100 = { AssetName = "MenuForm", PauseCoveredUIForm = true }',
    WORDS: word(),
    "fonts/NotoSansCJK-Regular.ttc": "regular",
    "fonts/NotoSansCJK-Bold.ttc": "bold",
}


class BuilderTest(unittest.TestCase):
    sources = SOURCES

    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.game = self.root / "out/game"
        self.builder = BUILDER
        self.write(self.sources)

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

    def table(self, name):
        text = (self.game / f"{RES}/DataTables/{name}.json").read_text(encoding="utf-8")
        return [json.loads(line) for line in text.splitlines()]

    def refusal(self, name, text):
        """Builds with one file changed, expecting one line that names it, and puts the file back."""
        self.write({name: text})
        result = subprocess.run(self.command(), capture_output=True, text=True)
        self.write({name: self.sources.get(name)})
        self.assertEqual(result.returncode, 1)
        [message] = result.stderr.splitlines()
        self.assertIn(name, message)
        return message


class AssetBuilder(BuilderTest):
    def test_builds_each_kind_of_source(self):
        copies = {
            "Resources/Fonts.json": "{}",
            "Resources/Fonts/NotoSansCJK-Regular.ttc": "regular",
            "Resources/Fonts/NotoSansCJK-Bold.ttc": "bold",
            "Assets/GameMain/Res/UI/UIForms/MenuForm.xml": "<Form/>",
            "Assets/GameMain/Configs/BuildConfig.txt": "# none",
        }
        texts = {**copies, "Resources/Common/card.border": "1 2 3 4\n"}
        built = self.build()
        tables = {name for name in built if name.startswith(f"{RES}/DataTables/")}
        self.assertEqual(built - tables, {*texts, "Resources/Common/card.png", "Resources/Icons/dot.png"})
        self.assertEqual(len(tables), 26)
        self.assertEqual(self.table("UIForm"), [{"Id": 100, "AssetName": "MenuForm", "PauseCoveredUIForm": True}])
        self.assertEqual(self.table("Story"), [])
        self.assertEqual({name: (self.game / name).read_text() for name in texts}, texts)
        self.assertEqual(self.picture("Common/card"), ((12, 8), "ff0000"))
        self.assertEqual(self.picture("Icons/dot"), ((12, 8), "0000ff"))

    def test_draws_a_run_of_frames(self):
        run = svg('<rect width="12" height="8" fill="red" opacity="{{1..0}}"/>', 'data-frames="3"')
        self.build()
        self.write({"assets/Resources/Icons/run.svg": run})
        self.assertEqual(self.build(), {f"Resources/Icons/run/0{frame}.png" for frame in range(3)})
        self.assertEqual(self.picture("Icons/run/00"), ((12, 8), "ff0000"))
        self.assertEqual(self.picture("Icons/run/02"), ((12, 8), "000000"))
        for frames in ("1", "101", "many"):
            with self.subTest(frames):
                faulty = run.replace('data-frames="3"', f'data-frames="{frames}"')
                self.assertIn("a whole number from 2 to 100", self.refusal("assets/Resources/Icons/run.svg", faulty))

    def test_merges_the_word_files_into_a_table_for_each_language(self):
        self.write({"assets/Words/Menu.toml": word(5, **dict.fromkeys(LANGUAGES, r"{1}\n{0}") | {"jpn": "{0}{1:f0}"})})
        self.build()
        for language in LANGUAGES:
            first = "{0}{1:f0}" if language == "jpn" else "{1}\n{0}"
            rows = [{"Id": 5, "text": first}, {"Id": 34, "text": f"{language} 章 {{0}}"}]
            self.assertEqual(self.table(f"Word_{language}"), rows)

    def test_refuses_faulty_words_and_scores(self):
        self.write({"assets/Sounds/Music/Other.toml": tune().replace("id = 7", "id = 8")})
        self.build()
        faults = [
            (WORDS, word(krn=None), 'word 34 has no text in "krn"'),
            (WORDS, word(tc=" "), 'word 34 has no text in "tc"'),
            (WORDS, word(jpn="{1}"), 'word 34 has {1} in "jpn" but {0} in "en"'),
            (WORDS, word(cn="章"), 'word 34 has no placeholder in "cn"'),
            (WORDS, word(fr="{0}"), 'word 34 has "fr"'),
            (WORDS, word("title"), '"title" is not an id'),
            (WORDS, word() + word(), "line 7"),
            ("assets/Words/Menu.toml", word(), f"the id 34 is also given in {self.root / WORDS}"),
            ("sample/Words/Story.toml", word(), f"the id 34 is also given in {self.root / WORDS}"),
            (TUNE, tune().replace("id = 7", ""), "has no id"),
            (TUNE, tune("C4 H4"), '"H4" is not a note'),
            (TUNE, tune("C4 - | C4"), "bar 2"),
            (TUNE, tune(loudness=0), "would clip"),
            (TUNE, tune().replace("id = 7", "id = 8"), "the id 8 is also given"),
        ]
        for name, text, cause in faults:
            with self.subTest(cause):
                self.assertIn(cause, self.refusal(name, text))

    def test_music_loops_without_a_gap(self):
        self.write({TUNE: tune()})
        self.build()
        self.assertEqual(self.table("Music"), [{"Id": 7, "AssetName": "Tune", "Des": "A tune"}])
        decode = ["ffmpeg", "-v", "error", "-i", self.game / f"{RES}/Music/Tune.mp3", "-f", "f32le", "-"]
        left = array("f", subprocess.run(decode, capture_output=True, check=True).stdout)[::2]
        self.assertEqual(len(left), 44100)
        self.assertGreater(max(left[:500]), 0.05)
        self.assertAlmostEqual(left[-1], left[0], delta=0.02)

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

    def test_rebuilds_when_its_code_changes_or_its_state_is_damaged(self):
        self.write({TUNE: tune()})
        self.builder = shutil.copytree(BUILDER, self.root / "tools/assets")
        everything = self.build()
        for name, spared in (("sprites.py", {f"{RES}/Music/Tune.mp3"}), ("synth/instruments.py", set())):
            with open(self.builder / name, "a") as module:
                module.write("# changed\n")
            self.assertEqual(self.build(), everything - spared)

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
            ("sample/Resources/Icons/dot.svg", svg(), DOT),
            ("fonts/NotoSansCJK-Bold.ttc", None, "fonts-noto-cjk"),
        ]
        for name, text, cause in faults:
            with self.subTest(cause):
                self.assertIn(cause, self.refusal(name, text))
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

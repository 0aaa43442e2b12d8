"""The builder's work on a story: checking its tables, and making its clips."""

import json
import re
import subprocess
from array import array

from test_assets import LANGUAGES, RES, SOURCES, BuilderTest, svg, tune, word

SCRIPT = "sample/Clips/One.toml"
FIGURE = "sample/Art/Cast/ann.svg"
BODY = '<rect x="150" y="100" width="300" height="800" fill="{}"/>'
MOUTH = '<rect x="200" y="200" width="200" height="150" fill="black"/>'

HELLO = """
[Hello]
seconds = 4
place = "room"
camera = "push"
sound = "calm"
cast = ["ann glad left"]
props = ["box right 2"]
voice = true

[[Hello.lines]]
who = "ann"
mood = "sad"
at = 1
en = "Good morning to you."
cn = "早"
tc = "早安"
jpn = "おはよう"
krn = "안녕"
"""
WAIT = '[wait]\nseconds = 4\nplace = "room"\ncamera = "still"\nsound = "calm"\nbuiltIn = true\n'


def figure(**moods):
    bodies = {mood: BODY.format(colour) for mood, colour in moods.items()}
    return svg("".join(f'<g id="{mood}">{b}</g><g id="{mood}-talk">{b}{MOUTH}</g>' for mood, b in bodies.items()))


def ffmpeg(file, *arguments):
    command = ["ffmpeg", "-v", "error", "-i", file, *arguments, "-"]
    return subprocess.run(command, capture_output=True, check=True).stdout


def colours_at(video, x, y):
    """The colour of one point in each frame, to the nearest corner of the colour cube."""
    pixels = ffmpeg(video, "-vf", f"crop=2:2:{x}:{y},scale=1:1", "-f", "rawvideo", "-pix_fmt", "rgb24")
    return ["".join("01"[value > 127] for value in pixels[at : at + 3]) for at in range(0, len(pixels), 3)]


class Clips(BuilderTest):
    sources = SOURCES | {
        "sample/Art/Places/room.svg": svg(
            '<rect id="scene" width="1600" height="900" fill="white"/>'
            '<rect id="drift" x="800" width="400" height="100" fill="black"/>'
        ),
        FIGURE: figure(glad="red", sad="blue"),
        "sample/Art/Props.svg": svg('<rect id="box" width="300" height="300" fill="lime"/>'),
        "sample/Beds/calm.toml": tune(". C3 E3"),
        "sample/Studio.toml": "[voices]\nann = { pitch = 60 }",
        SCRIPT: HELLO + WAIT,
    }

    def outputs(self):
        videos = (self.root / "out/videos").glob("*")
        return super().outputs() | {f"../videos/{path.name}": path.stat().st_mtime_ns for path in videos}

    def test_makes_what_the_script_says_where_the_game_looks_for_it(self):
        self.build()
        hello = self.root / "out/videos/Hello.mp4"
        probe = ["ffprobe", "-v", "error", "-show_streams", "-of", "json", hello]
        picture, sound = json.loads(subprocess.run(probe, capture_output=True).stdout)["streams"]
        found = [picture[key] for key in ("codec_name", "pix_fmt", "width", "height", "duration")]
        self.assertEqual([*found, sound["codec_name"]], ["h264", "yuv420p", 1280, 720, "4.000000", "aac"])
        self.assertLess(hello.read_bytes().index(b"moov"), hello.read_bytes().index(b"mdat"))

        white, red, blue, lime, black = "111", "100", "001", "010", "000"
        self.assertEqual(colours_at(hello, 310, 600), [red] * 24 + [blue] * 72)
        self.assertEqual(colours_at(hello, 970, 340), [white] * 48 + [lime] * 48)
        mouth = colours_at(hello, 310, 310)
        self.assertEqual(mouth[23:30], [red, black, black, black, blue, blue, black])
        self.assertNotIn(black, mouth[66:])

        texts = {"EN": "Good morning to you.", "CN": "早", "CHT": "早安", "JP": "おはよう", "KR": "안녕"}
        for folder, text in texts.items():
            srt = (self.game / f"Media/Subtitles/{folder}/Hello.srt").read_text(encoding="utf-8")
            self.assertEqual(srt, f"1\n00:00:01,000 --> 00:00:03,950\n{text}\n\n")

        self.assertTrue((self.game / "Media/gamemain/res/mansound/hello.dat").is_file())
        voice = array("f", ffmpeg(self.game / f"{RES}/ManSound/Hello.mp3", "-ar", "8000", "-f", "f32le"))
        heard = [at / 8000 for at, sample in enumerate(voice) if abs(sample) > 0.02]
        self.assertAlmostEqual(heard[0], 1, delta=0.15)
        self.assertAlmostEqual(heard[-1], 2.4, delta=0.35)

        with self.subTest("a still clip moves, and ends as it began"):
            wait = self.game / "Media/Video/wait.mp4"
            rows = ffmpeg(wait, "-vf", "crop=100:2:590:20,scale=100:1", "-f", "rawvideo", "-pix_fmt", "gray")
            edges = [sum(value > 127 for value in rows[at : at + 100]) for at in range(0, len(rows), 100)]
            self.assertGreater(max(edges) - min(edges), 20)
            self.assertAlmostEqual(edges[-1], edges[0], delta=2)
            # The bed lasts 1.5 s, so that only a blend can join its fourth second to its beginning.
            samples = array("f", ffmpeg(wait, "-ac", "1", "-f", "f32le"))[: 4 * 44100]
            self.assertGreater(max(samples[-500:]), 0.02)
            self.assertAlmostEqual(samples[-1], samples[0], delta=0.02)

    def test_remakes_only_what_an_edit_touches(self):
        self.build()
        self.assertEqual(self.build(), set())
        edits = [
            ({SCRIPT: HELLO.replace("안녕", "안녕하세요") + WAIT}, {"Media/Subtitles/KR/Hello.srt"}),
            ({FIGURE: figure(glad="lime", sad="blue")}, {"../videos/Hello.mp4"}),
            ({SCRIPT: HELLO.replace("안녕", "안녕하세요") + WAIT.replace("4", "5")}, {"Media/Video/wait.mp4"}),
        ]
        for files, remade in edits:
            self.write(files)
            self.assertEqual(self.build(), remade)

    def test_footage_takes_the_place_of_a_script(self):
        copies = {
            "Hello.mp4": "../videos/Hello.mp4",
            "Hello.tc.srt": "Media/Subtitles/CHT/Hello.srt",
            "wait.mp4": "Media/Video/wait.mp4",
            "CG.mp4": "Media/Video/CG.mp4",
            "CG.mp3": f"{RES}/ManSound/CG.mp3",
        }
        self.write({f"sample/Footage/{name}": name for name in copies})
        media = {name for name in self.build() if re.search("Media/|videos/|ManSound/", name)}
        self.assertEqual(media, {*copies.values(), "Media/gamemain/res/mansound/cg.dat"})
        self.assertEqual([(self.game / output).read_text() for output in copies.values()], list(copies))
        self.assertIn("no Other.mp4", self.refusal("sample/Footage/Other.en.srt", ""))
        self.assertIn("en.srt", self.refusal("sample/Footage/Hello.fr.srt", ""))

    def test_refuses_a_bad_script_by_its_file_and_clip(self):
        faults = [
            ("voice", "vice", 'key "vice"'),
            ("seconds = 4", "seconds = 11", "from 4 to 10"),
            ('"room"', '"yard"', 'place "yard"'),
            ('"calm"', '"loud"', 'sound "loud"'),
            ("ann glad", "bob glad", 'key "bob"'),
            ("glad", "mad", 'mood "mad"'),
            ("box right", "bag right", 'prop "bag"'),
            ("right 2", "right 5", "second of the box"),
            ('who = "ann"', 'who = "bob"', 'line 1: the speaker "bob"'),
            ('who = "ann"\nmood = "sad"', "", '"narrator" has no voice'),
            ('tc = "早安"', "", 'line 1: "tc" is missing'),
            ("at = 1", "at = 3.8", "line 1 has less than"),
        ]
        for old, new, cause in faults:
            with self.subTest(cause):
                self.assertRegex(self.refusal(SCRIPT, HELLO.replace(old, new)), f'clip "Hello": .*{cause}')
        self.assertIn("only letters", self.refusal(SCRIPT, WAIT.replace("wait", '"../wait"')))
        self.assertIn(SCRIPT, self.refusal("sample/Clips/Two.toml", WAIT))


TABLES = {
    "Chapter": "1 = { type = 1, chaptername = 50, endId = [10] }",
    "Story": '10 = { chapter = 1, type = 1, relativeId = 100, name = "50", icon = "Icons/dot" }',
    "Drama": '100 = { storyId = 10, task = 4, videoId = "END", SpecialId = [7], reward = "1:1:5", unlock2 = "2:1:1" }',
    "Clue": '7 = { type = 1, icon = "key", x = 1, y = 2.5 }',
    "Character": '1 = { icon = "ann", unlock = 0 }',
    "Favorability": "1 = { number = 0 }",
    "Achievement": '1 = { target = "pass:10" }',
}


class Tables(BuilderTest):
    sources = {
        **SOURCES,
        **{f"sample/Tables/{table}.toml": rows for table, rows in TABLES.items()},
        **{f"sample/Footage/{name}.mp4": "" for name in ("CG", "HOME", "END")},
        **{f"sample/Resources/{name}.svg": svg() for name in ("Clue/key", "Chapter/ann", "Chapter/ann_gray")},
        "sample/Words/Story.toml": word(50),
    }

    def test_builds_a_sound_story(self):
        self.assertIn("Resources/Clue/key.png", self.build())
        self.assertEqual(self.table("Clue"), [{"Id": 7, "type": 1, "icon": "key", "x": 1, "y": 2.5}])
        self.assertEqual([row["Id"] for row in self.table(f"Word_{LANGUAGES[0]}")], [34, 50])

    def test_refuses_a_fault_by_its_file_and_row(self):
        faults = [
            ("Chapter", "= 50", "= 51", "chaptername names the word 51"),
            ("Chapter", "[10]", "[10, 11]", "endId names the Story 11"),
            ("Chapter", "[10]", "10", "endId is 10, not an array"),
            ("Chapter", "type = 1", "type = 3", "from 1 to 2"),
            ("Chapter", "endId", "endID", "no column endID"),
            ("Story", "chapter = 1,", "", "chapter is missing"),
            ("Story", "type = 1", "type = 1, combination = 1", "relativeId names the Combination 100"),
            ("Story", '"50"', '"51"', "name names the word 51"),
            ("Story", "dot", "_blue", "sprite 'Icons/_blue'"),
            ("Drama", "END", "end", "clip 'end'"),
            ("Drama", "task = 4", "task = 5", "SpecialId names the Qte 7"),
            ("Drama", "task = 4", "task = 6", "teamId of none"),
            ("Drama", "1:1:5", "3:1:5", "reward names the Combination 1"),
            ("Drama", "1:1:5", "1:1", "reward is '1:1', not of the form"),
            ("Drama", "2:1:1", "2:1:6", "unlock2 names the Favorability 6"),
            ("Drama", "2:1:1", "1:2", "unlock2 names the Achievement 2"),
            ("Clue", "key", "lock", "sprite 'Clue/lock'"),
            ("Achievement", "pass:10", "pass:10,12", "target names the Story 12"),
            ("Achievement", "pass:10", "favor:2:1", "target names the Character 2"),
        ]
        for table, old, new, cause in faults:
            with self.subTest(cause):
                message = self.refusal(f"sample/Tables/{table}.toml", TABLES[table].replace(old, new))
                self.assertRegex(message, f"row {TABLES[table].split()[0]}: .*{cause}")
        self.assertIn("none of the tables", self.refusal("sample/Tables/Stories.toml", ""))

    def test_tells_all_the_faults_at_once_and_builds_nothing(self):
        self.write({"sample/Resources/Chapter/ann_gray.svg": None, "sample/Footage/HOME.mp4": None, SCRIPT: "[a]"})
        result = subprocess.run(self.command(), capture_output=True, text=True)
        self.assertEqual((result.returncode, self.outputs()), (1, {}))
        script, sprite, clip = result.stderr.splitlines()
        self.assertIn('clip "a"', script)
        self.assertIn("Character.toml: row 1: icon names the sprite 'Chapter/ann_gray'", sprite)
        self.assertIn('no clip "HOME"', clip)

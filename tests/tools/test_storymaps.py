"""The story maps' layouts: the game's edges, the columns, the order within them, the bands and the file itself."""

import itertools
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree
from pathlib import Path

from test_assets import SOURCES, BuilderTest

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools"))

from assets import layered, storymaps  # noqa: E402
from assets.job import BuildError, Sources  # noqa: E402

NODE_WIDTH, NODE_HEIGHT = storymaps.NODE_SIZE


def rows(stories, dramas, chapters=None, combinations=None, mixed=None):
    return {
        "Chapter": chapters or {1: {}, 2: {}},
        "Story": stories,
        "Drama": dramas,
        "Combination": combinations or {},
        "MixedCombination": mixed or {},
    }


def lines_of(chapter, tables):
    return [tuple(line) for line in storymaps.chapter_graph(chapter, tables, Path("Chapter.toml"))["lines"]]


def overlaps(spots):
    """Pairs of nodes whose rectangles meet."""
    for (a, (ax, ay)), (b, (bx, by)) in itertools.combinations(spots.items(), 2):
        if abs(ax - bx) < NODE_WIDTH and abs(ay - by) < NODE_HEIGHT:
            yield a, b


class Edges(unittest.TestCase):
    def test_follow_the_game_for_each_kind_of_story(self):
        plain = {1: {"chapter": 1, "relativeId": 10}}
        cases = [
            # A plain story's options keep to its chapter, a mixed story's do not.
            (
                "options",
                {**plain, 2: {"chapter": 1, "relativeId": 20}, 3: {"chapter": 2, "relativeId": 30}},
                {10: {"storyId": 1, "task": 3, "next1": 20, "next2": 30, "next3": 99}, 20: {"storyId": 2},
                 30: {"storyId": 3}},
                {},
                [(1, 2)],
            ),
            (
                "mixed options",
                {1: {"chapter": 1, "combination": 2, "relativeId": 1}, 2: {"chapter": 1}, 3: {"chapter": 2}},
                {10: {"storyId": 1, "task": 2, "next1": 20, "next2": 30, "next5": 20}, 20: {"storyId": 2},
                 30: {"storyId": 3}},
                {"mixed": {1: {"Type": 1, "dramaId": [10, 40]}}},
                [(1, 2), (1, 3)],
            ),
            (
                "a mixed story that begins at its last drama takes that drama's outcomes",
                {1: {"chapter": 1, "combination": 2, "relativeId": 1}, 2: {"chapter": 1}, 3: {"chapter": 1}},
                {10: {"storyId": 1, "task": 3, "next1": 20, "passNextId": 30, "failNextId": 20},
                 20: {"storyId": 2}, 30: {"storyId": 3}},
                {"mixed": {1: {"Type": 1, "dramaId": [10, 10]}}},
                [(1, 3), (1, 2)],
            ),
            (
                "a prompt in a counted mixed story has one way on",
                {1: {"chapter": 1, "combination": 2, "relativeId": 1}, 2: {"chapter": 1}, 3: {"chapter": 1}},
                {10: {"storyId": 1, "task": 5, "passNextId": 20, "failNextId": 30}, 20: {"storyId": 2},
                 30: {"storyId": 3}},
                {"mixed": {1: {"Type": 2, "dramaId": [10, 11]}}},
                [(1, 2)],
            ),
            (
                "a combination takes the outcomes of its last drama",
                {1: {"chapter": 1, "combination": 1, "relativeId": 1}, 2: {"chapter": 1}, 3: {"chapter": 1}},
                {11: {"storyId": 1, "passNextId": 20, "failNextId": 30}, 20: {"storyId": 2}, 30: {"storyId": 3}},
                {"combinations": {1: {"dramaId": [10, 11]}}},
                [(1, 2), (1, 3)],
            ),
            (
                "prompts lead on both ways; a drama with nowhere to go draws nothing",
                {**plain, 2: {"chapter": 1, "relativeId": 20}, 3: {"chapter": 1, "relativeId": 30}},
                {10: {"storyId": 1, "task": 5, "passNextId": 20, "failNextId": 30}, 20: {"storyId": 2, "task": 1},
                 30: {"storyId": 3, "task": 4, "passNextId": 20}},
                {},
                [(1, 2), (1, 3), (3, 2)],
            ),
            (
                "a missing row gives no edge",
                {**plain, 2: {"chapter": 1, "combination": 1, "relativeId": 7}},
                {10: {"storyId": 1, "task": 1, "passNextId": 55}},
                {},
                [],
            ),
        ]
        for name, stories, dramas, extra, expected in cases:
            with self.subTest(name):
                self.assertEqual(lines_of(1, rows(stories, dramas, **extra)), expected)

    def test_the_walk_from_the_start_decides_the_nodes(self):
        stories = {1: {"chapter": 1, "relativeId": 10}, 2: {"chapter": 1, "relativeId": 20}, 3: {"chapter": 1}}
        dramas = {10: {"storyId": 1, "task": 1, "passNextId": 20}, 20: {"storyId": 2, "task": 1}}
        graph = storymaps.chapter_graph(1, rows(stories, dramas, chapters={1: {"openId": 2}}), Path("Chapter.toml"))
        self.assertEqual(graph, {"start": 2, "lines": []})
        self.assertEqual(storymaps.walk(1, [(1, 2), (1, 3), (2, 4), (3, 2), (4, 1)]), [1, 2, 4, 3])

    def test_a_start_outside_the_chapter_is_a_fault_of_its_row(self):
        stories = {1: {"chapter": 1}, 2: {"chapter": 2}}
        for open_id, cause in ((2, "which is of chapter 2"), (9, "which is missing"), (-1, "which is missing")):
            with self.subTest(open_id), self.assertRaises(BuildError) as raised:
                storymaps.chapter_graph(1, rows(stories, {}, chapters={1: {"openId": open_id}}), Path("Chapter.toml"))
            self.assertEqual(str(raised.exception), f"Chapter.toml: row 1: openId names the story {open_id}, {cause}")
        self.assertIsNone(storymaps.chapter_graph(3, rows(stories, {}, chapters={3: {}}), Path("Chapter.toml")))
        # The check of the columns already tells of an openId that names no row.
        found = storymaps.faults(rows(stories, {}, chapters={1: {"openId": 9}, 2: {"openId": 1}}), Path("Chapter.toml"))
        self.assertEqual([str(fault) for fault in found],
                         ["Chapter.toml: row 2: openId names the story 1, which is of chapter 1"])


class Placing(unittest.TestCase):
    def test_columns_are_the_longest_way_from_the_start(self):
        placed = layered.place(1, [(1, 2), (2, 3), (1, 3), (3, 4), (4, 2)])
        self.assertEqual({node: column for node, (column, _) in placed.nodes.items()}, {1: 0, 2: 1, 3: 2, 4: 3})
        # The edge back from 4 to 2 runs right to left, through a slot of its own in the column between.
        back = placed.paths[4, 2]
        self.assertEqual([column for column, _ in back], [3, 2, 1])
        self.assertNotIn(back[1], placed.nodes.values())

    def test_a_chain_runs_straight_along_the_start_row(self):
        placed = layered.place(1, [(1, 2), (2, 3), (3, 4)])
        self.assertEqual(list(placed.nodes.values()), [(0, 0), (1, 0), (2, 0), (3, 0)])

    def test_a_story_leaves_the_band_only_while_its_column_is_full(self):
        # Four branches need a row beyond the band; the chains after the outer two come back into it.
        placed = layered.place(1, [(1, 2), (1, 3), (1, 4), (1, 5), (2, 6), (6, 7), (5, 8), (8, 9)])
        beyond = [node for node, (_, row) in placed.nodes.items() if abs(row) > 1]
        self.assertEqual(len(beyond), 1)
        self.assertIn(beyond[0], (2, 5))

    def test_orders_columns_to_cross_less_than_a_naive_order(self):
        cases = [
            ("a merge that the walk meets first", [(1, 2), (1, 3), (2, 4), (2, 5), (2, 6), (3, 4), (6, 7)], 2, 0),
            ("a long edge past a branch", [(1, 2), (1, 3), (2, 4), (3, 4), (1, 5), (4, 6), (5, 6), (3, 7)], None, 0),
            ("a knot that cannot be undone", [(1, 2), (1, 3), (2, 4), (2, 5), (3, 4), (3, 5)], None, 1),
        ]
        for name, edges, naive_crossings, fewest in cases:
            with self.subTest(name):
                placed = layered.place(1, edges)
                self.assertEqual(layered.crossings(placed.paths), fewest)
                if naive_crossings is not None:
                    self.assertEqual(layered.crossings(naive(edges)), naive_crossings)

    def test_nothing_overlaps_and_lines_pass_no_node(self):
        # Every story of a column leads to every story of the next: many slots in few columns.
        edges = [(1, node) for node in range(2, 7)] + [(a, b) for a in range(2, 7) for b in range(7, 10)]
        edges += [(1, 10), (10, 11), (11, 12), (12, 13), (9, 13), (2, 13)]
        placed = layered.place(1, edges)
        spots = {node: (column * storymaps.COLUMN_PITCH, row * storymaps.ROW_PITCH)
                 for node, (column, row) in placed.nodes.items()}
        self.assertEqual(list(overlaps(spots)), [])
        for (source, target), path in placed.paths.items():
            self.assertEqual((path[0], path[-1]), (placed.nodes[source], placed.nodes[target]))
            self.assertFalse(set(path[1:-1]) & set(placed.nodes.values()), (source, target))
            self.assertTrue(all(abs(a[0] - b[0]) == 1 for a, b in zip(path, path[1:])))


def naive(edges):
    """Each column in the order of the walk from the start, from row 0 down, each edge straight from end to end."""
    columns = layered.place(1, edges).nodes
    by_column = {}
    for node, (column, _) in columns.items():
        by_column.setdefault(column, []).append(node)
    spots = {node: (column, -nodes.index(node)) for column, nodes in by_column.items() for node in nodes}
    return {(a, b): [spots[a], spots[b]] for a, b in edges if columns[b][0] - columns[a][0] == 1}


class Bands(unittest.TestCase):
    def test_stories_beyond_the_band_and_the_limits_that_reach_them(self):
        row = storymaps.ROW_PITCH
        # Nodes by their distance from the layer's left edge, and their height.
        cases = [
            ("all inside", {1: (300, 0), 2: (640, row), 3: (640, -row)}, ([], [], None, None)),
            ("one above", {1: (300, 0), 2: (640, 2 * row)}, ([2], [], (0, 0), (-270, 0))),
            ("below, far right", {1: (300, 0), 2: (2700, -3 * row)}, ([], [2], (-546, 0), (0, 485))),
        ]
        for name, nodes, (top, bottom, limit_x, limit_y) in cases:
            with self.subTest(name):
                width = 1000
                found = storymaps.area(width, {node: (x - width / 2, y) for node, (x, y) in nodes.items()})
                self.assertEqual((found.top, found.bottom), (top, bottom))
                self.assertEqual((found.limit_x, found.limit_y), (limit_x, limit_y))


def layout_tree(text):
    root = ElementTree.fromstring(text)
    [area] = root.findall("StorylineArea")
    lines, nodes = root.findall("Object")
    return root, area, lines, nodes


def positions(nodes):
    return {use.get("name"): tuple(map(float, use.get("pos").split())) for use in nodes.findall("Use")}


class SampleMaps(unittest.TestCase):
    def test_each_chapter_shows_its_stories_without_overlaps(self):
        sources = Sources(root=REPOSITORY, fonts=Path("/nonexistent"))
        stories = storymaps._rows(sources.story_tables / "Story.toml")
        chapters = storymaps._rows(sources.story_tables / "Chapter.toml")
        jobs = {job.outputs[0]: job for job in storymaps.jobs(sources)}
        self.assertEqual(set(jobs), {f"game/Resources/Storyline_{chapter}.xml" for chapter in chapters})
        with tempfile.TemporaryDirectory() as folder:
            for chapter in chapters:
                with self.subTest(chapter=chapter):
                    output = Path(folder) / f"{chapter}.xml"
                    jobs[f"game/Resources/Storyline_{chapter}.xml"].action(output)
                    root, _, lines, nodes = layout_tree(output.read_text())
                    spots = positions(nodes)
                    own = {str(story) for story, row in stories.items() if row["chapter"] == chapter}
                    self.assertEqual(set(spots), own)
                    self.assertEqual(list(overlaps(spots)), [])
                    half_width = float(root.get("size").split()[0]) / 2
                    self.assertGreaterEqual(min(x for x, _ in spots.values()) - NODE_WIDTH / 2, -half_width)
                    for line in lines:
                        self.assertLessEqual(set(line.get("name").split("_")), set(spots))


class StoryMapBuilds(BuilderTest):
    tables = {
        "Chapter": "1 = { type = 1, openId = 10 }\n2 = { type = 1 }\n3 = { type = 2 }",
        "Story": "\n".join(
            f"{story} = {{ chapter = {story // 10}, type = 2, relativeId = {story * 10} }}"
            for story in (10, 11, 12, 13, 20, 21)
        ),
        "Drama": "\n".join(
            [
                '100 = { storyId = 10, task = 3, videoId = "END", next1 = 110, next2 = 120, next3 = 200 }',
                '110 = { storyId = 11, task = 1, videoId = "END", passNextId = 120 }',
                '120 = { storyId = 12, task = 1, videoId = "END" }',
                '130 = { storyId = 13, task = 1, videoId = "END", passNextId = 100 }',
                '200 = { storyId = 20, task = 1, videoId = "END", passNextId = 210 }',
                '210 = { storyId = 21, task = 1, videoId = "END" }',
            ]
        ),
    }
    sources = {
        **SOURCES,
        **{f"sample/Tables/{table}.toml": text for table, text in tables.items()},
        **{f"sample/Footage/{name}.mp4": "" for name in ("CG", "HOME", "END")},
    }

    def layout(self, chapter):
        return layout_tree((self.game / f"Resources/Storyline_{chapter}.xml").read_text())

    def test_writes_a_layout_for_each_chapter_with_stories(self):
        built = self.build()
        self.assertLessEqual({"Resources/Storyline_1.xml", "Resources/Storyline_2.xml"}, built)
        self.assertNotIn("Resources/Storyline_3.xml", built)

        root, area, lines, nodes = self.layout(1)
        self.assertEqual((root.get("name"), root.get("anchor")), ("Storyline_1", "left"))
        self.assertEqual(root.get("size"), f"{300 + 2 * 340 + 120 + 162} 840")
        self.assertEqual(area.attrib, {})
        self.assertEqual([(layer.get("name"), layer.get("anchor")) for layer in (lines, nodes)],
                         [("Line", "stretch"), ("Node", "stretch")])
        left = -631  # Half the width.
        self.assertEqual(positions(nodes), {"10": (left + 300, 0), "11": (left + 640, 0), "12": (left + 980, 0)})
        self.assertEqual({use.get("template") for use in nodes}, {"StoryNode"})
        self.assertEqual([line.get("name") for line in lines], ["10_11", "10_12", "11_12"])
        for line in lines:
            looks = {look.get("name"): {image.get("sprite") for image in look} for look in line}
            self.assertEqual(looks, {"Line": {"Storyline/line"}, "LineDone": {"Storyline/line_done"}})

        # The line from 10 to 12 skips a column, so it bends round 11, leaving 10 and reaching 12 nearly level.
        [route] = lines[1].findall("Object[@name='LineDone']")
        angles = [abs(float(piece.get("rotation"))) for piece in route]
        self.assertGreater(len(angles), 2)
        self.assertLess(max(angles[0], angles[-1]), max(angles) / 2)

    def test_remakes_only_the_map_whose_lines_change_and_refuses_a_bad_start(self):
        self.build()
        drama = "sample/Tables/Drama.toml"
        self.write({drama: self.tables["Drama"].replace('"END" }', '"CG" }')})
        self.assertEqual(self.build(), {"Assets/GameMain/Res/DataTables/Drama.json"})
        self.write({drama: self.tables["Drama"].replace("passNextId = 210", "passNextId = 0")})
        self.assertEqual(self.build(), {"Assets/GameMain/Res/DataTables/Drama.json", "Resources/Storyline_2.xml"})
        self.assertEqual(self.layout(2)[2].findall("Object"), [])

        chapters = self.tables["Chapter"].replace("openId = 10", "openId = 20")
        message = self.refusal("sample/Tables/Chapter.toml", chapters)
        self.assertIn("Chapter.toml: row 1: openId names the story 20, which is of chapter 2", message)

"""Story maps: for each chapter of the story, the layout `Resources/Storyline_{N}.xml` that the map screen shows.

The map draws a node for every story that can be reached from the chapter's start, and a line for every way from one
story to another, with the same edges as the game's graph builder (src/net/ChapterGraph.cpp). Stories stand in columns
by their depth from the start, left to right, and each column is ordered to cross as few lines as it can; `layered`
does the placing. Rows beyond the map's normal band are listed for the screen, with the limits of its scrolling.

All positions are canvas units, y up, from the centre of the layout's "Node" and "Line" layers.
"""

import json
import math
from collections.abc import Iterator
from dataclasses import dataclass
from functools import partial
from pathlib import Path
from xml.sax.saxutils import quoteattr

from . import layered, tables
from .job import BuildError, Job, Sources

COLUMN_PITCH = 340
ROW_PITCH = 215
FIRST_COLUMN = 300  # The first column's centre, from the layer's left edge.
NODE_SIZE = (240, 200)  # Every node's rectangle, whatever its type.
HEIGHT = 840
BAND = 320  # The normal band is y from -BAND to BAND; the screen marks its edges.
RIGHT_MARGIN = 162  # Beyond the rightmost node, as the screen sizes its content.
DESIGN_WIDTH = 2436  # The screen width for which the scroll limits are given.
INSIDE_BAND = 60  # How far inside the band the scroll limits let the outermost nodes come.

LINE_SPRITES = {"Line": "Storyline/line", "LineDone": "Storyline/line_done"}
LINE_WIDTHS = {"Line": 8, "LineDone": 14}  # The sprites' heights: round caps of this diameter overlap at bends.
CURVE_STEPS = 8  # Straight pieces of a line that changes rows between two columns.

_TABLES = ("Chapter", "Story", "Drama", "Combination", "MixedCombination")
_OPTIONS, _OUTCOMES, _ONE_EXIT = (2, 3), (5,), (1, 4, 6, 7, 8)
_OPTIONS_OF_MIXED_STORY = 4
_DEFAULT_LAST_DRAMA = 1  # Of a mixed combination that names none.
_ORIGIN, _CS = 1, 2  # MixedCombination types.


def jobs(sources: Sources) -> Iterator[Job]:
    files = [sources.story_tables / f"{table}.toml" for table in _TABLES]
    rows = {table: _rows(file) for table, file in zip(_TABLES, files)}
    for chapter_id in rows["Chapter"]:
        if graph := chapter_graph(chapter_id, rows, files[0]):
            recipe = json.dumps({"chapter": chapter_id, **graph})
            yield Job([f"game/Resources/Storyline_{chapter_id}.xml"], files, partial(_write, recipe), recipe=recipe)


def faults(rows: dict[str, dict[int, dict]], chapter_file: Path) -> list[BuildError]:
    """The chapters whose start the map cannot begin at. An `openId` that names no row is told by the columns' check."""
    found = []
    for chapter_id, chapter in rows["Chapter"].items():
        if chapter.get("openId", 0) > 0 and chapter["openId"] not in rows["Story"]:
            continue
        try:
            start_story(chapter_id, rows, chapter_file)
        except BuildError as fault:
            found.append(fault)
    return found


def start_story(chapter_id: int, rows: dict[str, dict[int, dict]], chapter_file: Path) -> int | None:
    """As the game finds it: `openId`, or else the chapter's lowest story. None for a chapter without stories."""
    stories = rows["Story"]
    own = [story_id for story_id, story in stories.items() if story.get("chapter") == chapter_id]
    if not own:
        return None
    start = rows["Chapter"][chapter_id].get("openId", 0) or min(own)
    if stories.get(start, {}).get("chapter") != chapter_id:
        where = f"of chapter {stories[start].get('chapter')}" if start in stories else "missing"
        raise BuildError(chapter_file, f"row {chapter_id}: openId names the story {start}, which is {where}")
    return start


def chapter_graph(chapter_id: int, rows: dict[str, dict[int, dict]], chapter_file: Path) -> dict | None:
    """The start story and the lines of the chapter's map; None for a chapter without stories."""
    start = start_story(chapter_id, rows, chapter_file)
    if start is None:
        return None
    edges = _Edges(rows)
    for story_id, story in rows["Story"].items():
        if story.get("chapter") == chapter_id:
            edges.leave(story_id)
    reached = set(walk(start, edges.found))
    lines = [edge for edge in dict.fromkeys(edges.found) if edge[0] != edge[1] and edge[0] in reached]
    return {"start": start, "lines": lines}


def walk(start: int, edges: list[tuple[int, int]]) -> list[int]:
    """Every story reached from `start`, once, in depth-first pre-order, as the game lists a chapter's nodes."""
    children: dict[int, list[int]] = {}
    for source, target in edges:
        children.setdefault(source, []).append(target)
    found, seen, waiting = [], set(), [start]
    while waiting:
        node = waiting.pop()
        if node not in seen:
            seen.add(node)
            found.append(node)
            waiting += reversed(children.get(node, []))
    return found


class _Edges:
    """The edges that leave each story, in the game's order, duplicates and self edges included."""

    def __init__(self, rows: dict[str, dict[int, dict]]):
        self.rows = rows
        self.found: list[tuple[int, int]] = []
        self.first_dramas: dict[int, int] = {}
        for drama_id, drama in rows["Drama"].items():
            self.first_dramas.setdefault(drama.get("storyId", 0), drama_id)

    def leave(self, story_id: int) -> None:
        story = self.rows["Story"][story_id]
        relative, kind = story.get("relativeId", 0), story.get("combination", 0)
        if kind == 0 and (drama := self.rows["Drama"].get(relative)):
            self._plain(story_id, drama)
        elif kind == 1 and (combination := self.rows["Combination"].get(relative)):
            self._last_outcomes(story_id, combination.get("dramaId", []))
        elif kind == 2 and story_id in self.first_dramas and (mixed := self.rows["MixedCombination"].get(relative)):
            self._mixed(story_id, self.first_dramas[story_id], mixed)

    def _plain(self, story_id: int, drama: dict) -> None:
        task = drama.get("task")
        if task in _OPTIONS:
            for option in range(1, 6):
                target = self._drama(drama.get(f"next{option}", 0))
                # A plain story's options that lead into another chapter draw no line.
                chapter = self._chapter_of(drama)
                if target and chapter is not None and self._chapter_of(target) == chapter:
                    self.found.append((story_id, target["storyId"]))
        elif task in _OUTCOMES:
            self._outcomes(story_id, drama)
        elif task in _ONE_EXIT:
            self._only_exit(story_id, drama)

    def _mixed(self, story_id: int, first_id: int, mixed: dict) -> None:
        ends = mixed.get("dramaId", [])
        if first_id == (ends[1] if len(ends) >= 2 else _DEFAULT_LAST_DRAMA):
            self._last_outcomes(story_id, ends)
            return
        first, task = self.rows["Drama"][first_id], self.rows["Drama"][first_id].get("task")
        if task in _OPTIONS:
            for option in range(1, _OPTIONS_OF_MIXED_STORY + 1):
                self._target(story_id, first.get(f"next{option}", 0))
        elif task in _OUTCOMES and mixed.get("Type") == _ORIGIN:
            self._outcomes(story_id, first)
        elif task in _OUTCOMES and mixed.get("Type") == _CS:
            self._target(story_id, first.get("passNextId", 0))
        elif task in _ONE_EXIT:
            self._only_exit(story_id, first)

    def _drama(self, drama_id: int) -> dict | None:
        return self.rows["Drama"].get(drama_id) if drama_id > 0 else None

    def _chapter_of(self, drama: dict) -> int | None:
        return self.rows["Story"].get(drama.get("storyId", 0), {}).get("chapter")

    def _target(self, story_id: int, drama_id: int) -> None:
        if target := self._drama(drama_id):
            self.found.append((story_id, target["storyId"]))

    def _outcomes(self, story_id: int, drama: dict) -> None:
        self._target(story_id, drama.get("passNextId", 0))
        self._target(story_id, drama.get("failNextId", 0))

    def _last_outcomes(self, story_id: int, first_and_last: list[int]) -> None:
        if len(first_and_last) >= 2 and (last := self.rows["Drama"].get(first_and_last[1])):
            self._outcomes(story_id, last)

    def _only_exit(self, story_id: int, drama: dict) -> None:
        if drama.get("passNextId", 0) > 0:
            self._target(story_id, drama["passNextId"])
        else:
            self.found.append((story_id, story_id))


@dataclass(frozen=True)
class Area:
    """What the map screen is told besides the nodes: the stories beyond the band, and the limits of its scrolling."""

    top: list[int]
    bottom: list[int]
    limit_x: tuple[float, float] | None
    limit_y: tuple[float, float] | None


def area(width: float, nodes: dict[int, tuple[float, float]]) -> Area:
    half_height = NODE_SIZE[1] / 2
    top = sorted(node for node, (_, y) in nodes.items() if y + half_height > BAND)
    bottom = sorted(node for node, (_, y) in nodes.items() if y - half_height < -BAND)
    if not top and not bottom:
        return Area([], [], None, None)
    right = width / 2 + max(x for x, _ in nodes.values()) + NODE_SIZE[0] / 2
    highest = max(y for _, y in nodes.values()) + half_height
    lowest = min(y for _, y in nodes.values()) - half_height
    limit_x = (min(0, DESIGN_WIDTH - right - RIGHT_MARGIN), 0)
    limit_y = (min(0, -(highest - BAND + INSIDE_BAND)), max(0, -(lowest + BAND - INSIDE_BAND)))
    return Area(top, bottom, limit_x, limit_y)


def layout(chapter_id: int, start: int, lines: list[tuple[int, int]]) -> str:
    """The layout's text."""
    placed = layered.place(start, lines)
    columns = max(column for column, _ in placed.nodes.values())
    width = FIRST_COLUMN + columns * COLUMN_PITCH + NODE_SIZE[0] / 2 + RIGHT_MARGIN

    def point(column: float, row: float) -> tuple[float, float]:
        return -width / 2 + FIRST_COLUMN + column * COLUMN_PITCH, row * ROW_PITCH

    nodes = {node: point(*spot) for node, spot in placed.nodes.items()}
    written = [
        "<!-- Written by the asset builder from the story's tables. -->",
        f'<Object name="Storyline_{chapter_id}" anchor="left" size="{_number(width)} {HEIGHT}">',
        f"  {_area_element(area(width, nodes))}",
        '  <Object name="Line" anchor="stretch">',
    ]
    for source, target in lines:
        written.append(f'    <Object name="{source}_{target}">')
        path = [point(*spot) for spot in placed.paths[source, target]]
        for look in LINE_SPRITES:
            written.append(f'      <Object name="{look}">')
            written += [f"        {_segment(index, look, *piece)}" for index, piece in enumerate(_pieces(path))]
            written.append("      </Object>")
        written.append("    </Object>")
    written.append("  </Object>")
    written.append('  <Object name="Node" anchor="stretch">')
    written += [f'    <Use template="StoryNode" name="{node}" pos="{_pair(*nodes[node])}"/>' for node in placed.nodes]
    written += ["  </Object>", "</Object>", ""]
    return "\n".join(written)


def _pieces(path: list[tuple[float, float]]) -> Iterator[tuple[tuple[float, float], tuple[float, float]]]:
    """The straight pieces of a line through `path`: level between two points on one row, else a smooth S."""
    for (x0, y0), (x1, y1) in zip(path, path[1:]):
        if y0 == y1:
            yield (x0, y0), (x1, y1)
            continue
        # A cubic curve that leaves and arrives level, so that it meets a node, or the next step, head on.
        handle = (x1 - x0) / 2
        points = []
        for step in range(CURVE_STEPS + 1):
            t = step / CURVE_STEPS
            u = 1 - t
            x = u**3 * x0 + 3 * u * u * t * (x0 + handle) + 3 * u * t * t * (x1 - handle) + t**3 * x1
            points.append((x, u**3 * y0 + 3 * u * u * t * y0 + 3 * u * t * t * y1 + t**3 * y1))
        yield from zip(points, points[1:])


def _segment(index: int, look: str, start: tuple[float, float], end: tuple[float, float]) -> str:
    (x0, y0), (x1, y1) = start, end
    sprite, width = LINE_SPRITES[look], LINE_WIDTHS[look]
    # Longer by a cap at each end, so that the caps of two pieces overlap where they meet.
    length = math.hypot(x1 - x0, y1 - y0) + width
    angle = math.degrees(math.atan2(y1 - y0, x1 - x0))
    middle = _pair((x0 + x1) / 2, (y0 + y1) / 2)
    return (
        f'<Image name="{index}" sprite="{sprite}" pos="{middle}" size="{_number(length)} {width}" '
        f'rotation="{_number(angle)}" hitTarget="false"/>'
    )


def _area_element(found: Area) -> str:
    attributes = {
        "top": " ".join(map(str, found.top)),
        "bottom": " ".join(map(str, found.bottom)),
        "limitX": found.limit_x and _pair(*found.limit_x),
        "limitY": found.limit_y and _pair(*found.limit_y),
    }
    written = "".join(f" {name}={quoteattr(value)}" for name, value in attributes.items() if value)
    return f"<StorylineArea{written}/>"


def _number(value: float) -> str:
    rounded = round(value, 1)
    return str(int(rounded)) if rounded == int(rounded) else str(rounded)


def _pair(x: float, y: float) -> str:
    return f"{_number(x)} {_number(y)}"


def _rows(file: Path) -> dict[int, dict]:
    return {row_id: row for _, row_id, row in tables.read_rows([file] if file.is_file() else [])}


def _write(recipe: str, output: Path) -> None:
    graph = json.loads(recipe)
    lines = [(source, target) for source, target in graph["lines"]]
    output.write_text(layout(graph["chapter"], graph["start"], lines), encoding="utf-8")

"""Sheets: each part of the art is rasterised once, in every phase of its movement, for all the clips that show it.

ffmpeg places a picture only on even pixels. Whatever moves slowly is therefore drawn in phases a fraction of a pixel
apart, and a clip cuts out the cell that each frame needs.
"""

from functools import partial
from pathlib import Path

from ..job import BuildError, Job
from .stage import TALKING, Stage

WIDTH, HEIGHT = 1280, 720
PLACE = "0 0 1600 900"

DRIFT_SWAY = 16  # Pixels to either side.
DRIFT_PHASES = 4  # To two pixels.

FIGURE_WIDTH, FIGURE_HEIGHT = 400, 600
BREATH_PHASES = 8
BREATH_DEPTH = 0.011  # Of the figure's height.

TITLE = "title"
POP_SCALES = (0.25, 0.55, 0.85, 1.05, 1.12, 1.08, 1.02, 0.98)
FLOAT_PHASES = 10
FLOAT_HEIGHT = 7  # Pixels.

_CODE = tuple(Path(__file__).parents[1] / name for name in ("clips/sheets.py", "svg.py", "job.py"))

# Sets a prop off from whatever is behind it.
_GLOW = """<radialGradient id="sheet-glow"><stop offset=".7" stop-color="#fff8dc" stop-opacity=".92"/>
<stop offset="1" stop-color="#fff8dc" stop-opacity="0"/></radialGradient>"""


def scene(stage: Stage, place: str) -> Job:
    return _sheet(stage, stage.places[place], "scene", WIDTH, HEIGHT, [[_view("scene", PLACE)]])


def drift(stage: Stage, place: str) -> Job:
    """A row for each phase, wider than the picture so that its edges never show."""
    width = WIDTH + 2 * DRIFT_SWAY + 2
    shifts = (-2 * phase / DRIFT_PHASES for phase in range(DRIFT_PHASES))
    rows = [[_moved(f"translate({shift} 0)", _view("drift", PLACE))] for shift in shifts]
    return _sheet(stage, stage.places[place], "drift", width, HEIGHT, rows)


def rain(stage: Stage, place: str) -> Job:
    """The drift twice, one above the other, to be run through from the bottom."""
    return _sheet(stage, stage.places[place], "drift", WIDTH, HEIGHT, [[_view("drift", PLACE)]] * 2)


def figure(stage: Stage, key: str, mood: str) -> Job:
    """A row for each phase of a breath, with the mouth shut on the left and open on the right."""
    rows = []
    for phase in range(BREATH_PHASES):
        stretch = 1 - BREATH_DEPTH * (1 - phase / (BREATH_PHASES - 1))
        transform = f"translate(0 {FIGURE_HEIGHT * (1 - stretch)}) scale(1 {stretch})"
        rows.append([_moved(transform, _view(pose, "0 0 600 900")) for pose in (mood, mood + TALKING)])
    return _sheet(stage, stage.cast[key], mood, FIGURE_WIDTH, FIGURE_HEIGHT, rows)


def prop_size(name: str) -> tuple[int, int]:
    return (840, 400) if name == TITLE else (300, 300)


def prop(stage: Stage, name: str) -> Job:
    """A row for each step of popping up, then one for each phase of floating."""
    width, height = prop_size(name)
    if name == TITLE:
        drawing = _view(name, "-75 -50 1050 500")
    else:
        drawing = '<circle cx="50%" cy="50%" r="45%" fill="url(#sheet-glow)"/>' + _view(name, "-75 -75 450 450")
    poses = [(scale, 0) for scale in POP_SCALES]
    poses += [(1, FLOAT_HEIGHT * phase / (FLOAT_PHASES - 1)) for phase in range(FLOAT_PHASES)]
    rows = [
        [_moved(f"translate({width / 2 * (1 - scale)} {height / 2 * (1 - scale) - rise}) scale({scale})", drawing)]
        for scale, rise in poses
    ]
    return _sheet(stage, stage.props_file, name, width, height, rows)


def _view(element: str, box: str) -> str:
    return f'<svg viewBox="{box}" preserveAspectRatio="none"><use href="#{element}"/></svg>'


def _moved(transform: str, drawing: str) -> str:
    return f'<g transform="{transform}">{drawing}</g>'


def _sheet(stage: Stage, drawing: Path, element: str, width: int, height: int, rows: list[list[str]]) -> Job:
    if element not in stage.library.ids(drawing):
        raise BuildError(drawing, f'lacks the id "{element}"')
    body = _GLOW + "".join(
        f'<svg x="{column * width}" y="{row * height}" width="{width}" height="{height}">{cell}</svg>'
        for row, cells in enumerate(rows)
        for column, cell in enumerate(cells)
    )
    render = partial(stage.library.render_parts, drawing, width * len(rows[0]), height * len(rows), body)
    # The number of rows keeps a place's two kinds of drift apart.
    output = f"clip-parts/{drawing.parent.name}/{drawing.stem}/{element}-{len(rows)}.png"
    return Job([output], stage.library.files(drawing), render, _CODE)

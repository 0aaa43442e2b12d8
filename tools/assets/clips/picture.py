"""A clip's picture: the place under the camera, then the cast, then the props.

Whatever repeats does so a whole number of times in a clip, so a still one loops without a jump.
"""

from . import sheets
from .graph import Graph
from .script import SPOTS, WALK, Actor, Line, Prop, Shot
from .sheets import FIGURE_HEIGHT, FIGURE_WIDTH, HEIGHT, WIDTH
from .stage import Stage

FPS = 24
SYLLABLE = 5  # Frames, in the first three of which the mouth is open.
ZOOM_A_SECOND = 0.014
BREATH_SECONDS = 3.2
FLOAT_SECONDS = 2.5
RAIN_SECONDS = 1  # To fall the picture's height.
HOP_HEIGHT, HOP_SECONDS = 10, 0.3  # At a change of mood.
STEP_HEIGHT = 10
SUNK = 10  # Pixels of a figure that lie below the picture, so that a hop shows no cut edge.


def frames(shot: Shot) -> int:
    return round(shot.seconds * FPS)


def syllables(line: Line) -> range:
    """The frames at which the speaker's mouth opens."""
    return range(round(line.start * FPS), round(line.spoken * FPS) - 2, SYLLABLE)


def compose(graph: Graph, shot: Shot, stage: Stage) -> str:
    picture = _held(graph, shot, graph.input(sheets.scene(stage, shot.place)), "yuv420p")
    drifts = "drift" in stage.library.ids(stage.places[shot.place])
    rainy = shot.place in stage.rainy_places
    if drifts and not rainy:
        picture = _drift(graph, picture, shot, stage)
    if shot.camera != "still":
        picture = graph.chain(picture, _camera(shot))

    # The small stand in front, and then those who speak.
    speakers = {line.who for line in shot.lines}
    for actor in sorted(shot.cast, key=lambda actor: (actor.key in stage.small_cast, actor.key in speakers)):
        picture = _actor(graph, picture, shot, actor, stage)
    if drifts and rainy:
        picture = _rain(graph, picture, shot, stage)
    for prop in shot.props:
        picture = _prop(graph, picture, shot, prop, stage)
    return picture


def _held(graph: Graph, shot: Shot, sheet: str, pixels: str = "yuva420p") -> str:
    """The sheet, converted once and repeated for every frame."""
    convert = f"scale=out_color_matrix=bt709:flags=bilinear,format={pixels}"
    return graph.chain(sheet, convert, f"loop={frames(shot) - 1}:1", f"settb=1/{FPS}", "setpts=N", f"fps={FPS}")


def _turns(shot: Shot, period: float) -> str:
    """How often something with about this period has come round so far."""
    return f"{max(1, round(shot.seconds / period))}*t/{frames(shot) / FPS}"


def _to_and_fro(turns: str, phases: int) -> str:
    return f"round({phases - 1}*(1-cos(2*PI*({turns})))/2)"


def _camera(shot: Shot) -> str:
    # Unlike zoompan and crop, perspective moves by fractions of a pixel.
    done = f"(in/{frames(shot)})"
    eased = f"({done}+{done}*{done}*(3-2*{done}))/2"
    travel = ZOOM_A_SECOND * shot.seconds
    unseen, across = {
        "push": (f"{travel}*{eased}", "0.5"),
        "pull": (f"{travel}*(1-{eased})", "0.5"),
        "left": (f"{travel}", f"(1-{eased})"),
        "right": (f"{travel}", eased),
    }[shot.camera]
    left, right = f"W*{unseen}*{across}", f"W-W*{unseen}*(1-{across})"
    top, bottom = f"H*{unseen}*0.4", f"H-H*{unseen}*0.6"
    return f"perspective={left}:{top}:{right}:{top}:{left}:{bottom}:{right}:{bottom}:eval=frame"


def _drift(graph: Graph, picture: str, shot: Shot, stage: Stage) -> str:
    phases = sheets.DRIFT_PHASES
    steps = f"round({sheets.DRIFT_SWAY * phases / 2}*(1+sin(2*PI*{_turns(shot, shot.seconds)})))"
    cut = f"crop={WIDTH}:{HEIGHT}:'2*floor({steps}/{phases})':'{HEIGHT}*mod({steps},{phases})'"
    layer = graph.chain(_held(graph, shot, graph.input(sheets.drift(stage, shot.place))), cut)
    return graph.chain(picture + layer, "overlay")


def _rain(graph: Graph, picture: str, shot: Shot, stage: Stage) -> str:
    cut = f"crop={WIDTH}:{HEIGHT}:0:'{HEIGHT}*(1-mod({_turns(shot, RAIN_SECONDS)},1))'"
    layer = graph.chain(_held(graph, shot, graph.input(sheets.rain(stage, shot.place))), cut)
    return graph.chain(picture + layer, "overlay")


def _centre(shot: Shot, spot: str) -> int:
    """The cast stands further apart where the outermost spots are not needed."""
    crowded = any(thing.spot.startswith("far") for thing in (*shot.cast, *shot.props))
    return WIDTH // 2 + (SPOTS.index(spot) - 2) * (244 if crowded else 330)


def _actor(graph: Graph, picture: str, shot: Shot, actor: Actor, stage: Stage) -> str:
    moods = shot.moods(actor)
    names = list(dict.fromkeys(mood for _, mood in moods))
    sheet = "".join(graph.input(sheets.figure(stage, actor.key, mood)) for mood in names)
    if len(names) > 1:
        sheet = graph.chain(sheet, f"hstack={len(names)}")

    column, hops = "0", ["0"]
    for (_, before), (at, mood) in zip(moods, moods[1:]):
        column = f"if(gte(n,{round(at * FPS)}),{2 * names.index(mood)},{column})"
        if mood != before:
            hops.append(f"{HOP_HEIGHT}*sin(PI*clip((t-{at})/{HOP_SECONDS},0,1))")
    for line in shot.lines:
        if line.who == actor.key and (opens := syllables(line)):
            column += f"+between(n,{opens[0]},{opens[-1] + 2})*lt(mod(n-{opens[0]},{SYLLABLE}),3)"
    # No two breathe in step.
    row = _to_and_fro(f"{_turns(shot, BREATH_SECONDS)}+{SPOTS.index(actor.spot) * 0.37}", sheets.BREATH_PHASES)
    cut = f"crop={FIGURE_WIDTH}:{FIGURE_HEIGHT}:'{FIGURE_WIDTH}*({column})':'{FIGURE_HEIGHT}*{row}'"
    figure = graph.chain(_held(graph, shot, sheet), cut)

    x = home = _centre(shot, actor.spot) - FIGURE_WIDTH // 2
    if actor.move:
        wing = -FIGURE_WIDTH if SPOTS.index(actor.spot) < 2 else WIDTH
        away = f"clip({'1-t' if actor.move == 'enters' else f'(t-{shot.seconds - WALK - 1 / FPS})'}/{WALK},0,1)"
        x = f"{home}+{wing - home}*pow({away},2)"
        hops.append(f"{STEP_HEIGHT}*abs(sin(3*PI*{away}))")
    y = f"{HEIGHT - FIGURE_HEIGHT + SUNK}-round(min({SUNK},{'+'.join(hops)}))"
    return graph.chain(picture + figure, f"overlay='{x}':'{y}'")


def _prop(graph: Graph, picture: str, shot: Shot, prop: Prop, stage: Stage) -> str:
    width, height = sheets.prop_size(prop.name)
    pops = len(sheets.POP_SCALES)
    row = f"{pops}+{_to_and_fro(_turns(shot, FLOAT_SECONDS), sheets.FLOAT_PHASES)}"
    first = 0
    if prop.at is not None:
        first = round(prop.at * FPS)
        row = f"if(lt(n,{first + pops}),max(0,n-{first}),{row})"
    cut = f"crop={width}:{height}:0:'{height}*({row})'"
    cell = graph.chain(_held(graph, shot, graph.input(sheets.prop(stage, prop.name))), cut)

    # A later prop on the same spot takes its place.
    later = [other.at for other in shot.props if other.spot == prop.spot and (other.at or 0) > (prop.at or 0)]
    last = round(min(later, default=shot.seconds + 1) * FPS)
    # Where it would hide a face it is held below the chin.
    tall = [actor for actor in shot.cast if actor.key not in stage.small_cast]
    held = any(actor.spot == prop.spot or prop.name == sheets.TITLE for actor in tall)
    x = min(max(_centre(shot, prop.spot) - width // 2, 0), WIDTH - width)
    y = 370 if held else 340 - height // 2
    return graph.chain(picture + cell, f"overlay={x}:{y}:enable='between(t*{FPS},{first - 0.5},{last - 0.5})'")

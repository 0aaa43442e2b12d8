"""Clip scripts: a TOML file with one table for each clip, under its video name. docs/content.md tells the keys."""

import math
import re
from collections.abc import Collection
from dataclasses import dataclass
from pathlib import Path

from ..job import BuildError, read_toml, toml_files
from ..words import LANGUAGES
from .stage import NARRATOR, Stage

VIDEO_NAME = re.compile(r"[A-Za-z0-9_-]+")
CAMERAS = ("push", "pull", "left", "right", "still")
SPOTS = ("far-left", "left", "centre", "right", "far-right")
SHORTEST, LONGEST = 4, 10

WALK = 0.8  # Seconds that entering or leaving takes.
LEAD = 0.3  # Seconds before the first line and after the last.
BREATH = 0.25  # Seconds of silence that end each line, at least.
SHORTEST_LINE = 0.75
LETTERS_A_SECOND = 15


@dataclass(frozen=True)
class Actor:
    key: str
    mood: str
    spot: str
    move: str | None = None


@dataclass(frozen=True)
class Prop:
    name: str
    spot: str
    at: float | None  # None is there from the start.


@dataclass(frozen=True)
class Line:
    """Timed by its English text, so that a change to a translation leaves the picture as it is."""

    who: str
    mood: str | None
    start: float
    spoken: float  # When the speaker falls silent.
    end: float  # When the subtitle goes.


@dataclass(frozen=True)
class Shot:
    """Everything that decides a clip's picture and sound."""

    name: str
    seconds: float
    place: str
    camera: str
    sound: str
    cast: tuple[Actor, ...]
    props: tuple[Prop, ...]
    lines: tuple[Line, ...]
    voice: bool

    def moods(self, actor: Actor) -> list[tuple[float, str]]:
        """Each of the actor's moods, with the second at which it begins."""
        changes = [(line.start, line.mood) for line in self.lines if line.who == actor.key and line.mood]
        return [(0, actor.mood), *changes]


@dataclass(frozen=True)
class Clip:
    file: Path
    shot: Shot
    texts: dict[str, list[str]]  # The lines in each language.
    built_in: bool


def read(folder: Path, stage: Stage, faults: list[BuildError]) -> dict[str, Clip | None]:
    """The clips by name. A faulty one is None, with its fault added to `faults`."""
    clips: dict[str, Clip | None] = {}
    homes: dict[str, Path] = {}
    for file in toml_files(folder):
        for name, fields in read_toml(file).items():
            try:
                if homes.setdefault(name, file) != file:
                    raise ValueError(f"it is also given in {homes[name]}")
                clips[name] = None
                clips[name] = _clip(file, name, fields, stage)
            except ValueError as error:
                faults.append(BuildError(file, f'clip "{name}": {error}'))
    return clips


def _clip(file: Path, name: str, fields: object, stage: Stage) -> Clip:
    if not VIDEO_NAME.fullmatch(name):
        raise ValueError('a name holds only letters, digits, "_" and "-"')
    _check_keys(fields, ("seconds", "place", "camera", "sound"), ("cast", "props", "voice", "builtIn", "lines"))
    seconds = _number("seconds", fields["seconds"], SHORTEST, LONGEST)

    cast = tuple(_actor(text, stage) for text in _optional(fields, "cast", list))
    if len({actor.key for actor in cast}) < len(cast) or len({actor.spot for actor in cast}) < len(cast):
        raise ValueError("two of the cast share a key or a spot")

    lines = _optional(fields, "lines", list)
    voice = _optional(fields, "voice", bool)
    for number, line in enumerate(lines, 1):
        try:
            _check_line(line, cast, voice, stage)
        except ValueError as error:
            raise ValueError(f"line {number}: {error}") from None

    shot = Shot(
        name=name,
        seconds=seconds,
        place=_one_of("place", fields["place"], stage.places),
        camera=_one_of("camera", fields["camera"], CAMERAS),
        sound=_one_of("sound", fields["sound"], stage.beds),
        cast=cast,
        props=tuple(_prop(text, seconds, stage) for text in _optional(fields, "props", list)),
        lines=_timed(lines, cast, seconds),
        voice=voice and bool(lines),
    )
    texts = {language: [line[language] for line in lines] for language in LANGUAGES}
    return Clip(file, shot, texts, _optional(fields, "builtIn", bool))


def _actor(text: object, stage: Stage) -> Actor:
    words = str(text).split()
    if len(words) not in (3, 4):
        raise ValueError(f'"{text}" is not a key, a mood, a spot and perhaps "enters" or "leaves"')
    actor = Actor(*words)
    _one_of("key", actor.key, stage.cast)
    _one_of("mood", actor.mood, stage.moods(actor.key))
    _one_of("spot", actor.spot, SPOTS)
    if actor.move:
        _one_of("move", actor.move, ("enters", "leaves"))
    return actor


def _prop(text: object, seconds: float, stage: Stage) -> Prop:
    words = re.fullmatch(r"(\S+) +(\S+)(?: +(\d+(?:\.\d+)?))?", str(text))
    if not words:
        raise ValueError(f'"{text}" is not a prop, a spot and perhaps a second')
    name, spot, at = words.groups()
    at = at and _number(f"the second of the {name}", float(at), 0, seconds - LEAD)
    return Prop(_one_of("prop", name, stage.props), _one_of("spot", spot, SPOTS), at)


def _check_line(line: object, cast: tuple[Actor, ...], voice: bool, stage: Stage) -> None:
    _check_keys(line, LANGUAGES, ("who", "mood", "at"))
    for language in LANGUAGES:
        if not isinstance(line[language], str) or not line[language].strip():
            raise ValueError(f'there is no text in "{language}"')
    if "who" in line:
        _one_of("speaker", line["who"], [actor.key for actor in cast])
    if "mood" in line:
        if "who" not in line:
            raise ValueError("the narrator has no mood")
        _one_of("mood", line["mood"], stage.moods(line["who"]))
    if voice and line.get("who", NARRATOR) not in stage.voices:
        raise ValueError(f'"{line.get("who", NARRATOR)}" has no voice in {stage.studio.name}')


def _timed(lines: list[dict], cast: tuple[Actor, ...], seconds: float) -> tuple[Line, ...]:
    """The lines between two given times share that stretch by their lengths."""
    if not lines:
        return ()
    moves = {actor.key: actor.move for actor in cast}
    starts = {
        0: WALK if moves.get(lines[0].get("who")) == "enters" else LEAD,
        len(lines): seconds - (WALK if moves.get(lines[-1].get("who")) == "leaves" else 0),
    }
    for index, line in enumerate(lines):
        if "at" in line:
            starts[index] = _number(f'"at" of line {index + 1}', line["at"], 0, seconds)
    # Even a single word takes a while to read.
    lengths = [len(line["en"]) + LETTERS_A_SECOND for line in lines]
    given = sorted(starts)
    for first, last in zip(given, given[1:]):
        for index in range(first + 1, last):
            share = sum(lengths[first:index]) / sum(lengths[first:last])
            starts[index] = starts[first] + (starts[last] - starts[first]) * share

    timed = []
    for index, line in enumerate(lines):
        start, following = starts[index], starts[index + 1]
        if following - start < SHORTEST_LINE:
            raise ValueError(f"line {index + 1} has less than {SHORTEST_LINE} s")
        spoken = min(start + BREATH + len(line["en"]) / LETTERS_A_SECOND, following - BREATH)
        end = min(following - 0.05, math.ceil(spoken + 2))
        timed.append(Line(line.get("who", NARRATOR), line.get("mood"), *(round(at, 2) for at in (start, spoken, end))))
    return tuple(timed)


def _check_keys(fields: object, required: tuple[str, ...], optional: tuple[str, ...]) -> None:
    if not isinstance(fields, dict):
        raise ValueError("it is not a table")
    for key in fields:
        _one_of("key", key, required + optional)
    for key in required:
        if key not in fields:
            raise ValueError(f'"{key}" is missing')


def _optional(fields: dict, key: str, kind: type):
    value = fields.get(key, kind())
    if not isinstance(value, kind):
        raise ValueError(f'"{key}" is not a {kind.__name__}')
    return value


def _one_of(what: str, value: object, choices: Collection[str]) -> str:
    if not isinstance(value, str) or value not in choices:
        known = f"none of {', '.join(sorted(choices))}" if 0 < len(choices) < 20 else "unknown"
        raise ValueError(f'the {what} "{value}" is {known}')
    return value


def _number(what: str, value: object, lowest: float, highest: float) -> float:
    if type(value) not in (int, float) or not lowest <= value <= highest:
        raise ValueError(f"{what} is {value!r}, not a number from {lowest:g} to {highest:g}")
    return value

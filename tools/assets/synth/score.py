"""Scores: a TOML file with the fields of `Score`, and a [[part]] with those of `Part` for each voice.

Notes are written one step at a time: "C4", "F#5" or "Bb3" strikes a note and "C4+E4+G4" a chord,
"-" holds what was struck and "." is silence. "|" ends a bar; the bars of a part are equally long.
"""

import re
from dataclasses import dataclass
from pathlib import Path

from ..job import BuildError, read_toml
from .instruments import INSTRUMENTS

_NOTE = re.compile(r"([A-G])([#b]?)([0-8])")
_SEMITONES_FROM_A = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2, "": 0, "#": 1, "b": -1}


@dataclass
class Chord:
    step: int
    hertz: list[float]
    steps: int = 1


@dataclass
class Part:
    instrument: str
    notes: str
    step: float = 0.5  # Beats.
    gain: float = 0  # Decibels, against the other parts.
    pan: float = 0  # From -1, left, to 1, right.
    strum: float = 0  # Seconds between the notes of a chord.

    def __post_init__(self) -> None:
        if self.instrument not in INSTRUMENTS:
            raise ValueError(f'the instrument "{self.instrument}" is none of {", ".join(INSTRUMENTS)}')
        bars = [bar.split() for bar in self.notes.split("|") if bar.strip()]
        for number, bar in enumerate(bars, 1):
            if len(bar) != len(bars[0]):
                raise ValueError(f"bar {number} of the {self.instrument} has {len(bar)} steps, not {len(bars[0])}")
        signs = [sign for bar in bars for sign in bar]
        self.beats = len(signs) * self.step
        self.chords: list[Chord] = []
        for step, sign in enumerate(signs):
            if sign == "-" and self.chords:
                self.chords[-1].steps += 1
            else:
                self.chords.append(Chord(step, [] if sign == "." else [_hertz(name) for name in sign.split("+")]))
        if not any(chord.hertz for chord in self.chords):
            raise ValueError(f"the {self.instrument} has no notes")


@dataclass
class Score:
    file: Path
    parts: list[Part]
    description: str
    loudness: float  # Of its loudest fifth of a second: RMS, in decibels below full scale.
    id: int | None = None  # Of its row. A clip's bed is in no table and has none.
    tempo: float = 60  # Beats a minute. As it stands, a step is given in seconds.
    reverb: float = 0.5  # Seconds that the room rings.
    loop: bool = False  # A loop is as long as its longest part; the shorter ones repeat.
    priority: int = 0  # When the channels run out, a sound may displace one of a lower priority.


def read(file: Path) -> Score:
    fields = read_toml(file)
    if not fields.get("part"):
        raise BuildError(file, "has no [[part]]")
    try:
        return Score(file, [Part(**part) for part in fields.pop("part")], **fields)
    except (TypeError, ValueError) as error:
        raise BuildError(file, str(error)) from None


def _hertz(name: str) -> float:
    note = _NOTE.fullmatch(name)
    if not note:
        raise ValueError(f'"{name}" is not a note')
    letter, accidental, octave = note.groups()
    return 440 * 2 ** (int(octave) - 4 + (_SEMITONES_FROM_A[letter] + _SEMITONES_FROM_A[accidental]) / 12)

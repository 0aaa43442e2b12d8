"""Music and sounds: each score below assets/Sounds/<table> becomes an MP3 and a row of that table.

`synth.score` tells how a score is written. Its file's name is the row's AssetName.
"""

import sys
from collections.abc import Iterator
from functools import partial
from pathlib import Path

from . import tables
from .job import BuildError, Job, Sources, run_tool, toml_files
from .synth import score

_HERE = Path(__file__).parent
_SYNTH = _HERE / "synth"
_CODE = (Path(__file__), _HERE / "job.py", *_SYNTH.glob("*.py"))

# Each table's columns besides Id and AssetName. The loudness is in the MP3, so every Volume is 1.
_COLUMNS = {
    "Music": lambda sound: {"Des": sound.description},
    "Sound": lambda sound: {"Des": sound.description, "Priority": sound.priority, "Loop": sound.loop, "Volume": 1.0},
    "UISound": lambda sound: {"Desc": sound.description, "Priority": sound.priority, "Volume": 1.0},
}


def jobs(sources: Sources) -> Iterator[Job]:
    for table in _COLUMNS:
        files = toml_files(sources.sounds / table)
        for file in files:
            yield recording(file, f"game/Assets/GameMain/Res/{table}/{file.stem}.mp3")
        yield Job([tables.output(table)], files, partial(_tabulate, table, files))


def recording(file: Path, output: str) -> Job:
    return Job([output], [file], partial(_record, file), _CODE)


def _record(file: Path, mp3: Path) -> None:
    score.read(file)  # A slip of the pen is told from here, in plain words.
    # In a process of its own, since the threads of one Python take turns.
    run_tool([sys.executable, "-B", _SYNTH, file, mp3], package="python3", source=file)


def _tabulate(table: str, files: list[Path], output: Path) -> None:
    sounds: dict[int, score.Score] = {}
    for sound in map(score.read, files):
        if sound.id is None:
            raise BuildError(sound.file, "has no id")
        if sounds.setdefault(sound.id, sound) is not sound:
            raise BuildError(sound.file, f"the id {sound.id} is also given in {sounds[sound.id].file}")
    rows = [{"Id": sound.id, "AssetName": sound.file.stem, **_COLUMNS[table](sound)} for sound in sounds.values()]
    tables.write_rows(output, sorted(rows, key=lambda row: row["Id"]))

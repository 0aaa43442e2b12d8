"""Content tables: a TOML file of rows under their ids becomes a file of one JSON object to a line.

    100101 = { AssetName = "MenuForm", UIGroupName = "UI" }

The game needs every table to start, so a table of the story that has no source is written empty.
The word tables are made by `words`, the sound tables by `sounds`.
"""

import json
from collections.abc import Iterable, Iterator
from functools import partial
from pathlib import Path

from .columns import COLUMNS
from .job import BuildError, Job, Sources, read_toml

LARGEST_ID = 2**31 - 1


def jobs(sources: Sources) -> Iterator[Job]:
    yield _table("UIForm", [sources.tables / "UIForm.toml"])
    for name in COLUMNS:
        source = sources.story_tables / f"{name}.toml"
        yield _table(name, [source] if source.is_file() else [])


def output(table: str) -> str:
    return f"game/Assets/GameMain/Res/DataTables/{table}.json"


def read_rows(files: Iterable[Path]) -> Iterator[tuple[Path, int, dict]]:
    """Yields the file, the id and the columns of each row, in the order written."""
    homes: dict[int, Path] = {}
    for file in files:
        for key, columns in read_toml(file).items():
            if not key.isdecimal() or int(key) > LARGEST_ID or not isinstance(columns, dict):
                raise BuildError(file, f'"{key}" is not an id with a row under it')
            row_id = int(key)
            if row_id in homes:
                raise BuildError(file, f"the id {row_id} is also given in {homes[row_id]}")
            homes[row_id] = file
            yield file, row_id, columns


def write_rows(table: Path, rows: Iterable[dict]) -> None:
    table.write_text("".join(json.dumps(row, ensure_ascii=False) + "\n" for row in rows), encoding="utf-8")


def _table(name: str, files: list[Path]) -> Job:
    return Job([output(name)], files, partial(_convert, files))


def _convert(files: list[Path], table: Path) -> None:
    write_rows(table, ({"Id": row_id, **columns} for _, row_id, columns in read_rows(files)))

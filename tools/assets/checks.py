"""Checks the story before anything is built: its clip scripts, and every column and reference of its tables."""

import re
from collections.abc import Container, Iterator

from . import clips, storymaps, tables
from .columns import COLUMNS, Column
from .job import BuildError, Faults, Sources, toml_files

FIXED_CLIPS = {"CG": "the launch screen", "HOME": "the main menu", "END": "the credits button"}

_FIRST_OF_STORY = ("Drama", "Combination", "MixedCombination")  # By the story's `combination`.
_ITEMS_OF_TASK = {4: "Clue", 5: "Qte"}
_CHAT_TASKS = (6, 7)
_SPECIAL_CHAT = 8
_LANGUAGE_SUFFIXES = ("_Tw", "_En", "_Jp", "_Kr")  # Of its picture; the bare name is Simplified Chinese.

# The forms that a text may take. Each field is a number, or an id of the table named; "+" is a list of them.
_REACH = ("number", "number:number")
_UNLOCK = ("1:Achievement", "2:Character:Favorability")
_TARGET = (
    "pass:Story+",
    "fail:Story",
    "chapter:Chapter:number",
    "favor:Character:Favorability",
    "titbits:number",
    "moments:number",
)

Rows = dict[int, dict]
Reference = tuple[str, str, int | str]  # The column, where to look, and what for.


def check(sources: Sources) -> None:
    """Raises all the faults at once."""
    faults: list[BuildError] = []
    files = {table: sources.story_tables / f"{table}.toml" for table in COLUMNS}
    for file in toml_files(sources.story_tables):
        if file not in files.values():
            faults.append(BuildError(file, f"is none of the tables {', '.join(COLUMNS)}"))

    story = {
        table: {row_id: row for _, row_id, row in tables.read_rows([file] if file.is_file() else [])}
        for table, file in files.items()
    }
    known: dict[str, Container] = {
        **story,
        "word": {word_id for _, word_id, _ in tables.read_rows(sources.word_files())},
        "sprite": {name[:-4] for name, _ in sources.resource_files() if name.endswith((".svg", ".png"))},
        "clip": clips.names(sources, faults),
    }
    # Rules that look from one row at another see only the values that fit.
    fitting = {table: {row_id: _fitting(table, row) for row_id, row in rows.items()} for table, rows in story.items()}
    for table, rows in story.items():
        for row_id, row in rows.items():
            causes = [*_column_faults(table, row)]
            for column, where, what in _references(table, row_id, fitting, causes):
                if what not in known[where]:
                    causes.append(f"{column} names the {where} {what!r}, which does not exist")
            faults += [BuildError(files[table], f"row {row_id}: {cause}") for cause in causes]

    faults += storymaps.faults(fitting, files["Chapter"])
    for name, user in FIXED_CLIPS.items():
        if story["Story"] and name not in known["clip"]:
            faults.append(BuildError(sources.clips, f'there is no clip "{name}", which {user} plays'))
    if faults:
        raise Faults(faults)


def _fits(column: Column, value: object) -> bool:
    def fits(item: object) -> bool:
        if type(item) is int and column.kind is int:
            return item in (column.values or range(-tables.LARGEST_ID - 1, tables.LARGEST_ID + 1))
        return type(item) is column.kind or (type(item) is int and column.kind is float)

    return isinstance(value, list) and all(map(fits, value)) if column.many else fits(value)


def _fitting(table: str, row: dict) -> dict:
    columns = COLUMNS[table]
    return {name: value for name, value in row.items() if name in columns and _fits(columns[name], value)}


def _column_faults(table: str, row: dict) -> Iterator[str]:
    for name, value in row.items():
        column = COLUMNS[table].get(name)
        if not column:
            yield f"{table} has no column {name}"
        elif not _fits(column, value):
            kind = {int: "a whole number", float: "a number", str: "a text", bool: "true or false"}[column.kind]
            limits = f" from {column.values[0]} to {column.values[-1]}" if column.values else ""
            yield f"{name} is {value!r}, not {'an array, each ' if column.many else ''}{kind}{limits}"
    for name, column in COLUMNS[table].items():
        if column.required and not row.get(name):
            yield f"{name} is missing"


def _references(table: str, row_id: int, story: dict[str, Rows], causes: list[str]) -> Iterator[Reference]:
    """Yields what a row refers to. Any other fault met on the way is added to `causes`."""
    row = story[table][row_id]
    for name, value in row.items():
        column = COLUMNS[table][name]
        for item in value if column.many else [value]:
            if column.refers and column.kind is str and item:
                yield from ((name, column.refers, form.format(item)) for form in column.forms)
            elif column.refers and column.kind is int and item > 0:
                yield name, column.refers, item

    if table == "Story":
        if row.get("relativeId"):
            yield "relativeId", _FIRST_OF_STORY[row.get("combination", 0)], row["relativeId"]
        yield from _fields(row, "name", ("word",), causes)
    elif table == "Achievement":
        yield from _fields(row, "target", _TARGET, causes)
    elif table == "Drama":
        yield from _drama_references(row_id, story, causes)
    elif table == "Message" and row.get("picture"):
        if story["Drama"].get(row.get("dramaId"), {}).get("task") == _SPECIAL_CHAT:
            yield from (("picture", "sprite", row["picture"] + suffix) for suffix in _LANGUAGE_SUFFIXES)


def _drama_references(drama_id: int, story: dict[str, Rows], causes: list[str]) -> Iterator[Reference]:
    drama = story["Drama"][drama_id]
    task, items = drama.get("task"), drama.get("SpecialId", [])
    if task in _ITEMS_OF_TASK:
        yield from (("SpecialId", _ITEMS_OF_TASK[task], item) for item in items)
    elif task in _CHAT_TASKS:
        teams = {message.get("teamId") for message in story["Message"].values() if message.get("dramaId") == drama_id}
        causes += [f"SpecialId names {item}, the teamId of none of its messages" for item in items if item not in teams]
    if not items and task in (*_ITEMS_OF_TASK, *_CHAT_TASKS):
        causes.append(f"SpecialId is missing, which task {task} needs")

    mixed = story["Story"].get(drama.get("storyId"), {}).get("combination") == 2
    counter = "MixedCombination" if mixed else "Combination"
    rewards = ("1:Character:number", "2:Character:number", f"3:{counter}:number", f"4:{counter}:number")
    yield from _fields(drama, "reward", rewards, causes)
    yield from _fields(drama, "reach", _REACH, causes)
    for option in range(1, 6):
        yield from _fields(drama, f"unlock{option}", _UNLOCK, causes)


def _fields(row: dict, column: str, forms: tuple[str, ...], causes: list[str]) -> Iterator[Reference]:
    """The references inside a text, which is empty or takes one of `forms`."""
    if not (text := row.get(column)):
        return
    for form in forms:
        fields = list(zip(form.split(":"), text.split(":")))
        if form.count(":") == text.count(":") and all(re.fullmatch(_pattern(kind), field) for kind, field in fields):
            for kind, field in fields:
                if (where := kind.removesuffix("+")) in (*COLUMNS, "word"):
                    yield from ((column, where, int(item)) for item in field.split(","))
            return
    causes.append(f"{column} is {text!r}, not of the form {' or '.join(forms)}")


def _pattern(kind: str) -> str:
    if kind.endswith("+"):
        return "[0-9]+(,[0-9]+)*"
    return "[0-9]+" if kind in (*COLUMNS, "word", "number") else kind

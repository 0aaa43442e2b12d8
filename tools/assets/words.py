"""Words: the TOML files below assets/Words and sample/Words are merged into one table for each language.

    [34]
    en = "Chapter {0}"
    cn = "第{0}章"
    ...

The game never falls back on another language, so every word must be written in all of them.
"""

import re
from collections.abc import Iterator
from functools import partial
from pathlib import Path

from . import tables
from .job import BuildError, Job, Sources

LANGUAGES = ("en", "cn", "tc", "jpn", "krn")

_PLACEHOLDER = re.compile(r"\{(\d+)(?:[,:][^{}]*)?\}")


def jobs(sources: Sources) -> Iterator[Job]:
    files = sources.word_files()
    yield Job([tables.output(f"Word_{language}") for language in LANGUAGES], files, partial(_merge, files))


def _merge(files: list[Path], *outputs: Path) -> None:
    words = {}
    for file, word_id, texts in tables.read_rows(files):
        _check(file, word_id, texts)
        words[word_id] = texts
    for language, table in zip(LANGUAGES, outputs):
        tables.write_rows(table, ({"Id": word_id, "text": words[word_id][language]} for word_id in sorted(words)))


def _check(file: Path, word_id: int, texts: dict) -> None:
    for language in texts:
        if language not in LANGUAGES:
            raise BuildError(file, f'word {word_id} has "{language}", which is none of {", ".join(LANGUAGES)}')
    first = LANGUAGES[0]
    for language in LANGUAGES:
        text = texts.get(language)
        if not isinstance(text, str) or not text.strip():
            raise BuildError(file, f'word {word_id} has no text in "{language}"')
        found, expected = _placeholders(text), _placeholders(texts[first])
        if found != expected:
            raise BuildError(file, f'word {word_id} has {found} in "{language}" but {expected} in "{first}"')


def _placeholders(text: str) -> str:
    return " ".join(f"{{{number}}}" for number in sorted(set(_PLACEHOLDER.findall(text)))) or "no placeholder"

"""Files that reach the game folder as they are: resources other than art, form layouts, config texts and fonts."""

import shutil
from collections.abc import Iterator
from functools import partial
from pathlib import Path

from .job import BuildError, Job, Sources, source_files

FONTS = ("NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc")


def jobs(sources: Sources) -> Iterator[Job]:
    for name, path in sources.resource_files():
        if not name.endswith(".svg"):
            yield _copy(path, f"game/Resources/{name}")

    for name, path in source_files(sources.forms):
        if name.endswith(".xml"):
            yield _copy(path, f"game/Assets/GameMain/Res/UI/UIForms/{name}")

    for name, path in source_files(sources.configs):
        yield _copy(path, f"game/Assets/GameMain/Configs/{name}")

    for name in FONTS:
        path = sources.fonts / name
        if not path.is_file():
            raise BuildError(path, "the font is missing; install the package fonts-noto-cjk")
        yield _copy(path, f"game/Resources/Fonts/{name}")


def _copy(source: Path, output: str) -> Job:
    return Job([output], [source], partial(shutil.copyfile, source))

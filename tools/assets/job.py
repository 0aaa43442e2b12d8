"""What every kind of asset is written in terms of: jobs, source folders, outside tools and faults."""

import os
import subprocess
import tomllib
from collections.abc import Callable, Iterator
from dataclasses import dataclass
from pathlib import Path


class BuildError(Exception):
    """A fault that the author can mend, told as a file and a cause."""

    def __init__(self, file: Path, cause: str):
        super().__init__(f"{file}: {cause}")
        self.cause = cause


class Faults(Exception):
    """Several faults, found together so that the author can mend them in one go."""

    def __init__(self, faults: list[BuildError]):
        super().__init__("\n".join(dict.fromkeys(map(str, faults))))


@dataclass(frozen=True)
class Job:
    """Makes `outputs`, named relative to the build folder, from `inputs`, the main source first.

    `action` runs on a worker thread. It is given one scratch path for each output, in order and
    with the output's extension, and writes them all or raises `BuildError`.

    A job runs again when any module of the builder changes, unless it is slow enough to be worth
    naming in `code` the only ones that decide its result.

    A job made from a small piece of its inputs gives that piece as its `recipe`, which is then
    watched in their place. One that works on the outputs of other jobs lists those in `needs`,
    and its action is also given the build folder, as `out`.
    """

    outputs: list[str]
    inputs: list[Path]
    action: Callable[..., object]
    code: tuple[Path, ...] = ()
    recipe: str | None = None
    needs: tuple["Job", ...] = ()


@dataclass(frozen=True)
class Sources:
    """The folders that assets are made from."""

    root: Path
    fonts: Path

    @property
    def resources(self) -> Path:
        return self.root / "assets/Resources"

    @property
    def forms(self) -> Path:
        return self.root / "assets/Forms"

    @property
    def configs(self) -> Path:
        return self.root / "assets/Configs"

    @property
    def tables(self) -> Path:
        return self.root / "assets/Tables"

    @property
    def sounds(self) -> Path:
        return self.root / "assets/Sounds"

    @property
    def story_tables(self) -> Path:
        return self.root / "sample/Tables"

    @property
    def art(self) -> Path:
        return self.root / "sample/Art"

    @property
    def clips(self) -> Path:
        return self.root / "sample/Clips"

    @property
    def beds(self) -> Path:
        return self.root / "sample/Beds"

    @property
    def studio(self) -> Path:
        return self.root / "sample/Studio.toml"

    @property
    def footage(self) -> Path:
        return self.root / "sample/Footage"

    def resource_files(self) -> list[tuple[str, Path]]:
        """The game's own resources, then the story's."""
        return [*source_files(self.resources), *source_files(self.root / "sample/Resources")]

    def word_files(self) -> list[Path]:
        """The game's own words, then the story's."""
        return [*toml_files(self.root / "assets/Words"), *toml_files(self.root / "sample/Words")]


def source_files(folder: Path, prefix: str = "") -> Iterator[tuple[str, Path]]:
    """Yields the relative name and the path of each file below `folder`, which may be absent.

    Shared parts ("_name") and hidden files and folders are left out.
    """
    if not folder.is_dir():
        return
    for entry in sorted(os.scandir(folder), key=lambda entry: entry.name):
        if entry.name.startswith(("_", ".")):
            continue
        if entry.is_dir():
            yield from source_files(folder / entry.name, f"{prefix}{entry.name}/")
        else:
            yield prefix + entry.name, folder / entry.name


def toml_files(folder: Path) -> list[Path]:
    return [path for name, path in source_files(folder) if name.endswith(".toml")]


def read_toml(file: Path) -> dict:
    try:
        return tomllib.loads(file.read_bytes().decode())
    except UnicodeDecodeError:
        raise BuildError(file, "is not UTF-8") from None
    except tomllib.TOMLDecodeError as error:
        raise BuildError(file, f"is not well-formed: {error}") from None


def run_tool(command: list[str | Path], *, package: str, source: Path, stdin: bytes = b"") -> None:
    """Runs a program from the Debian `package`; its failure is blamed on `source`."""
    try:
        result = subprocess.run(command, input=stdin, capture_output=True)
    except FileNotFoundError:
        raise BuildError(source, f"{command[0]} is missing; install the package {package}") from None
    if result.returncode != 0:
        complaint = " ".join(result.stderr.decode(errors="replace").split())
        raise BuildError(source, f"{command[0]} failed: {complaint or f'status {result.returncode}'}")

"""The command line, and the list of everything that gets built."""

import argparse
import sys
from collections.abc import Iterator
from pathlib import Path

from . import checks, clips, copies, runner, sounds, sprites, storymaps, tables, words
from .job import BuildError, Faults, Job, Sources

KINDS = (sounds, sprites, copies, tables, words, storymaps, clips)

REPOSITORY = Path(__file__).resolve().parents[2]
SYSTEM_FONTS = Path("/usr/share/fonts/opentype/noto")


def main() -> int:
    parser = argparse.ArgumentParser(prog="tools/assets", description="Builds the game's assets into OUT.")
    work = parser.add_mutually_exclusive_group(required=True)
    work.add_argument("--out", type=Path, help="the build folder")
    work.add_argument("--check", action="store_true", help="only check the story's tables and clip scripts")
    parser.add_argument("--root", type=Path, default=REPOSITORY, help="the folder that holds assets/ and sample/")
    parser.add_argument("--fonts", type=Path, default=SYSTEM_FONTS, help="the folder that holds Noto Sans CJK")
    options = parser.parse_args()

    sources = Sources(root=options.root.resolve(), fonts=options.fonts.resolve())
    try:
        if not sources.resources.is_dir():
            raise BuildError(sources.resources, "no such folder")
        if options.check:
            checks.check(sources)
        else:
            runner.build(_jobs(sources), options.out.resolve())
    except (BuildError, Faults) as error:
        return _fail(str(error))
    except OSError as error:
        return _fail(f"{error.filename or options.out}: {error.strerror}")
    except KeyboardInterrupt:
        return 130
    return 0


def _jobs(sources: Sources) -> Iterator[Job]:
    checks.check(sources)
    for kind in KINDS:
        yield from kind.jobs(sources)


def _fail(message: str) -> int:
    for line in message.splitlines():
        print(f"assets: {line}", file=sys.stderr)
    return 1

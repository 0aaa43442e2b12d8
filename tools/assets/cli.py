"""The command line, and the list of everything that gets built."""

import argparse
import sys
from pathlib import Path

from . import copies, runner, sounds, sprites, tables, words
from .job import BuildError, Sources

KINDS = (sounds, sprites, copies, tables, words)

REPOSITORY = Path(__file__).resolve().parents[2]
SYSTEM_FONTS = Path("/usr/share/fonts/opentype/noto")


def main() -> int:
    parser = argparse.ArgumentParser(prog="tools/assets", description="Builds the game's assets into OUT/game.")
    parser.add_argument("--out", type=Path, required=True, help="the build folder")
    parser.add_argument("--root", type=Path, default=REPOSITORY, help="the folder that holds assets/")
    parser.add_argument("--fonts", type=Path, default=SYSTEM_FONTS, help="the folder that holds Noto Sans CJK")
    options = parser.parse_args()

    sources = Sources(root=options.root.resolve(), fonts=options.fonts.resolve())
    try:
        if not sources.resources.is_dir():
            raise BuildError(sources.resources, "no such folder")
        runner.build((job for kind in KINDS for job in kind.jobs(sources)), options.out.resolve())
    except BuildError as error:
        return _fail(str(error))
    except OSError as error:
        return _fail(f"{error.filename or options.out}: {error.strerror}")
    except KeyboardInterrupt:
        return 130
    return 0


def _fail(message: str) -> int:
    print(f"assets: {message}", file=sys.stderr)
    return 1

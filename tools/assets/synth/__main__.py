"""Entry point of `python3 -B tools/assets/synth SCORE.toml OUT.mp3`, which also serves to try a score out."""

import sys
from pathlib import Path

sys.path[0] = str(Path(__file__).resolve().parents[2])

from assets.job import BuildError
from assets.synth import score, studio

try:
    studio.record(score.read(Path(sys.argv[1])), Path(sys.argv[2]))
except BuildError as error:
    sys.exit(error.cause)

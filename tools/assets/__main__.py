"""Entry point of `python3 -B tools/assets --out build`."""

import sys
from pathlib import Path

# Running a folder puts that folder on the import path; importing it as a package takes its parent.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from assets.cli import main

sys.exit(main())

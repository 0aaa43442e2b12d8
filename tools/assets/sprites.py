"""Sprites: each SVG below assets/Resources or sample/Resources becomes a PNG of its own size.

`data-border="left top right bottom"` on the root element gives a nine-slice sprite's insets in
pixels. They are written beside the PNG, as one line in a ".border" file.

`data-frames="N"` on the root element makes the drawing a run of N frames: a folder named like the
file, holding 00.png, 01.png and so on. In the text, `{{A..B}}` goes from A to B over the run.
"""

import re
import struct
from collections.abc import Iterator
from functools import partial
from pathlib import Path

from . import svg
from .job import BuildError, Job, Sources

_BORDER = re.compile(r"""\sdata-border\s*=\s*["']([^"']*)""")
_FRAMES = re.compile(r"""\sdata-frames\s*=\s*["']([^"']*)""")
_RANGE = re.compile(r"\{\{(-?\d+(?:\.\d+)?)\.\.(-?\d+(?:\.\d+)?)\}\}")


def jobs(sources: Sources) -> Iterator[Job]:
    library = svg.Library()
    for name, path in sources.resource_files():
        if not name.endswith(".svg"):
            continue
        stem = f"game/Resources/{name.removesuffix('.svg')}"
        inputs = library.files(path)
        if frames := _FRAMES.search(library.root_tag(path)):
            if not frames[1].isdecimal() or not 2 <= int(frames[1]) <= 100:
                raise BuildError(path, f'data-frames="{frames[1]}" is not a whole number from 2 to 100')
            outputs = [f"{stem}/{frame:02}.png" for frame in range(int(frames[1]))]
            yield Job(outputs, inputs, partial(_frames, library, path))
        elif border := _BORDER.search(library.root_tag(path)):
            yield Job([f"{stem}.png", f"{stem}.border"], inputs, partial(_nine_slice, library, path, border[1]))
        else:
            yield Job([f"{stem}.png"], inputs, partial(library.render, path))


def _nine_slice(library: svg.Library, source: Path, border: str, png: Path, border_file: Path) -> None:
    insets = border.split()
    if len(insets) != 4 or not all(inset.isdecimal() for inset in insets):
        raise BuildError(source, f'data-border="{border}" is not four whole numbers: left top right bottom')
    left, top, right, bottom = map(int, insets)

    library.render(source, png)
    width, height = _png_size(png)
    if left + right >= width or top + bottom >= height:
        raise BuildError(source, f'data-border="{border}" leaves nothing of {width}x{height} to stretch')
    border_file.write_text(f"{left} {top} {right} {bottom}\n")


def _frames(library: svg.Library, source: Path, *pngs: Path) -> None:
    document = library.self_contained(source).decode()
    for frame, png in enumerate(pngs):
        progress = frame / (len(pngs) - 1)

        def value(match: re.Match) -> str:
            start, end = float(match[1]), float(match[2])
            return f"{start + (end - start) * progress:.3f}"

        svg.rasterise(_RANGE.sub(value, document).encode(), source, png)


def _png_size(png: Path) -> tuple[int, int]:
    with png.open("rb") as file:
        return struct.unpack(">16xII", file.read(24))

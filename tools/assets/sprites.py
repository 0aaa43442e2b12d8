"""Sprites: each SVG below assets/Resources or sample/Resources becomes a PNG of its own size.

`data-border="left top right bottom"` on the root element gives a nine-slice sprite's insets in
pixels. They are written beside the PNG, as one line in a ".border" file.
"""

import re
import struct
from collections.abc import Iterator
from functools import partial
from pathlib import Path

from . import svg
from .job import BuildError, Job, Sources

_BORDER = re.compile(r"""\sdata-border\s*=\s*["']([^"']*)""")


def jobs(sources: Sources) -> Iterator[Job]:
    library = svg.Library()
    for name, path in sources.resource_files():
        if not name.endswith(".svg"):
            continue
        stem = f"game/Resources/{name.removesuffix('.svg')}"
        inputs = library.files(path)
        if border := _BORDER.search(library.root_tag(path)):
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


def _png_size(png: Path) -> tuple[int, int]:
    with png.open("rb") as file:
        return struct.unpack(">16xII", file.read(24))

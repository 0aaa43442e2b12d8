"""Renders SVG files that borrow from other files.

A drawing names an element of another SVG by a relative path, as in `href="../_parts.svg#heart"` or
`fill="url(_parts.svg#paper)"`, or a whole picture, as in `<image href="_room.svg"/>`. rsvg-convert
reads nothing above a drawing's own folder and silently leaves out what it cannot find, so the
references are checked and resolved here, and it is handed one self-contained document.
"""

import base64
import os
import re
from functools import partial
from pathlib import Path
from xml.parsers import expat

from .job import BuildError, run_tool

_COMMENT = re.compile(r"<!--.*?-->", re.DOTALL)
_ROOT_TAG = re.compile(r"<svg\b[^>]*>")
_ID = re.compile(r"""(\sid\s*=\s*["'])([^"']*)""")
_REFERENCE = re.compile(
    r"""(?P<lead>href\s*=\s*["']|url\(["']?)(?!["']?data:)(?P<file>[^#"')]*)(?:#(?P<id>[^"')]*))?"""
)
_PICTURE_TYPES = {".svg": "image/svg+xml", ".png": "image/png", ".jpg": "image/jpeg"}


class Library:
    """The drawings of one build. Each file is read once, however many others refer to it."""

    def __init__(self) -> None:
        self._texts: dict[Path, str] = {}
        self._references: dict[Path, list[Path]] = {}
        self._ids: dict[Path, set[str]] = {}

    def root_tag(self, drawing: Path) -> str:
        tag = _ROOT_TAG.search(self._text(drawing))
        if not tag:
            raise BuildError(drawing, "has no <svg> element")
        return tag[0]

    def files(self, drawing: Path) -> list[Path]:
        """The drawing itself, then every file that it refers to, directly or not."""
        found = [drawing]
        for file in found:
            if file.suffix == ".svg":
                found += [part for part in self._referred_to(file) if part not in found]
        return found

    def render(self, drawing: Path, png: Path) -> None:
        rasterise(self._self_contained(drawing), drawing, png)

    def self_contained(self, drawing: Path) -> bytes:
        return self._self_contained(drawing)

    def render_parts(self, drawing: Path, width: int, height: int, body: str, png: Path) -> None:
        """Renders `body`, which uses the elements of `drawing` by their ids."""
        root = f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">'
        rasterise(f"{root}<defs>{self._self_contained(drawing).decode()}</defs>{body}</svg>".encode(), drawing, png)

    def ids(self, drawing: Path) -> set[str]:
        if drawing not in self._ids:
            self._ids[drawing] = {name for _, name in _ID.findall(self._text(drawing))}
        return self._ids[drawing]

    def _text(self, drawing: Path) -> str:
        if drawing not in self._texts:
            try:
                self._texts[drawing] = _COMMENT.sub("", drawing.read_bytes().decode())
            except UnicodeDecodeError:
                raise BuildError(drawing, "is not UTF-8") from None
        return self._texts[drawing]

    def _referred_to(self, drawing: Path) -> list[Path]:
        if drawing not in self._references:
            names = {reference["file"] for reference in _REFERENCE.finditer(self._text(drawing))} - {""}
            files = sorted({_beside(drawing, name) for name in names})
            for file in files:
                if not file.is_file():
                    raise BuildError(drawing, f"refers to {file}, which does not exist")
            self._references[drawing] = files
        return self._references[drawing]

    def _self_contained(self, drawing: Path, shown_in: tuple[Path, ...] = ()) -> bytes:
        """The drawing with its parts appended as definitions, their ids prefixed to keep them apart."""
        if drawing in shown_in:
            raise BuildError(drawing, "is shown as a picture inside itself")
        files = [drawing]  # Grows as `resolve` meets further parts.

        def prefix(file: Path) -> str:
            if file not in files:
                files.append(file)
            return "" if file == drawing else f"part{files.index(file)}-"

        def resolve(file: Path, reference: re.Match) -> str:
            target = _beside(file, reference["file"]) if reference["file"] else file
            if reference["id"] is None:
                return reference["lead"] + self._data_url(target, (*shown_in, drawing))
            if reference["id"] not in self.ids(target):
                raise BuildError(file, f'refers to the id "{reference["id"]}", which {target.name} lacks')
            return f"{reference['lead']}#{prefix(target)}{reference['id']}"

        def root_element(file: Path) -> str:
            _check_syntax(file)
            text = self._text(file)
            text = text[text.index(self.root_tag(file)) :]
            text = _ID.sub(rf"\g<1>{prefix(file)}\g<2>", text)
            return _REFERENCE.sub(partial(resolve, file), text)

        document, *parts = [root_element(file) for file in files]
        if parts:
            document = f"{document[: document.rindex('</svg')]}<defs>{''.join(parts)}</defs></svg>"
        return document.encode()

    def _data_url(self, picture: Path, shown_in: tuple[Path, ...]) -> str:
        if picture.suffix not in _PICTURE_TYPES:
            raise BuildError(picture, f"is used as a picture but is none of {', '.join(_PICTURE_TYPES)}")
        data = self._self_contained(picture, shown_in) if picture.suffix == ".svg" else picture.read_bytes()
        return f"data:{_PICTURE_TYPES[picture.suffix]};base64,{base64.b64encode(data).decode()}"


def rasterise(document: bytes, source: Path, png: Path) -> None:
    run_tool(["rsvg-convert", "--output", png], package="librsvg2-bin", source=source, stdin=document)


def _beside(drawing: Path, name: str) -> Path:
    return Path(os.path.normpath(drawing.parent / name))


def _check_syntax(drawing: Path) -> None:
    """Checks the file as written, so that a fault is told with its own name and line."""
    try:
        expat.ParserCreate(namespace_separator=" ").Parse(drawing.read_bytes(), True)
    except expat.ExpatError as error:
        raise BuildError(drawing, f"is not well-formed: {error}") from None

"""What a script may call for: the places, cast and props of sample/Art, the beds, and the voices of Studio.toml."""

from dataclasses import dataclass
from pathlib import Path

from .. import svg
from ..job import BuildError, Sources, read_toml, source_files, toml_files

NARRATOR = "narrator"
TALKING = "-talk"


@dataclass(frozen=True)
class Voice:
    espeak: str = "en-gb"  # A language and a variant, as "en-us+f3".
    pitch: int = 50  # From 0 to 99.
    blip: float = 440  # Hertz, of the blips that stand for speech where there is no voice track.


class Stage:
    def __init__(self, sources: Sources):
        self.library = svg.Library()
        self.places = _drawings(sources.art / "Places")
        self.cast = _drawings(sources.art / "Cast")
        self.props_file = sources.art / "Props.svg"
        self.props = self.library.ids(self.props_file) if self.props_file.is_file() else set()
        self.beds = {file.stem: file for file in toml_files(sources.beds)}

        self.studio = sources.studio
        settings = read_toml(self.studio) if self.studio.is_file() else {}
        self.rainy_places = settings.pop("rainyPlaces", [])
        self.small_cast = settings.pop("smallCast", [])
        try:
            self.voices = {who: Voice(**voice) for who, voice in settings.pop("voices", {}).items()}
        except (AttributeError, TypeError) as error:
            raise BuildError(self.studio, f"has a faulty voice: {error}") from None
        if settings:
            raise BuildError(self.studio, f'has the unknown key "{min(settings)}"')

    def moods(self, key: str) -> set[str]:
        ids = self.library.ids(self.cast[key])
        return {name for name in ids if name + TALKING in ids}


def _drawings(folder: Path) -> dict[str, Path]:
    return {name.removesuffix(".svg"): path for name, path in source_files(folder) if name.endswith(".svg")}

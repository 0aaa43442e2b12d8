"""Clips: videos with their subtitles and voice tracks, made from the scripts of sample/Clips or copied from
sample/Footage, which wins where both have a name.
"""

import shutil
from collections.abc import Iterator
from functools import partial
from pathlib import Path

from ..job import BuildError, Faults, Job, Sources, run_tool, source_files
from . import picture, script, soundtrack
from .graph import Graph
from .script import Clip, Line
from .stage import Stage

BUILT_IN = ("CG", "HOME")  # The game never asks the server for these.
SUBTITLE_FOLDERS = {"en": "EN", "cn": "CN", "tc": "CHT", "jpn": "JP", "krn": "KR"}

_FOOTAGE_ENDINGS = ("mp4", "mp3", *(f"{language}.srt" for language in SUBTITLE_FOLDERS))
_HERE = Path(__file__).parent
_CODE = (*_HERE.glob("*.py"), _HERE.parent / "synth/instruments.py")

_ENCODING = f"""
    -c:v libx264 -preset superfast -crf 24 -g {picture.FPS} -threads 1 -pix_fmt yuv420p
    -colorspace bt709 -color_primaries bt709 -color_trc bt709 -color_range tv
    -c:a aac -aac_coder fast -b:a 128k -movflags +faststart -bitexact
""".split()


def names(sources: Sources, faults: list[BuildError]) -> set[str]:
    """The names of all the videos, faulty ones too. The faults are added to `faults`."""
    return {*script.read(sources.clips, Stage(sources), faults), *_footage(sources, faults)}


def jobs(sources: Sources) -> Iterator[Job]:
    stage = Stage(sources)
    faults: list[BuildError] = []
    clips, footage = script.read(sources.clips, stage, faults), _footage(sources, faults)
    if faults:
        raise Faults(faults)

    for name, files in footage.items():
        yield from _copies(name, files, built_in=name in clips and clips[name].built_in)

    scripted = [clip for name, clip in clips.items() if name not in footage]
    # The longest first, so that no core is left working alone at the end.
    films = [_film(clip, stage) for clip in sorted(scripted, key=lambda clip: -clip.shot.seconds)]
    yield from {part.outputs[0]: part for film in films for part in film.needs}.values()
    yield from films
    for clip in scripted:
        if clip.shot.lines:
            yield from _subtitles(clip)
        if clip.shot.voice:
            yield _voice(clip, stage)


def _video_output(name: str, built_in: bool) -> str:
    return f"game/Media/Video/{name}.mp4" if built_in or name in BUILT_IN else f"videos/{name}.mp4"


def _subtitles_output(name: str, language: str) -> str:
    return f"game/Media/Subtitles/{SUBTITLE_FOLDERS[language]}/{name}.srt"


def _voice_outputs(name: str) -> list[str]:
    return [f"game/Assets/GameMain/Res/ManSound/{name}.mp3", f"game/Media/gamemain/res/mansound/{name.lower()}.dat"]


def _footage(sources: Sources, faults: list[BuildError]) -> dict[str, dict[str, Path]]:
    """Each video's files, by what follows its name."""
    footage: dict[str, dict[str, Path]] = {}
    for _, file in source_files(sources.footage):
        name, _, ending = file.name.partition(".")
        if not script.VIDEO_NAME.fullmatch(name) or ending not in _FOOTAGE_ENDINGS:
            endings = ", ".join(_FOOTAGE_ENDINGS)
            faults.append(BuildError(file, f'is not a name of letters, digits, "_" and "-" with one of {endings}'))
        elif not file.with_name(f"{name}.mp4").is_file():
            faults.append(BuildError(file, f"has no {name}.mp4 beside it"))
        elif (first := footage.setdefault(name, {}).setdefault(ending, file)) != file:
            faults.append(BuildError(file, f"has the same name as {first}"))
    return footage


def _copies(name: str, files: dict[str, Path], built_in: bool) -> Iterator[Job]:
    for ending, file in files.items():
        if ending == "mp4":
            yield Job([_video_output(name, built_in)], [file], partial(shutil.copyfile, file), _CODE)
        elif ending == "mp3":
            yield Job(_voice_outputs(name), [file], partial(_copy_voice, file))
        else:
            yield Job([_subtitles_output(name, ending.removesuffix(".srt"))], [file], partial(shutil.copyfile, file))


def _copy_voice(source: Path, mp3: Path, presence: Path) -> None:
    shutil.copyfile(source, mp3)
    soundtrack.mark_present(presence)


def _film(clip: Clip, stage: Stage) -> Job:
    shot, graph = clip.shot, Graph()
    streams = ["-map", picture.compose(graph, shot, stage), "-map", soundtrack.compose(graph, shot, stage)]
    blips = soundtrack.blip_plan(shot, stage)

    def encode(mp4: Path, out: Path) -> None:
        command = ["ffmpeg", "-v", "error", "-y", *graph.arguments(out), *soundtrack.BLIPS_INPUT]
        try:
            stdin = soundtrack.blips(shot, blips)
            run_tool([*command, *streams, *_ENCODING, mp4], package="ffmpeg", source=clip.file, stdin=stdin)
        except BuildError as error:
            raise BuildError(clip.file, f'clip "{shot.name}": {error.cause}') from None

    output = _video_output(shot.name, clip.built_in)
    return Job([output], [clip.file], encode, _CODE, recipe=repr((graph.chains, blips)), needs=tuple(graph.needs))


def _subtitles(clip: Clip) -> Iterator[Job]:
    for language, texts in clip.texts.items():
        srt = "".join(_cue(number, *cue) for number, cue in enumerate(zip(clip.shot.lines, texts), 1))
        write = partial(Path.write_text, data=srt, encoding="utf-8")
        yield Job([_subtitles_output(clip.shot.name, language)], [clip.file], write, recipe=srt)


def _cue(number: int, line: Line, text: str) -> str:
    start, end = (f"00:00:{second:06.3f}".replace(".", ",") for second in (line.start, line.end))
    # An empty line would end the cue.
    rows = "\n".join(row.strip() for row in text.splitlines() if row.strip())
    return f"{number}\n{start} --> {end}\n{rows}\n\n"


def _voice(clip: Clip, stage: Stage) -> Job:
    shot = clip.shot
    voices = [stage.voices[line.who] for line in shot.lines]
    recipe = repr((shot.seconds, shot.lines, clip.texts["en"], voices))
    return Job(_voice_outputs(shot.name), [clip.file], partial(soundtrack.record_voice, clip, voices), _CODE, recipe)

"""A clip's sound, which is its bed with blips for speech and props, and its separate voice track."""

import tempfile
import wave
import zlib
from array import array
from functools import cache
from pathlib import Path

from .. import sounds
from ..job import run_tool
from ..synth.instruments import RATE, bubble
from .graph import Graph
from .picture import FPS, frames, syllables
from .script import Clip, Shot
from .stage import NARRATOR, Stage, Voice

PHRASE_SECONDS, PHRASES = 4, 4  # Clips begin at different phrases, so that a run of them does not harp on one.
SEAM = 0.5  # Seconds over which the end of a loop blends into its beginning.
BLIP_LEVEL = 0.07
BLIP_TUNE = (1, 1.125, 1, 0.89, 1.125, 1.26, 1)
POP_LEVEL, POP_HERTZ = 0.2, 880
WORDS_A_MINUTE = 145
SLOWEST_SPEECH = 0.85

BLIPS_INPUT = ("-f", "f32le", "-ar", str(RATE), "-ac", "1", "-i", "-")


def compose(graph: Graph, shot: Shot, stage: Stage) -> str:
    """Takes the last of the graph's inputs. `blips` must follow it as one more."""
    seconds = frames(shot) / FPS
    start = zlib.crc32(shot.name.encode()) % PHRASES * PHRASE_SECONDS
    recording = graph.input(sounds.recording(stage.beds[shot.sound], f"clip-parts/Beds/{shot.sound}.mp3"))

    def stretch(offset: float, length: float, *filters: str) -> str:
        first = round((start + offset) * RATE)
        cut = f"atrim=start_sample={first}:end_sample={first + round(length * RATE)}"
        return graph.chain(recording, f"aloop=-1:{600 * RATE}", cut, "asetpts=N/SR/TB", *filters)

    if shot.camera == "still":
        head = stretch(0, seconds, f"afade=in:d={SEAM}:curve=qsin")
        layers = [head, stretch(seconds, SEAM, f"afade=out:d={SEAM}:curve=qsin")]
    else:
        layers = [stretch(0, seconds, "afade=in:d=0.05", f"afade=out:st={seconds - SEAM}:d={SEAM}")]
    layers.append(graph.chain(f"[{len(graph.needs)}]", "pan=stereo|c0=c0|c1=c0"))
    return graph.chain("".join(layers), f"amix={len(layers)}:duration=first:normalize=0")


def blip_plan(shot: Shot, stage: Stage) -> list[tuple[float, float, float]]:
    """The second, pitch and level of each blip. Speech has none where a voice track would speak over them."""
    plan = [(prop.at, POP_HERTZ, POP_LEVEL) for prop in shot.props if prop.at is not None]
    for line in shot.lines:
        if line.who != NARRATOR and not shot.voice:
            hertz = stage.voices.get(line.who, Voice()).blip
            plan += [(at / FPS, hertz * BLIP_TUNE[at % len(BLIP_TUNE)], BLIP_LEVEL) for at in syllables(line)]
    return plan


def blips(shot: Shot, plan: list[tuple[float, float, float]]) -> bytes:
    track = array("f", [0]) * round(frames(shot) / FPS * RATE)
    for second, hertz, level in plan:
        blip = _blip(hertz, level)
        span = slice(round(second * RATE), round(second * RATE) + len(blip))
        track[span] = array("f", map(float.__add__, track[span], blip))
    return track.tobytes()


@cache
def _blip(hertz: float, level: float) -> list[float]:
    return [level * sample for sample in bubble(hertz, 0)]


def record_voice(clip: Clip, voices: list[Voice], mp3: Path, presence: Path) -> None:
    """Speaks the English lines, each sped up or slowed down to last as long as the mouth moves."""
    inputs, chains = [], []
    with tempfile.TemporaryDirectory() as folder:
        for index, (line, text, voice) in enumerate(zip(clip.shot.lines, clip.texts["en"], voices)):
            wav = Path(folder, f"{index}.wav")
            manner = ["-v", voice.espeak, "-p", str(voice.pitch), "-s", str(WORDS_A_MINUTE)]
            speak = ["espeak-ng", *manner, "-z", "-w", wav, "--stdin"]
            run_tool(speak, package="espeak-ng", source=clip.file, stdin=text.encode())
            with wave.open(str(wav)) as speech:
                tempo = speech.getnframes() / speech.getframerate() / (line.spoken - line.start)
            inputs += ["-i", wav]
            chains.append(f"[{index}]atempo={max(tempo, SLOWEST_SPEECH)},adelay={round(line.start * 1000)}[s{index}]")
        labels = "".join(f"[s{index}]" for index in range(len(chains)))
        mix = f"amix={len(chains)}:normalize=0,lowpass=6000,volume=0.7,apad=whole_dur={clip.shot.seconds}"
        chains.append(labels + mix)
        encoding = ["-ar", str(RATE), "-c:a", "libmp3lame", "-q:a", "5", "-bitexact", mp3]
        command = ["ffmpeg", "-v", "error", "-y", *inputs, "-filter_complex", ";".join(chains), *encoding]
        run_tool(command, package="ffmpeg", source=clip.file)
    mark_present(presence)


def mark_present(presence: Path) -> None:
    """The game only asks whether the file is there."""
    presence.write_text("1\n")

"""Records a score: plays its parts, puts them in a room, sets the loudness and encodes the MP3."""

import math
import random
import tempfile
from array import array
from functools import cache
from pathlib import Path

from ..job import BuildError, run_tool
from .instruments import INSTRUMENTS, LIFETIMES, RATE, Samples, fade
from .score import Part, Score

ROOM_LEVEL = -9  # Decibels, against the direct sound.
ROOM_DELAY = 0.015
SILENCE = -50  # Decibels below its peak at which a sound is over.
HIGHEST_PEAK = -1  # Decibels. Decoding overshoots a little.

_RAW = ["-f", "f32le", "-ar", str(RATE), "-ac", "2"]

Stereo = list[Samples]


def record(score: Score, mp3: Path) -> None:
    beat = 60 / score.tempo
    seconds = beat * max(part.beats for part in score.parts)
    sound: Stereo = [[], []]
    for part in score.parts:
        track = _play(part, beat, seconds if score.loop else part.beats * beat)
        angle = (part.pan + 1) * math.pi / 4
        for channel, share in zip(sound, (math.cos(angle), math.sin(angle))):
            _add(channel, track, 0, share * _amplitude(part.gain))

    sound = _reverberate(score, sound)
    if score.loop:
        sound = _start_at_zero([_wrap(channel, round(seconds * RATE)) for channel in sound])
    else:
        sound = _trim(sound)

    gain = _amplitude(score.loudness) / _loudness(sound)
    excess = 20 * math.log10(gain * _peak(sound)) - HIGHEST_PEAK
    if excess > 0:
        raise BuildError(score.file, f"would clip; lower its loudness by {math.ceil(excess)}")
    # ffmpeg writes the encoder's delay and padding into the first frame, which keeps a loop gapless.
    encoding = ["-af", f"volume={gain:f}", "-c:a", "libmp3lame", "-q:a", "2", "-bitexact", mp3]
    _ffmpeg(score, [*_RAW, "-i", "-", *encoding], sound)


@cache
def _note(instrument: str, hertz: float, held: float) -> array:
    return array("f", INSTRUMENTS[instrument](hertz, held))


def _play(part: Part, beat: float, seconds: float) -> Samples:
    """Repeats the part to fill `seconds`, no two notes quite as hard as each other."""
    touch = random.Random(part.notes)
    track: Samples = []
    for turn in range(round(seconds / (part.beats * beat))):
        for chord in part.chords:
            start = (turn * part.beats + chord.step * part.step) * beat
            for index, hertz in enumerate(chord.hertz):
                note = _note(part.instrument, hertz, chord.steps * part.step * beat)
                _add(track, note, round((start + index * part.strum) * RATE), touch.uniform(0.8, 1))
    return track


def _add(track: Samples, sound: Samples | array, start: int, gain: float) -> None:
    end = start + len(sound)
    track += [0.0] * (end - len(track))
    track[start:end] = [old + gain * new for old, new in zip(track[start:end], sound)]


def _reverberate(score: Score, sound: Stereo) -> Stereo:
    with tempfile.TemporaryDirectory() as folder:
        room, result = Path(folder, "room"), Path(folder, "result")
        room.write_bytes(_interleave([_echoes(score.reverb, seed) for seed in (1, 2)]))
        graph = f"[0]highpass=30,apad=pad_dur={score.reverb + ROOM_DELAY}[dry];[dry][1]afir=gtype=none"
        _ffmpeg(score, [*_RAW, "-i", "-", *_RAW, "-i", room, "-filter_complex", graph, *_RAW, result], sound)
        samples = array("f", result.read_bytes())
    return [samples[0::2].tolist(), samples[1::2].tolist()]


def _echoes(seconds: float, seed: int) -> Samples:
    """What one ear hears of a click in the room: the click, then noise that dies and grows duller."""
    chance = random.Random(seed)
    count = round(seconds * RATE)
    tail = []
    muffled = 0.0
    for index in range(count):
        muffled += (0.6 - 0.45 * index / count) * (chance.uniform(-1, 1) - muffled)
        tail.append(muffled * math.exp(-LIFETIMES * index / count))
    echoes = [1.0]
    if tail:
        _add(echoes, tail, round(ROOM_DELAY * RATE), _amplitude(ROOM_LEVEL) / math.hypot(*tail))
    return echoes


def _wrap(channel: Samples, length: int) -> Samples:
    """What still rings at the end of a loop sounds over its beginning."""
    loop = [0.0] * length
    for start in range(0, len(channel), length):
        _add(loop, channel[start : start + length], 0, 1)
    return loop


def _start_at_zero(loop: Stereo) -> Stereo:
    """Moves the seam back to a zero crossing. The encoder takes a loop to begin out of silence, and a jump ticks."""

    def jump(seam: int) -> float:
        return sum(abs(sample) for channel in loop for sample in channel[seam - 2 : seam + 2])

    seam = min(range(-RATE // 10, -2), key=jump)
    return [channel[seam:] + channel[:seam] for channel in loop]


def _trim(sound: Stereo) -> Stereo:
    floor = _peak(sound) * _amplitude(SILENCE)
    end = max(index for channel in sound for index, sample in enumerate(channel) if abs(sample) > floor)
    return [fade(channel[:end], 0, 0.02) for channel in sound]


def _loudness(sound: Stereo) -> float:
    window = RATE // 5
    starts = range(0, len(sound[0]), window // 4)
    loudest = max(math.hypot(*(math.hypot(*channel[at : at + window]) for channel in sound)) for at in starts)
    return loudest / math.sqrt(2 * window)


def _peak(sound: Stereo) -> float:
    return max(max(map(abs, channel)) for channel in sound)


def _amplitude(decibels: float) -> float:
    return 10 ** (decibels / 20)


def _interleave(sound: Stereo) -> bytes:
    samples = array("f", [0]) * (2 * len(sound[0]))
    samples[0::2], samples[1::2] = (array("f", channel) for channel in sound)
    return samples.tobytes()


def _ffmpeg(score: Score, arguments: list[str | Path], sound: Stereo) -> None:
    command = ["ffmpeg", "-v", "error", "-y", *arguments]
    run_tool(command, package="ffmpeg", source=score.file, stdin=_interleave(sound))

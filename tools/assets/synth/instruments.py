"""The instruments. Each turns a pitch in hertz and a time held in seconds into samples that start and end at zero."""

import cmath
import math
import random
from collections.abc import Callable
from dataclasses import dataclass
from itertools import accumulate, repeat
from operator import mul

RATE = 44100
HIGHEST_HERTZ = 12000
LIFETIMES = 7  # After so many of its decay times a partial has fallen by 60 dB.

Samples = list[float]


@dataclass(frozen=True)
class Tone:
    """A sum of dying sine waves, each given as a multiple of the pitch, a level and a decay time."""

    partials: list[tuple[float, float, float]]
    attack: float = 0.003
    release: float | None = None  # None rings out, however briefly the note is held.

    def __call__(self, hertz: float, held: float) -> Samples:
        seconds = held + self.release if self.release else LIFETIMES * max(decay for *_, decay in self.partials)
        samples = [0.0] * round(seconds * RATE)
        for ratio, level, decay in self.partials:
            if ratio * hertz < HIGHEST_HERTZ:
                # Turning and shrinking a complex number is several times cheaper than sin and exp.
                turn = cmath.exp(complex(-1 / decay, math.tau * ratio * hertz) / RATE)
                wave = accumulate(repeat(turn, round(LIFETIMES * decay * RATE)), mul, initial=level)
                mixed = [sample + point.imag for sample, point in zip(samples, wave)]
                samples[: len(mixed)] = mixed
        return fade(samples, self.attack, self.release or seconds / 4)


@dataclass(frozen=True)
class Noise:
    """A band of noise round the pitch, which swells for the share `peak` of the note and then dies."""

    peak: float
    width: float = 1
    octaves: float = 0  # How far the band rises during the note.
    crinkle: float = 0  # From 0, smooth, to 1, crackling.

    def __call__(self, hertz: float, held: float) -> Samples:
        chance = random.Random(round(hertz))
        count = round(held * RATE)
        samples = []
        low = band = soft = 0.0
        grain = 1.0
        for index in range(count):
            if index % 256 == 0:
                centre = min(hertz * 2 ** (self.octaves * (index / count - 0.5)), RATE / 8)
                tuning = 2 * math.sin(math.pi * centre / RATE)
                grain = (1 - self.crinkle + 3 * self.crinkle * chance.random() ** 3) * math.sqrt(self.width / tuning)
            low += tuning * band
            band += tuning * (grain * (2 * chance.random() - 1) - low - self.width * band)
            soft += tuning * (band - soft)
            samples.append(soft)
        return fade(samples, held * self.peak, held * (1 - self.peak))


def bubble(hertz: float, held: float) -> Samples:
    """A drop of water: it slides up to its pitch from a fifth below."""
    times = [index / RATE for index in range(round(0.16 * RATE))]
    phases = accumulate(math.tau * hertz * (1 - math.exp(-time / 0.018) / 3) / RATE for time in times)
    return fade([math.sin(phase) * math.exp(-time / 0.035) for phase, time in zip(phases, times)], 0.004, 0.05)


def fade(samples: Samples, rise: float, fall: float) -> Samples:
    """Fades in and out over so many seconds, in place."""
    for seconds, first, direction in ((rise, 0, 1), (fall, -1, -1)):
        count = min(round(seconds * RATE), len(samples))
        for index in range(count):
            samples[first + direction * index] *= math.sin(math.pi / 2 * index / count) ** 2
    return samples


INSTRUMENTS: dict[str, Callable[[float, float], Samples]] = {
    "music box": Tone([(1, 1, 0.55), (2, 0.12, 0.3), (3, 0.04, 0.15), (6.27, 0.1, 0.05)], attack=0.002),
    "chime": Tone([(1, 1, 0.16), (2, 0.2, 0.1), (2.76, 0.12, 0.06), (5.4, 0.05, 0.03)], attack=0.002),
    "marimba": Tone([(1, 1, 0.09), (4, 0.25, 0.025), (9.9, 0.04, 0.008)], attack=0.002),
    "piano": Tone(
        [(1, 0.75, 1.3), (1.003, 0.25, 1.3), (2, 0.35, 0.7), (3, 0.14, 0.35), (4, 0.06, 0.2), (7, 0.03, 0.06)],
        attack=0.005,
        release=0.25,
    ),
    "guitar": Tone([(n, math.sin(n * 0.7) / n**1.4, 0.9 / n**0.8) for n in range(1, 9)], release=0.5),
    "strings": Tone(
        [(n * detune, level / n**1.5, 8) for n in range(1, 5) for detune, level in ((0.999, 0.6), (1.003, 0.3))],
        attack=0.6,
        release=0.8,
    ),
    "bass": Tone([(1, 1, 0.9), (2, 0.5, 0.5), (3, 0.2, 0.3), (4, 0.08, 0.15)], attack=0.008, release=0.12),
    "wood": Tone([(1, 1, 0.016), (2.3, 0.4, 0.008), (3.9, 0.15, 0.004)], attack=0.001),
    "drum": Tone([(1, 1, 0.06), (1.59, 0.5, 0.035), (2.3, 0.3, 0.02), (3.6, 0.15, 0.01)], attack=0.002),
    "bubble": bubble,
    "brush": Noise(peak=0.1),
    "paper": Noise(peak=0.55, width=1.2, octaves=0.8, crinkle=0.6),
    "swish": Noise(peak=0.6, width=0.5, octaves=2.5),
    "surf": Noise(peak=0.35, width=1.2, octaves=-1),
}

"""The sound kit. A sound is a NumPy array of mono samples; times are seconds.

Pitches are steps of one pentatonic scale, so that effects that overlap agree:
step 0 is middle C, step 5 the C above it and step -5 the C below.
"""

import numpy as np

RATE = 44100
_SCALE = (0, 2, 4, 7, 9)
_MIDDLE_C = 261.63


def note(step):
    """The frequency of a step of the scale."""
    octave, degree = divmod(step, len(_SCALE))
    return _MIDDLE_C * 2 ** (octave + _SCALE[degree] / 12)


def _times(length):
    return np.arange(round(length * RATE)) / RATE


def shaped(sound, attack=0.003, decay=5):
    """Rises over `attack`, then dies away to silence; a higher `decay` dies sooner."""
    share = np.linspace(0, 1, len(sound))
    rise = np.sin(np.minimum(1, np.arange(len(sound)) / (attack * RATE)) * np.pi / 2) ** 2
    return sound * rise * np.exp(-decay * share) * (1 - share**4)


def tone(step, length, partials, attack=0.003):
    """A struck note. Each partial is (frequency ratio, strength, decay)."""
    phase = 2 * np.pi * note(step) * _times(length)
    return sum(
        strength * shaped(np.sin(phase * ratio), attack, decay)
        for ratio, strength, decay in partials
        if note(step) * ratio < RATE / 3
    )


def bell(step, length=0.7):
    return tone(step, length, [(1, 1, 4.5), (2, 0.3, 7), (3.01, 0.13, 10), (4.17, 0.07, 16)])


def pluck(step, length=0.3):
    return tone(step, length, [(n, 1 / n**1.7, 3 + 2.5 * n) for n in range(1, 7)])


def marimba(step, length=0.25):
    return tone(step, length, [(1, 1, 6), (4, 0.2, 20)], attack=0.002)


def pad(steps, length=1.2):
    """A soft chord that swells and fades."""
    partials = [(0.997, 0.5, 2), (1.003, 0.5, 2), (2, 0.15, 3)]
    return sum(tone(step, length, partials, length * 0.2) for step in steps) / len(steps)


def glide(first, last, length, decay=4):
    """A pure tone that slides between two steps: a bubble going up, a thud going down."""
    frequencies = np.geomspace(note(first), note(last), len(_times(length)))
    return shaped(np.sin(2 * np.pi * np.cumsum(frequencies) / RATE), decay=decay)


def noise(length, low, high, attack=0.003, decay=5, seed=1):
    """A burst of noise between two frequencies."""
    count = len(_times(length))
    frequencies = np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1)
    band = 1 / np.sqrt((1 + (low / frequencies) ** 4) * (1 + (frequencies / high) ** 6))
    sound = np.fft.irfft(np.fft.rfft(np.random.default_rng(seed).normal(size=count)) * band, count)
    return shaped(sound / sound.std() * 0.4, attack, decay)


def whoosh(length, low, high, seed=1):
    """Noise whose pitch travels from one frequency to the other."""
    centres = np.geomspace(low, high, 6)
    puffs = (noise(length / 2, f * 0.8, f * 1.25, length / 5, 2, seed + i) for i, f in enumerate(centres))
    return sequence(puffs, length / 10)


def mix(*parts):
    """Sounds together. A part is a sound or (start time, sound); multiply a sound to weigh it."""
    timed = [part if isinstance(part, tuple) else (0, part) for part in parts]
    placed = [(round(start * RATE), sound) for start, sound in timed]
    result = np.zeros(max(start + len(sound) for start, sound in placed))
    for start, sound in placed:
        result[start : start + len(sound)] += sound
    return result


def sequence(sounds, gap):
    return mix(*((index * gap, sound) for index, sound in enumerate(sounds)))


def arpeggio(steps, gap=0.08, voice=bell, length=0.6):
    return sequence((voice(step, length) for step in steps), gap)


def scatter(count, length, make, seed=1):
    """`count` sounds from make(generator) at random times, thinning out towards the end."""
    chance = np.random.default_rng(seed)
    starts = chance.triangular(0, length * 0.15, length, count)
    return mix(*((start, make(chance) * chance.uniform(0.4, 1)) for start in starts - starts.min()))


def shimmer(length=0.6, seed=1):
    """A sprinkle of tiny high bells."""
    return scatter(round(length * 18), length, lambda chance: bell(chance.integers(10, 17), 0.25), seed)


def reverb(sound, length=0.6, wet=0.25):
    room = noise(length, 300, 5000, attack=0.02, decay=6)
    count = len(sound) + len(room)
    tail = np.fft.irfft(np.fft.rfft(sound, count) * np.fft.rfft(room, count), count)
    return mix(sound, tail * wet / np.sqrt(np.sum(room**2)))


class quiet:
    """A table row for an effect that repeats quickly and should stand back by some decibels."""

    def __init__(self, make, decibels=5):
        self.make, self.decibels = make, decibels

    def __call__(self):
        return self.make()

"""Link stars: taps, a cut, a win, and a chime that climbs with each pair joined."""

from functools import partial

from kit import *

FOLDER = "flowRes/music"


def joined(count):
    step = 4 + count
    return reverb(mix(pluck(step - 2, 0.2) * 0.5, (0.05, bell(step, 0.55))), 0.4)


def snapped():
    return mix(noise(0.05, 1500, 4500, 0.001) * 0.4, pluck(4, 0.12), (0.04, glide(3, -2, 0.16)))


def passed():
    """It starts late, because the last pair's chime sounds with it."""
    run = arpeggio([3, 5, 7, 8, 10, 12], 0.075, length=0.8)
    return reverb(mix((0.15, run), (0.35, pad([0, 3, 7], 1.3)), (0.55, shimmer(0.6, 3) * 0.2)))


SOUNDS = {
    "click.mp3": quiet(lambda: mix(marimba(5, 0.1) * 0.6, (0.04, marimba(9, 0.15))), 3),
    "back.mp3": quiet(lambda: mix(marimba(8, 0.1) * 0.7, (0.05, marimba(4, 0.17))), 3),
    "pass.mp3": passed,
    "break_line.mp3": quiet(snapped, 3),
    **{f"m{count}.mp3": quiet(partial(joined, count), 2) for count in range(1, 8)},
}

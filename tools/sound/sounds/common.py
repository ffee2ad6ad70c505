"""The effects that every mode shares."""

from kit import *


def pop():
    """Low and nearly pure, because a long group plays it up to four octaves higher."""
    return mix(glide(-2, 3, 0.05, decay=2) * 0.6, (0.02, tone(3, 0.28, [(1, 1, 6), (2, 0.12, 12)])))


def clap(chance):
    centre = chance.uniform(800, 2200)
    return noise(0.07, centre * 0.7, centre * 1.6, 0.001, 7, seed=chance.integers(1 << 30))


def applause():
    return reverb(scatter(170, 1.9, clap), 0.4, 0.4)


def cheers():
    fanfare = mix(arpeggio([3, 5, 7], 0.09, pluck), (0.3, arpeggio([8, 10, 12], 0.02, length=1.1)))
    return reverb(mix(fanfare, (0.25, pad([0, 3, 7], 1.3)), (0.25, scatter(60, 1.2, clap, 2) * 0.3)))


def firework(depth, seed):
    burst = mix(glide(depth, depth - 7, 0.3), noise(0.6, 120, 1100, decay=7, seed=seed))
    crackle = scatter(26, 0.6, lambda c: noise(0.02, 2500, 6000, 0.001, seed=c.integers(1000)), seed)
    return reverb(mix(burst, (0.14, crackle * 0.3), (0.1, shimmer(0.5, seed) * 0.1)), 0.8, 0.35)


def shake():
    rattles = (mix(noise(0.1, 1800, 5000, 0.02, seed=s) * 0.6, marimba(s, 0.14)) for s in (3, 5, 4, 6, 5, 8))
    return sequence(rattles, 0.075)


SOUNDS = {
    "logo.mp3": lambda: reverb(mix(arpeggio([5, 8, 7, 10], 0.13, length=1.0), pad([0, 3, 7], 1.4))),
    "select.mp3": quiet(lambda: marimba(8, 0.14), 4),
    "kelvara.mp3": quiet(pop, 3),
    "landing.mp3": quiet(lambda: mix(glide(-1, -6, 0.11), noise(0.04, 300, 1200) * 0.25), 6),
    "button_start.mp3": quiet(lambda: mix(glide(3, 7, 0.04), (0.03, marimba(7, 0.16))), 2),
    "applause.mp3": quiet(applause, 3),
    "cheers.mp3": cheers,
    "gameover.mp3": lambda: reverb(
        mix(arpeggio([7, 6, 4, 2], 0.22, length=0.9), (0.6, pad([-1, 0, 2], 1.5)))
    ),
    "fireworks_01.mp3": quiet(lambda: firework(-3, 1), 3),
    "fireworks_02.mp3": quiet(lambda: firework(-1, 2), 3),
    "get_star_prop.mp3": lambda: reverb(mix(arpeggio([8, 10, 13], 0.06), (0.12, shimmer(0.3) * 0.25))),
    "level_up.mp3": lambda: reverb(
        mix(arpeggio([0, 2, 3, 5, 7, 8], 0.07, pluck), (0.45, bell(10, 1.1)), (0.4, pad([3, 5, 7])))
    ),
    "shake.mp3": quiet(shake, 2),
    "result_star.mp3": lambda: reverb(mix(glide(0, -5, 0.1) * 0.6, arpeggio([10, 13], 0.025, length=0.7))),
    "timer.mp3": quiet(lambda: mix(marimba(11, 0.07), noise(0.015, 1500, 4000, 0.001) * 0.3), 5),
}

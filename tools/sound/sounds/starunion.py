"""StarUnion: a landing, a refusal, a deal, and a run of bells that grows with the lines cleared."""

from functools import partial

from kit import *

# How many tunes each number of lines has. The game asks for the one of six lines as the second.
TAKES = {1: (1, 2, 3), 2: (1, 2, 3), 3: (1, 2, 3), 4: (1, 2), 5: (1,), 6: (2,)}
TUNES = {1: (0, 1, 2, 3, 4, 5, 6, 7), 2: (0, 2, 3, 5, 4, 6, 7, 8), 3: (1, 0, 3, 2, 5, 4, 7, 6)}


def cleared(lines, take):
    steps = [4 + lines // 2 + step for step in TUNES[take][: lines + 2]]
    parts = [whoosh(0.35, 900, 5000, take) * 0.25, (0.04, arpeggio(steps, 0.06))]
    if lines >= 2:
        parts.append((0.2, shimmer(0.15 * lines, take) * 0.18))
    if lines >= 3:
        parts.append((0.1, pad([0, 3, 5, 7][: lines - 1], 0.5 + 0.15 * lines)))
    return reverb(mix(*parts))


def dealt():
    return mix(whoosh(0.4, 500, 2600) * 0.5, (0.4, arpeggio([3, 5, 7], 0.07, marimba, 0.18)))


def game_over():
    return reverb(mix(arpeggio([9, 7, 6, 4, 2], 0.16, pluck, 0.5), (0.55, pad([-1, 2, 4], 1.3))))


SOUNDS = {
    "su_select.mp3": quiet(lambda: mix(glide(0, -5, 0.08) * 0.7, marimba(5, 0.16)), 3),
    "su_failure.mp3": quiet(lambda: mix(marimba(2, 0.12), (0.08, marimba(-1, 0.2))), 4),
    "su_begin.mp3": lambda: reverb(mix(arpeggio([0, 3, 5, 7, 8], 0.09, pluck, 0.4), (0.45, bell(10)))),
    "su_brick_refresh.mp3": quiet(dealt, 4),
    "su_gameover.mp3": game_over,
    **{f"su_{lines}_{take}.mp3": partial(cleared, lines, take) for lines in TAKES for take in TAKES[lines]},
}

"""Light: glows, rays, rings and sparkles."""

import random

from .canvas import Canvas, radial
from .palette import GOLD, WHITE, fade
from .shapes import circle, path, polar, polygon, union

_TWINKLE = path("M 0 -50 C 4 -12 12 -4 50 0 C 12 4 4 12 0 50 C -4 12 -12 4 -50 0 C -12 -4 -4 -12 0 -50 Z")


def halo(x, y, radius, color):
    """A paint that falls smoothly from the colour to nothing."""
    return radial(x, y, radius, [fade(color, (1 - (step / 10) ** 2) ** 3) for step in range(11)])


def twinkle(x, y, radius):
    """The shape of a four-pointed glint."""
    return _TWINKLE.scaled(radius / 50).moved(x, y)


def glow(size, color=WHITE):
    return Canvas(size, size).wash(halo(size / 2, size / 2, size / 2, color))


def sparkle(size, color=WHITE):
    middle = size / 2
    return glow(size, fade(color, 0.55)).fill(twinkle(middle, middle, middle), color)


def rays(size, color=GOLD, count=12):
    """A wheel of beams to turn behind a prize."""
    middle = size / 2
    beam = polygon([(0, 0), polar(size, -85 / count), polar(size, 85 / count)])
    beams = union(beam.turned(index * 360 / count) for index in range(count))
    paint = radial(middle, middle, middle, [fade(color, alpha) for alpha in (1, 0.75, 0.35, 0)])
    canvas = Canvas(size, size).fill(beams.moved(middle, middle), paint).blurred(size / 300)
    return canvas.put(glow(size * 0.8, color))


def ring(size, color=WHITE):
    """A shock wave: bright at the rim and clear in the middle."""
    middle = size / 2
    alphas = (0, 0, 0, 0, 0.03, 0.1, 0.22, 0.45, 1, 0.3, 0)
    paint = radial(middle, middle, middle, [fade(color, alpha) for alpha in alphas])
    return Canvas(size, size).fill(circle(middle, middle, middle), paint)


def scatter_sparkles(canvas, count, seed=1, radius=5, color=WHITE):
    """Sprinkles glints over a canvas, clear of its edges."""
    chance = random.Random(seed)
    for _ in range(count):
        x, y = (chance.uniform(radius, side - radius) for side in (canvas.width, canvas.height))
        canvas.put(sparkle(2 * radius, color), x, y, chance.uniform(0.45, 1))
    return canvas

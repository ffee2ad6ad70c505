"""The five star tiles. Each colour has its own star, so colour is never the only cue."""

from .canvas import Canvas
from .palette import BLUE, GREEN, PURPLE, RED, WHITE, YELLOW, darker, fade, lighter
from .shapes import box, star
from .surfaces import candy

TILE_COLORS = {"red": RED, "green": GREEN, "blue": BLUE, "yellow": YELLOW, "purple": PURPLE}
# The number of points, the waist, and how far the star is lowered to look centred.
_STARS = {
    "red": (5, 0.5, 0.07),
    "green": (4, 0.42, 0),
    "blue": (6, 0.42, 0),
    "yellow": (10, 0.7, 0),
    "purple": (7, 0.54, 0.03),
}


def tile_star(name, x, y, radius):
    """The shape of the star that belongs to a colour."""
    points, waist, drop = _STARS[name]
    return star(x, y + drop * radius, radius * (0.94 if points == 10 else 1), points, waist, 0.16)


def blank_tile(color, size=32):
    """A tile with nothing on it; the middle of its face is at 0.465 of its height."""
    canvas = Canvas(size, size)
    face = box(size * 0.025, size * 0.02, size * 0.95, size * 0.89, size * 0.2)
    return candy(canvas, face, color, size * 0.065)


def emblem_tile(color, emblem, size=32, lit=False):
    """A tile of any colour that carries a shape; a lit one is selected."""
    canvas = blank_tile(lighter(color, 0.25) if lit else color, size)
    canvas.fill(emblem.grown(size * 0.012).moved(0, size * 0.03), fade(darker(color, 0.42), 0.6))
    canvas.fill(emblem, [WHITE, lighter(color, 0.92 if lit else 0.68)])
    if lit:
        canvas.fill(box(4, 4, 92, 92, 19).edge(6).scaled(size / 100), WHITE)
    return canvas


def tile(name, size=32, lit=False):
    """The tile of a colour in TILE_COLORS."""
    return emblem_tile(TILE_COLORS[name], tile_star(name, size / 2, size * 0.465, size * 0.365), size, lit)

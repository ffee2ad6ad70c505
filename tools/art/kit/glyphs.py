"""One-colour symbols for buttons, each a shape within 45 units of the origin."""

from .canvas import Canvas
from .lettering import text_shape
from .palette import INK, WHITE, fade, lighter
from .shapes import arc, box, circle, line, path, polygon, star, union

_HEAD = polygon([(-6, -21), (20, 0), (-6, 21)], 6)
_ARROW = polygon([(-40, -14), (0, -14), (0, -38), (44, 0), (0, 38), (0, 14), (-40, 14)], 8)
_CHEVRON = line([(-13, -31), (18, 0), (-13, 31)], 19)
_PLUS = line([(-31, 0), (31, 0)], 20) + line([(0, -31), (0, 31)], 20)
_SPEAKER = polygon([(-44, -15), (-26, -15), (2, -39), (2, 39), (-26, 15), (-44, 15)], 7)
_HALF_TURN = arc(0, 0, 30, -72, 18, 13) + _HEAD.scaled(0.9).moved(0, -30).turned(26)
_STRAND = path("M -38 22 C -2 22 -14 -22 22 -22", 12) + _HEAD.scaled(0.88).moved(27, -22)
_TOOTH = box(-9, -44, 18, 88, 5)

GLYPHS = {
    "play": polygon([(-26, -42), (44, 0), (-26, 42)], 16),
    "pause": box(-30, -35, 23, 70, 8) + box(7, -35, 23, 70, 8),
    "tick": line([(-32, 3), (-10, 26), (33, -25)], 19),
    "cross": _PLUS.scaled(1.08).turned(45),
    "plus": _PLUS,
    "minus": line([(-31, 0), (31, 0)], 20),
    "right": _ARROW,
    "down": _ARROW.turned(90),
    "left": _ARROW.turned(180),
    "up": _ARROW.turned(270),
    "next": _CHEVRON,
    "previous": _CHEVRON.scaled(-1, 1),
    "home": polygon([(0, -43), (47, 3), (32, 3), (32, 38), (-32, 38), (-32, 3), (-47, 3)], 7)
    - box(-10, 10, 20, 40, 8),
    "sound_on": _SPEAKER + arc(0, 0, 21, 52, 128, 9) + arc(0, 0, 39, 48, 132, 9),
    "sound_off": _SPEAKER + _PLUS.scaled(0.48).turned(45).moved(28, 0),
    "music": circle(-24, 26, 15) + circle(22, 18, 15)
    + line([(-14, 26), (-14, -28), (32, -37), (32, 18)], 10) + line([(-12, -20), (30, -29)], 12),
    "question": text_shape("?", 100).grown(3),
    "alert": line([(0, -32), (0, 8)], 18) + circle(0, 33, 10),
    "info": line([(0, -4), (0, 32)], 18) + circle(0, -31, 10),
    "gear": union([circle(0, 0, 33), *(_TOOTH.turned(a) for a in (0, 45, 90, 135))]) - circle(0, 0, 14),
    "refresh": _HALF_TURN.turned(20) + _HALF_TURN.turned(200),
    "restart": arc(0, 2, 31, 85, 365, 14) + _HEAD.moved(0, -30).turned(12).moved(0, 2),
    "undo": path("M -16 -17 L 10 -17 C 44 -17 44 31 10 31 L -16 31", 15)
    + _HEAD.scaled(-1.2, 1.2).moved(-20, -17),
    "shuffle": _STRAND + _STRAND.scaled(1, -1),
    "list": union(line([(-31, y), (31, y)], 14) for y in (-26, 0, 26)),
    "grid": union(box(x, y, 33, 33, 8) for x in (-37, 4) for y in (-37, 4)),
    "ranking": box(-42, -6, 25, 44, 5) + box(-12.5, -38, 25, 76, 5) + box(17, 10, 25, 28, 5),
    "save": polygon([(-37, -37), (22, -37), (37, -22), (37, 37), (-37, 37)], 9)
    - box(-21, -29, 36, 19, 3) - circle(0, 14, 12),
    "exit": line([(4, -35), (-33, -35), (-33, 35), (4, 35)], 12) + _ARROW.scaled(0.66).moved(15, 0),
    "share": line([(24, -27), (-25, 0), (24, 27)], 9)
    + circle(24, -27, 15) + circle(-25, 0, 15) + circle(24, 27, 15),
    "person": circle(0, -20, 20) + path("M -35 40 C -35 -8 35 -8 35 40 Z"),
    "star": star(0, 4, 50),
}


def glyph(name, size, color=WHITE, outline=None):
    """A symbol with a small shadow or, to stand on any ground, an outline."""
    canvas, shape = Canvas(size, size), GLYPHS[name]
    with canvas.at(size / 2, size / 2, size / (112 if outline else 100)):
        rim = shape.grown(7 if outline else 1)
        canvas.fill(rim + rim.moved(0, 4), outline or fade(INK, 0.28))
        return canvas.fill(shape, [lighter(color, 0.35), color])

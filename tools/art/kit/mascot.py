"""The small star with a face."""

from .canvas import Canvas
from .effects import halo
from .palette import BLUE, GOLD, PINK, RED, WHITE, darker, fade, lighter, rgb
from .shapes import arc, circle, ellipse, path, star
from .surfaces import solid

_FEATURES = rgb("#55261F")
# A mood is the left eye, the right eye and the mouth.
MOODS = {
    "happy": ("open", "open", "smile"),
    "cheer": ("glad", "glad", "laugh"),
    "wink": ("open", "glad", "laugh"),
    "wow": ("open", "open", "round"),
    "sad": ("tearful", "open", "frown"),
    "sleep": ("shut", "shut", "round"),
}


def _add_eye(canvas, kind, x):
    if kind == "glad":
        canvas.fill(arc(x, 4, 5, -75, 75, 3), _FEATURES)
    elif kind == "shut":
        canvas.fill(arc(x, -1, 5, 110, 250, 3), _FEATURES)
    else:
        canvas.fill(ellipse(x, 1, 4.4, 6), _FEATURES)
        canvas.fill(circle(x - 1.2, -1.4, 1.9) + circle(x + 1.5, 3.4, 0.9), WHITE)
    if kind == "tearful":
        tear = path("M 0 0 C 7 9 4 13 0 13 C -4 13 -7 9 0 0 Z").moved(x - 4, 7)
        canvas.fill(tear, [lighter(BLUE, 0.7), BLUE])


def _add_mouth(canvas, kind):
    mouth = {
        "smile": arc(0, 9, 7, 120, 240, 2.8),
        "frown": arc(0, 21, 6.5, -52, 52, 2.8),
        "round": ellipse(0, 16, 3.6, 4.4),
        "laugh": path("M -8 11 C -3 12 3 12 8 11 C 8 25 -8 25 -8 11 Z"),
    }[kind]
    canvas.fill(mouth, _FEATURES)
    if kind == "laugh":
        canvas.fill(circle(0, 22, 5.5) & mouth, lighter(RED, 0.2))


def mascot(size, mood="happy", color=GOLD, angle=0):
    canvas = Canvas(size, size)
    left, right, mouth = MOODS[mood]
    body = star(0, 4, 50, waist=0.6, rounding=0.3)
    with canvas.at(size / 2, size / 2, size / 100, angle):
        canvas.fill(body.grown(2.4) + body.grown(2.4).moved(0, 1.5), darker(color, 0.55))
        solid(canvas, body, color)
        canvas.wash(halo(-4, -4, 28, fade(WHITE, 0.4)))
        canvas.fill(ellipse(-20, 11, 5.5, 3.6) + ellipse(20, 11, 5.5, 3.6), fade(PINK, 0.7))
        _add_eye(canvas, left, -12)
        _add_eye(canvas, right, 12)
        _add_mouth(canvas, mouth)
    return canvas

"""Skies, the splash and the application's icon."""

from kit import *

from ._title import title


def splash():
    """The splash draws it over the sky of the menu, which covers the screen whatever its shape."""
    canvas = Canvas(320, 480).put(title(), 160, 170)
    return canvas.put(glow(170, fade(GOLD, 0.35)), 160, 330).put(mascot(96, "cheer", angle=-8), 160, 330)


def maker_logo():
    canvas = Canvas(220, 170).put(glow(130, fade(FRAME, 0.7)), 110, 65).put(mascot(84, "wink"), 110, 62)
    return write(canvas, "TAVRO", 110, 134, 40, [WHITE, lighter(FRAME, 0.6)], None)


def application_icon():
    canvas, shape = Canvas(128, 128), box(4, 4, 120, 120, 27)
    with canvas.inside(shape):
        canvas.put(sky(128, 128, seed=3)).put(rays(170, fade(lighter(GOLD, 0.4), 0.5)), 64, 56)
        for name, x, angle in (("red", 26, -14), ("blue", 102, 14), ("green", 64, 0)):
            canvas.put(tile(name, 38), x, 106 - abs(angle) * 0.3, angle=angle)
    canvas.fill(shape - shape.grown(-2.5), [lighter(FRAME, 0.4), FRAME])
    return canvas.put(mascot(88, "happy"), 64, 53)


PICTURES = {
    "background_layer0.png": sky,
    "endLess/background_layer0.png": lambda: sky(theme="ice", seed=4),
    "splash.png": splash,
    "tavro_logo.png": maker_logo,
    "/icon.png": application_icon,
    # Both are stretched over the screen and tinted.
    "blank.png": lambda: Canvas(2, 2).wash(WHITE),
    "white.png": lambda: Canvas(2, 2).wash(WHITE),
}

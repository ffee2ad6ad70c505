"""Seasonal decorations: 1 is winter, 2 the new year, 3 the moon festival and 4 spring."""

import math
import plistlib

from kit import *

from ._title import title

SNOW = [WHITE, lighter(BLUE, 0.75)]
SNOWFALL = {
    "texture": "snow.png",
    "maxParticles": 120,
    "duration": -1.0,
    "emissionRate": 9.0,
    "life": 12.0,
    "angle": -90.0,
    "angleVariance": 12.0,
    "speed": 48.0,
    "speedVariance": 16.0,
    "positionVarianceX": 220.0,
    "startSize": 9.0,
    "startSizeVariance": 4.0,
    "endSize": 6.0,
    "endSpinVariance": 240.0,
    **{f"{end}Color{part}": 1.0 for end in ("start", "end") for part in ("Red", "Green", "Blue")},
    "startColorAlpha": 0.9,
    "endColorAlpha": 0.2,
}


def snowflake(size):
    arm = path("M 0 0 L 0 -44 M -13 -36 L 0 -24 13 -36", 8)
    flake = union(arm.turned(angle) for angle in range(0, 360, 60))
    return glow(size, fade(WHITE, 0.4)).fill(flake.scaled(size / 100).moved(size / 2, size / 2), WHITE)


def lantern(size):
    canvas = glow(size, fade(ORANGE, 0.5))
    with canvas.at(size / 2, size / 2, size / 100):
        solid(canvas, box(-14, -42, 28, 66, 4) + box(-4, 20, 8, 28, 4), GOLD)
        solid(canvas, ellipse(0, -9, 36, 27), RED)
        return canvas.fill(ellipse(0, -9, 17, 26).edge(2.5), fade(GOLD, 0.7))


def moon(size):
    crescent = circle(0.5, 0.5, 0.4).scaled(size) - circle(0.68, 0.38, 0.33).scaled(size)
    return glow(size, fade(CREAM, 0.35)).fill(crescent, GOLD_LEAF)


def blossom(size):
    canvas = Canvas(size, size)
    with canvas.at(size / 2, size / 2, size / 100):
        petals = union(circle(*polar(24, angle), 20) for angle in range(0, 360, 72))
        canvas.fill(petals + circle(0, 0, 10), radial(0, 0, 44, [PINK, lighter(PINK, 0.75)]))
        return solid(canvas, circle(0, 0, 10), GOLD)


ORNAMENTS = {1: snowflake, 2: lantern, 3: moon, 4: blossom}


def festive_title(ornament):
    canvas = title().put(ornament(38), 22, 20).put(ornament(38), 274, 20)
    for x in (112, 148, 184):
        canvas.put(ornament(26), x, 160)
    return canvas


def garland(ornament):
    canvas = Canvas(320, 50)
    cord = [(x, 6 + 12 * abs(math.sin(x * math.pi / 160))) for x in range(0, 321, 4)]
    canvas.fill(line(cord, 1), fade(CREAM, 0.5))
    for x, y in cord[5::10]:
        canvas.put(ornament(24), x, y + 10)
    return canvas


def snow_cap(width):
    drips = ((0.2, 5), (0.5, 6), (0.8, 4))
    lumps = union(ellipse(width * share, 7.5, width * 0.14, depth) for share, depth in drips)
    return Canvas(width, 15).fill(box(1, 1, width - 2, 8, 4) + lumps, SNOW)


PICTURES = {
    **{f"skins/{n}/skin_logo.png": partial(festive_title, ORNAMENTS[n]) for n in (1, 2, 3)},
    **{f"skins/{n}/skin_game.png": partial(garland, ornament) for n, ornament in ORNAMENTS.items()},
    "skins/1/button1.png": lambda: snow_cap(40),
    "skins/1/button2.png": lambda: snowflake(22),
    "skins/1/button3.png": lambda: snow_cap(32),
    "redbg.png": lambda: sky(theme="ember", seed=5),
    "/plist/snow.png": lambda: snowflake(16),
    "/plist/snow.plist": verbatim(plistlib.dumps(SNOWFALL)),
}

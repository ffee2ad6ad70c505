"""The game's title, shared by the menu, the splash and the seasonal skins."""

from kit import *

# The name is written in Latin letters everywhere; the line under it is in the player's language.
TAGLINES = ("Light up the night", "点亮极光之夜", "點亮極光之夜")


def tagline(text):
    """The ribbon under the name. The menu lays it on the title at (148, 159) as a picture of its own, so
    that a pop-up lying across it puts it aside without taking the name with it."""
    return ribbon(text, 150, 29, size=14)


def title():
    canvas = Canvas(296, 176)
    canvas.fill(ellipse(148, 100, 125, 44), fade(PURPLE, 0.3))
    canvas = canvas.blurred(10)
    for index, name in enumerate(TILE_COLORS):
        angle = (index - 2) * 12.5
        x, y = polar(215, angle)
        canvas.put(tile(name, 38), 148 + x, 237 + y, angle=angle)
    size = 82
    letters = text_shape("Kelvara", size).grown(1).moved(148, 102)
    rim = letters.grown(6.5)
    rim += rim.moved(0, 4)
    canvas.shadow(rim, 2, 3).fill(rim.grown(1.2), [lighter(PURPLE, 0.2), FRAME])
    canvas.fill(rim, [PLUM, darker(PLUM, 0.35)])
    canvas.fill(letters + letters.moved(0, 1.5) + letters.moved(0, 3), darker(ORANGE, 0.2))
    canvas.fill(letters, GOLD_LEAF).fill(letters - letters.moved(0.4, 1.4), fade(WHITE, 0.8))
    return canvas.put(sparkle(22), 33, 76).put(sparkle(15), 262, 94)

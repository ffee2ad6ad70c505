"""Link stars. The game tints most of these, so they are drawn in whites and greys."""

import math

from kit import *

FOLDER = "flowRes"

CELL = 60
GAP = 3
ROW_WIDTH, ROW_HEIGHT = 320, 56
# Leaves the greys that the game tints with a little blue, like the night behind them.
SLATE = rgb("#D6D6FF")
PEARL = rgb("#E6E3FF")


def grey(level):
    return (level, level, level, 1)


def night():
    """Dimmed and see-through: it lies over a charcoal ground, and dark cells must stand out on it."""
    return Canvas(320, 480).put(sky(seed=7).dimmed(0.56), alpha=0.9)


def title_bar():
    """It hangs under a plain colour, so its top is pure white; the game stretches it across."""
    canvas = Canvas(16, 46).fill(box(-1, 38, 18, 8), [fade(INK, 0.5), fade(INK, 0)])
    canvas.fill(box(-1, 0, 18, 40), grey(0.55))
    return canvas.fill(box(-1, 0, 18, 37.5), [WHITE, WHITE, grey(0.82)])


def curtain():
    """What shows on the title bar while it sweeps down over the screen and up again."""
    canvas = Canvas(320, 480).wash([fade(INK, 0.6), fade(INK, 0.3), fade(INK, 0)])
    scatter_sparkles(canvas, 34, seed=8, color=fade(WHITE, 0.6))
    return canvas.put(mascot(84), y=300)


def cell():
    shape = box(0, 0, CELL, CELL, 9)
    canvas = Canvas(CELL, CELL).fill(shape, [SLATE, mix(SLATE, BLACK, 0.1)])
    return canvas.fill(shape - shape.grown(-1.5), [WHITE, SLATE])


def segment():
    """Reaches from one cell's middle to the next; flat, so that overlapping ends do not show."""
    length, thickness = CELL + GAP + 18, 18
    return Canvas(length + 2, thickness + 2).fill(box(1, 1, length, thickness, thickness), WHITE)


def _regular(corners, radius, rounding, turn=0):
    return polygon([polar(radius, turn + index * 360 / corners) for index in range(corners)], rounding)


def _centred(shape):
    return shape.moved(30, 31)


_PLUS = box(-9, -26, 18, 52, 5) + box(-26, -9, 52, 18, 5)

# Each colour of a level has a shape of its own, so that no two stars are told apart by colour alone; the
# colours that lie closest in a theme take shapes that share the least.
DOT_SHAPES = (
    star(30, 32, 29.5, waist=0.6, rounding=0.24),
    circle(30, 31, 25),
    polygon([(30, 4), (56, 30.5), (30, 57), (4, 30.5)], 6),
    box(7, 8, 46, 46, 9),
    polygon([(30, 4), (57, 54), (3, 54)], 7),
    path("M 30 57 C 11 43 3 31 3 20 C 3 11 10 5 18 5 C 24 5 28 9 30 14 "
         "C 32 9 36 5 42 5 C 50 5 57 11 57 20 C 57 31 49 43 30 57 Z"),
    star(30, 30.5, 27, 4, 0.42, 0.2),
    _centred(_regular(6, 28, 5, 30)),
    circle(30, 31, 26) - circle(42, 23, 20),
    _centred(_PLUS),
    path("M 30 4 C 40 19 50 28 50 39 C 50 50 41 56 30 56 C 19 56 10 50 10 39 C 10 28 20 19 30 4 Z"),
    circle(30, 31, 26) - circle(30, 31, 11),
    star(30, 30.5, 27, 6, 0.56, 0.2),
    box(3, 18, 54, 26, 13),
    union([circle(30, 17, 12), circle(30, 45, 12), circle(16, 31, 12), circle(44, 31, 12), circle(30, 31, 10)]),
    _centred(_PLUS.turned(45)),
    star(30, 30.5, 27, 10, 0.74, 0.12),
    polygon([(6, 5), (54, 5), (36, 31), (54, 57), (6, 57), (24, 31)], 5),
    polygon([(3, 8), (57, 8), (30, 58)], 7),
    _centred(_regular(5, 28, 5)),
)


def dot(body):
    canvas = Canvas(CELL, CELL).fill(body.grown(1.6), grey(0.3))
    canvas.fill(body, [WHITE, WHITE, grey(0.88)])
    return canvas.fill(body - body.moved(-1, -3), grey(0.74))


def tick():
    return Canvas(CELL, CELL).put(glyph("tick", 30, outline=INK), y=32)


def finger():
    canvas = Canvas(110, 110).fill(circle(55, 55, 36), fade(WHITE, 0.75))
    return canvas.fill(circle(55, 55, 36).edge(3), WHITE).shadowed(6, 0, WHITE)


def round_button(symbol):
    return icon_button(glyph(symbol, 16, darker(FRAME, 0.35)), 29, PEARL)


def hint_button():
    """The count is written 25 points right of the middle, so the pill stands off centre."""
    canvas = Canvas(84, 30).put(slab(62, 29, PURPLE), 53)
    return canvas.put(icon("bulb", 24), 41, 13.5)


def level_cell():
    shape = box(1, 0.5, 48, 45.5, 11)
    canvas = Canvas(50, 50).shadow(shape, 0.6, 3).fill(shape.moved(0, 2.5), mix(SLATE, BLACK, 0.45))
    canvas.fill(shape, [SLATE, mix(SLATE, FRAME, 0.4)])
    return canvas.fill(shape - shape.grown(-1.2), WHITE)


def result_star(earned):
    body = star(23, 24.5, 24.5, waist=0.58)
    canvas = Canvas(46, 46).fill(body.grown(1), darker(GOLD, 0.5) if earned else FRAME)
    return solid(canvas, body, GOLD, 1.4) if earned else canvas.fill(body, [darker(NIGHT, 0.3), NIGHT])


def tintable_slab(width, height, level, radius=None):
    """The game's button recipe in greys, which a tint turns into any colour."""
    face = box(1, 0.5, width - 2, height - 5, radius or height)
    canvas = Canvas(width, height).shadow(face, 0.6, 3.4).fill(face + face.moved(0, 2.8), grey(level * 0.55))
    canvas.fill(face, [grey(level * 0.95), grey(level * 0.8)])
    shine = box(0, 0, width, height * 0.45) & face.grown(-1.2)
    return canvas.fill(shine, [grey(level), fade(grey(level), 0.4)])


def package_row(level, well_left):
    """A row with a dark well at its right, for the counter or for what unlocks it."""
    canvas = Canvas(ROW_WIDTH, ROW_HEIGHT).put(tintable_slab(304, ROW_HEIGHT, level, 16))
    return well(canvas, box(well_left, 8, 305 - well_left, 36, 11), grey(0.2))


def open_row():
    """The game centres it a quarter of the way along the row, so it is padded at the left."""
    return Canvas(480, ROW_HEIGHT).put(package_row(1, 216), 320)


def locked_row():
    return package_row(0.58, 175).put(icon("lock", 26, WHITE), 156, 26)


def glint():
    """The game lays it twice, a row's height apart, and each time this edge falls on the row's rim."""
    canvas = Canvas(100, 52)
    return canvas.fill(box(0, 1, 100, 1), linear((0, 0), (100, 0), [CLEAR, fade(WHITE, 0.4), CLEAR]))


def card_frame(width, height):
    """A little larger than the card, whose square corners it covers."""
    return frame(width + 16, height + 20, radius=20)


def result_card():
    """Beams behind the level's star and, under the buttons, two friends joined by a path."""
    canvas = card_frame(200, 215)
    with canvas.inside(box(8, 7, 200, 216, 14)):
        canvas.put(rays(130), 108, 70, alpha=0.4)
        canvas.fill(ellipse(50, 236, 110, 34) + ellipse(180, 240, 100, 42), fade(INK, 0.5))
    trail = line([(46, 202), (84, 202), (84, 190), (108, 190), (108, 210), (132, 210), (132, 200), (170, 200)], 6)
    canvas.shadow(trail, 3, 0, fade(GOLD, 0.6)).fill(trail, lighter(GOLD, 0.2))
    return canvas.put(mascot(38, angle=-8), 44, 200).put(mascot(38, angle=8), 172, 198)


def unlock_button(text):
    return button(text, 122, 32, GREEN, icon("video", 22))


def video_offer(text, phase):
    """The mascot bobs over the offer and waves its prize."""
    swing = math.sin(phase * math.pi / 2)
    canvas = Canvas(88, 72).put(glow(56, fade(GOLD, 0.45)), 36, 28)
    canvas.put(mascot(46, angle=7 * swing), 32, 27 - 2 * math.cos(phase * math.pi / 2))
    canvas.put(icon("bulb", 28, angle=14 - 10 * swing), 66, 28)
    return canvas.put(button(text, 86, 26, ORANGE, icon("video", 18), size=13), y=58)


OFFER_TEXTS = ("提示+2", "提示+2", "+2 Hints")

PICTURES = {
    "night.png": night,
    "curtain.png": curtain,
    "top.png": title_bar,
    "return.png": partial(round_button, "previous"),
    "forward.png": partial(round_button, "next"),
    "reset.png": partial(round_button, "restart"),
    "tray.png": partial(nine_slice, INK, 7, darker(FRAME, 0.25)),
    "brick.png": cell,
    "line.png": segment,
    "spots": sheet({f"spot{colour}.png": partial(dot, shape) for colour, shape in enumerate(DOT_SHAPES, 1)}),
    "dui.png": tick,
    "touch.png": finger,
    "promptBut.png": hint_button,
    "promptViwe.png": partial(icon, "lucky_star", 18),
    "brickbut.png": level_cell,
    "star01.png": partial(result_star, False),
    "star02.png": partial(result_star, True),
    "bgBagButton.png": open_row,
    "logButton.png": locked_row,
    "bagButLine.png": glint,
    "starbag.png": partial(icon, "lucky_star", 26),
    "deblock_video.png": worded(unlock_button, "Unlock", "看视频解锁", "看影片解鎖"),
    "card.png": result_card,
    "cardWide.png": partial(card_frame, 214, 160),
    "overbgButton.png": lambda: Canvas(156, 39).put(tintable_slab(156, 36, 1), y=21),
    "popupClose.png": lambda: icon_button(glyph("cross", 15), 30, RED),
    "/plist/love": sheet({
        f"linkstar_v{4 * language + phase + 1}.png": partial(video_offer, text, phase)
        for language, text in enumerate(OFFER_TEXTS)
        for phase in range(4)
    }),
}

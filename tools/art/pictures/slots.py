"""The slot machine, the settings view and the day's award. The machine's words are labels."""

from kit import *

from .dialogs import caption
from .offers import confetti, ribbon_title

WIDTH, HEIGHT = 260, 330
MIDDLE = WIDTH / 2
CELL = 84
DRUMS = box(MIDDLE - 92, 111, 184, CELL, 8)
PAYLINE = 111 + CELL / 2


def add_bulb(canvas, x, y, lit):
    canvas.fill(circle(x, y + 0.5, 3.9), darker(RED, 0.5))
    if lit:
        canvas.fill(circle(x, y, 9), halo(x, y, 9, fade(GOLD, 0.8)))
    canvas.fill(circle(x, y, 3.1), [WHITE, GOLD] if lit else [lighter(ORANGE, 0.5), ORANGE])


def cabinet_half():
    """The left half; the screen mirrors it for the right."""
    canvas = Canvas(WIDTH, HEIGHT).put(frame(252, 270, header=20, radius=24), y=193)
    canvas.put(glow(230, fade(PURPLE, 0.5)), y=PAYLINE + 14)
    candy(canvas, box(MIDDLE - 110, 93, 220, 119, 20), RED, 3)
    canvas.fill(DRUMS.grown(3), GOLD_LEAF).fill(DRUMS, lighter(CREAM, 0.5))
    for index in range(6):
        for y in (100.5, 205):
            add_bulb(canvas, MIDDLE - index * 18.4, y, index % 2 == 0)
    for index in (-2, -1, 1, 2):
        add_bulb(canvas, MIDDLE - 102.5, PAYLINE + index * 18.4, index % 2 == 0)
    canvas.put(icon("lucky_star", 26, angle=-14), 42, 285).put(sparkle(14, CREAM), 27, 268)
    return Canvas(MIDDLE, HEIGHT).put(canvas, x=MIDDLE)


def cabinet_front():
    """What lies over the reels: their shading, the bars between them, and the sign."""
    canvas = Canvas(WIDTH, HEIGHT)
    shades = (0.72, 0.22, 0.03, 0, 0.03, 0.25, 0.75)
    canvas.fill(DRUMS, [fade(darker(PLUM, 0.3), alpha) for alpha in shades])
    canvas.fill(box(MIDDLE + 45, 111, 2, CELL), fade(PLUM, 0.6))
    bar = box(MIDDLE - 23, 111, 22, CELL)
    canvas.fill(bar.grown(1.5) & DRUMS, GOLD_LEAF).fill(bar, [darker(PLUM, 0.5), PLUM, darker(PLUM, 0.5)])
    canvas.put(glyph("cross", 16, GOLD), MIDDLE - 12, PAYLINE)
    pointer = polygon([(-106, -8), (-87, 0), (-106, 8)], 2)
    for side in (1, -1):
        shape = pointer.scaled(side, 1).moved(MIDDLE, PAYLINE)
        solid(canvas.fill(shape.grown(1.2), darker(RED, 0.5)), shape, GOLD, 1.2)
    canvas.put(confetti(210, 76, 3), y=40).put(mascot(52, "cheer"), y=25)
    return canvas.put(ribbon("", 188, 48), y=67)


def strip(width, cells):
    """The first cell comes again at the end, so that the reel turns without a seam."""
    canvas = Canvas(width, CELL * (len(cells) + 1))
    for index, cell in enumerate([*cells, cells[0]]):
        canvas.put(cell, y=CELL * (index + 0.5))
    return canvas


def prize_strip():
    return strip(36, [icon(name, 36) for name in ("hammer", "brush", "lucky_star", "shuffle")])


def digit(number):
    face = [lighter(RED, 0.2), darker(RED, 0.1)]
    letters = text_shape(str(number), 41).moved(11.75, 21)
    rim = letters.grown(1.2)
    return Canvas(23.5, 42).fill(rim + rim.moved(0, 1), darker(RED, 0.55)).fill(letters, face)


def digit_reel():
    """The screen mirrors it back."""
    return strip(23.5, [digit(number) for number in range(10)]).mirrored()


def button_icon(name):
    return Canvas(120, 38).put(icon(name, 24), 22, 17)


def double_sticker():
    canvas = solid(Canvas(46, 46), star(23, 23, 21, 12, 0.82, 0.08), PURPLE, 1.2)
    canvas.put(label("×2", 32, 26, 22, GOLD_LEAF, PLUM), angle=-12)
    return canvas.outlined(1, CREAM).shadowed()


def prize_plate():
    """The prize is written to the right of the mascot."""
    canvas = Canvas(212, 46).put(slab(208, 38, ORANGE), y=24)
    return canvas.put(mascot(42, "cheer", angle=-10), 26, 22).put(sparkle(14), 200, 8)


PICTURES = {
    "ui_slot/img_bg.png": cabinet_half,
    "ui_slot/img_layer.png": cabinet_front,
    "ui_slot/img_spItem.png": prize_strip,
    "ui_slot/img_Num.png": digit_reel,
    "ui_slot/img_get.png": lambda: button_icon("lucky_star"),
    "ui_slot/img_get_free.png": lambda: button_icon("gift"),
    "ui_slot/img_double.png": double_sticker,
    "ui_slot/img_tip.png": prize_plate,
    "text_back.png": worded(caption, "Main Menu", "返回主菜单", "返回主選單"),
    "text_todayaward.png": worded(partial(ribbon_title, drop=3), "Today's Gift", "今日奖励", "今日獎勵"),
    "bg_todayaward.png": lambda: glow(96, GOLD).put(rays(96, CREAM, 10)),
}

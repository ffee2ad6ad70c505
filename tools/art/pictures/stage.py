"""The stage mode: its select screen, board, result, rules page and star gifts."""

import random

from kit import *

from .dialogs import caption, dialog_title
from .menu import screen_title
from .offers import ribbon_title
from .props import prop_button

STONE = rgb("#8C93AD")
SAND = mix(CREAM, GOLD, 0.62)
DANGER_COLORS = (lighter(TEAL, 0.55), YELLOW, RED)
TILE_LETTERS = {name[0]: name for name in TILE_COLORS}
STAGE_BUTTON = (60, 50)
GIFT_CARD = (74, 76)
DIAGRAM = (118, 68)
CELL = 15


def rating_star(size, earned):
    if earned:
        return icon("lucky_star", size)
    shape = star(size / 2, size * 0.53, size * 0.47, waist=0.54)
    canvas = Canvas(size, size).fill(shape.grown(size * 0.03), fade(lighter(FRAME, 0.35), 0.9))
    return canvas.fill(shape.grown(-size * 0.015), [darker(NIGHT, 0.3), lighter(NIGHT, 0.12)])


def current_mark():
    """It covers the whole button, and glows round it."""
    canvas = Canvas(76, 66).shadow(box(6, 6, 64, 53, 14), 2.2, 0, WHITE)
    return canvas.put(slab(*STAGE_BUTTON, lighter(BLUE, 0.5), 12))


def lock_veil(size, radius, color, alpha, lock_size, x, y):
    """It lies over a whole button or card."""
    canvas = Canvas(*size).put(slab(*size, color, radius), alpha=alpha)
    return canvas.put(icon("lock", lock_size), x, y)


def gift_card():
    """The game writes the stars that are needed to the right of the small star."""
    canvas = light_panel(*GIFT_CARD, 12).fill(box(6, 50, 62, 19, 9.5), fade(GOLD, 0.45))
    return canvas.put(icon("lucky_star", 18), 16, 59)


def stone_cover():
    """Shown at half size. The star's colour, by which the magic cube picks it, shows at a chipped corner."""
    rock = blank_tile(STONE, 64)
    cracks = path("M 45 24 L 38 30 40 37 M 3 38 L 16 36 24 44 22 56", 2.2)
    cracks += circle(14, 16, 2.8) + circle(50, 47, 3.4) + circle(23, 24, 1.8)
    rock.fill(cracks.moved(0, 1.5), fade(WHITE, 0.4)).fill(cracks, darker(STONE, 0.45))
    hole = polygon([(32, 5), (58, 5), (60, 26), (51, 22), (45, 24), (43, 14)], 2)
    canvas = Canvas(64, 64)
    with canvas.inside(box(0, 0, 64, 64) - hole):
        canvas.put(rock).fill(hole.grown(1.8) & box(2, 2, 60, 60, 12), darker(STONE, 0.45))
    return canvas


def danger_line(level):
    """The dashes lie on the top edge of the last row that a star may stand in, and the glow hangs below."""
    color = DANGER_COLORS[level]
    canvas = Canvas(32, 64).fill(box(0, 41, 32, 23), [fade(color, (0.1, 0.28, 0.6)[level]), fade(color, 0)])
    dashes = box(1.5, 39.5, 13, 3, 1.5) + box(17.5, 39.5, 13, 3, 1.5)
    return canvas.fill(dashes.grown(0.6), fade(INK, 0.5)).fill(dashes, [lighter(color, 0.45), color])


def score_tag(color):
    shape = box(1.5, 1.5, 29, 14, 7)
    canvas = Canvas(32, 17).fill(shape.grown(1.2), WHITE)
    return canvas.fill(shape, [darker(color, 0.05), darker(color, 0.3)])


def score_digits():
    """Plain, since they are shown very small."""
    return digit_strip("0123456789", 10, 12, WHITE, None, size=14.5)


def rain():
    canvas, chance = Canvas(240, 260), random.Random(6)
    drop = path("M 0 0 C 7 9 4 13 0 13 C -4 13 -7 9 0 0 Z")
    for index in range(12):
        side = 1 if index % 2 else -1
        x, y = 120 + side * chance.uniform(62, 108), 28 + index * 6.5
        with canvas.at(x, y, chance.uniform(0.6, 1.1)):
            canvas.fill(drop, [fade(lighter(BLUE, 0.75), 0.9), fade(BLUE, 0.9)])
    return canvas


def diagram(rows, left, top, cell=CELL):
    """Small tiles from their colours' initials. A capital is selected, "#" a stone and "_" an empty cell."""
    canvas = panel(*DIAGRAM, darker(NIGHT, 0.35), 9, fade(FRAME, 0.6))
    for row, letters in enumerate(rows):
        for column, letter in enumerate(letters):
            x, y = left + (column + 0.5) * cell, top + (row + 0.5) * cell
            if letter == "#":
                canvas.put(stone_cover(), x, y, cell / 64)
            elif letter == "_":
                canvas.fill(box(x - cell / 2 + 1, y - cell / 2 + 1, cell - 2, cell - 2, 3), fade(FRAME, 0.35))
            elif letter != " ":
                canvas.put(tile(TILE_LETTERS[letter.lower()], cell, letter.isupper()), x, y)
    return canvas


def popping_diagram():
    canvas = diagram(["  bR   ", "gbRRy g", "ygRRbyb", "bygRgbg"], 6.5, 4)
    return canvas.put(icon("hand", 30), 64, 50)


def rising_diagram():
    canvas = diagram(["  g   ", " yb  r", "rgyrbg"], 5, 18)
    for column, level in enumerate((0, 1, 2, 0, 0, 1)):
        canvas.put(danger_line(level), 5 + (column + 0.5) * CELL, 8, CELL / 32)
    return canvas.put(glyph("up", 18, GOLD, INK), 105, 52)


def props_diagram():
    canvas = diagram(["gb#yr#b"], 6.5, 47)
    for index, name in enumerate(("rocket", "cube", "bomb")):
        canvas.put(icon(name, 32), 23 + 36 * index, 24)
    return canvas


def placing_diagram():
    canvas = diagram(["____   ", "g___ R ", "gg_b RR", "yybb   "], 6.5, 4)
    return canvas.put(icon("hand", 28), 101, 52)


def clearing_diagram():
    canvas = diagram(["_______", "_b__p__", "BBGGPYY", "r_g__y_"], 6.5, 4)
    return canvas.put(sparkle(20), 14, 36).put(sparkle(16), 62, 47).put(sparkle(20), 104, 36)


FOLDER = "Images-android/endLess"

PICTURES = {
    # The stage select.
    "title_text.png": worded(screen_title, "Star Stages", "星星闯关", "星星闖關"),
    "img_normal.png": lambda: slab(*STAGE_BUTTON, SAND, 12),
    "img_current.png": current_mark,
    "img_lock.png": partial(lock_veil, STAGE_BUTTON, 12, lighter(FRAME, 0.38), 1, 18, 50, 11),
    **{f"stageStars{earned}.png": partial(rating_star, 16, earned) for earned in (0, 1)},
    # Play.
    "guide.png": lambda: icon_button(glyph("question", 12), 22, PURPLE),
    "img_boom.png": partial(prop_button, "bomb"),
    "img_magic.png": partial(prop_button, "cube"),
    "img_rocket.png": partial(prop_button, "rocket"),
    **{f"line_{level}.png": partial(danger_line, level) for level in range(len(DANGER_COLORS))},
    **{f"e_{name}.png": partial(score_tag, color) for name, color in TILE_COLORS.items()},
    "/Images-android/e_block_stone.png": stone_cover,
    "/Images-android/text_highscore.png": score_digits,
    # The result.
    "title_success.png": worded(ribbon_title, "Well Done!", "闯关成功", "闖關成功"),
    "title_fail.png": worded(ribbon_title, "Out of Room!", "闯关失败", "闖關失敗"),
    "star_cry.png": lambda: Canvas(116, 128).put(mascot(116, "sad"), y=60),
    "bg_cry.png": rain,
    "bg_shader.png": lambda: Canvas(240, 100).shadow(ellipse(120, 50, 92, 26), 7, 0, fade(INK, 0.6)),
    **{f"re_stageStars{earned}.png": partial(rating_star, 62, earned) for earned in (0, 1)},
    "retryBtn.png": lambda: slab(98, 40, GREEN, 11),
    "retryText.png": worded(caption, "Retry", "重玩", "重玩"),
    "continueText.png": worded(caption, "Continue", "继续", "繼續"),
    "resultText.png": worded(partial(caption, width=90), "Rescue", "立即拯救", "立即拯救"),
    "video_icon.png": lambda: icon("video", 28),
    # The rules page.
    "text_play_guide.png": worded(dialog_title, "How to Play", "玩法说明", "玩法說明"),
    "endless_guide1.png": popping_diagram,
    "endless_guide2.png": rising_diagram,
    "endless_guide3.png": props_diagram,
    "starunion_guide1.png": placing_diagram,
    "starunion_guide2.png": clearing_diagram,
    # The star gifts.
    "bg_stage.png": lambda: frame(60, 60, radius=11, border=5),
    "title_gift.png": worded(ribbon_title, "Star Gifts", "星星礼包", "星星禮包"),
    "bg_num.png": lambda: panel(30, 23, darker(NIGHT, 0.3), 9, GOLD),
    "icon_0.png": lambda: icon("lucky_star", 30),
    "num_text.png": lambda: digit_strip("/0123456789", 10, 15),
    "gift_normal.png": gift_card,
    "gift_lock.png": partial(lock_veil, GIFT_CARD, 12, darker(FRAME, 0.2), 0.58, 22, 61, 13),
}

"""The main menu and the modes hub."""

from kit import *

from ._title import TAGLINES, tagline, title

LIGHTS = {"blue": BLUE, "red": RED, "green": GREEN, "pink": PINK, "yellow": YELLOW}
MODE_COLORS = (PURPLE, BLUE, TEAL)
CONTINUE = ("Continue", "继续游戏", "繼續遊戲")


def menu_button(color, text):
    return button(text, 152, 34, color, size=18)


def link_button(text):
    """Drawn low in its picture, which evens out the gaps between the four buttons."""
    return Canvas(152, 41).put(menu_button(PURPLE, text), y=24)


def bar_button(symbol, text):
    canvas = Canvas(72, 68).put(icon_button(symbol(), 52, FRAME), y=26)
    return write(canvas, text, 36, 59, 13.5, height=19)


def menu_light(color):
    return glow(44, fade(color, 0.7)).put(sparkle(26, lighter(color, 0.75)))


def emblem(cells):
    """A few small tiles, each given as (colour, column, row), in a box of 46 points."""
    canvas = Canvas(46, 46)
    for name, column, row in cells:
        canvas.put(tile(name, 15), 8 + 15 * column, 8 + 15 * row)
    return canvas


def blocks_emblem():
    corner = [("yellow", 0, 1), ("yellow", 0, 2), ("yellow", 1, 2)]
    return emblem(corner + [("green", 1, 0), ("green", 2, 0), ("green", 2, 1)]).shadowed(0.7, 0.5)


MODE_EMBLEMS = (blocks_emblem, lambda: icon("rocket", 46), lambda: icon("puzzle", 44, ORANGE))


def mode_row(index):
    """The game adds the name at the left and writes the progress in the sunken plate."""
    color = MODE_COLORS[index]
    canvas = slab(300, 62, color, 13)
    canvas.put(glow(58, fade(WHITE, 0.45)), 33, 29).put(MODE_EMBLEMS[index](), 33, 29)
    well(canvas, box(186, 25.5, 92, 21, 11), darker(color, 0.62))
    if index:
        canvas.put(icon("lucky_star" if index == 1 else "cup", 21), 198, 35.5)
    return canvas


def mode_name(index, texts):
    """Centred at x = 85 of its row; the margin at the left keeps it clear of the emblem."""
    canvas, dark = Canvas(196, 62), darker(MODE_COLORS[index], 0.55)
    write(canvas, texts[0], 77, 19, 20, outline=dark, width=122, align="left")
    return write(canvas, texts[1], 77, 38, 11, CREAM, dark, width=118, align="left")


def screen_title(text):
    return label(text, 170, 32, 23, GOLD_LEAF, PLUM)


def top_bar():
    canvas = Canvas(48, 44).wash([lighter(FRAME, 0.15), FRAME, darker(FRAME, 0.2)])
    canvas.fill(box(0, 40.5, 48, 1), lighter(FRAME, 0.3))
    return canvas.fill(box(0, 41.5, 48, 3), darker(FRAME, 0.55))


def corner_band():
    band = polygon([(0, 0), (17, 0), (30, 13), (30, 30)], 1)
    return solid(Canvas(30, 30), band, RED, 0.8)


def corner_word(text):
    return Canvas(26, 26).put(label(text, 22, 12, 8.5, outline=None), 13.5, 12.5, angle=45)


PICTURES = {
    "title_kelvara.png": title,
    "title_tagline.png": worded(tagline, *TAGLINES),
    **{f"light_{name}.png": partial(menu_light, color) for name, color in LIGHTS.items()},
    "menu_start.png": worded(partial(menu_button, GREEN), "New Game", "新游戏", "新遊戲"),
    "menu_resume.png": worded(partial(menu_button, BLUE), *CONTINUE),
    "menu_resume_disabled.png": worded(lambda text: menu_button(GREY, text).dimmed(0.8), *CONTINUE),
    "menu_shop.png": worded(link_button, "Link Stars", "星星连线", "星星連線"),
    "menu_moregame.png": worded(partial(menu_button, ORANGE), "More Modes", "更多玩法", "更多玩法"),
    "bottom_2.png": worded(partial(bar_button, lambda: icon("cup", 36)), "Ranking", "排行榜", "排行榜"),
    "bottom_3.png": worded(partial(bar_button, lambda: icon("medal", 36)), "Awards", "成就", "成就"),
    "bottom_5.png": worded(partial(bar_button, lambda: glyph("gear", 32)), "Options", "设置", "設定"),
    "ActiveCenter/item_event.png": lambda: icon("gift", 32),
    "ActiveCenter/item_sign.png": lambda: icon("calendar", 32),
    # The modes hub.
    "endLess/bg_top.png": top_bar,
    "endLess/moregame_title.png": worded(screen_title, "More Modes", "更多玩法", "更多玩法"),
    **{f"endLess/moregame_{index}.png": partial(mode_row, index) for index in range(3)},
    "endLess/moregame_title_0.png": worded(
        partial(mode_name, 0),
        ("Star Blocks", "Fill rows and columns"),
        ("星块拼图", "摆满一行即可消除"),
        ("星塊拼圖", "擺滿一行即可消除"),
    ),
    "endLess/moregame_title_1.png": worded(
        partial(mode_name, 1),
        ("Star Stages", "A new goal every stage"),
        ("星星闯关", "每一关都有新目标"),
        ("星星闖關", "每一關都有新目標"),
    ),
    "endLess/moregame_title_2.png": worded(
        partial(mode_name, 2),
        ("Star Puzzle", "Leave no star behind"),
        ("星星解谜", "一颗星星也不留"),
        ("星星解謎", "一顆星星也不留"),
    ),
    "bar.png": corner_band,
    "new.png": worded(corner_word, "NEW", "新", "新"),
}

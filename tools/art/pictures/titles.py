"""The ladder of titles and the dialog of a head title."""

from kit import *

from .dialogs import dialog_ground

FOLDER = "Images-android/Achievement"

WIDTH = 260
ROW = (246, 40)
# Each section's colour, its head title as in the chain files, and the icons of its titles.
SECTIONS = (
    (GREEN, "Stargazer", "星空新秀", ("lightning", "flag")),
    (BLUE, "Navigator", "星河行者", ("rocket", "key", "target")),
    (PURPLE, "Astronomer", "北斗高手", ("bulb", "gem", "medal")),
    (RED, "Sky Legend", "星空之王", ("cup", "crown")),
)
ICONS = [(color, name) for color, *_, names in SECTIONS for name in names]


def menu_button(text):
    canvas = Canvas(58, 60).put(icon_button(icon("crown", 29), 42, PURPLE), y=21)
    return write(canvas, text, 29, 46, 13, height=17)


def tab(color, ink, text):
    """Its foot runs into the head cell."""
    canvas = Canvas(114, 34).fill(box(2, 6, 110, 40, 11), color)
    return write(canvas, text, 57, 20, 15, ink, None, 96)


def head_ground():
    canvas = Canvas(WIDTH, 66).fill(box(0, 0, WIDTH, 66, 10), NIGHT)
    return canvas.fill(box(3, 35, WIDTH - 6, 28, 8), fade(FRAME, 0.35))


def rosette(color, name):
    canvas = solid(Canvas(38, 38), star(19, 19, 18.5, 14, 0.88, 0.05), color, 1)
    return canvas.fill(circle(19, 19, 14.2), darker(color, 0.6)).put(icon(name, 25))


def section_ribbon(color, text):
    return ribbon(text, 140, 30, color)


def section_rule():
    """The section's ribbon is laid over its top edge."""
    colors = [fade(lighter(FRAME, 0.3), alpha) for alpha in (0, 1, 1, 0)]
    return Canvas(ROW[0], 28).fill(box(0, 1.5, ROW[0], 1.2), linear((0, 0), (ROW[0], 0), colors))


def prize_ground():
    """A line of text runs along the band at the top."""
    shape = box(0, 0, WIDTH, 124, 12)
    canvas = well(Canvas(WIDTH, 125), shape)
    with canvas.inside(shape):
        canvas.put(rays(250, fade(GOLD, 0.4), 14), y=66)
        for y in (32, 104):
            canvas.put(scatter_sparkles(Canvas(240, 22), 6, y, 5), y=y)
        canvas.fill(box(0, 0, WIDTH, 21), darker(NIGHT, 0.45))
    return canvas


PICTURES = {
    "menu_button.png": worded(menu_button, "Titles", "称号", "稱號"),
    "dot.png": lambda: Canvas(46, 14).put(badge("", 13), x=39),
    # The ladder.
    "title.png": worded(lambda text: ribbon(text, 176, 46), "Titles", "称号之路", "稱號之路"),
    "classic1.png": worded(partial(tab, NIGHT, GOLD_LEAF), "Classic", "经典玩法", "經典玩法"),
    "moregame0.png": worded(
        partial(tab, darker(FRAME, 0.22), lighter(FRAME, 0.3)), "More Modes", "更多玩法", "更多玩法"
    ),
    "head_bg.png": head_ground,
    "tab.png": lambda: icon("flag", 15),
    "get.png": worded(lambda text: button(text, 58, 25, size=13.5), "Claim", "领取", "領取"),
    "s_bg.png": lambda: dialog_ground(70, 12),
    "cell_bg1.png": lambda: panel(*ROW, mix(FRAME, NIGHT, 0.5), 10, None),
    "cell_bg0.png": lambda: panel(*ROW, mix(PURPLE, NIGHT, 0.42), 10, GOLD),
    "lock.png": lambda: icon("lock", 22).greyed(),
    "section_head.png": section_rule,
    **{
        f"section{number}.png": worded(partial(section_ribbon, color), english, chinese, chinese)
        for number, (color, english, chinese, _) in enumerate(SECTIONS, 1)
    },
    **{f"icon{number}.png": partial(rosette, *look) for number, look in enumerate(ICONS, 1)},
    # The dialog of a head title.
    "p_title.png": worded(lambda text: ribbon(text, 176, 46), "New Title!", "获得称号", "獲得稱號"),
    "p_bg.png": prize_ground,
    "p_get.png": worded(lambda text: button(text, 120, 38), "Claim", "领取", "領取"),
    "p_share.png": worded(
        lambda text: button(text, 120, 38, ORANGE, glyph("share", 20)), "Share", "分享", "分享"
    ),
}

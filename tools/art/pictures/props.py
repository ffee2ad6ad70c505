"""The lucky star, the balance, and the props as buttons and as rewards."""

from kit import *

REWARDS = {
    "cardRoom/hammer.png": "hammer",
    "cardRoom/item_shuffle.png": "shuffle",
    "cardRoom/item_color.png": "brush",
    "starLottery/su_refresh.png": "refresh",
    "starLottery/boom.png": "bomb",
    "starLottery/magic.png": "cube",
    "starLottery/rocket.png": "rocket",
    "starLottery/cancel.png": "undo",
    "starLottery/fill.png": "fill",
    "starLottery/promptBut.png": "bulb",
}


def balance():
    """The game writes the number so that it ends at x = 71, 12 points above the bottom."""
    canvas = candy(Canvas(94, 26), box(6, 2.5, 87, 21, 11), CREAM, 1.5)
    canvas.put(icon_button(glyph("plus", 11), 19, GREEN), 82.5, 13.6)
    return canvas.put(icon("lucky_star", 27), 13, 13)


def prop_button(name):
    return icon_button(icon(name, 26), 30, lighter(FRAME, 0.45), radius=8)


PICTURES = {
    "shop.png": balance,
    "lucky_star.png": lambda: icon("lucky_star", 36),
    "level_0.png": lambda: icon("lucky_star", 26),
    "hammer.png": partial(prop_button, "hammer"),
    "item_shuffle.png": partial(prop_button, "shuffle"),
    "item_color.png": partial(prop_button, "brush"),
    **{file: partial(icon, name, 40) for file, name in REWARDS.items()},
}

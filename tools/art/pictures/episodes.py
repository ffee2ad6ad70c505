"""The episode map: its sky, its planets and the paths between them, and the unlock pop-up."""

import random

from kit import *

from .dialogs import caption
from .offers import confetti

# The colour, the icon and the name of each save slot's planet.
PLANETS = (
    (TEAL, "lucky_star", ("Classic", "经典", "經典")),
    (BLUE, "rocket", ("Rocket", "火箭", "火箭")),
    (RED, "bomb", ("Bomb", "炸弹", "炸彈")),
    (PURPLE, "cube", ("Cube", "魔方", "魔方")),
)
CLOSED = (GREY, "lock", ("Soon", "敬请期待", "敬請期待"))


def space():
    """Tiles are stacked, so the colour changes only from side to side."""
    colors = [darker(NIGHT, 0.45), mix(NIGHT, PLUM, 0.6), mix(NIGHT, BLUE, 0.2), darker(NIGHT, 0.3)]
    canvas, chance = Canvas(320, 240).wash(linear((0, 0), (320, 0), colors)), random.Random(7)
    for x, y, color in ((70, 80, PURPLE), (250, 160, TEAL)):
        canvas.put(glow(160, fade(color, 0.16)), x, y)
    for _ in range(70):
        dot = circle(chance.uniform(2, 318), chance.uniform(2, 238), chance.uniform(0.3, 1))
        canvas.fill(dot, fade(WHITE, chance.uniform(0.25, 0.85)))
    return scatter_sparkles(canvas, 5, 4, 4)


def planet(color):
    canvas, globe = Canvas(112, 84), circle(56, 42, 39)
    belt = (ellipse(0, 0, 55, 15) - ellipse(0, -1.5, 48, 10)).turned(-14).moved(56, 56)
    canvas.shadow(globe, 1.5, 0, fade(lighter(color, 0.4), 0.7))
    canvas.fill(belt, darker(GOLD, 0.25))
    canvas.fill(globe, radial(42, 24, 62, [lighter(color, 0.45), color, darker(color, 0.45)]))
    with canvas.inside(globe):
        for x, y, radius in ((30, 22, 6), (84, 26, 8), (28, 54, 5), (78, 50, 4), (66, 14, 3)):
            canvas.fill(circle(x, y + 0.8, radius), fade(WHITE, 0.25))
            canvas.fill(circle(x, y, radius), darker(color, 0.16))
        canvas.fill(globe - globe.moved(-4, -5), fade(INK, 0.25))
    return canvas.fill(belt - (globe & box(-60, -80, 120, 80).turned(-14).moved(56, 56)), GOLD_LEAF)


def trail(lit, mirrored):
    """From the lower left corner to the upper right one, where two planets have their centres."""
    canvas = Canvas(180, 72)
    for step in range(3, 11):
        share = step / 13
        x, y = 180 * share, 72 * (1 - share * share * (3 - 2 * share))
        if lit:
            canvas.put(glow(18, fade(GOLD, 0.6)), x, y).fill(star(x, y, 5.5), GOLD_LEAF)
        else:
            canvas.fill(circle(x, y, 2.6), fade(lighter(FRAME, 0.3), 0.7))
    return canvas.mirrored() if mirrored else canvas


def crystals(width, height, color, shards):
    """Each shard is (x, y, length, angle)."""
    canvas = Canvas(width, height)
    for x, y, length, angle in shards:
        canvas.put(glow(length * 1.3, fade(color, 0.4)), x, y)
        with canvas.at(x, y, length / 40, angle):
            outline = polygon([(0, -20), (8, -9), (7, 10), (0, 20), (-7, 10), (-8, -9)], 1)
            canvas.fill(outline, [lighter(color, 0.5), darker(color, 0.1)])
            canvas.fill(outline & box(2, -20, 8, 40), fade(darker(color, 0.5), 0.45))
            canvas.fill(polygon([(0, -20), (2, -8), (-8, -9)]), fade(WHITE, 0.55))
    return canvas


def top_bar():
    """Wider than the layout, for screens that show more."""
    return candy(Canvas(400, 46), box(-20, -30, 440, 71), FRAME, 2)


def unlock_title(text):
    return ribbon(text, 190, 44)


def planet_pictures():
    pictures = {}
    for index, (color, emblem, names) in enumerate((*PLANETS, CLOSED)):
        title = partial(label, width=62, height=22, size=16, outline=darker(color, 0.65))
        pictures[f"Episode/play_title_{index}.png"] = worded(title, *names)
        pictures[f"Episode/play_icon_{index}.png"] = partial(icon, emblem, 38)
    for index, (color, _, names) in enumerate(PLANETS):
        pictures[f"Episode/planet_{index}.png"] = partial(planet, color)
        if index > 0:
            titles = (f"Planet {names[0]}", f"{names[1]}星球", f"{names[2]}星球")
            pictures[f"Episode/bg_title_{index}.png"] = worded(unlock_title, *titles)
    return pictures


PICTURES = {
    "crazy/bg_top.png": top_bar,
    "Episode/title_Episode.png": worded(lambda text: headline(text, 180, 34), "Star Voyage", "星际旅程", "星際旅程"),
    "Episode/bg_Episode.png": space,
    "Episode/crystall_0.png": lambda: crystals(70, 70, PINK, [(24, 42, 24, -28), (40, 34, 40, 12)]),
    "Episode/crystall_1.png": lambda: crystals(130, 44, BLUE, [(16, 26, 20, -20), (108, 22, 26, 24)]),
    "Episode/crystall_2.png": lambda: crystals(130, 60, GREEN, [(17, 22, 24, -18), (108, 18, 16, 30)]),
    "Episode/crystall_3.png": lambda: crystals(60, 70, PURPLE, [(42, 32, 42, -22), (24, 48, 20, -55)]),
    "Episode/crystall_4.png": lambda: crystals(70, 50, TEAL, [(44, 22, 28, 18), (28, 28, 16, -24)]),
    "Episode/progress_n_1.png": partial(trail, False, False),
    "Episode/progress_y_1.png": partial(trail, True, False),
    "Episode/progress_n_2.png": partial(trail, False, True),
    "Episode/progress_y_2.png": partial(trail, True, True),
    "Episode/progress_plate.png": lambda: panel(30, 16, NIGHT, 8, CREAM),
    **planet_pictures(),
    # The unlock pop-up.
    "Episode/bg_unlock.png": lambda: frame(260, 250, header=10),
    "bg_little_star2.png": lambda: Canvas(220, 200).put(confetti(210, 104, 8), y=62),
    "Episode/lock.png": lambda: Canvas(76, 84).put(icon("lock", 76), y=38),
    "Episode/btn.png": lambda: slab(140, 38, GREEN),
    "Episode/text_start_challenge.png": worded(partial(caption, width=120), "Let's Go!", "开始挑战", "開始挑戰"),
}

"""StarUnion: its nine stars, the board, the props, the weather and the panels."""

import math

from kit import *

CELL = 28
LIME = rgb("#A5D934")
WATER = rgb("#6FD3FF")
VIDEO_FRAMES = 7

# The colours that the classic game lacks, each with an emblem of its own in a box of 100.
EXTRA_TILES = {
    "bluegreen": (TEAL, star(0, 0, 36, 8, 0.58, 0.14)),
    "lightgreen": (LIME, union(circle(*polar(17, angle), 15) for angle in (45, 135, 225, 315))),
    "orange": (ORANGE, star(0, 6, 41, 3, 0.42, 0.16)),
    "pink": (PINK, union(circle(*polar(20, 72 * petal), 13.5) for petal in range(5)).moved(0, 2)
             + circle(0, 2, 14)),
}


def star_tile(name, size=CELL - 1):
    if name in TILE_COLORS:
        return tile(name, size)
    color, emblem = EXTRA_TILES[name]
    return emblem_tile(color, emblem.scaled(size / 100).moved(size / 2, size * 0.465), size)


def cell(name):
    """A filled cell is drawn a little wider than the board's pitch, so it keeps a margin."""
    return Canvas(CELL, CELL).put(star_tile(name))


def fill_star():
    canvas = blank_tile(lighter(FRAME, 0.7), CELL - 1)
    return Canvas(CELL, CELL).put(canvas.put(icon("lucky_star", 23), y=12.4).put(sparkle(10), 21, 6))


def empty_cell(size=CELL):
    shape = box(0.6, 0.4, size - 1.2, size - 1.4, size * 0.2)
    canvas = Canvas(size, size).fill(shape.moved(0, 0.8), fade(WHITE, 0.1))
    canvas.fill(shape, [mix(NIGHT, FRAME, 0.2), mix(NIGHT, FRAME, 0.33)])
    return canvas.fill(star(size / 2, size / 2, size * 0.16, 4, 0.4), fade(WHITE, 0.07))


def flat_panel(color, rim, radius=8, alpha=1):
    """Of one colour throughout, since it is stretched from narrow margins."""
    shape = box(0.5, 0.5, 35, 35, radius)
    canvas = Canvas(36, 36).fill(shape, fade(color, alpha))
    return canvas.fill(shape - shape.grown(-1.5), rim)


def raised_panel(color, radius=8):
    """A board in the buttons' recipe: a shadow, a darker lip below, a face that darkens downwards and a shine
    along its top. Each lies in the margins by which the game stretches it."""
    face = box(1, 0.5, 34, 32, radius)
    canvas = Canvas(36, 36).shadow(face, 0.8, 1.6).fill(face.moved(0, 2.2), darker(color, 0.4))
    canvas.fill(face, [lighter(color, 0.14), darker(color, 0.1)])
    canvas.fill(face - face.grown(-1.3), [lighter(color, 0.45), lighter(color, 0.1)])
    shine = box(0, 0, 36, 6) & face.grown(-1.6)
    return canvas.fill(shine, [fade(WHITE, 0.35), fade(WHITE, 0.04)])


def sunken_panel(color, rim, radius=8):
    """A ground let into the board that holds it, for the words and pictures on it."""
    shape = box(0.5, 0.5, 35, 34, radius)
    canvas = well(Canvas(36, 36), shape, color)
    return canvas.fill(shape - shape.grown(-1.2), fade(rim, 0.8))


def border():
    shape = box(2.5, 2.5, 27, 27, 4)
    return Canvas(32, 32).shadow(shape.edge(3), 1, 0, fade(GOLD, 0.7)).fill(shape.edge(2.4), GOLD)


def balance_plate():
    canvas = candy(Canvas(90, 28), box(6, 3, 83, 22, 11), CREAM, 1.5)
    canvas.put(icon_button(glyph("plus", 11), 19, GREEN), 78.5, 14.6)
    return canvas.put(icon("lucky_star", 27), 13, 14)


def video_frame(text, index):
    """The gift rocks, and a glint crosses the button."""
    turn = 2 * math.pi * index / VIDEO_FRAMES
    pill = button(text, 56, 21, PURPLE, Canvas(11, 11), size=11)
    with pill.inside(box(1, 1, 54, 17.5, 9)):
        pill.fill(line([(index * 15 - 2, -2), (index * 15 - 12, 22)], 6), fade(WHITE, 0.25))
    canvas = Canvas(68, 32).put(pill, 40, 19)
    canvas.put(icon("video", 27), 14, 17 - 1.2 * math.cos(turn), angle=7 * math.sin(turn))
    return canvas.put(sparkle(8 + 3 * math.sin(turn)), 26, 6)


def gift_sheet():
    captions = {1: "领道具", 11: "領道具", 21: "Free"}
    return sheet({f"union_v{first + index}.png": partial(video_frame, text, index)
                  for first, text in captions.items() for index in range(VIDEO_FRAMES)})


def cloud(size, color):
    shape = circle(-24, 6, 19) + circle(0, -10, 26) + circle(25, 6, 19) + box(-24, 0, 49, 25)
    canvas = Canvas(size, size)
    with canvas.at(size / 2, size * 0.42, size / 100):
        solid(canvas.fill(shape.grown(3), darker(FRAME, 0.5)), shape, color)
    return canvas


def storm(color, bolt):
    return cloud(28, color).put(icon("lightning", 18, bolt), 14, 19)


def drop(size):
    """Its round end leads downwards."""
    shape = path("M 0 -44 C 12 -20 30 -4 30 14 C 30 52 -30 52 -30 14 C -30 -4 -12 -20 0 -44 Z")
    canvas = Canvas(size, size)
    with canvas.at(size / 2, size / 2, size / 100):
        solid(canvas.fill(shape.grown(3), darker(BLUE, 0.4)), shape, WATER)
        return canvas.fill(ellipse(-12, 12, 5, 10), fade(WHITE, 0.8))


def rain():
    canvas = cloud(30, WHITE)
    for x, y in ((8, 23), (15, 25), (22, 23)):
        canvas.put(drop(9), x, y)
    return canvas


def flash_aim():
    ticks = union(line([polar(9, angle), polar(17, angle)], 2.4) for angle in (0, 90, 180, 270))
    sight = (circle(0, 0, 13).edge(2.4) + ticks).moved(20, 20)
    return Canvas(40, 40).fill(sight.grown(1.2), INK).fill(sight, GOLD).put(icon("lightning", 14))


def title(text):
    canvas = Canvas(236, 58).put(headline(text, 176, 50))
    canvas.put(star_tile("bluegreen", 24), 16, 31, angle=-14).put(star_tile("pink", 24), 220, 31, angle=14)
    return canvas.put(sparkle(14), 34, 12)


def record_banner(text):
    canvas = Canvas(240, 130).put(rays(130), alpha=0.8).put(icon("crown", 54), y=36)
    return canvas.put(ribbon(text, 232, 50), y=86)


def lesson():
    """A piece on its way into the gap that completes two rows."""
    rows = ("........", "o..pp..y", "oBBpp..y", "ooBrr..y")
    names = {"o": "orange", "B": "blue", "p": "pink", "r": "red", "y": "yellow"}
    canvas = Canvas(200, 112)
    for row, marks in enumerate(rows):
        for col, mark in enumerate(marks):
            picture = star_tile(names[mark], 22) if mark in names else empty_cell(22)
            canvas.put(picture, 19.5 + 23 * col, 30 + 23 * row)
    canvas.fill(box(123, 64, 46, 46, 5).edge(1.6), GOLD)
    for x, y in ((0, 0), (23, 0), (0, 23), (23, 23)):
        canvas.put(star_tile("lightgreen", 22), 132 + x, 14 + y)
    return canvas.put(glyph("down", 20, GOLD, INK), 146, 62).put(icon("hand", 34, angle=-25), 176, 42)


def shop_face(text):
    canvas = Canvas(150, 44).put(icon("shop", 40), 34, 20)
    return write(canvas, text, 96, 20, 24, WHITE, darker(BLUE, 0.55), 80)


def plate_words(text):
    return write(Canvas(82, 24), text, 41, 10.5, 15, WHITE, darker(WOOD, 0.5), 78)


def reward_glow():
    canvas = Canvas(200, 110).put(rays(110, GOLD), alpha=0.55)
    return canvas.put(icon("medal", 36), 28, 24, angle=-12).put(icon("gift", 34), 172, 24, angle=12)


PICTURES = {
    "su_block_red.png": partial(cell, "red"),
    **{f"su_{name}_block.png": partial(cell, name) for name in (*TILE_COLORS, *EXTRA_TILES) if name != "red"},
    "tianchong.png": fill_star,
    "nocolorblock.png": lambda: Canvas(CELL, CELL),
    "su_block_nocolor.png": empty_cell,
    "su_board.png": partial(flat_panel, darker(NIGHT, 0.45), FRAME, 11, 0.85),
    "su_tray.png": partial(flat_panel, darker(NIGHT, 0.3), fade(FRAME, 0.6), 11, 0.55),
    # The top bar and the props.
    "su_playuipausebtn.png": lambda: icon_button(glyph("pause", 16), 31),
    "starPointBack.png": balance_plate,
    "cup.png": partial(icon, "cup", 42),
    "su_refresh.png": lambda: icon_button(icon("refresh", 25), 30, lighter(FRAME, 0.6), radius=7),
    "un_beyond.png": worded(record_banner, "New Record!", "打破纪录！", "打破紀錄！"),
    "/plist/gift": gift_sheet(),
    # The weather. The cloud's ground places the row of props by its height.
    "cloud_bg.png": lambda: panel(53, 45, radius=20, alpha=0.7),
    "black_flash.png": partial(storm, GREY, GREY),
    "white_flash.png": partial(storm, WHITE, SILVER),
    "white_flash_act.png": partial(storm, WHITE, YELLOW),
    "rain.png": rain,
    "flash_aim.png": flash_aim,
    "white_point.png": lambda: Canvas(6, 6).put(glow(6, WATER)).fill(circle(3, 3, 1.6), WHITE),
    "su_dropsofwaterbig.png": partial(drop, 34),
    "su_dropsofwatersmall.png": lambda: Canvas(22, 22).put(drop(22), angle=-90),
    # The panels.
    "su_btnback_wai.png": partial(raised_panel, FRAME),
    "su_btnback_nei.png": partial(sunken_panel, NIGHT, FRAME),
    "starunion_title.png": worded(title, "Star Blocks", "星块拼图", "星塊拼圖"),
    "un_pauseuishopbtn.png": worded(shop_face, "Shop", "商城", "商城"),
    "union_gameover_video.png": partial(icon, "video", 26),
    "suc_refresh.png": partial(icon, "refresh", 66),
    "suc_closebtn.png": lambda: icon_button(glyph("cross", 14), 28, RED),
    "su_continueBtn.png": worded(plate_words, "Continue", "继续游戏", "繼續遊戲"),
    "su_newgamebtn.png": worded(plate_words, "New Game", "新游戏", "新遊戲"),
    "su_backmenubtn.png": lambda: icon_button(glyph("left", 17), 32),
    "un_menucenterfont.png": lesson,
    "un_thxgiftbagbackpic.png": partial(flat_panel, CREAM, ORANGE, 14),
    "un_thxgiftbagbackpic_2.png": reward_glow,
    "completeguidebtn.png": worded(lambda text: button(text, 110, 36), "Collect", "领取", "領取"),
    # The tutorials. The game stretches the hole and the tap target.
    "border.png": border,
    "guiderectangle.png": lambda: Canvas(8, 8).wash(WHITE),
    "transparente500.png": lambda: Canvas(8, 8),
}

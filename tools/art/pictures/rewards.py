"""The shop, the star gas station and the daily login."""

from kit import *

from .dialogs import close_button
from .offers import confetti, video_button

STALL_WIDTH = 260
STRIPES = 7


def awning():
    canvas = Canvas(STALL_WIDTH, 62)
    top, eave = (STALL_WIDTH - 44) / STRIPES, (STALL_WIDTH - 4) / STRIPES
    for index in range(STRIPES):
        color = CREAM if index % 2 else RED
        x, foot = 22 + index * top, 2 + index * eave
        flap = box(foot, 14, eave, 43, 17) & box(foot, 36, eave, 26)
        canvas.fill(flap, [darker(color, 0.22), darker(color, 0.06)])
        cloth = polygon([(x, 2), (x + top + 0.3, 2), (foot + eave + 0.3, 37), (foot, 37)])
        canvas.fill(cloth, [darker(color, 0.1), lighter(color, 0.2)])
    return canvas.shadowed(1, 2)


def stall(name):
    """The keeper floats in the window, 176 points above the foot. The game writes the offer on the plate,
    29 points above the foot, so that a pop-up can leave it whole."""
    canvas = Canvas(STALL_WIDTH, 320)
    canvas.fill(box(26, 70, 208, 140), [darker(PLUM, 0.45), PLUM]).put(glow(190, fade(GOLD, 0.45)), y=146)
    canvas.put(scatter_sparkles(Canvas(190, 90), 12, 4, 6, CREAM), y=148)
    for x in (20, 229):
        solid(canvas, box(x, 60, 11, 150, 2), WOOD, 1.5)
    canvas.put(awning(), y=63).put(ribbon(name, 176, 46), y=23)
    canvas.put(icon("chest_open", 58), 60, 178).put(icon("bag", 46), 204, 183)
    canvas.put(icon("lucky_star", 24), 180, 193)

    canvas.put(frame(236, 112, radius=14, header=9), y=264)
    candy(canvas, box(4, 203, STALL_WIDTH - 8, 14, 6), lighter(WOOD, 0.1), 2)
    canvas.put(icon("video", 44), 68, 253).put(glyph("right", 22, lighter(FRAME, 0.4)), 114, 254)
    canvas.put(icon("lucky_star", 44), 156, 253)
    return write(canvas, "×3", 179, 257, 28, GOLD_LEAF, PLUM, align="left")


def station():
    """Two plates, for the prize that is claimed at once and for the video's; the title hides the seam."""
    canvas = Canvas(300, 392).put(confetti(170, 110, 7), y=56).put(mascot(60, "cheer"), y=28)
    canvas.put(frame(292, 326, header=14), y=229)
    canvas.put(panel(240, 74, FRAME, 12, None, 0.3), y=145)
    plate = panel(240, 106, PLUM, 12, GOLD)
    with plate.inside(box(2, 2, 236, 102, 10)):
        plate.put(rays(260, fade(GOLD, 0.3), 16), y=72)
    canvas.put(plate, y=253).put(glyph("plus", 14, GOLD), 153, 262)
    return canvas.put(icon("gift", 42), 230, 145)


def bubble_for_prize():
    """The prize is laid a little up and to the left, where the bubble is drawn too."""
    disc = circle(28, 27, 26.5)
    film = radial(28, 27, 27, [fade(BLUE, 0.1), fade(BLUE, 0.2), fade(WHITE, 0.45)])
    canvas = Canvas(60, 60).fill(disc, film)
    canvas.fill(disc - disc.grown(-1.2), fade(WHITE, 0.7))
    return canvas.fill(arc(28, 27, 22, -65, -25, 2.4), fade(WHITE, 0.8))


def best_sticker(text):
    canvas = solid(Canvas(46, 46), star(23, 23, 22, 12, 0.82, 0.08), RED, 1.2)
    return canvas.put(label(text, 34, 18, 13, outline=darker(RED, 0.5)), angle=-14).shadowed()


def login_card(text):
    return Canvas(280, 344).put(frame(280, 318, header=12), y=185).put(ribbon(text, 196, 50), y=25)


def day_card(color):
    """The amount is written under the star, and the day on the pale band at the foot."""
    canvas = slab(56, 78, color, 10)
    canvas.fill(box(3.5, 55.5, 49, 16.5, 7), fade(WHITE, 0.82))
    return canvas.put(glow(46, fade(WHITE, 0.8)), y=24).put(icon("lucky_star", 34), y=23)


PICTURES = {
    # The shop.
    "shop_stall.png": worded(stall, "Star Shop", "幸运星商城", "幸運星商城"),
    "shop_keeper.png": lambda: mascot(84, "wink"),
    "video_shop.png": worded(
        lambda text: video_button(text, 200, 54, GREEN), "Free Stars", "免费幸运星", "免費幸運星"
    ),
    # The star gas station.
    "StarGasStation/bg.png": station,
    "StarGasStation/title.png": worded(
        lambda text: ribbon(text, 204, 50), "Star Station", "星星加油站", "星星加油站"
    ),
    "StarGasStation/section1_tips.png": worded(
        lambda text: label(text, 52, 72, 16), "Yours\nnow", "立即\n领取", "立即\n領取"
    ),
    "StarGasStation/section2_title.png": worded(
        lambda text: ribbon(text, 160, 32, PURPLE), "Or, for a video", "看视频领更多", "看影片領更多"
    ),
    "StarGasStation/hot.png": worded(best_sticker, "BEST", "超值", "超值"),
    "StarGasStation/hubble.png": bubble_for_prize,
    "StarGasStation/tips.png": worded(
        lambda text: label(text, 240, 16, 11, lighter(FRAME, 0.6), None),
        "Fill up, and fly on to the next stage!", "加满能量，向下一关出发！", "加滿能量，向下一關出發！",
    ),
    "StarGasStation/get.png": worded(lambda text: button(text, 94, 36, BLUE), "Claim", "领取", "領取"),
    # It stands two points above its neighbour, so it is drawn two points lower.
    "StarGasStation/video.png": worded(
        lambda text: Canvas(134, 40).put(video_button(text, 134, 36, ORANGE), y=22),
        "Get More", "领取更多", "領取更多",
    ),
    "StarGasStation/quit.png": close_button,
    # The daily login.
    "bg_daily.png": worded(login_card, "Daily Gift", "每日登录", "每日登入"),
    "bg_daileitem_0.png": lambda: day_card(lighter(BLUE, 0.62)),
    "bg_daileitem_1.png": lambda: day_card(lighter(YELLOW, 0.35)),
}

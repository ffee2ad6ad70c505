"""The revive offer, the settlement, the free-stars card and the flying video."""

from kit import *

BEAM = fade(lighter(GOLD, 0.3), 0.75)
WING_BEATS = (-28, -6, 20, -6)
FLYER_WORDS = ("免费\n道具", "免費\n道具", "Free\nprops!")
WING = path("M 0 4 C 2 -8 14 -13 23 -12 C 24 -7 22 -4 18 -3 C 19 1 16 4 12 3 C 11 8 5 9 0 4 Z")


def ribbon_title(text, drop=0):
    """Words for "bg_gift1.png". `drop` lowers them from a place above the ribbon onto its band."""
    canvas = Canvas(128, 32 + 2 * drop)
    return write(canvas, text, 64, 16 + 2 * drop, 20, outline=darker(ORANGE, 0.55), width=124, height=32)


def video_button(text, width, height, color):
    return button(text, width, height, color, icon("video", height * 0.68), size=height * 0.45)


def free_revive(text):
    """The countdown is written in the plate at the right."""
    canvas = slab(176, 42, GREEN).put(icon("video", 28), 24, 19)
    well(canvas, box(131, 10, 34, 21, 11), darker(GREEN, 0.55))
    return write(canvas, text, 85, 19, 19, outline=darker(GREEN, 0.55), width=88)


def paid_revive(text):
    """The price is written in the plate at the left."""
    canvas = slab(176, 42, GREEN)
    well(canvas, box(9, 10, 54, 21, 11), darker(GREEN, 0.55)).put(icon("lucky_star", 28), 58, 19.5)
    return write(canvas, text, 118, 19, 19, outline=darker(GREEN, 0.55), width=88)


def garland_link():
    """Seven of them side by side make one garland."""
    canvas = Canvas(34, 30).fill(path("M 0 3 C 10 9 24 9 34 3", 1), lighter(FRAME, 0.4))
    return canvas.put(icon("gift", 20), 17, 17)


def hanging_star():
    canvas = Canvas(18, 30).fill(line([(9, 0), (9, 14)], 0.8), lighter(FRAME, 0.4))
    return canvas.put(icon("lucky_star", 18), 9, 20)


def confetti(width, height, seed):
    canvas = scatter_sparkles(Canvas(width, height), 12, seed, 8, CREAM)
    for index, (name, color) in enumerate([*TILE_COLORS.items()] * 2):
        x, y = polar(0.44 - index % 2 * 0.07, index * 25 - 112)
        with canvas.at(width * (0.5 + x), height * (0.5 + y), angle=index * 40):
            solid(canvas, tile_star(name, 0, 0, 8 - index % 3), color, 1)
    return canvas


def flyer(beat, heading):
    """A winged screen; `heading` is -1 to the left, 1 to the right and 0 at rest."""
    canvas = Canvas(76, 56)
    with canvas.at(38, 28 - beat / 14, angle=heading * 9):
        for side in (-1, 1):
            wing = WING.turned(beat).moved(12, 1).scaled(side, 1)
            canvas.fill(wing.grown(1), darker(FRAME, 0.3)).fill(wing, [WHITE, lighter(BLUE, 0.65)])
        return canvas.put(icon("video", 36), 0, 0)


def resting_flyer(text, step):
    """The game anchors it at three tenths of its width, where the screen is."""
    canvas = Canvas(130, 56).put(flyer(WING_BEATS[step * 2], 0), 39, 28)
    sign = light_panel(50, 38, 11)
    write(sign, text, 25, 17, 14, darker(RED, 0.2), None, 42, 29)
    return canvas.put(sign, 102, 28, 1 + step * 0.05, step * 6 - 3)


def flyer_frames():
    flying = [partial(flyer, beat, heading) for heading in (-1, 1) for beat in WING_BEATS]
    resting = [partial(resting_flyer, text, step) for text in FLYER_WORDS for step in (0, 1)]
    return {
        **{f"f{number}.png": draw for number, draw in enumerate(flying, 1)},
        **{f"fly{number}.png": draw for number, draw in enumerate(resting, 1)},
    }


PICTURES = {
    # The revive offer.
    "bg_effect2.png": lambda: rays(250, BEAM),
    "bg_star2.png": lambda: confetti(220, 170, 3),
    "life_star.png": lambda: Canvas(112, 100).put(mascot(108, "sad"), y=51),
    "life_title.png": worded(partial(ribbon_title, drop=27), "Try Again?", "再试一次？", "再試一次？"),
    "free_video.png": worded(free_revive, "Revive Free", "免费复活", "免費復活"),
    "life_continue.png": worded(paid_revive, "Revive", "立即复活", "立即復活"),
    # The settlement.
    "SettleAccounts/title.png": worded(partial(ribbon_title, drop=30), "Your Reward", "闯关奖励", "闖關獎勵"),
    "SettleAccounts/tips_bg.png": lambda: panel(240, 22, FRAME, 8, None, 0.4),
    "SettleAccounts/star.png": lambda: icon("lucky_star", 32),
    "SettleAccounts/get.png": worded(lambda text: button(text, 110, 36), "Claim", "领取", "領取"),
    "SettleAccounts/video_get.png": worded(
        lambda text: video_button(text, 116, 36, ORANGE), "Double It", "双倍领取", "雙倍領取"
    ),
    # The free-stars card.
    "video_tips.png": worded(ribbon_title, "Free Stars", "免费幸运星", "免費幸運星"),
    "video_tips_text.png": worded(
        lambda text: label(text, 220, 26, 18, GOLD_LEAF), "Thanks for watching!", "恭喜获得奖励", "恭喜獲得獎勵"
    ),
    "daily_ok.png": worded(lambda text: video_button(text, 124, 36, GREEN), "Get Stars", "领取星星", "領取星星"),
    "bg_gift2.png": garland_link,
    "star_10.png": hanging_star,
    "/plist/flyVideo": sheet(flyer_frames()),
    # The celebration of the other modes' results.
    "endLess/bg_effect.png": lambda: rays(200, BEAM),
    "endLess/bg_smile.png": lambda: confetti(230, 190, 5),
    "endLess/star_smile.png": lambda: Canvas(116, 128).put(mascot(116, "cheer"), y=60),
}

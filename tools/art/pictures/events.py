"""The events window with its tabs and pop-ups, and the invitation screen."""

from kit import *

from .dialogs import caption, dialog_frame
from .offers import confetti

TAB_WIDTH, TAB_HEIGHT = 46, 52
GLINT = lighter(FRAME, 0.45)

# The seven days of the sign-in, on a picture of 230 x 150.
SIGN_TRAIL = [(23.5, 0), (73, 45), (23.5, 90), (73, 135), (127, 98), (197, 135), (197, 51)]


def window_title(text):
    return ribbon(text, 176, 46)


def tab(color, rim=None):
    shape = box(1, 1, TAB_WIDTH - 2, TAB_HEIGHT - 2, 10)
    canvas = Canvas(TAB_WIDTH, TAB_HEIGHT).fill(shape, [lighter(color, 0.1), darker(color, 0.08)])
    return canvas.fill(shape - shape.grown(-1.6), rim) if rim else canvas


def tab_face(picture, text):
    canvas = Canvas(TAB_WIDTH, TAB_HEIGHT).put(picture(), y=19)
    return write(canvas, text, TAB_WIDTH / 2, 41, 11.5, width=TAB_WIDTH - 6)


def red_packet(width, height):
    """Its lower half stays plain for the button and the countdown."""
    canvas = slab(width, height, darker(RED, 0.1), width * 0.09)
    middle, fold = width / 2, height * 0.3
    edge = f"M 0 {fold} C {middle * 0.6} {fold * 1.6} {middle * 1.4} {fold * 1.6} {width} {fold}"
    flap = path(f"{edge} L {width} 0 L 0 0 Z")
    with canvas.inside(box(1.2, 0.6, width - 2.4, height, width * 0.09)):
        canvas.shadow(flap, width / 90, width / 60).fill(flap, [lighter(RED, 0.3), RED])
        canvas.fill(path(edge, max(1, width / 60)), GOLD)
    return canvas.put(icon("coin", width * (0.34 if width > 50 else 0.55)), middle, fold * 1.42)


def button_words(text):
    """For "cell_button.png"."""
    return write(Canvas(58, 24), text, 29, 10.6, 13.5, outline=darker(GREEN, 0.55), width=55)


def band():
    """Fades away at both ends, so that it may run past a panel's edge."""
    colors = [fade(FRAME, alpha) for alpha in (0, 0.04, 0.3, 0.36, 0.36, 0.36, 0.3, 0.16, 0)]
    return Canvas(112, 22).wash(linear((0, 0), (112, 0), colors))


def rule(width, height, alpha):
    return Canvas(width, height).fill(box(0, (height - 1) / 2, width, 1), fade(GLINT, alpha))


def prop_tile():
    """The amount is written on the dark strip at its foot."""
    canvas = panel(42, 50, darker(FRAME, 0.2), 8, GLINT)
    with canvas.inside(box(1.75, 1.75, 38.5, 46.5, 7)):
        canvas.put(glow(44, fade(WHITE, 0.4)), 21, 20).fill(box(0, 37, 42, 13), fade(INK, 0.6))
    return canvas


def pennant():
    shape = polygon([(-4, 1), (76, 1), (67, 11), (76, 21), (-4, 21)], 2)
    return solid(Canvas(76, 22), shape, darker(PURPLE, 0.3), 1)


def festoon():
    """Stars on two swags of string, clear in the middle for whatever stands there."""
    canvas = Canvas(240, 62)
    colors = list(TILE_COLORS.items())
    for side in (-1, 1):
        with canvas.at(120, 0):
            canvas.fill(path("M 62 3 C 78 20 100 22 118 8", 0.9).scaled(side, 1), GLINT)
            for index, (x, top, drop) in enumerate([(74, 12, 12), (92, 17, 28), (109, 13, 14)]):
                name, color = colors[(index + (0 if side < 0 else 2)) % len(colors)]
                canvas.fill(line([(side * x, top), (side * x, top + drop)], 0.7), GLINT)
                solid(canvas, tile_star(name, side * x, top + drop + 4, 8.5), color, 1)
    return canvas


def friends():
    canvas = Canvas(170, 130)
    canvas.put(mascot(58, "wink", lighter(BLUE, 0.2), -14), 36, 92)
    canvas.put(mascot(58, "happy", lighter(PINK, 0.15), 14), 134, 92)
    return canvas.put(mascot(92, "cheer"), 85, 72).put(icon("heart", 22), 133, 48, angle=14)


def share_badge():
    """The amount is written right of the star."""
    return bubble(46, 28, 14, 5, RED, 9).put(icon("lucky_star", 16), 11.5, 11.5)


def sign_trail():
    canvas = Canvas(230, 150).fill(line(SIGN_TRAIL, 9), fade(FRAME, 0.3))
    for (x0, y0), (x1, y1) in zip(SIGN_TRAIL, SIGN_TRAIL[1:]):
        for step in range(2, 8):
            canvas.fill(circle(x0 + (x1 - x0) * step / 9, y0 + (y1 - y0) * step / 9, 1.4), GLINT)
    return canvas


def day_star(color, lit=True):
    canvas = Canvas(38, 38)
    if lit:
        canvas.put(glow(38, fade(color, 0.7)))
    return solid(canvas, star(19, 20, 18.5), color, 1.6)


def torch():
    canvas = Canvas(34, 46).put(glow(32, fade(ORANGE, 0.7)), 16, 16)
    with canvas.at(19, 24, angle=-22):
        flame = path("M 0 -21 C 3 -14 9 -12 8 -5 C 7 2 -7 2 -8 -5 C -9 -11 -2 -13 0 -21 Z")
        canvas.fill(flame, [RED, ORANGE]).fill(flame.scaled(0.55).moved(0, -1), [GOLD, CREAM])
        solid(canvas, polygon([(-4, 3), (4, 3), (2, 21), (-2, 21)], 1.5), WOOD, 1)
        solid(canvas, box(-7.5, -1, 15, 5.5, 2), GOLD, 1)
    return canvas


def grid_cell():
    return Canvas(30, 14).put(bar_track(29, 13))


def text_field(width, height, color, rim):
    return panel(width, height, color, height * 0.3, rim)


def invite_tab(color):
    """The right one of the pair; the left one is its mirror image."""
    return Canvas(116, 36).put(slab(113, 36, color, 11), 59.5)


def invite_tab_words(text):
    return write(Canvas(104, 32), text, 52, 14.5, 15, width=100)


def in_folder(folder, pictures):
    return {f"{folder}/{name}": draw for name, draw in pictures.items()}


WINDOW = {
    "bg.png": lambda: dialog_frame(110, 110),
    "bg_title.png": worded(window_title, "Events", "活动中心", "活動中心"),
    "item_normal.png": lambda: tab(darker(FRAME, 0.25)),
    "item_select.png": lambda: Canvas(TAB_WIDTH, TAB_HEIGHT + 2).put(tab(NIGHT, GOLD), y=TAB_HEIGHT / 2),
    "item_giftbag.png": worded(partial(tab_face, partial(icon, "gift", 30)), "Packs", "礼包", "禮包"),
    "item_oldfriend.png": worded(partial(tab_face, partial(red_packet, 23, 29)), "Luck", "红包", "紅包"),
    "item_challenge.png": worded(partial(tab_face, partial(icon, "cup", 30)), "Goals", "挑战", "挑戰"),
    "item_share.png": worded(partial(tab_face, partial(icon, "heart", 28)), "Share", "分享", "分享"),
    "item_pay.png": lambda: icon("chest_open", 32),
    # What the tabs share.
    "cell_button.png": lambda: slab(63, 26, GREEN, 8.5),
    "props_bg.png": prop_tile,
    "label_bg.png": band,
    "line.png": lambda: rule(12, 2.5, 0.45),
    "fineline.png": lambda: rule(12, 1, 0.7),
    "c_star.png": lambda: Canvas(8, 8).fill(star(4, 4.3, 4), GLINT),
    "bg_effect.png": lambda: rays(230, fade(lighter(GOLD, 0.3), 0.55), 14),
    "o_title_bg.png": festoon,
    # Welfare and challenges.
    "progress_bg.png": lambda: bar_track(62, 14),
    "text_pay.png": worded(button_words, "Top up", "去充值", "去儲值"),
    "text_go.png": worded(button_words, "Go", "去完成", "去完成"),
    "text_get.png": worded(button_words, "Claim", "领取", "領取"),
    "text_toget.png": worded(button_words, "Claimed", "已领取", "已領取"),
    # Gift packs and sharing.
    "gift_title_bg.png": pennant,
    "gift_star.png": lambda: confetti(92, 96, 3),
    "share_stars.png": friends,
    "share_star_bg.png": share_badge,
    "text_share.png": worded(button_words, "Share", "分享", "分享"),
    # The sign-in.
    "sign_curve.png": sign_trail,
    "torch.png": torch,
    "star_dark.png": lambda: day_star(darker(FRAME, 0.25), lit=False),
    "star_blue.png": lambda: day_star(lighter(BLUE, 0.15)),
    "star_yellow.png": lambda: day_star(GOLD),
    "grid_bg.png": grid_cell,
    "grid_dark.png": lambda: bar_fill(25, 8, darker(FRAME, 0.4)),
    "grid_light.png": lambda: bar_fill(25, 8, GOLD),
    # Red packets and the returning player.
    "redpacket.png": lambda: red_packet(128, 192),
    "o_title.png": worded(lambda text: headline(text, 136, 46), "Welcome back!", "欢迎回来", "歡迎回來"),
    "o_props_bg.png": lambda: panel(60, 60, darker(NIGHT, 0.2), 12, GOLD),
    # The pop-up.
    "t_text_sure.png": worded(button_words, "OK", "确定", "確定"),
    "t_text_pay.png": worded(button_words, "Shop", "去商店", "去商店"),
    "t_input.png": lambda: text_field(122, 24, darker(NIGHT, 0.45), FRAME),
    "t_submit.png": worded(lambda text: button(text, 56, 26, BLUE, radius=8.5), "Send", "提交", "提交"),
}

INVITATION = {
    "invite_title.png": worded(window_title, "Invite Friends", "邀请好友", "邀請好友"),
    # The open tab shows the "unselect" picture, and the one that can be selected shows the other.
    "btn_unselect.png": lambda: invite_tab(ORANGE),
    "btn_select.png": lambda: invite_tab(darker(FRAME, 0.25)),
    "text_join.png": worded(invite_tab_words, "Take Part", "参与活动", "參與活動"),
    "text_submit.png": worded(invite_tab_words, "Help a Friend", "为好友点赞", "為好友按讚"),
    "bg_textfield.png": lambda: text_field(180, 30, CREAM, GOLD),
    "btn_submitnum.png": worded(lambda text: button(text, 110, 36), "Send", "提交", "提交"),
    "btn_share.png": worded(
        lambda text: button(text, 140, 36, BLUE, glyph("share", 18)), "Tell Friends", "通知好友", "通知好友"
    ),
    "sepline.png": lambda: rule(2, 1, 0.6),
}

PICTURES = {
    **in_folder("ActiveCenter", WINDOW),
    **in_folder("invite", INVITATION),
    "text_get.png": worded(caption, "Claim", "领取", "領取"),
}

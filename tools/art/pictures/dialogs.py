"""What every dialog is built from, the option panel, toasts and the tutorial overlay."""

from kit import *


def dialog_frame(width, height):
    return candy(Canvas(width, height), box(0.5, 0.5, width - 1, height - 3.5, 18), FRAME, 1.8)


def dialog_ground(side, radius):
    return well(Canvas(side, side), box(0, 0, side, side - 1, radius))


def title_strip():
    """Scaled to the dialog's width; the title's picture stands 17 points above its middle."""
    return Canvas(270, 76).put(ribbon("", 196, 52), y=28)


def close_button():
    return icon_button(glyph("cross", 16), 30, RED)


def back_button():
    """Lit from the front, because most screens show it upside down."""
    canvas = Canvas(50, 50).fill(circle(25, 25, 24.5), darker(BLUE, 0.4))
    canvas.fill(circle(25, 25, 22.5), radial(25, 25, 23, [lighter(BLUE, 0.35), lighter(BLUE, 0.2), BLUE]))
    canvas.fill(circle(25, 25, 21.5).edge(1.5), fade(WHITE, 0.45))
    arrow = GLYPHS["left"].scaled(0.32).moved(24.5, 25)
    return canvas.fill(arrow.grown(1.3), darker(BLUE, 0.25)).fill(arrow, WHITE)


def sound_row(text):
    """The check box and its state are laid over the right half."""
    canvas = panel(190, 38, FRAME, 12, None, 0.35).put(glyph("sound_on", 20), 20, 19)
    return write(canvas, text, 36, 19, 17, width=60, align="left")


def check_box():
    return panel(18, 18, darker(NIGHT, 0.4), 5, lighter(FRAME, 0.4))


def divider():
    colors = [fade(lighter(FRAME, 0.3), alpha) for alpha in (0, 0.8, 0.8, 0)]
    return Canvas(230, 1).wash(linear((0, 0), (230, 0), colors))


def toast_icon(mood, mark, color):
    canvas = Canvas(58, 58).put(mascot(50, mood), 27, 27)
    return canvas.put(icon_button(glyph(mark, 11), 20, color), 47, 43)


def guide_frame():
    """One cell. Only its outermost two points show around the tutorial's square hole."""
    shape = box(0, 0, 32, 32, 4)
    return Canvas(32, 32).fill(shape - shape.grown(-2.5), lighter(GOLD, 0.25))


def loading(step):
    canvas = Canvas(72, 72).put(mascot(38, angle=(0, 10, 0, -10)[step]))
    for index in range(8):
        x, y = polar(29, step * 90 - index * 30)
        canvas.fill(circle(36 + x, 36 + y, 4.2 - index * 0.38), fade(CREAM, 1 - index / 9))
    return canvas


def dialog_title(text):
    return label(text, 120, 34, 21, outline=darker(ORANGE, 0.55))


def caption(text, width=100):
    """Words to lay on "bg_button1.png", raised to the middle of its face."""
    return write(Canvas(width, 32), text, width / 2, 14, 17, outline=darker(GREEN, 0.55), height=28)


PICTURES = {
    "ActiveCenter/t_bg.png": lambda: dialog_frame(110, 110),
    "ActiveCenter/itemLayer_bg.png": lambda: dialog_ground(70, 12),
    "ActiveCenter/bg_title_0.png": title_strip,
    "bg_blue6.png": lambda: dialog_frame(282, 270),
    "bg_blue7.png": lambda: dialog_ground(40, 11),
    "bg_gift1.png": lambda: Canvas(176, 54).put(ribbon("", 176, 48), y=28),
    "bg_effect1.png": lambda: rays(190, fade(lighter(FRAME, 0.35), 0.5), 14),
    "line.png": divider,
    "prop_count.png": lambda: panel(20, 14, NIGHT, 7, CREAM),
    "reddot.png": lambda: badge("", 11),
    "daily_mark.png": lambda: glyph("tick", 30, lighter(GREEN, 0.1), darker(GREEN, 0.65)),
    # Buttons.
    "ActiveCenter/quit.png": close_button,
    "endLess/btnClose.png": close_button,
    "quit_button.png": close_button,
    "option_back.png": back_button,
    "btn_long.png": lambda: slab(104, 34, darker(BLUE, 0.08)),
    "bg_button1.png": lambda: slab(120, 38, GREEN),
    "ok_mission.png": worded(lambda text: button(text, 104, 36), "OK", "确定", "確定"),
    "text_know.png": worded(caption, "Got it", "知道了", "知道了"),
    # Titles.
    "text_tishi.png": worded(dialog_title, "Notice", "提示", "提示"),
    "title_xiaotishi.png": worded(dialog_title, "Tips", "小提示", "小提示"),
    "option_title.png": worded(dialog_title, "Options", "设置", "設定"),
    "option_title_about.png": worded(dialog_title, "About", "关于", "關於"),
    # The option panel.
    "option_button.png": lambda: icon_button(glyph("pause", 16), 32),
    "option_button41.png": lambda: Canvas(30, 20).put(panel(20, 20, CREAM, 10, darker(GREEN, 0.4))),
    "option_sfx.png": worded(sound_row, "Sound", "音效", "音效"),
    "sound_box.png": check_box,
    "text_mainpage.png": worded(caption, "Main Menu", "主菜单", "主選單"),
    "text_xiaotishi.png": worded(caption, "How to Play", "小提示", "小提示"),
    "text_clear_mode.png": worded(partial(caption, width=82), "Tap Mode", "消除模式", "消除模式"),
    # Toasts and overlays.
    "MailBox/tips_bg.png": lambda: light_panel(274, 62, 16),
    "MailBox/tips_success.png": lambda: toast_icon("cheer", "tick", GREEN),
    "MailBox/tips_fail.png": lambda: toast_icon("sad", "cross", RED),
    "/plist/zivar_loading": sheet({f"zivar_loading{n + 1}.png": partial(loading, n) for n in range(4)}),
    "bg_actguide.png": lambda: panel(72, 55, darker(NIGHT, 0.2), 14, GOLD),
    "icon_guide.png": lambda: mascot(46, "wink", angle=-8),
    "tut_rect1.png": guide_frame,
    "cardRoom/guide_finger.png": lambda: icon("hand", 46),
}

"""The stage archive."""

from kit import *

FOLDER = "Images-android/ui_stage"


def word(text):
    """As wide as its text, which may be empty: the words stand in a line with the stage's number."""
    if not text:
        return Canvas(1, 18)
    left, _, right, _ = text_shape(text, 13).bounds
    return label(text, round(right - left) + 5, 18, 13)


def digits():
    """Widened, so that two of them read as one number."""
    canvas = Canvas(180, 22)
    for digit in range(10):
        shape = text_shape(str(digit), 24).scaled(1.3, 1).moved(9 + 18 * digit, 11)
        canvas.fill(shape.grown(1.2), INK).fill(shape, GOLD_LEAF)
    return canvas


def small_heading(text):
    return write(Canvas(56, 16), text, 54, 8, 11, lighter(FRAME, 0.7), None, align="right")


PICTURES = {
    "btn_back.png": lambda: icon_button(glyph("left", 16), 30),
    "btn_info.png": lambda: icon_button(glyph("question", 16), 30, PURPLE),
    "title_stage.png": worded(lambda text: headline(text, 190, 32), "Stage Records", "关卡纪录", "關卡紀錄"),
    "titie_tzgz.png": worded(
        lambda text: label(text, 110, 22, 15, outline=darker(ORANGE, 0.55)), "How It Works", "挑战规则", "挑戰規則"
    ),
    "bg_darkblue.png": lambda: panel(48, 48, darker(NIGHT, 0.4), 13, FRAME, 0.85),
    # A row.
    "bg_cell.png": lambda: panel(52, 48, mix(NIGHT, FRAME, 0.35), 9),
    "bg_cell2.png": lambda: panel(15, 14, darker(NIGHT, 0.35), 4, None),
    "high_history.png": worded(small_heading, "Best", "历史最高", "歷史最高"),
    "text_font_di.png": worded(word, "Stage", "第", "第"),
    "text_font_stage.png": worded(word, "", "关", "關"),
    "text_stage_num.png": digits,
    "btn_begin.png": worded(
        lambda text: label(text, 56, 22, 15, outline=darker(BLUE, 0.6)), "Start", "开始", "開始"
    ),
}

"""The puzzle mode: its stage select, its board's ledge, its results and its help page."""

from kit import *

from .blocks import stone
from .dialogs import caption
from .offers import BEAM, ribbon_title, video_button
from .props import prop_button

PLATE = 52
PLATE_FACE = box(1.5, 1, PLATE - 3, PLATE - 6, 14)


def top_bar():
    color = mix(TEAL, GREEN, 0.3)
    canvas = Canvas(48, 44).wash([color, darker(color, 0.15), darker(color, 0.32)])
    canvas.fill(box(0, 40.5, 48, 1), lighter(color, 0.3))
    return canvas.fill(box(0, 41.5, 48, 3), darker(color, 0.65))


def progress_plate():
    """The game writes the count in its middle."""
    canvas = Canvas(140, 28).put(panel(112, 24, radius=12, rim=TEAL, alpha=0.85))
    return canvas.put(icon("puzzle", 28, ORANGE), 20, 14)


def stage_plate(color):
    """Light, for the game's dark numbers."""
    canvas = candy(Canvas(PLATE, PLATE), PLATE_FACE, color, 3)
    return canvas.fill(box(5.5, 7, PLATE - 11, PLATE - 16, 10), [lighter(color, 0.88), lighter(color, 0.62)])


def hard_stage_plate():
    return stage_plate(ORANGE).put(icon("crown", 18), PLATE / 2, 7.5)


def locked_veil():
    """It lies over a plate, whose number still shows through."""
    canvas = Canvas(PLATE + 8, PLATE)
    canvas.fill((PLATE_FACE + PLATE_FACE.moved(0, 3)).moved(4, 0), fade(mix(NIGHT, FRAME, 0.25), 0.55))
    return canvas.put(icon("lock", 20), PLATE - 2, PLATE - 10)


def ledge(end=False):
    """One cell's worth. The blocks hide its top three points."""
    canvas = Canvas(8 if end else 32, 16)
    left = 0.5 if end else -20
    canvas.fill(box(left, 6, 80, 9.5, 5), fade(INK, 0.3))
    canvas.fill(box(left, 3, 80, 10, 4), darker(FRAME, 0.4))
    canvas.fill(box(left, 3, 80, 7.5, 4), [lighter(FRAME, 0.4), FRAME, darker(FRAME, 0.1)])
    return canvas if end else canvas.fill(star(16, 7.2, 2.7), lighter(GOLD, 0.4))


def result_light():
    """The beams bring a dark halo, which quiets the board behind the result."""
    canvas = Canvas(270, 270).wash(radial(135, 135, 135, [fade(INK, a) for a in (0.9, 0.88, 0.8, 0.5, 0)]))
    return canvas.put(rays(236, BEAM))


def free_badge(text):
    """Raised in its picture, to clear the words of the button that it sits on."""
    sign = write(slab(44, 19, RED), text, 22, 8.4, 11.5, outline=None, width=36)
    return Canvas(44, 29).put(sign, y=9.5)


def help_card(prop, before, after):
    """A prop, and what it makes of a block or two."""
    canvas = panel(130, 74, FRAME, 12, None, 0.3).put(prop_button(prop), 65, 21)
    canvas.put(glyph("right", 15, GOLD), 65, 52)
    for x, blocks in ((27, before), (103, after)):
        for block, y in zip(blocks, (53, 22)):
            canvas.put(block, x, y, 30 / 32)
    return canvas


PICTURES = {
    # The stage select.
    "crazy/bg_top_green.png": top_bar,
    "crazy/puzzle_title.png": worded(
        lambda text: headline(text, 170, 32), "Star Puzzle", "星星解谜", "星星解謎"
    ),
    "crazy/back.png": lambda: icon_button(glyph("left", 19), 32),
    "menu_achievement.png": lambda: icon_button(icon("medal", 23), 32, FRAME),
    "crazy/bg_progress.png": progress_plate,
    "crazy/img_normal.png": partial(stage_plate, TEAL),
    "crazy/img_normal_hard.png": hard_stage_plate,
    "crazy/img_locked.png": locked_veil,
    # Play.
    "crazy/bottom_dock.png": ledge,
    "crazy/bottom_dock_l.png": partial(ledge, end=True),
    "crazy/undo.png": partial(prop_button, "undo"),
    "crazy/item_restart.png": lambda: icon_button(glyph("restart", 19), 32, GREEN),
    # The results.
    "bg_gift.png": result_light,
    "crazy/puzzle_success.png": worded(ribbon_title, "Solved!", "解谜成功", "解謎成功"),
    "crazy/puzzle_fail.png": worded(ribbon_title, "No Moves Left", "解谜失败", "解謎失敗"),
    "text_complate.png": worded(caption, "Done", "完成", "完成"),
    "btn_puzzle_retry.png": worded(
        lambda text: button(text, 164, 38, BLUE, glyph("restart", 22), 17), "Try Again", "再次挑战", "再次挑戰"
    ),
    "free_puzzle_video.png": worded(
        lambda text: video_button(text, 164, 38, GREEN), "Keep Going", "继续挑战", "繼續挑戰"
    ),
    "free_puzzle_video_props.png": worded(free_badge, "+1 prop", "送道具", "送道具"),
    # The help page and the alert.
    "crazy/help_item1.png": lambda: help_card("undo", [tile("blue")], [tile("blue"), tile("green")]),
    "crazy/help_item2.png": lambda: help_card("brush", [tile("red"), tile("yellow")], [tile("red")] * 2),
    "crazy/help_item3.png": lambda: help_card("hammer", [stone(), tile("purple")], [tile("purple")]),
    "crazy/alert_back.png": worded(
        lambda text: label(text, 90, 28, 18, outline=darker(BLUE, 0.55)), "Back", "返回", "返回"
    ),
    "star_blue.png": lambda: icon("lucky_star", 28, BLUE),
    # The exchange.
    "endLess/btn_blue.png": lambda: frame(72, 72, radius=18, border=5),
    "crazy/title_exchange.png": worded(ribbon_title, "Exchange", "兑换奖励", "兌換獎勵"),
    "crazy/bg_exchangeItem.png": lambda: panel(40, 40, FRAME, 10, None, 0.4),
    "crazy/btn_exchange.png": worded(lambda text: button(text, 48, 28), "Trade", "兑换", "兌換"),
    "crazy/exchange_lock.png": lambda: icon("lock", 28),
}

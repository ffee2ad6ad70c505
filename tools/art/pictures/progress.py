"""The level badge and its dialogs, and the daily missions."""

from kit import *

from .dialogs import caption, dialog_title

BAR_HEIGHT = 4
BAR = [lighter(GREEN, 0.5), GREEN]
# Stars popped at once, and the experience on top of one point for each.
BONUSES = (("5+", "+2"), ("11+", "+10"), ("21+", "+20"), ("31+", "+50"))


def level_badge():
    """The bar runs along the track at its foot, from 3 to 59 points."""
    canvas = Canvas(66, 30).put(panel(56, 15, darker(FRAME, 0.25), 7.5, lighter(FRAME, 0.15)), 38, 15.5)
    return canvas.fill(box(0, 24, 62, 6, 3), lighter(FRAME, 0.15)).fill(box(1, 25, 60, 4, 2), INK)


def emblem(draw):
    return draw(Canvas(26, 26)).outlined(0.6).shadowed(0.4, 0.6)


def moon(canvas):
    return solid(canvas, circle(13, 12.5, 11) - circle(18.5, 8.5, 9), lighter(BLUE, 0.55), 1)


def sun(canvas):
    solid(canvas, star(13, 12.5, 12.2, 10, 0.66, 0.08), ORANGE, 0.6)
    return solid(canvas, circle(13, 12.5, 7), YELLOW, 1)


def strip_title(text):
    return label(text, 150, 24, 17, outline=darker(ORANGE, 0.55))


def experience_table(words):
    heading, group, bonus = words
    canvas = Canvas(220, 122)
    write(canvas, heading, 110, 21, 13.5, WHITE, None, 206, 38, wrap=True)
    write(canvas, group, 22, 66, 11, lighter(FRAME, 0.6), None, 38)
    write(canvas, bonus, 22, 99, 11, lighter(FRAME, 0.6), None, 38)
    for index, ((stars, gain), name) in enumerate(zip(BONUSES, ("blue", "green", "purple", "red"))):
        x = 65 + index * 44
        canvas.put(panel(40, 72, INK, 9, None, 0.45), x, 80).put(blank_tile(TILE_COLORS[name], 34), x, 66)
        write(canvas, stars, x, 64.5, 14, outline=darker(TILE_COLORS[name], 0.55))
        write(canvas, gain, x, 99, 16, GOLD_LEAF)
    return canvas


def row_button(color, text):
    return button(text, 54, 23, color, size=12.5)


CLAIM = ("Claim", "领取", "領取")

PICTURES = {
    # The badge.
    "bg_indicator.png": level_badge,
    "progress.png": lambda: Canvas(1, BAR_HEIGHT).wash(BAR),
    "progress_r.png": lambda: Canvas(2, BAR_HEIGHT).fill(circle(0, 2, 2), BAR),
    "level_1.png": partial(emblem, moon),
    "level_2.png": partial(emblem, sun),
    "level_3.png": partial(icon, "crown", 26),
    # The older dialogs' frame and title strip.
    "bk_image_2.png": lambda: frame(110, 110, header=6),
    "title_image.png": lambda: slab(40, 26, ORANGE, 10),
    "text_ok.png": worded(caption, "OK", "确定", "確定"),
    "text_canel.png": worded(caption, "Cancel", "取消", "取消"),
    # The level dialog and the level's award.
    "text_level.png": worded(strip_title, "Your Level", "我的等级", "我的等級"),
    "text_levelup.png": worded(dialog_title, "Level Up!", "升级啦！", "升級啦！"),
    "text_expinfo.png": worded(
        experience_table,
        ("Each star popped in the classic game earns 1 XP. Big groups earn more!", "Group", "Bonus"),
        ("经典玩法中每消除一颗星星得一点经验\n一次消得越多，额外经验越多！", "消除", "额外"),
        ("經典玩法中每消除一顆星星得一點經驗\n一次消得越多，額外經驗越多！", "消除", "額外"),
    ),
    "bg_blue2.png": lambda: nine_slice(darker(NIGHT, 0.45), 9),
    "bg_blue3.png": lambda: nine_slice(FRAME, 9, None, 0.35),
    "bg_green.png": lambda: nine_slice(lighter(GREEN, 0.88), 9, GREEN),
    "bg_current_level.png": lambda: panel(44, 18, darker(GREEN, 0.25), 9, None),
    "star_3.png": lambda: mascot(56, "cheer"),
    # The daily missions.
    "text_meiri_renwu.png": worded(strip_title, "Daily Missions", "每日任务", "每日任務"),
    "text_task101.png": worded(
        lambda text: label(text, 40, 16, 12, lighter(FRAME, 0.65), None), "Task", "任务", "任務"
    ),
    "text_continue_refresh.png": worded(caption, "Refresh", "继续刷新", "繼續刷新"),
    "bg_blue.png": lambda: nine_slice(darker(NIGHT, 0.45), 9, None),
    "bg_task_blue1.png": lambda: panel(242, 49, mix(FRAME, NIGHT, 0.45), 8, None),
    "bg_task_blue2.png": lambda: panel(242, 49, mix(FRAME, NIGHT, 0.6), 8, None),
    "task_prob.png": lambda: bar_track(60, 13),
    "star_task.png": lambda: icon("lucky_star", 20),
    "btn_refresh.png": worded(lambda text: button(text, 72, 28, BLUE), "Refresh", "刷新", "刷新"),
    "enable_mission.png": worded(partial(row_button, GREEN), *CLAIM),
    "disable_mission.png": worded(partial(row_button, GREY), *CLAIM),
    "already_mission.png": worded(partial(row_button, darker(FRAME, 0.2)), "Taken", "已领取", "已領取"),
}

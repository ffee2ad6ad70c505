"""The older pop-ups, tutorial and pause screen, and the two video offers that nothing opens."""

from kit import *

from .offers import confetti, ribbon_title


def reward_button(color, symbol):
    """The number of stars is written at the right end."""
    canvas = slab(108, 42, color).put(symbol, 22, 19.5).put(icon("lucky_star", 26), 54, 19)
    return write(canvas, "×", 73, 20, 16, outline=darker(color, 0.55))


def play_button():
    return icon_button(glyph("play", 36), 72, PURPLE)


def pill(symbol, color, *texts):
    """A button of 120 by 40 points with a symbol before its words."""
    return worded(lambda text: button(text, 120, 40, color, glyph(symbol, 18), 16), *texts)


def answer(color, *texts):
    return worded(lambda text: button(text, 108, 38, color), *texts)


def network(symbol, color, *texts):
    return worded(lambda text: button(text, 102, 40, color, glyph(symbol, 18), 16), *texts)


def paused(text):
    canvas = Canvas(200, 140).put(glow(110, fade(GOLD, 0.35)), 100, 55)
    return canvas.put(mascot(84, "sleep", angle=-8), 100, 54).put(headline(text, 180, 42), 100, 118)


def strip_title(text):
    return label(text, 130, 22, 16, outline=darker(ORANGE, 0.55))


def sentence(height, fill=WHITE):
    return lambda text: label(text, 224, height, 16, fill, None)


PICTURES = {
    # The video offers.
    "video_title.png": worded(ribbon_title, "Watch & Win", "看视频领奖", "看影片領獎"),
    "video_play.png": play_button,
    "bg_blue10.png": lambda: frame(72, 72),
    "title_reward.png": worded(ribbon_title, "Star Reward", "幸运星奖励", "幸運星獎勵"),
    "btn_reward1.png": lambda: reward_button(GREEN, glyph("tick", 20)),
    "btn_reward2.png": lambda: reward_button(ORANGE, icon("video", 28)),
    # The question and the invitation to share.
    "panel_bg.png": lambda: frame(260, 116),
    "option_yes.png": answer(GREEN, "Yes", "是", "是"),
    "option_no.png": answer(BLUE, "No", "否", "否"),
    "alert_body.png": lambda: frame(286, 144),
    "facebook.png": network("person", BLUE, "Friends", "好友", "好友"),
    "twitter.png": network("share", TEAL, "Post", "动态", "動態"),
    "delete.png": lambda: icon_button(glyph("cross", 14), 26, RED),
    # The tutorial.
    "text_tutorials_title1.png": worded(strip_title, "Welcome!", "新手引导", "新手引導"),
    "text_tutorials_title2.png": worded(strip_title, "Well Done!", "引导完成", "引導完成"),
    "text_tutorials2.png": worded(
        sentence(46),
        "Pop stars with one tap or two.\nShall I show you how?",
        "点一下或点两下都能消除，\n来看看怎么切换吧！",
        "點一下或點兩下都能消除，\n來看看怎麼切換吧！",
    ),
    "text_tutorials3.png": worded(sentence(24), "You know all there is to know.", "你已经全部学会了！", "你已經全部學會了！"),
    "text_tutorials4.png": worded(
        sentence(24, GOLD_LEAF), "Here are 5 lucky stars for you!", "送你5枚幸运星", "送你5枚幸運星"
    ),
    "text_pass.png": worded(lambda text: button(text, 84, 38, FRAME, size=17), "Skip", "跳过", "跳過"),
    "bg_little_star.png": lambda: confetti(200, 100, 2),
    "star_yellow.png": lambda: mascot(76),
    "tut_down.png": lambda: glyph("down", 34, GOLD, darker(GOLD, 0.6)),
    # The pause screen.
    "option_background0.png": lambda: sky(theme="dusk", seed=6),
    "option_paused.png": worded(paused, "Paused", "暂停", "暫停"),
    "option_resume.png": lambda: icon_button(glyph("play", 15), 30, GREEN),
    "option_mainmenu.png": pill("home", ORANGE, "Main Menu", "主菜单", "主選單"),
    "mission_button.png": pill("list", PURPLE, "Missions", "每日任务", "每日任務"),
    "sound_on.png": pill("sound_on", BLUE, "Sound On", "音效：开", "音效：開"),
    "sound_off.png": pill("sound_off", GREY, "Sound Off", "音效：关", "音效：關"),
    "menu_help.png": pill("question", TEAL, "Help", "小帮手", "小幫手"),
    "mode_1.png": pill("refresh", GREEN, "One Tap", "点1下", "點1下"),
    "mode_2.png": pill("refresh", GREEN, "Two Taps", "点2下", "點2下"),
    "bg_dialog.png": lambda: frame(281, 167),
}

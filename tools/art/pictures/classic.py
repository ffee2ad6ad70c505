"""The classic play screen: cheers, the brush's palette, particles and the event bridge."""

from kit import *

FIREWORKS = (RED, GREEN, BLUE, YELLOW, PINK)


def score_shade():
    """Dims the aurora behind the score board."""
    return Canvas(320, 114).wash([fade(INK, alpha) for alpha in (0.55, 0.5, 0.36, 0.14, 0)])


def cheer(color, text):
    canvas = Canvas(280, 96)
    canvas.fill(ellipse(140, 48, 105, 22), fade(color, 0.6))
    canvas = scatter_sparkles(canvas.blurred(10), 12, len(text), 9, lighter(color, 0.7))
    fill = [WHITE, lighter(color, 0.55), color]
    return canvas.put(headline(text, 250, 70, fill, darker(color, 0.68)).outlined(1.5, WHITE))


def stage_clear(text):
    """It shrinks to a quarter and stays as a badge, so the words are as large as can be."""
    canvas = Canvas(330, 100).put(ribbon(text, 330, 84, GREEN, size=46), y=56)
    canvas.put(icon("lucky_star", 44, angle=-15), 42, 22)
    return canvas.put(icon("lucky_star", 44, angle=15), 288, 22)


def palette_arrow():
    tip = polygon([(0, -2), (18, -2), (9, 10)], 2)
    return Canvas(18, 10).fill(tip, lighter(FRAME, 0.45))


def burst_particle(points, waist):
    """White, because each burst tints it."""
    return Canvas(24, 24).fill(star(12, 12.5, 12.5, points, waist), [WHITE, mix(WHITE, BLACK, 0.12)])


def ember(color):
    return glow(16, color).fill(twinkle(8, 8, 8), lighter(color, 0.3)).put(glow(7))


def lightning():
    """It repeats along the bolt, so its sides are powers of two."""
    return Canvas(8, 8).wash([fade(BLUE, 0), fade(BLUE, 0.7), WHITE, fade(BLUE, 0.7), fade(BLUE, 0)])


def bridge():
    """A rainbow of starlight; the hearts climb it from 20 to 45 points above the bottom."""
    canvas = Canvas(302, 50)
    for index, color in enumerate((PINK, GOLD, TEAL)):
        span = path("M 5 38 C 70 12 232 12 297 38", 3.5).moved(0, index * 3.5)
        canvas.shadow(span, 1.5, 0, fade(color, 0.6)).fill(span, lighter(color, 0.25))
    for x, y in ((40, 29), (95, 21), (151, 19), (207, 21), (262, 29)):
        canvas.put(sparkle(12), x, y)
    return canvas


def joined_hearts():
    canvas = glow(90, fade(PINK, 0.7)).put(icon("heart", 48, BLUE, 14), 58, 42)
    return canvas.put(icon("heart", 48, PINK, -14), 34, 48)


PICTURES = {
    "bg_hiscore.png": score_shade,
    "combo_good.png": worded(partial(cheer, GREEN), "Good!", "不错!", "不錯!"),
    "combo_cool.png": worded(partial(cheer, BLUE), "Cool!", "真酷!", "真酷!"),
    "combo_awesome.png": worded(partial(cheer, PURPLE), "Awesome!", "太棒了!", "太棒了!"),
    "combo_fantastic.png": worded(partial(cheer, ORANGE), "Fantastic!", "无与伦比", "無與倫比"),
    "stage_clear.png": worded(stage_clear, "Stage Clear", "恭喜过关", "恭喜過關"),
    "color_bg.png": lambda: panel(212, 46, NIGHT, 9, lighter(FRAME, 0.45)),
    "color_arrow.png": palette_arrow,
    "color_back.png": lambda: icon_button(glyph("undo", 18), 32, GREY),
    "particle.png": partial(burst_particle, 5, 0.52),
    "endLess/particle.png": partial(burst_particle, 4, 0.45),
    **{f"fireworks/fireworks_{n:02}.png": partial(ember, color) for n, color in enumerate(FIREWORKS, 1)},
    "/plist/lighting.png": lightning,
    "bridge.png": bridge,
    "heart_w.png": lambda: icon("heart", 22, PINK),
    "heart_m.png": lambda: icon("heart", 22, BLUE),
    "heart_mw.png": joined_hearts,
}

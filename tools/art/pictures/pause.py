"""The plates of the modes' pause panels, and what stands on them."""

from kit import *


def plate():
    """White, since the game tints it; its middle is flat, since the game stretches it."""
    canvas, shape = Canvas(30, 30), box(0.5, 0.5, 29, 26.5, 9)
    canvas.fill(shape.moved(0, 2.5), mix(WHITE, INK, 0.42)).fill(shape, mix(WHITE, INK, 0.06))
    with canvas.inside(shape.grown(-1)):
        return canvas.fill(box(0, 0, 30, 10), [WHITE, fade(WHITE, 0)])


def symbol(name):
    return Canvas(38, 42).put(glyph(name, 34), y=19.5)


def sound_ban():
    stroke = line([(6, 34), (32, 5)], 3.5)
    return Canvas(38, 42).fill(stroke.grown(1.5), WHITE).fill(stroke, RED)


PICTURES = {
    "su_btnback.png": plate,
    "un_pauseuihomebtn.png": partial(symbol, "home"),
    "un_pauseuiconbtn.png": partial(symbol, "play"),
    "un_pauseuinewgamebtn.png": partial(symbol, "restart"),
    "un_pauseuiaudiobtn.png": partial(symbol, "sound_on"),
    "un_pauseaudioban.png": sound_ban,
}

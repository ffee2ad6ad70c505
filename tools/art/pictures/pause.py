"""The plates of the modes' pause panels, and what stands on them."""

from kit import *


FACE = box(0.5, 0.5, 29, 26.5, 9)


def plate():
    """White, since the game tints it."""
    canvas = Canvas(30, 30).fill(FACE.moved(0, 2.5), mix(WHITE, INK, 0.42))
    return canvas.fill(FACE, [WHITE, mix(WHITE, INK, 0.1)])


def gloss():
    """The light on a plate, which no tint could give it."""
    canvas = Canvas(30, 30).fill(FACE, [fade(WHITE, 0.2), fade(WHITE, 0)])
    canvas.fill(FACE - FACE.moved(0, -0.8), fade(WHITE, 0.25))
    return canvas.fill(box(0, 0, 30, 14) & FACE.grown(-1.2), [fade(WHITE, 0.5), fade(WHITE, 0.06)])


def symbol(name):
    return Canvas(38, 42).put(glyph(name, 34), y=19.5)


def sound_ban():
    stroke = line([(6, 34), (32, 5)], 3.5)
    return Canvas(38, 42).fill(stroke.grown(1.5), WHITE).fill(stroke, RED)


PICTURES = {
    "su_btnback.png": plate,
    "plate_gloss.png": gloss,
    "un_pauseuihomebtn.png": partial(symbol, "home"),
    "un_pauseuiconbtn.png": partial(symbol, "play"),
    "un_pauseuinewgamebtn.png": partial(symbol, "restart"),
    "un_pauseuiaudiobtn.png": partial(symbol, "sound_on"),
    "un_pauseaudioban.png": sound_ban,
}

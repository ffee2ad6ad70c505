"""Buttons, panels and ribbons. Each fills its canvas, shadow included."""

from .canvas import Canvas
from .lettering import write
from .palette import BLUE, CREAM, FRAME, GREEN, INK, NIGHT, ORANGE, RED, WHITE, WOOD
from .palette import darker, fade, lighter, mix
from .shapes import box, polygon


def candy(canvas, shape, color, lip=2.5):
    """The one recipe: a soft shadow, a darker lip, a graded face and a shine across the top."""
    left, top, right, bottom = shape.bounds
    canvas.shadow(shape, lip * 0.22, lip * 1.3)
    canvas.fill(shape + shape.moved(0, lip / 2) + shape.moved(0, lip), darker(color, 0.36))
    canvas.fill(shape, [lighter(color, 0.26), color, darker(color, 0.07)])
    canvas.fill(shape - shape.moved(0, -lip * 0.3), fade(lighter(color, 0.45), 0.55))
    depth = min((bottom - top) * 0.48, 22)
    shine = box(left, top, right - left, depth) & shape.grown(-lip * 0.45)
    return canvas.fill(shine, [fade(WHITE, 0.5), fade(WHITE, 0.16), fade(WHITE, 0.05)])


def solid(canvas, shape, color, bevel=3):
    """A softly bevelled piece, lit from above: what icons are built from."""
    canvas.fill(shape, [lighter(color, 0.3), color, darker(color, 0.08)])
    canvas.fill(shape - shape.moved(-bevel * 0.4, -bevel * 1.2), fade(darker(color, 0.4), 0.55))
    return canvas.fill(shape - shape.moved(bevel * 0.3, bevel * 0.8), fade(WHITE, 0.5))


def _lip(width, height):
    return min(3, max(1.2, min(width, height) * 0.07))


def face_centre(canvas):
    """The middle of a button's face, which lies a little above the picture's."""
    return (canvas.width / 2, canvas.height / 2 - _lip(canvas.width, canvas.height) * 0.55)


def slab(width, height, color, radius=None):
    """A blank button; by default a pill, or a disc when it is square."""
    lip = _lip(width, height)
    face = box(lip * 0.4, lip * 0.2, width - lip * 0.8, height - lip * 1.9, radius or height)
    return candy(Canvas(width, height), face, color, lip)


def button(text, width, height, color=GREEN, icon=None, size=None, radius=None):
    """A pill with words and, if given, an icon (a canvas) at its left."""
    canvas = slab(width, height, color, radius)
    y = face_centre(canvas)[1]
    left = right = min(height * 0.25, width * 0.08)
    if icon:
        canvas.put(icon, height * 0.2 + icon.width / 2, y)
        left = height * 0.2 + icon.width
    room = width - left - right
    return write(canvas, text, left + room / 2, y - 0.4, size or height * 0.48, WHITE,
                 darker(color, 0.55), room, height * 0.82)


def icon_button(icon, size, color=BLUE, radius=None):
    """A round button that carries an icon (a canvas); with a radius, a square one."""
    canvas = slab(size, size, color, radius)
    return canvas.put(icon, *face_centre(canvas))


def well(canvas, shape, color=NIGHT):
    """Sinks a shape into whatever lies under it."""
    canvas.fill(shape.moved(0, 0.8), fade(WHITE, 0.25))
    canvas.fill(shape, [darker(color, 0.06), lighter(color, 0.06)])
    return canvas.fill(shape - shape.moved(0, 1.4), fade(INK, 0.28))


def frame(width, height, inside=NIGHT, color=FRAME, header=0, radius=20, border=7):
    """A dialog's frame round a dark (or, given CREAM, light) ground, under an optional header."""
    canvas = slab(width, height, color, radius)
    top = border + header
    ground = box(border + 1, top, width - 2 * border - 2, height - top - border - 4.5,
                 max(2, radius - border + 1))
    return well(canvas, ground, inside)


def panel(width, height, color=NIGHT, radius=10, rim=FRAME, alpha=1):
    """A quiet ground with a thin rim, dark for white text. It stretches as a nine-slice."""
    shape = box(0.5, 0.5, width - 1, height - 1, radius)
    canvas = Canvas(width, height).fill(shape, [fade(lighter(color, 0.05), alpha), fade(color, alpha)])
    return canvas.fill(shape - shape.grown(-1.25), [lighter(rim, 0.25), rim]) if rim else canvas


def light_panel(width, height, radius=10):
    """A cream ground for dark text."""
    return slab(width, height, mix(CREAM, ORANGE, 0.05), radius).fill(
        box(2.5, 2, width - 5, height - 4 - _lip(width, height) * 1.6, radius - 2),
        [lighter(CREAM, 0.6), CREAM],
    )


def nine_slice(color=NIGHT, radius=10, rim=FRAME, alpha=1):
    """The smallest panel whose middle third is flat, so that it stretches with zero insets."""
    side = 3 * (radius + 2)
    return panel(side, side, color, radius, rim, alpha)


def ribbon(text, width, height, color=ORANGE, size=None):
    """A title banner with folded tails; the text may be empty."""
    canvas = Canvas(width, height)
    tail, band = min(height * 0.72, width * 0.16), height * 0.76
    top, bottom = height * 0.26, height - 1.5
    end = polygon([(1, top), (tail * 1.3, top), (tail * 1.3, bottom), (1, bottom),
                   (tail * 0.36, (top + bottom) / 2)], 2.5)
    fold = polygon([(tail * 0.72, band), (tail * 1.3, band), (tail * 1.3, bottom)])
    for side, x in ((1, 0), (-1, width)):
        solid(canvas, end.scaled(side, 1).moved(x, 0), darker(color, 0.17), 1)
        canvas.fill(fold.scaled(side, 1).moved(x, 0), darker(color, 0.55))
    candy(canvas, box(tail * 0.68, 0.5, width - tail * 1.36, band - 0.5, height * 0.14), color, 2)
    if text:
        write(canvas, text, width / 2, band / 2, size or band * 0.62, WHITE, darker(color, 0.55),
              width - tail * 1.36 - 10, band)
    return canvas


def badge(text, size, color=RED):
    """A small white-rimmed disc for a count or an alert; the text may be empty."""
    canvas = Canvas(size, size)
    disc = box(0.5, 0.5, size - 1, size - 1, size)
    canvas.fill(disc, WHITE).fill(disc.grown(-size * 0.07), [lighter(color, 0.2), darker(color, 0.1)])
    return write(canvas, text, *canvas.centre, size * 0.68, WHITE, None, size * 0.7) if text else canvas


def bubble(width, height, tip_x=None, tip=8, color=CREAM, radius=10):
    """A speech bubble whose tip points down."""
    x, base = width / 2 if tip_x is None else tip_x, height - tip - 2
    shape = box(2, 2, width - 4, base - 2, radius)
    shape += polygon([(x - tip, base - 2), (x + tip, base - 2), (x, height - 2)], 1.5)
    canvas = Canvas(width, height).fill(shape.grown(1.25), mix(darker(color, 0.3), WOOD, 0.3))
    return canvas.fill(shape, [lighter(color, 0.6), color])


def bar_track(width, height):
    return well(Canvas(width, height), box(0, 0, width, height - 1, height), darker(NIGHT, 0.4))


def bar_fill(width, height, color=GREEN):
    shape = box(0, 0, width, height, height)
    canvas = Canvas(width, height).fill(shape, [lighter(color, 0.3), color, darker(color, 0.15)])
    shine = box(height * 0.3, height * 0.14, width - height * 0.6, height * 0.26, height)
    return canvas.fill(shine, fade(WHITE, 0.45))

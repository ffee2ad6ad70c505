"""Full-colour icons. Each is drawn within 45 units of the origin, in its main colour."""

from .canvas import Canvas, radial
from .effects import twinkle
from .glyphs import GLYPHS
from .lettering import text_shape
from .palette import BLUE, CREAM, FRAME, GOLD, GREEN, INK, NIGHT, ORANGE, PINK, PURPLE, RED
from .palette import SILVER, TEAL, WHITE, WOOD, YELLOW, darker, fade, lighter, mix, rgb
from .shapes import arc, box, circle, ellipse, line, path, polar, polygon, star, union
from .surfaces import solid

ICONS = {}


def _icon(color):
    def register(draw):
        ICONS[draw.__name__.lstrip("_")] = (draw, color)
        return draw

    return register


def icon(name, size, color=None, angle=0):
    """An outlined icon, by its name in ICONS; `color` replaces its main colour."""
    draw, main = ICONS[name]
    large = Canvas(104, 104, density=max(1, round(size / 25)))
    with large.at(52, 51, angle=angle):
        draw(large, color or main)
    finished = large.outlined(3, mix(darker(color or main, 0.6), INK, 0.45)).shadowed(1, 1.5)
    return Canvas(size, size).put(finished, scale=size / 104)


@_icon(GOLD)
def _lucky_star(c, color):
    body = star(0, 4, 51, waist=0.54)
    solid(c, body, color)
    with c.inside(body), c.at(0, 4):
        for angle in range(0, 360, 72):
            facet = polygon([(0, 0), polar(52, angle), polar(30, angle + 36)])
            c.fill(facet, fade(mix(darker(color, 0.15), ORANGE, 0.3 * color[0]), 0.5))
    c.fill(twinkle(-10, -8, 12), WHITE)


@_icon(RED)
def _hammer(c, color):
    with c.at(-1, 3, angle=-38):
        solid(c, box(-7, -14, 14, 64, 7), lighter(WOOD, 0.2))
        solid(c, box(-8.5, 24, 17, 27, 7), FRAME)
        solid(c, box(-28, -37, 56, 34, 5), color)
        solid(c, box(-36, -40, 14, 40, 6) + box(22, -40, 14, 40, 6), GOLD)
        c.fill(star(0, -19, 13), WHITE)


@_icon(PURPLE)
def _brush(c, color):
    with c.at(0, 0, angle=40):
        solid(c, path("M -8 -45 C -8 -56 8 -56 8 -45 L 7 -22 L 22 -10 L -22 -10 L -7 -22 Z"), color)
        bristles = box(-24, 0, 48, 39, 7)
        solid(c, bristles, CREAM)
        with c.inside(bristles):
            for index, paint in enumerate((RED, YELLOW, GREEN, BLUE)):
                c.fill(box(-24 + 12 * index, 14 + index % 2 * 5, 12, 40, 6), [lighter(paint, 0.2), paint])
        solid(c, box(-25, -12, 50, 16, 4), SILVER)


@_icon(GREEN)
def _shuffle(c, color):
    strand = path("M -37 22 C -2 22 -14 -22 20 -22", 15) + polygon([(18, -44), (47, -22), (18, 0)], 6)
    solid(c, strand.scaled(1, -1), YELLOW)
    c.fill(strand.grown(2.5), darker(color, 0.7))
    solid(c, strand, color)


@_icon(GREEN)
def _refresh(c, color):
    solid(c, GLYPHS["refresh"].grown(1.5), color)


@_icon(ORANGE)
def _undo(c, color):
    solid(c, GLYPHS["undo"].grown(2), color)


@_icon(rgb("#4D4A8F"))
def _bomb(c, color):
    c.fill(path("M 14 -18 C 20 -36 26 -24 33 -33", 5), CREAM)
    solid(c, box(-11, -43, 22, 16, 4).turned(32).moved(-7, 10), SILVER)
    c.fill(circle(-7, 10, 34), radial(-19, -4, 54, [lighter(color, 0.35), color, darker(color, 0.6)]))
    c.fill(arc(-7, 10, 26, -80, -35, 5), fade(WHITE, 0.75))
    c.fill(star(-4, 15, 16), [lighter(GOLD, 0.4), GOLD])
    c.fill(star(33, -33, 14, 7, rounding=0.05), ORANGE).fill(star(33, -33, 8, 7), CREAM)


@_icon(RED)
def _rocket(c, color):
    with c.at(1, -1, angle=45):
        c.fill(path("M -11 26 C -16 42 -5 46 0 58 C 5 46 16 42 11 26 Z"), [YELLOW, ORANGE])
        c.fill(path("M -5 26 C -7 36 -2 40 0 45 C 2 40 7 36 5 26 Z"), CREAM)
        fin = path("M 14 0 C 30 6 34 20 31 36 L 12 24 Z")
        solid(c, fin + fin.scaled(-1, 1), color)
        hull = path("M 0 -56 C 26 -34 23 4 14 28 L -14 28 C -23 4 -26 -34 0 -56 Z")
        solid(c, hull, lighter(SILVER, 0.7))
        solid(c, box(-25, -56, 50, 25) & hull, color)
        c.fill(circle(0, -10, 12), darker(SILVER, 0.35))
        solid(c, circle(0, -10, 8.5), BLUE, 2)


@_icon(PURPLE)
def _cube(c, color):
    c.fill(polygon([polar(48, angle) for angle in range(0, 360, 60)], 7), darker(color, 0.7))
    for turn, paints in enumerate([(YELLOW, lighter(YELLOW, 0.4)), (BLUE, color), (RED, GREEN)]):
        (ax, ay), (bx, by) = polar(22.5, turn * 120 - 60), polar(22.5, turn * 120 + 60)
        for i, j in ((0, 0), (0, 1), (1, 0), (1, 1)):
            steps = ((i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1))
            cell = polygon([(ax * u + bx * v, ay * u + by * v) for u, v in steps], 5)
            solid(c, cell.grown(-1.2), paints[(i + j) % 2], 1.5)


@_icon(BLUE)
def _fill(c, color):
    for x, y in ((-40, 4), (3, 4), (-40, -39)):
        solid(c, box(x, y, 38, 38, 9), color)
        c.fill(star(x + 19, y + 20, 13), fade(WHITE, 0.85))
    solid(c, GLYPHS["plus"].scaled(0.52).moved(23, -22), GREEN, 2)


@_icon(YELLOW)
def _bulb(c, color):
    solid(c, box(-13, 20, 26, 24, 8), SILVER)
    c.fill(line([(-11, 31), (11, 31)], 2.5), darker(SILVER, 0.4))
    solid(c, circle(0, -14, 30) + polygon([(-24, 2), (24, 2), (14, 24), (-14, 24)], 5), color)
    c.fill(star(0, -9, 16), lighter(color, 0.85)).fill(arc(0, -14, 23, -75, -30, 4), WHITE)


@_icon(GOLD)
def _cup(c, color):
    handle = path("M 24 -29 L 39 -29 C 41 -8 30 -2 18 0", 7)
    solid(c, handle + handle.scaled(-1, 1) + box(-6, 8, 12, 24), darker(color, 0.12), 2)
    solid(c, path("M -28 -38 L 28 -38 C 28 -2 18 14 0 15 C -18 14 -28 -2 -28 -38 Z"), color)
    solid(c, box(-31, -43, 62, 9, 4) + box(-16, 24, 32, 10, 4), lighter(color, 0.2), 2)
    solid(c, box(-25, 31, 50, 13, 4), PURPLE, 2)
    c.fill(star(0, -13, 15), lighter(color, 0.85))


@_icon(GOLD)
def _crown(c, color):
    tips = [(-38, -18), (0, -32), (38, -18)]
    solid(c, polygon([tips[0], (-18, 0), tips[1], (18, 0), tips[2], (31, 28), (-31, 28)], 3), color)
    solid(c, union(circle(x, y, 7) for x, y in tips), lighter(color, 0.3), 2)
    solid(c, box(-34, 23, 68, 13, 5), darker(color, 0.08), 2)
    solid(c, star(0, 7, 12, 4, 0.7), RED, 2)
    solid(c, circle(-21, 13, 4.5) + circle(21, 13, 4.5), BLUE, 1)


@_icon(GOLD)
def _medal(c, color):
    band = polygon([(-32, -44), (-10, -44), (12, -8), (-10, -8)], 3)
    solid(c, band, BLUE, 2)
    solid(c, band.scaled(-1, 1), RED, 2)
    solid(c, circle(0, 14, 31), color)
    c.fill(circle(0, 14, 23), [darker(color, 0.25), color]).fill(star(0, 15, 19), lighter(color, 0.8))


@_icon(RED)
def _gift(c, color):
    loop = path("M 0 -21 C 8 -48 34 -42 24 -26 C 20 -21 8 -21 0 -21 Z", 8)
    solid(c, loop + loop.scaled(-1, 1), GOLD, 2)
    solid(c, box(-34, -6, 68, 49, 7), darker(color, 0.08))
    c.fill(box(-34, 0, 68, 6), fade(INK, 0.25))
    solid(c, box(-40, -20, 80, 21, 6), color)
    solid(c, box(-8, -22, 16, 65, 2), GOLD, 2)


def _chest_base(c, color):
    solid(c, box(-41, 0, 82, 39, 6), darker(color, 0.1))
    solid(c, box(-33, 0, 11, 39) + box(22, 0, 11, 39) + box(-43, -4, 86, 10, 4), GOLD, 2)
    solid(c, box(-10, -7, 20, 25, 7), lighter(GOLD, 0.3), 2)
    c.fill(circle(0, 3, 3.6) + box(-1.6, 3, 3.2, 9, 1), darker(color, 0.7))


@_icon(WOOD)
def _chest(c, color):
    lid = path("M -41 0 C -43 -26 -34 -35 -20 -35 L 20 -35 C 34 -35 43 -26 41 0 Z")
    solid(c, lid, color)
    solid(c, (box(-33, -35, 11, 35) + box(22, -35, 11, 35)) & lid, GOLD, 2)
    _chest_base(c, color)


@_icon(WOOD)
def _chest_open(c, color):
    lid = polygon([(-42, -42), (42, -42), (36, 0), (-36, 0)], 12)
    solid(c, lid, GOLD, 2).fill(lid.grown(-6), [darker(color, 0.55), color])
    for x, y, radius in ((-22, -9, 17), (22, -9, 17), (0, -17, 22)):
        c.fill(star(x, y, radius).grown(1.5), darker(GOLD, 0.45))
        solid(c, star(x, y, radius), lighter(GOLD, 0.25), 2)
    _chest_base(c, color)


@_icon(PURPLE)
def _video(c, color):
    c.fill(line([(-17, -41), (0, -25), (17, -41)], 6), SILVER)
    solid(c, box(-44, -27, 88, 68, 15), color)
    c.fill(box(-35, -19, 70, 49, 9), [NIGHT, lighter(NIGHT, 0.2)])
    c.fill(GLYPHS["play"].scaled(0.46).moved(-1, 5.5), WHITE)


@_icon(GOLD)
def _lock(c, color):
    solid(c, path("M -19 0 L -19 -17 C -19 -44 19 -44 19 -17 L 19 0", 11), SILVER, 2)
    solid(c, box(-34, -9, 68, 52, 12), color)
    c.fill(circle(0, 11, 8) + box(-3.5, 12, 7, 19, 3), darker(color, 0.7))


@_icon(GOLD)
def _key(c, color):
    shaft = line([(0, -8), (0, 46)], 11) + line([(0, 42), (16, 42)], 9) + line([(0, 26), (13, 26)], 9)
    solid(c, (circle(0, -26, 24) - circle(0, -28, 10) + shaft).turned(-45), color)


@_icon(BLUE)
def _clock(c, color):
    solid(c, box(-11, -45, 22, 10, 4) + box(-5, -38, 10, 10), GOLD, 2)
    solid(c, circle(0, 7, 38), color)
    c.fill(circle(0, 7, 29), [CREAM, WHITE])
    c.fill(union(circle(*polar(23, a), 2) for a in range(0, 360, 90)).moved(0, 7), color)
    c.fill(line([(0, -10), (0, 7), (13, 14)], 5), NIGHT).fill(circle(0, 7, 4), RED)


@_icon(RED)
def _calendar(c, color):
    page = box(-39, -34, 78, 76, 11)
    solid(c, page, CREAM)
    solid(c, box(-39, -34, 78, 23) & page, color, 2)
    solid(c, box(-23, -44, 9, 20, 4) + box(14, -44, 9, 20, 4), SILVER, 1.5)
    c.fill(GLYPHS["tick"].scaled(0.52).moved(0, 14), GREEN)


@_icon(WHITE)
def _hand(c, color):
    """It points up, and its fingertip is at (0.41, 0.06) of the picture."""
    palm = path("M -17 -2 L 34 2 C 36 20 30 28 25 36 L -10 36 C -18 26 -22 20 -17 -2 Z")
    fingers = [((-9, -37), (-9, 5)), ((5, -10), (5, 8)), ((17, -6), (17, 8)), ((28, 0), (28, 12)),
               ((-31, 4), (-12, 26))]
    c.fill(union([palm, *(line(finger, 15) for finger in fingers)]), [color, color, mix(color, FRAME, 0.25)])
    c.fill(union(line([(x, y), (x, 6)], 2) for x, y in ((-2, -11), (11.5, -8), (23, -3))), fade(FRAME, 0.6))
    solid(c, box(-14, 33, 43, 12, 5), BLUE, 2)


@_icon(RED)
def _heart(c, color):
    half = "C 14 -48 46 -36 44 -9 C 42 13 14 30 0 41 C -14 30 -42 13 -44 -9 C -46 -36 -14 -48 0 -21"
    solid(c, path(f"M 0 -21 {half} Z"), color)
    c.fill(arc(-21, -12, 14, -80, -10, 5), fade(WHITE, 0.8))


@_icon(RED)
def _shop(c, color):
    solid(c, box(-35, -10, 70, 51, 5), CREAM)
    solid(c, box(-26, 11, 20, 30, 4), FRAME, 2)
    solid(c, star(15, 22, 15), GOLD, 1.5)
    for index in range(5):
        top, low = -34 + 13.6 * index, -44 + 17.6 * index
        stripe = polygon([(top, -38), (top + 13.6, -38), (low + 17.6, -8), (low, -8)])
        paint = WHITE if index % 2 else color
        c.fill(stripe + circle(low + 8.8, -8, 8.8), [lighter(paint, 0.25), darker(paint, 0.08)])


@_icon(GOLD)
def _coin(c, color):
    solid(c, circle(0, 0, 42), color)
    c.fill(circle(0, 0, 31), [darker(color, 0.22), color]).fill(star(0, 2, 26), lighter(color, 0.8))


@_icon(TEAL)
def _gem(c, color):
    solid(c, polygon([(-25, -33), (25, -33), (46, -8), (0, 42), (-46, -8)], 4), color)
    c.fill(polygon([(-18, -8), (18, -8), (0, 40)]), fade(WHITE, 0.3))
    c.fill(path("M -44 -8 L -24 -32 -18 -8 0 -32 18 -8 24 -32 44 -8 Z"), fade(WHITE, 0.5))


@_icon(YELLOW)
def _lightning(c, color):
    solid(c, polygon([(-8, -45), (26, -45), (10, -12), (35, -12), (-16, 49), (-5, 8), (-31, 8)], 4), color)


@_icon(RED)
def _flag(c, color):
    solid(c, path("M -28 -37 C -4 -48 12 -22 40 -34 L 40 8 C 12 20 -4 -6 -28 5 Z"), color)
    solid(c, line([(-30, -40), (-30, 41)], 9), GOLD, 2)
    c.fill(star(6, -13, 14), WHITE)


@_icon(RED)
def _target(c, color):
    for radius, paint in ((43, color), (32, WHITE), (21, color), (9, WHITE)):
        solid(c, circle(0, 0, radius), paint, 2)


@_icon(BLUE)
def _tasks(c, color):
    solid(c, box(-35, -38, 70, 82, 9), color)
    c.fill(box(-28, -30, 56, 65, 4), [WHITE, CREAM])
    solid(c, box(-15, -45, 30, 17, 6), GOLD, 2)
    for y in (-14, 4, 22):
        c.fill(GLYPHS["tick"].scaled(0.2).moved(-15, y), GREEN).fill(line([(-1, y), (19, y)], 5), FRAME)


@_icon(PINK)
def _slots(c, color):
    c.fill(line([(30, 18), (40, 14), (40, -20)], 5), SILVER)
    solid(c, circle(39, -25, 7), RED, 2)
    solid(c, box(-44, -30, 76, 68, 13), color)
    solid(c, star(-6, -29, 18), GOLD, 2)
    for x in (-27, -6, 15):
        c.fill(box(x - 9.5, -10, 19, 33, 4), [SILVER, WHITE, SILVER])
        c.fill(text_shape("7", 27).grown(0.7).moved(x, 6.5), RED)


@_icon(GREEN)
def _puzzle(c, color):
    piece = box(-38, -22, 62, 62, 8) + circle(-7, -31, 13) + circle(32, 9, 13)
    solid(c, piece - circle(-31, 9, 11) - circle(-7, 34, 11), color)


@_icon(PURPLE)
def _bag(c, color):
    solid(c, polygon([(-24, -43), (0, -37), (24, -43), (10, -18), (-10, -18)], 6), color)
    solid(c, path("M -12 -22 C -50 0 -52 43 -14 43 L 14 43 C 52 43 50 0 12 -22 Z"), color)
    solid(c, line([(-13, -21), (13, -21)], 8) + star(0, 15, 21), GOLD, 2)

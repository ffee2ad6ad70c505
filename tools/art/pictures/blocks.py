"""The sheet of the boards: stars, obstacles and the props' animations."""

import math

from kit import *

ICE = rgb("#BDEEFF")
TILE = box(1, 1, 30, 30, 6.5)
# The hammer's angle in each frame: a slow lift and a quick blow.
SWING = (-24, -12, -2, 6, 12, 14, -12, -42, -36, -32)
BLOW = 7


def selection():
    canvas = Canvas(38, 38)
    shape = TILE.moved(3, 3)
    canvas.shadow(shape.edge(3), 1, 0, lighter(GOLD, 0.5))
    return canvas.fill(shape, fade(WHITE, 0.16)).fill(shape.edge(2), WHITE)


def stone():
    color = rgb("#8C93AD")
    canvas = blank_tile(color)
    cracks = path("M 20 1.5 L 17 8 21 12 19 17 M 21 12 L 27 13 M 1.5 19 L 8 18 12 22 11 28", 1.2)
    cracks += circle(8, 9, 1.5) + circle(24, 22, 1.9) + circle(12, 12, 0.9)
    return canvas.fill(cracks.moved(0, 0.8), fade(WHITE, 0.4)).fill(cracks, darker(color, 0.45))


def ice():
    """Clear in the middle, so that the star's colour and shape still show."""
    shape = TILE.grown(0.8)
    canvas = Canvas(32, 32).fill(shape, radial(16, 16, 21, [fade(ICE, a) for a in (0.05, 0.16, 0.85)]))
    gleams = line([(0, 17), (17, 0)], 4.5) + line([(0, 24), (24, 0)], 1.5) + line([(19, 32), (32, 19)], 3)
    canvas.fill(gleams & shape, fade(WHITE, 0.42))
    frost = path("M 0 0 L 32 0 32 6 28 4 26 9 23 4 17 3 15 7 12 3 8 4 5 10 3 5 0 7 Z")
    return canvas.fill((frost & shape) + (shape - shape.grown(-1.5)), [WHITE, ICE])


def breaking_ice(step):
    """Seven wedges of the cover crack, then fly apart and fade."""
    canvas, cover, share = Canvas(64, 64), ice(), step / 6
    edges = (0, 55, 100, 160, 205, 262, 310, 360)
    for start, end in zip(edges, edges[1:]):
        wedge = polygon([(0, 0), polar(34, start), polar(34, end)]).moved(16, 16) & TILE.grown(0.8)
        shard = Canvas(32, 32)
        with shard.inside(wedge):
            shard.put(cover).wash(fade(ICE, 0.45)).fill(wedge.edge(1.4), WHITE)
        x, y = polar(0.4 + 15 * share, (start + end) / 2)
        canvas.put(shard, 32 + x, 32 + y + 4 * share**2, 1 - 0.45 * share, (start % 3 - 1) * 30 * share,
                   1 - 0.85 * share**2)
    return canvas


def rocket_tile(angle):
    canvas = blank_tile(darker(FRAME, 0.25))
    with canvas.at(16, 15, angle=angle):
        tip = polygon([(-3.2, 0), (3.2, 0), (0, -5)], 1)
        tips = union(tip.moved(x, -6) for x in (-10.5, 10.5))
        canvas.fill(tips + tips.scaled(1, -1), GOLD)
        return canvas.put(icon("rocket", 24), 0, 0, angle=-45)


def flying_rocket(flame):
    canvas = Canvas(32, 64)
    for width, length, colors in ((6, flame, [YELLOW, fade(ORANGE, 0.6)]), (3, flame * 0.7, [WHITE, YELLOW])):
        tongue = path(f"M {-width} 0 C {-width - 2} 9 -2 {length - 8} 0 {length} L 0 0 Z")
        canvas.fill((tongue + tongue.scaled(-1, 1)).moved(16, 39), colors)
    return canvas.put(icon("rocket", 36), 16, 30, angle=-45)


def swinging_hammer(step):
    """It turns about the end of its handle and strikes a little left of the frame's middle."""
    canvas = Canvas(88, 96)
    if step in (BLOW, BLOW + 1):
        canvas.put(sparkle(34 if step == BLOW else 22, lighter(GOLD, 0.6)), 35, 50, angle=step * 45)
    with canvas.at(63, 40, angle=SWING[step]):
        return canvas.put(icon("hammer", 42), -11, -16)


def burning_bomb(step):
    turn = math.sin(step * math.tau / 6)
    canvas = Canvas(30, 30).put(icon("bomb", 28), 15, 15.5, 1 + 0.05 * turn, 6 * turn)
    return canvas.put(sparkle(8 + step % 2 * 4, lighter(GOLD, 0.5)), 24 + turn, 6 + turn, angle=step * 25)


def charmed_cube(step):
    x, y = polar(11, step * 90 + 45)
    canvas = Canvas(30, 30).put(icon("cube", 29), angle=(0, 9, 0, -9)[step])
    return canvas.put(sparkle(13), 15 + x, 15 + y)


def animation(name, draw, steps):
    return {f"{name}{index:03}.png": partial(draw, step) for index, step in enumerate(steps, 1)}


FOLDER = "plist"

PICTURES = {
    "blocks": sheet(
        {
            **{f"block_{name}.png": partial(tile, name) for name in TILE_COLORS},
            "block_select.png": selection,
            "block_stone.png": stone,
            "block_ice.png": ice,
            "block_rocket_h.png": partial(rocket_tile, 90),
            "block_rocket_v.png": partial(rocket_tile, 0),
            **animation("icebroken", breaking_ice, range(7)),
            **animation("hammer", swinging_hammer, range(len(SWING))),
            **animation("rocket", flying_rocket, (17, 24)),
            **animation("boom", burning_bomb, range(6)),
            **animation("magic", charmed_cube, range(4)),
        }
    ),
}

"""The night under an aurora."""

import random

import numpy as np

from .canvas import Canvas
from .effects import halo, twinkle
from .palette import INK, WHITE, darker, fade, lighter, mix, rgb
from .shapes import polygon

# A theme is the sky from top to horizon, then the colours of its two curtains of light.
_THEMES = {
    "night": ("#120E36 #25236B #24558F #2C9AA0", "#A65BE0 #35D6A8"),
    "dusk": ("#1A0D3A #3B1F74 #7C3A92 #E5788A", "#F06AB5 #7C8CFF"),
    "forest": ("#0A1430 #133A5A #17697A #4DBB8A", "#3FA7F0 #6BEA8A"),
    "ice": ("#0B1238 #1A3080 #2C68B8 #7CC6E8", "#7D7BFF #5FE6F0"),
    "ember": ("#1B0C30 #431C5C #8E3560 #F0995A", "#C860E8 #FF9B6B"),
}
# Ordered dithering hides banding and, unlike noise, still compresses.
_DITHER = np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) / 16 - 0.47


def _wave(xs, chance, frequency, octaves=3):
    """A smooth random curve within about -1 to 1."""
    return sum(
        np.sin(xs * frequency * 1.9**octave + chance.uniform(0, 6.28)) * 0.6 / 1.9**octave
        for octave in range(octaves)
    )


def _curtain(xs, ys, level, chance):
    """The brightness of one band: a crisp lower hem, and rays that fade upwards."""
    height = level + 0.075 * _wave(xs, chance, 5) - 0.13 * (xs - 0.5) - ys
    folds = _wave(xs + height * 0.12, chance, 26) + 0.45 * _wave(xs + height * 0.12, chance, 85)
    reach = 0.075 * (1 + 0.28 * folds)
    hem = 1 / (1 + np.exp(-np.clip(height / 0.009, -40, 40)))
    body = hem * np.exp(-np.maximum(height, 0) / reach) * (0.85 + 0.3 * _wave(xs, chance, 7))
    return 0.62 * body + 0.13 * np.exp(-((height / 0.09) ** 2))


def _air(canvas, colors, lights, chance):
    rows, columns = canvas.surface.get_height(), canvas.surface.get_width()
    ys, xs = np.meshgrid(np.linspace(0, 1, rows), np.linspace(0, 1, columns), indexing="ij")
    stops = (0, 0.34, 0.62, 0.88)
    light = np.stack([np.interp(ys, stops, channel) for channel in zip(*colors)], axis=-1)
    for color, level in zip(lights, (0.23, 0.39)):
        light += (1 - light) * _curtain(xs, ys, level, chance)[..., None] * color * 0.8
    dither = np.tile(_DITHER, (rows // 4 + 1, columns // 4 + 1))[:rows, :columns, None]
    return canvas.with_pixels(light[..., [2, 1, 0, 3]] * 255 + dither)


def _add_stars(canvas, chance):
    context = canvas.context
    for index in range(round(canvas.width * canvas.height / 900)):
        x, depth = chance.uniform(0, canvas.width), chance.uniform(0, 0.8)
        y, color = depth * canvas.height, fade(WHITE, chance.uniform(0.35, 1) * (1 - depth * 0.7))
        if index % 14 == 0:
            canvas.wash(halo(x, y, 6, fade(color, 0.3)))
            canvas.fill(twinkle(x, y, chance.uniform(2.5, 4.5)), color)
        else:
            context.set_source_rgba(*color)
            context.arc(x, y, chance.uniform(0.3, 0.8), 0, 6.3)
            context.fill()


def _pine(x, y, height):
    tiers = [(0.12, 0.68), (0.06, 0.68), (0.2, 0.38), (0.11, 0.38), (0.28, 0.06), (0.04, 0.06), (0.04, -0.2)]
    outline = [(0, 1)] + tiers + [(-dx, dy) for dx, dy in reversed(tiers)]
    return polygon([(x + dx * height, y - dy * height) for dx, dy in outline])


def _add_hills(canvas, horizon, ridge, chance):
    shares = np.linspace(-0.02, 1.02, 160)
    unit = min(canvas.height, 480) / 480
    for depth, (rise, swell, shade) in enumerate([(98, 26, 0.28), (62, 18, 0.52), (28, 11, 0.78)]):
        xs = shares * canvas.width
        ys = canvas.height - (rise + swell * _wave(shares, chance, 6 - depth)) * unit
        color = mix(mix(horizon, ridge, 0.55 + depth * 0.2), INK, shade)
        for index in chance.sample(range(160), depth * 7):
            canvas.fill(_pine(xs[index], ys[index], chance.uniform(7, 13) * unit * (0.5 + depth / 2)), color)
        hill = polygon([*zip(xs, ys), (xs[-1], canvas.height + 1), (xs[0], canvas.height + 1)])
        canvas.fill(hill, [color, darker(color, 0.2)])
        if depth == 0:
            canvas.fill(hill - hill.moved(0, 0.8), fade(lighter(horizon, 0.4), 0.3))


def sky(width=320, height=480, theme="night", seed=1, hills=True):
    """A backdrop. The themes are night, dusk, forest, ice and ember; the seed shapes it."""
    chance = random.Random(seed)
    colors, lights = ([rgb(code) for code in codes.split()] for codes in _THEMES[theme])
    canvas = _air(Canvas(width, height), colors, lights, chance)
    _add_stars(canvas, chance)
    if hills:
        _add_hills(canvas, colors[3], colors[2], chance)
    return canvas

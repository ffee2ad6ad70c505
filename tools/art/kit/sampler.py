"""One of everything in the kit, for `make.py --sampler`."""

from . import *

SAMPLES = {
    **{f"icon {name}": partial(icon, name, 48) for name in ICONS},
    **{f"glyph {name}": partial(glyph, name, 26) for name in GLYPHS},
    **{f"mascot {mood}": partial(mascot, 64, mood) for mood in MOODS},
    **{f"tile {name}": partial(tile, name) for name in TILE_COLORS},
    "tile lit": lambda: tile("red", lit=True),
    "button": worded(lambda text: button(text, 150, 36), "New Game", "新游戏", "新遊戲"),
    "button with icon": lambda: button("Free", 100, 36, PURPLE, icon("video", 26)),
    "icon_button": lambda: icon_button(glyph("pause", 18), 36),
    "square button": lambda: icon_button(icon("hammer", 32), 44, FRAME, radius=11),
    "ribbon": lambda: ribbon("Daily Gift", 180, 44),
    "badge": lambda: badge("3", 18),
    "bar_track": lambda: bar_track(100, 14),
    "bar_fill": lambda: bar_fill(100, 12),
    "bubble": lambda: bubble(90, 50),
    "frame": lambda: frame(160, 110, header=12),
    "panel": lambda: panel(90, 60),
    "light_panel": lambda: light_panel(90, 60),
    "nine_slice": nine_slice,
    "label": lambda: label("Target 4500", 110, 22),
    "headline": worded(lambda text: headline(text, 190, 56), "Amazing!", "太棒了", "難以置信"),
    "digit_strip": lambda: digit_strip("0123456789", 16, 24, GOLD_LEAF, PLUM),
    "glow": lambda: glow(64),
    "sparkle": lambda: sparkle(32),
    "ring": lambda: ring(64),
    "rays": lambda: rays(110),
    **{
        f"sky {theme}": partial(sky, 160, 240, theme, seed)
        for seed, theme in enumerate(("night", "dusk", "forest", "ice", "ember"), 1)
    },
}

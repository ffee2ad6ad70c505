"""The game's colours. A colour is (red, green, blue, alpha), each from 0 to 1."""


def rgb(code):
    """The colour written as "#RRGGBB"."""
    return (*(int(code[i : i + 2], 16) / 255 for i in (1, 3, 5)), 1.0)


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


def fade(color, alpha):
    return (*color[:3], color[3] * alpha)


def lighter(color, share):
    return mix(color, WHITE, share)


def darker(color, share):
    """Shades lean to the night's ink, and lose green first so that yellow turns amber."""
    red, green, blue, alpha = mix(color, INK, share)
    return (red, green * (1 - 0.35 * share * color[0]), blue, alpha)


WHITE = rgb("#FFFFFF")
BLACK = rgb("#000000")
INK = rgb("#140F35")
CLEAR = fade(WHITE, 0)

RED = rgb("#F2495C")
GREEN = rgb("#3FC46A")
BLUE = rgb("#3D9BF5")
YELLOW = rgb("#FFC226")
PURPLE = rgb("#B35CF0")
ORANGE = rgb("#FF8A3D")
TEAL = rgb("#2CC4C0")
PINK = rgb("#FF7DB8")
GREY = rgb("#9794B5")

FRAME = rgb("#6A63DB")
NIGHT = rgb("#211C5C")
PLUM = rgb("#4A2185")
CREAM = rgb("#FFF3D1")
GOLD = rgb("#FFCB3D")
SILVER = rgb("#C9D3EC")
BRONZE = rgb("#DD8B4F")
WOOD = rgb("#B9713C")

# A list of colours is a gradient from the top of a shape to its bottom.
GOLD_LEAF = [rgb("#FFF7C2"), rgb("#FFDC62"), rgb("#FFAE2E")]

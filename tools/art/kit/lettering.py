"""Outlined words, fitted to their boxes by measuring."""

import cairo
import gi

gi.require_version("Pango", "1.0")
gi.require_version("PangoCairo", "1.0")
from gi.repository import Pango, PangoCairo

from .canvas import Canvas
from .palette import GOLD_LEAF, INK, PLUM, WHITE
from .shapes import traced

# Text is laid out at this size and scaled, so that hinting never shows.
_EM = 100
_CAP_HEIGHT = 73
# Digits widened further than this look drawn for another font.
_MOST_STRETCH = 1.4
# Between two digits of a number, as a share of the size.
_LETTER_GAP = 0.06
# Chinese characters fill their square, so at one size they look larger than Latin letters.
_CHINESE_SCALE = 0.94
# The Chinese font has no bold, and the synthetic one clogs dense characters.
_CHINESE_WEIGHT = 0.9
_ALIGNMENTS = {
    "left": (Pango.Alignment.LEFT, 0),
    "centre": (Pango.Alignment.CENTER, 0.5),
    "right": (Pango.Alignment.RIGHT, 1),
}


def _is_chinese(text):
    return any(ord(character) >= 0x2E80 for character in text)


def _layout(context, text, align, wrap):
    options = cairo.FontOptions()
    options.set_hint_style(cairo.HINT_STYLE_NONE)
    options.set_hint_metrics(cairo.HINT_METRICS_OFF)
    layout = PangoCairo.create_layout(context)
    PangoCairo.context_set_font_options(layout.get_context(), options)
    weight = "Medium" if _is_chinese(text) else "Bold"
    layout.set_font_description(Pango.FontDescription(f"Dosis,WenQuanYi Micro Hei {weight} {_EM}px"))
    layout.set_alignment(_ALIGNMENTS[align][0])
    layout.set_width(round(wrap * Pango.SCALE) if wrap else -1)
    layout.set_line_spacing(1.0 if _is_chinese(text) else 0.9)
    layout.set_text(text, -1)
    return layout


def text_shape(text, size, align="centre", wrap=None):
    """The letters as a shape, centred on y = 0 and aligned on x = 0."""
    scale = size / _EM * (_CHINESE_SCALE if _is_chinese(text) else 1)
    baselines = []

    def trace(context):
        layout = _layout(context, text, align, wrap and wrap / scale)
        lines = layout.get_iter()
        baselines.append(lines.get_baseline() / Pango.SCALE)
        while lines.next_line():
            baselines.append(lines.get_baseline() / Pango.SCALE)
        PangoCairo.layout_path(context, layout)

    shape = traced(trace)
    if _is_chinese(text):
        shape = shape.grown(_CHINESE_WEIGHT)
    left, top, right, bottom = shape.bounds
    if not _is_chinese(text):
        # Centring on the capitals keeps words with and without descenders on one line.
        top, bottom = baselines[0] - _CAP_HEIGHT, baselines[-1]
    x = left + (right - left) * _ALIGNMENTS[align][1]
    return shape.moved(-x, -(top + bottom) / 2).scaled(scale)


def _fitted(text, size, width, height, align, wrap, stretch):
    while True:
        shape = text_shape(text, size, align, width if wrap else None).scaled(stretch, 1)
        left, top, right, bottom = shape.bounds
        if right - left <= width and 2 * max(-top, bottom) <= height:
            return shape
        size *= 0.97


def write(canvas, text, x, y, size, fill=WHITE, outline=INK, width=None, height=None,
          align="centre", wrap=False, border=None, stretch=1):
    """Writes at (x, y), shrinking until text and outline fit `width` and `height`.

    With `wrap` lines break at `width`. An `outline` of None gives plain text. `stretch` widens the letters.
    """
    border = 0 if outline is None else border or max(1, size * 0.1)
    width = (width or canvas.width) - 2 * border
    height = (height or canvas.height) - 3 * border
    letters = _fitted(text, size, width, height, align, wrap, stretch).moved(x, y)
    if outline is not None:
        rim = letters.grown(border)
        canvas.fill(rim + rim.moved(0, border * 0.5), outline)
    return canvas.fill(letters, fill)


def label(text, width, height, size=None, fill=WHITE, outline=INK, **options):
    """A picture of nothing but words, by default as large as fits."""
    canvas = Canvas(width, height)
    return write(canvas, text, *canvas.centre, size or height * 0.8, fill, outline, **options)


def headline(text, width, height, fill=GOLD_LEAF, outline=PLUM):
    """Large golden words with a heavy outline and a shadow, as in the game's title."""
    canvas = Canvas(width, height)
    size = height / (text.count("\n") + 1)
    margin = size * 0.16
    write(canvas, text, width / 2, height / 2 - margin / 4, size, fill, outline,
          width - margin, height - margin, border=size * 0.075)
    return canvas.shadowed(size * 0.02, size * 0.03)


def _width(text, size):
    left, _, right, _ = text_shape(text, size).bounds
    return right - left


def digit_strip(characters, cell_width, cell_height, fill=WHITE, outline=INK, size=None):
    """Equal cells in a row, one character each, all of one size. A cell may hold a word.

    The game sets the cells edge to edge, so the digits are widened until the widest fills its cell but for
    the gap between two letters of a word: narrower digits would split a number into its digits.
    """
    canvas = Canvas(cell_width * len(characters), cell_height)
    size = size or min(cell_height * 0.95, cell_width * 1.42)
    border = 0 if outline is None else size * 0.1
    room = cell_width - 2 * border - _LETTER_GAP * size
    widest = max(_width(digit, size) for digit in "0123456789")
    stretch = min(_MOST_STRETCH, room / widest)
    for index, text in enumerate(characters):
        if text.strip():
            write(canvas, text, (index + 0.5) * cell_width, cell_height * 0.48, size, fill, outline,
                  cell_width, cell_height, border=border, stretch=max(1, stretch))
    return canvas

"""The rows of a family's table, and the files that they become.

A row's value is a function that returns a canvas, `worded(...)`, `sheet(...)` or `verbatim(...)`.
"""

import io
import math
import plistlib
from functools import partial
from pathlib import PurePosixPath

import numpy as np

from .canvas import Canvas

_LANGUAGE_SUFFIXES = ("_en", "_ch", "_ch_tra")
_PADDING = 4


class worded:
    """A picture with words: draw(text) is called for English, simplified and traditional Chinese."""

    def __init__(self, draw, english, simplified, traditional):
        self.draw, self.texts = draw, (english, simplified, traditional)

    def variants(self, name):
        stem = name.removesuffix(".png")
        pairs = zip(_LANGUAGE_SUFFIXES, self.texts)
        return {f"{stem}{suffix}.png": partial(self.draw, text) for suffix, text in pairs}


class sheet:
    """A sprite sheet, named without an extension; its frames are a table of their own."""

    def __init__(self, frames):
        self.frames = expanded(frames)

    def files(self, name):
        pictures = {frame: draw().pixels() for frame, draw in self.frames.items()}
        places, width, height = _packed(pictures)
        values = np.zeros((height, width, 4), np.float32)
        for frame, place in places.items():
            # Repeating the edge pixels keeps neighbours from bleeding in when a frame is scaled.
            padded = np.pad(pictures[frame], [(_PADDING, _PADDING)] * 2 + [(0, 0)], "edge")
            top, left = place["y"] - _PADDING, place["x"] - _PADDING
            values[top : top + padded.shape[0], left : left + padded.shape[1]] = padded
        index = {"frames": places, "texture": PurePosixPath(name).name + ".png"}
        picture = Canvas(width, height, density=1).with_pixels(values)
        return {name + ".png": _png(picture), name + ".plist": plistlib.dumps(index)}


class verbatim:
    """A file that is not a picture, such as a particle system's settings."""

    def __init__(self, data):
        self.data = data


def _packed(pictures):
    """Places frames on shelves, tallest first, in a roughly square sheet."""
    cells = {name: (p.shape[1] + 2 * _PADDING, p.shape[0] + 2 * _PADDING) for name, p in pictures.items()}
    area = sum(width * height for width, height in cells.values())
    limit = max(math.isqrt(area) * 9 // 8, *(width for width, _ in cells.values()))
    places, x, y, right, bottom = {}, 0, 0, 0, 0
    for name, (width, height) in sorted(cells.items(), key=lambda cell: (-cell[1][1], cell[0])):
        if x + width > limit:
            x, y = 0, bottom
        places[name] = {"x": x + _PADDING, "y": y + _PADDING,
                        "width": width - 2 * _PADDING, "height": height - 2 * _PADDING}
        x += width
        right, bottom = max(right, x), max(bottom, y + height)
    return places, right, bottom


def _png(canvas):
    stream = io.BytesIO()
    canvas.surface.write_to_png(stream)
    return stream.getvalue()


def expanded(table):
    """The table with each worded row replaced by its three variants."""
    rows = {}
    for name, row in table.items():
        rows.update(row.variants(name) if isinstance(row, worded) else {name: row})
    return rows


def claimed_names(name, row):
    """The files that a row writes. A variant also claims the plain name, which would hide it."""
    if isinstance(row, sheet):
        return [name + ".png", name + ".plist"]
    return [name, *row.variants(name)] if isinstance(row, worded) else [name]


def files_of(name, row):
    """The contents of the files of an expanded row, by name."""
    if isinstance(row, sheet):
        return row.files(name)
    return {name: row.data if isinstance(row, verbatim) else _png(row())}

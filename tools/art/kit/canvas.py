"""The surface that every picture is drawn on."""

import math
from contextlib import contextmanager

import cairo
import numpy as np

from .palette import INK, fade

PIXELS_PER_POINT = 2


def _with_stops(gradient, colors):
    for index, color in enumerate(colors):
        gradient.add_color_stop_rgba(index / (len(colors) - 1), *color)
    return gradient


def linear(start, end, colors):
    return _with_stops(cairo.LinearGradient(*start, *end), colors)


def radial(x, y, radius, colors):
    return _with_stops(cairo.RadialGradient(x, y, 0, x, y, radius), colors)


def _pattern(paint, bounds):
    if isinstance(paint, list):
        return linear((0, bounds[1]), (0, bounds[3]), paint)
    return cairo.SolidPattern(*paint) if isinstance(paint, tuple) else paint


def _gaussian(values, sigma):
    offsets = np.arange(-math.ceil(3 * sigma), math.ceil(3 * sigma) + 1)
    weights = np.exp(-0.5 * (offsets / sigma) ** 2)
    weights /= weights.sum()
    for _ in range(2):
        padded = np.pad(values, [(offsets[-1], offsets[-1]), (0, 0), (0, 0)])
        rows = len(values)
        values = sum(w * padded[i : i + rows] for i, w in enumerate(weights)).swapaxes(0, 1)
    return values


class Canvas:
    """A picture measured in points from its top left. Drawing calls return the canvas.

    A paint is a colour, a list of colours (top to bottom), `linear(...)` or `radial(...)`.
    """

    def __init__(self, width, height, density=PIXELS_PER_POINT):
        self.width, self.height, self.density = width, height, density
        size = (round(width * density), round(height * density))
        self.surface = cairo.ImageSurface(cairo.FORMAT_ARGB32, *size)
        self.context = cairo.Context(self.surface)
        self.context.scale(density, density)

    @property
    def centre(self):
        return (self.width / 2, self.height / 2)

    def fill(self, shape, paint):
        with self.inside(shape):
            self.wash(_pattern(paint, shape.bounds))
        return self

    def wash(self, paint):
        """Covers the whole canvas."""
        self.context.set_source(_pattern(paint, (0, 0, self.width, self.height)))
        self.context.paint()
        return self

    def shadow(self, shape, blur=1, drop=1, color=fade(INK, 0.45)):
        """The shape, blurred: a shadow or, with a light colour and no drop, a halo."""
        layer = self._blank()
        layer.context.set_matrix(self.context.get_matrix())
        layer.fill(shape.moved(0, drop), color)
        self.context.save()
        self.context.identity_matrix()
        self.context.set_source_surface(layer.blurred(blur).surface)
        self.context.paint()
        self.context.restore()
        return self

    def put(self, picture, x=None, y=None, scale=1, angle=0, alpha=1):
        """Draws another canvas centred on (x, y), by default in the middle."""
        x, y = (self.width / 2 if x is None else x), (self.height / 2 if y is None else y)
        with self.at(x, y, scale / picture.density, angle):
            width, height = picture.surface.get_width(), picture.surface.get_height()
            self.context.set_source_surface(picture.surface, -width / 2, -height / 2)
            self.context.paint_with_alpha(alpha)
        return self

    @contextmanager
    def at(self, x, y, scale=1, angle=0):
        """Within the block the origin is (x, y), scaled and turned."""
        self.context.save()
        self.context.translate(x, y)
        self.context.rotate(math.radians(angle))
        self.context.scale(scale, scale)
        yield self
        self.context.restore()

    @contextmanager
    def inside(self, shape):
        """Within the block drawing is clipped to the shape."""
        self.context.push_group()
        yield self
        drawing = self.context.pop_group()
        self.context.push_group()
        self.context.set_source_rgb(0, 0, 0)
        shape.cover(self.context, 0)
        mask = self.context.pop_group()
        self.context.set_source(drawing)
        self.context.mask(mask)

    def pixels(self):
        """A copy as rows of premultiplied (blue, green, red, alpha), each from 0 to 255."""
        return self._memory().astype(np.float32)

    def with_pixels(self, values):
        """A new canvas of this size that holds `values`, laid out as `pixels` gives them."""
        result = self._blank()
        result._memory()[:] = np.clip(np.rint(values), 0, 255)
        result.surface.mark_dirty()
        return result

    def blurred(self, radius):
        return self.with_pixels(_gaussian(self.pixels(), radius * self.density))

    def silhouette(self, paint):
        result = self._blank()
        result.context.set_source(_pattern(paint, (0, 0, self.width, self.height)))
        result.context.identity_matrix()
        result.context.mask_surface(self.surface)
        result.context.scale(self.density, self.density)
        return result

    def outlined(self, width, color=INK):
        """A copy with a border round everything drawn; leave a margin for it."""
        result, stamp = self._blank(), self.silhouette(color)
        for step in range(20):
            angle = step * math.tau / 20
            x, y = self.centre
            result.put(stamp, x + width * math.cos(angle), y + width * math.sin(angle))
        return result.put(self)

    def shadowed(self, blur=1, drop=1, color=fade(INK, 0.45)):
        """A copy over its own shadow or halo; leave a margin for it."""
        shadow = self.silhouette(color).blurred(blur)
        return self._blank().put(shadow, y=self.height / 2 + drop).put(self)

    def greyed(self):
        """A copy for something locked or used up."""
        values = self.pixels()
        light = values[..., :3] @ np.float32([0.11, 0.59, 0.3])
        values[..., :3] = light[..., None] * np.float32([0.95, 0.8, 0.8])
        return self.with_pixels(values)

    def dimmed(self, brightness=0.8):
        """A copy for a pressed button."""
        return self.with_pixels(self.pixels() * [brightness, brightness, brightness, 1])

    def mirrored(self):
        return self.with_pixels(self.pixels()[:, ::-1])

    def _blank(self):
        return Canvas(self.width, self.height, self.density)

    def _memory(self):
        self.surface.flush()
        shape = (self.surface.get_height(), self.surface.get_width(), 4)
        return np.ndarray(shape, np.uint8, self.surface.get_data())

"""Shapes as values. Lengths are points, y grows downwards, angles are clockwise degrees."""

import math
import re

import cairo


class Shape:
    """An area that can be joined (+), cut (-), intersected (&), moved and grown."""

    def __init__(self, cover, bounds):
        # cover(context, growth) paints the area with the context's source.
        self.cover = cover
        self.bounds = bounds

    def __add__(self, other):
        def cover(context, growth):
            self.cover(context, growth)
            other.cover(context, growth)

        corners = self._corners() + other._corners()
        return Shape(cover, _bounds_of(corners))

    def __sub__(self, other):
        return self._combined(other, cairo.OPERATOR_DEST_OUT, -1)

    def __and__(self, other):
        return self._combined(other, cairo.OPERATOR_DEST_IN, 1)

    def grown(self, amount):
        """Wider by `amount` all round, with rounded corners; a negative amount shrinks it."""
        left, top, right, bottom = self.bounds
        bounds = (left - amount, top - amount, right + amount, bottom + amount)
        return Shape(lambda context, growth: self.cover(context, growth + amount), bounds)

    def edge(self, width):
        """The band of that width along the outline."""
        return self.grown(width / 2) - self.grown(-width / 2)

    def moved(self, x, y):
        return self._mapped(cairo.Matrix(x0=x, y0=y))

    def turned(self, angle):
        """Rotated about the origin."""
        return self._mapped(cairo.Matrix.init_rotate(math.radians(angle)))

    def scaled(self, x, y=None):
        """Scaled about the origin; scaled(-1, 1) mirrors."""
        return self._mapped(cairo.Matrix(xx=x, yy=x if y is None else y))

    def _corners(self):
        left, top, right, bottom = self.bounds
        return [(left, top), (right, top), (right, bottom), (left, bottom)]

    def _mapped(self, matrix):
        scale = math.sqrt(abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx))

        def cover(context, growth):
            context.save()
            context.transform(matrix)
            self.cover(context, growth / scale)
            context.restore()

        return Shape(cover, _bounds_of([matrix.transform_point(*p) for p in self._corners()]))

    def _combined(self, other, operator, direction):
        def cover(context, growth):
            context.push_group()
            self.cover(context, growth)
            context.push_group()
            other.cover(context, growth * direction)
            context.pop_group_to_source()
            context.set_operator(operator)
            context.paint()
            group = context.pop_group()
            context.mask(group)

        return Shape(cover, self.bounds)


def _bounds_of(points):
    xs, ys = zip(*points)
    return (min(xs), min(ys), max(xs), max(ys))


def _stroke(context, outline, width):
    context.append_path(outline)
    context.set_line_width(width)
    context.set_line_join(cairo.LINE_JOIN_ROUND)
    context.set_line_cap(cairo.LINE_CAP_ROUND)
    context.stroke()


def traced(trace, width=None):
    """The shape that trace(context) outlines or, given a width, draws with a round pen."""
    # The surface is unbounded because Cairo drops letters that lie far outside a bounded one.
    scratch = cairo.Context(cairo.RecordingSurface(cairo.CONTENT_ALPHA, None))
    scratch.scale(16, 16)
    trace(scratch)
    outline, bounds = scratch.copy_path(), scratch.path_extents()

    def cover_line(context, growth):
        _stroke(context, outline, max(0, 2 * growth))

    def cover_area(context, growth):
        context.push_group()
        context.append_path(outline)
        context.fill()
        if growth:
            context.set_operator(cairo.OPERATOR_OVER if growth > 0 else cairo.OPERATOR_DEST_OUT)
            _stroke(context, outline, 2 * abs(growth))
        context.mask(context.pop_group())

    return Shape(cover_line, bounds).grown(width / 2) if width else Shape(cover_area, bounds)


def union(shapes):
    first, *others = shapes
    return sum(others, first)


def polar(radius, angle):
    """The point at a clockwise angle from straight up."""
    return (radius * math.sin(math.radians(angle)), -radius * math.cos(math.radians(angle)))


def box(left, top, width, height, radius=0):
    radius = min(radius, width / 2, height / 2)
    right, bottom = left + width - radius, top + height - radius
    left, top = left + radius, top + radius

    def trace(context):
        for turn, centre in enumerate([(right, bottom), (left, bottom), (left, top), (right, top)]):
            context.arc(*centre, radius, turn * math.pi / 2, (turn + 1) * math.pi / 2)
        context.close_path()

    return traced(trace)


def circle(x, y, radius):
    return box(x - radius, y - radius, 2 * radius, 2 * radius, radius)


def ellipse(x, y, radius_x, radius_y):
    return circle(0, 0, radius_x).scaled(1, radius_y / radius_x).moved(x, y)


def arc(x, y, radius, start, end, width):
    """A round-ended arc, clockwise from straight up."""
    angles = (math.radians(start - 90), math.radians(end - 90))
    return traced(lambda context: context.arc(x, y, radius, *angles), width)


def line(points, width):
    return traced(lambda context: [context.line_to(*point) for point in points], width)


def polygon(points, rounding=0):
    """A closed polygon whose corners are rounded off over `rounding` points."""

    def towards(corner, other):
        share = min(0.5, rounding / math.dist(corner, other))
        return [a + (b - a) * share for a, b in zip(corner, other)]

    def trace(context):
        for index, corner in enumerate(points):
            before, after = points[index - 1], points[(index + 1) % len(points)]
            context.line_to(*towards(corner, before))
            context.curve_to(*corner, *corner, *towards(corner, after))
        context.close_path()

    return traced(trace)


def star(x, y, radius, points=5, waist=0.52, rounding=0.2):
    """A star with one tip up; waist and rounding are shares of the radius."""
    radii = [radius, radius * waist] * points
    corners = [polar(length, index * 180 / points) for index, length in enumerate(radii)]
    return polygon(corners, radius * rounding).moved(x, y)


def path(data, width=None):
    """SVG path data with the absolute commands M, L, C and Z; given a width, a pen stroke."""

    def trace(context):
        pens = {"M": context.move_to, "L": context.line_to, "C": context.curve_to}
        for command, text in re.findall(r"([MLCZ])([^MLCZ]*)", data):
            numbers = [float(number) for number in text.replace(",", " ").split()]
            count = 6 if command == "C" else 2
            for start in range(0, len(numbers), count):
                pens[command](*numbers[start : start + count])
            if command == "Z":
                context.close_path()

    return traced(trace, width)

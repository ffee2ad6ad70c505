"""Contact sheets, for judging pictures side by side at their true size."""

from .canvas import Canvas
from .catalog import sheet, verbatim
from .lettering import write
from .palette import WHITE, fade, rgb
from .shapes import box

_WIDTH = 960
_GAP = 6
_CAPTION = 10


def _pictures(rows):
    for name, row in rows.items():
        if isinstance(row, sheet):
            yield from _pictures(row.frames)
        elif not isinstance(row, verbatim):
            yield name.rsplit("/", 1)[-1].removesuffix(".png"), row()


def _cell(name, picture):
    cell = Canvas(max(picture.width, 50), picture.height + _CAPTION)
    cell.fill(box((cell.width - picture.width) / 2, 0, picture.width, picture.height), fade(WHITE, 0.06))
    cell.put(picture, y=picture.height / 2)
    caption = Canvas(cell.width, _CAPTION)
    write(caption, name, *caption.centre, 7.5, WHITE, None)
    return cell.put(caption, y=cell.height - _CAPTION / 2)


def contact_sheet(rows):
    cells = sorted((_cell(*named) for named in _pictures(rows)), key=lambda cell: cell.height)
    placed, x, y, bottom = [], _GAP, _GAP, 0
    for cell in cells:
        if x + cell.width > _WIDTH:
            x, y = _GAP, bottom
        placed.append((cell, x + cell.width / 2, y + cell.height / 2))
        x, bottom = x + cell.width + _GAP, y + cell.height + _GAP
    canvas = Canvas(_WIDTH, bottom).wash(rgb("#2B3674"))
    for placement in placed:
        canvas.put(*placement)
    return canvas

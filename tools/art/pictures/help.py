"""The English help page. In Chinese the game builds the page from texts."""

from kit import *

from .menu import MODE_EMBLEMS

TOPICS = (
    ("Classic", GOLD, "Tap two or more matching stars. Big groups score far more!"),
    ("Star Blocks", PINK, "Drag the pieces onto the board. Fill a whole row or column to clear it."),
    ("Star Stages", GREEN, "Pop single stars or whole groups to meet each stage's goal."),
    ("Star Puzzle", TEAL, "Pop groups in the right order to clear every last star from the board."),
)


def star_group():
    canvas = Canvas(46, 46)
    for name, x, y in (("blue", 12, 12), ("red", 34, 12), ("red", 12, 34), ("red", 34, 34)):
        canvas.put(tile(name, 22, lit=name == "red"), x, y)
    return canvas


def page():
    """The OK button stands 35 points above the bottom."""
    canvas = Canvas(292, 420).put(frame(292, 400, header=14), y=220)
    canvas.put(ribbon("How to Play", 200, 48), y=26)
    for index, ((name, color, text), emblem) in enumerate(zip(TOPICS, (star_group, *MODE_EMBLEMS))):
        y = 94 + index * 76
        canvas.put(panel(260, 70, FRAME, 12, None, 0.22), y=y).put(emblem(), 47, y)
        write(canvas, name, 79, y - 18, 16, lighter(color, 0.3), align="left")
        write(canvas, text, 79, y + 11, 12.5, outline=None, width=190, height=44, align="left", wrap=True)
    return canvas


PICTURES = {"bg_help_en.png": page}

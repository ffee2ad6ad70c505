"""The desktop host's cards: video, leaderboard, achievements and toast."""

from kit import *

from .dialogs import close_button

FOLDER = "Images-android/host"


def card():
    """The title is written on the ribbon, 20 points below the top."""
    canvas = Canvas(280, 320).put(frame(280, 300, header=18), y=170)
    return canvas.put(ribbon("", 214, 52), y=26)


def film():
    screen = box(1, 1, 234, 150, 10)
    canvas = Canvas(236, 152)
    with canvas.inside(screen):
        canvas.put(sky(236, 220, seed=4), y=44)
    return canvas.fill(screen.edge(1.5), lighter(FRAME, 0.25))


def row(height):
    return panel(236, height, FRAME, 10, None, 0.3)


def medal(place, color):
    canvas = slab(28, 28, color)
    return write(canvas, str(place), *face_centre(canvas), 17, WHITE, darker(color, 0.6))


PICTURES = {
    "card.png": card,
    "close.png": close_button,
    "toast.png": partial(nine_slice, darker(NIGHT, 0.3), 13, alpha=0.95),
    "film.png": film,
    "rays.png": partial(rays, 148),
    "mascot.png": partial(mascot, 76),
    "track.png": partial(bar_track, 200, 17),
    "progress.png": partial(bar_fill, 196, 12),
    "row.png": partial(row, 38),
    "gold.png": partial(medal, 1, GOLD),
    "silver.png": partial(medal, 2, SILVER),
    "bronze.png": partial(medal, 3, BRONZE),
    "tall_row.png": partial(row, 54),
    "cup.png": partial(icon, "cup", 42),
    "lock.png": partial(icon, "lock", 34, GREY),
}

"""The drawing kit. A family of pictures takes all of it with `from kit import *`."""

from functools import partial

from .canvas import Canvas, linear, radial
from .catalog import sheet, verbatim, worded
from .effects import glow, halo, rays, ring, scatter_sparkles, sparkle, twinkle
from .glyphs import GLYPHS, glyph
from .icons import ICONS, icon
from .lettering import digit_strip, headline, label, text_shape, write
from .mascot import MOODS, mascot
from .palette import *
from .shapes import arc, box, circle, ellipse, line, path, polar, polygon, star, union
from .sky import sky
from .surfaces import badge, bar_fill, bar_track, bubble, button, candy, face_centre, frame
from .surfaces import icon_button, light_panel, nine_slice, panel, ribbon, slab, solid, well
from .tiles import TILE_COLORS, blank_tile, emblem_tile, tile, tile_star

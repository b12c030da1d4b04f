#!/usr/bin/env python3
"""Draws Mivra's toolbar glyphs, icon and logo as XPM files in resources/images,
and the icon at each size of the desktop's icon theme as PNG files in
resources/icons/<size>x<size>/mivra.png.

The images are committed, so building never needs Python; run this script
again after changing a drawing. With --preview DIR it also writes each image
as a PNG, scaled up, for looking at.

    scripts/make-images.py [--preview /tmp/mivra-images]
"""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "images")
ICONS = os.path.join(ROOT, "resources", "icons")

# The 16 colours of the standard VGA palette; every image draws from these,
# so none can have more than 16 colours. None is a transparent pixel (icons
# only).
BLACK = (0, 0, 0)
MAROON = (128, 0, 0)
GREEN = (0, 128, 0)
OLIVE = (128, 128, 0)
NAVY = (0, 0, 128)
PURPLE = (128, 0, 128)
TEAL = (0, 128, 128)
SILVER = (192, 192, 192)
GREY = (128, 128, 128)
RED = (255, 0, 0)
LIME = (0, 255, 0)
YELLOW = (255, 255, 0)
BLUE = (0, 0, 255)
FUCHSIA = (255, 0, 255)
AQUA = (0, 255, 255)
WHITE = (255, 255, 255)
CLEAR = None


class Canvas:
    def __init__(self, width, height, background):
        self.w, self.h = width, height
        self.px = [[background] * width for _ in range(height)]

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def rect(self, x0, y0, x1, y1, c):
        """Fills the rectangle with corners (x0, y0) and (x1, y1), inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        self.hline(x0, x1, y0, c)
        self.hline(x0, x1, y1, c)
        self.vline(x0, y0, y1, c)
        self.vline(x1, y0, y1, c)

    def hline(self, x0, x1, y, c):
        self.rect(min(x0, x1), y, max(x0, x1), y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, min(y0, y1), x, max(y0, y1), c)

    def bevel(self, x0, y0, x1, y1, light, dark):
        """A raised 3-D outline: light top and left, dark bottom and right."""
        self.hline(x0, x1, y0, light)
        self.vline(x0, y0, y1, light)
        self.hline(x0, x1, y1, dark)
        self.vline(x1, y0, y1, dark)

    def polygon(self, points, c):
        """Fills the pixels whose centres lie inside the polygon."""
        n = len(points)
        for y in range(self.h):
            cy = y + 0.5
            xs = []
            for i in range(n):
                (xa, ya), (xb, yb) = points[i], points[(i + 1) % n]
                if (ya <= cy < yb) or (yb <= cy < ya):
                    xs.append(xa + (cy - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[::2], xs[1::2]):
                for x in range(self.w):
                    if a <= x + 0.5 < b:
                        self.set(x, y, c)

    def disc(self, cx, cy, r, c):
        for y in range(self.h):
            for x in range(self.w):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.set(x, y, c)

    def arc(self, cx, cy, r, a0, a1, c, width=1.0):
        """A circular arc from angle a0 to a1 (degrees, counter-clockwise,
        y up), drawn width pixels thick."""
        for y in range(self.h):
            for x in range(self.w):
                dx, dy = x + 0.5 - cx, cy - (y + 0.5)
                d = math.hypot(dx, dy)
                if abs(d - r) > width / 2:
                    continue
                a = math.degrees(math.atan2(dy, dx)) % 360
                lo, hi = a0 % 360, a1 % 360
                inside = lo <= a <= hi if lo <= hi else (a >= lo or a <= hi)
                if inside:
                    self.set(x, y, c)

    def pattern(self, x0, y0, rows, colours):
        """Copies a little picture given as strings; each character is a key
        of colours, and a blank leaves the pixel alone."""
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch != " ":
                    self.set(x0 + dx, y0 + dy, colours[ch])

    def colours(self):
        seen = []
        for row in self.px:
            for c in row:
                if c not in seen:
                    seen.append(c)
        return seen


def write_xpm(name, canvas):
    colours = canvas.colours()
    assert len(colours) <= 16, f"{name}: {len(colours)} colours"
    keys = ".#abcdefghijklmnopqrstuvwxyz"
    key = {c: keys[i] for i, c in enumerate(colours)}
    ident = name.replace("-", "_")
    lines = [
        "/* XPM */",
        f"static const char *{ident}[] = {{",
        f'"{canvas.w} {canvas.h} {len(colours)} 1",',
    ]
    for c in colours:
        value = "None" if c is None else "#%02X%02X%02X" % c
        lines.append(f'"{key[c]} c {value}",')
    rows = ['"' + "".join(key[c] for c in row) + '"' for row in canvas.px]
    lines.append(",\n".join(rows))
    lines.append("};")
    with open(os.path.join(OUT, name + ".xpm"), "w") as f:
        f.write("\n".join(lines) + "\n")


def write_png(path, canvas, scale, alpha=False):
    """A PNG of the canvas, each pixel scale times scale. With alpha,
    transparent pixels stay transparent; without, they show as a
    checkerboard (for the enlarged copies to look at)."""
    raw = bytearray()
    for y in range(canvas.h * scale):
        raw.append(0)
        for x in range(canvas.w * scale):
            c = canvas.px[y // scale][x // scale]
            if alpha:
                raw.extend((0, 0, 0, 0) if c is None else c + (255,))
                continue
            if c is None:
                c = (230, 230, 230) if ((x // 4 + y // 4) % 2) else (250, 250, 250)
            raw.extend(c)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    colour_type = 6 if alpha else 2  # RGBA or RGB, 8 bits a channel
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w * scale, canvas.h * scale, 8, colour_type, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


# ---------------------------------------------------------------- glyphs ---

GLYPH = 20


def glyph():
    return Canvas(GLYPH, GLYPH, SILVER)


# A curved arrow that rises and bends over to the right, its tip at (9, 4.5):
# a 2-pixel shaft up from the bottom row, a rounded corner and a head.
CURVED_ARROW = [
    "      #   ",
    "      ##  ",
    "      ### ",
    "   #######",
    "  ########",
    " ##   ### ",
    " ##   ##  ",
    " ##   #   ",
    " ##       ",
    " ##       ",
    " ##       ",
    " ##       ",
    " ##       ",
]


def curved_arrow(c, colour, place):
    """Draws CURVED_ARROW; place maps its (x, y) to the glyph's."""
    for y, row in enumerate(CURVED_ARROW, start=1):
        for x, ch in enumerate(row):
            if ch == "#":
                c.set(*place(x, y), colour)


def triangle_down(c, top, colour=BLACK):
    """A solid triangle, 14 pixels wide at its top row, narrowing by one pixel
    each side per row to a 2-pixel point 7 rows further down."""
    for r in range(7):
        c.hline(3 + r, 16 - r, top + r, colour)


def triangle_up(c, bottom, colour=BLACK):
    for r in range(7):
        c.hline(3 + r, 16 - r, bottom - r, colour)


def open_files():
    c = glyph()
    # The document at the upper right, with its corner turned down.
    c.polygon([(11, 1), (16, 1), (19, 4), (19, 12), (11, 12)], WHITE)
    c.hline(10, 15, 0, BLACK)
    c.vline(10, 0, 12, BLACK)
    c.hline(10, 19, 12, BLACK)
    c.vline(19, 4, 12, BLACK)
    for i in range(4):
        c.set(16 + i, i, BLACK)
    c.pattern(16, 1, ["#", "##"], {"#": SILVER})
    c.vline(16, 1, 3, BLACK)
    c.hline(16, 19, 4, BLACK)
    c.hline(12, 14, 3, NAVY)
    for y in (6, 8, 10):
        c.hline(12, 17, y, NAVY)
    # The drive at the lower left: a box seen from the front, with its slot
    # and its light.
    c.rect(0, 14, 9, 19, GREY)
    c.bevel(0, 14, 9, 19, WHITE, BLACK)
    c.hline(2, 7, 16, BLACK)
    c.hline(2, 7, 17, WHITE)
    c.set(7, 18, LIME)
    c.set(6, 18, LIME)
    # The arrow, rising from the drive and bending over to the document.
    curved_arrow(c, RED, lambda x, y: (x, y))
    return c


def first_diff():
    c = glyph()
    c.rect(3, 3, 16, 5, BLACK)
    triangle_up(c, 15)
    return c


def prev_diff():
    c = glyph()
    triangle_up(c, 12)
    return c


def next_diff():
    c = glyph()
    triangle_down(c, 7)
    return c


def last_diff():
    c = glyph()
    triangle_down(c, 4)
    c.rect(3, 14, 16, 16, BLACK)
    return c


def hint_mode():
    c = glyph()
    # A raised button, as the toolbar draws its own.
    c.bevel(1, 1, 10, 8, WHITE, BLACK)
    c.hline(2, 9, 7, GREY)
    c.vline(9, 2, 7, GREY)
    # The question mark.
    c.pattern(11, 8, [
        " ######",
        "##    ##",
        "##    ##",
        "     ##",
        "    ##",
        "   ##",
        "   ##",
        "",
        "   ##",
        "   ##",
    ], {"#": NAVY})
    return c


def toolbar_pos():
    c = glyph()
    # The corner of a window frame: its top and left edges.
    c.hline(1, 18, 1, BLACK)
    c.vline(1, 1, 18, BLACK)
    # The toolbar strip along the top and the left edge, with its buttons.
    c.rect(2, 2, 18, 4, TEAL)
    c.rect(2, 2, 4, 18, TEAL)
    for x in (7, 11, 15):
        c.rect(x, 3, x + 1, 3, AQUA)
    for y in (7, 11, 15):
        c.rect(3, y, 3, y + 1, AQUA)
    # The arrow between them, from the top strip round to the left one:
    # the rising arrow turned half way round.
    curved_arrow(c, RED, lambda x, y: (15 - x, 19 - y))
    return c


# ------------------------------------------------------------------ icon ---

# The sizes at which the icon is drawn for the desktop's icon theme; 32 is
# also the program's own icon.
ICON_SIZES = [16, 32, 48, 64, 128, 256]


def main_icon(size=32):
    """Two pages of text side by side, the highlighted lines of each joined by
    a red band across the gap between them.

    Every measure is a whole number of pixels worked out for this size, so
    that each size is drawn sharp on its own pixel grid rather than scaled
    from another; at 32 pixels the unit is one pixel."""
    c = Canvas(size, size, CLEAR)
    unit = size / 32
    frame = max(1, round(size / 40))       # the pages' black outline
    pitch = max(2, round(3 * unit))        # from one line of text to the next
    stroke = max(1, pitch // 3)            # the lines' thickness
    width = size * 13 // 32                # of one page
    top, bottom = size // 32, size - 1 - size // 32
    first = top + frame + 2 * stroke
    rows = list(range(first, bottom - frame - stroke + 1, pitch))
    rows = [y for y in rows if y + stroke - 1 <= bottom - frame - stroke]
    n = len(rows)
    # The left page's changed lines are the rows from a third to five ninths
    # of the way down, the right page's from there to eight ninths.
    left_marked = [i for i in range(n) if 3 * n <= 9 * i < 5 * n]
    right_marked = [i for i in range(n) if 5 * n <= 9 * i < 8 * n]

    def page(x0, marked):
        x1 = x0 + width - 1
        c.rect(x0, top, x1, bottom, WHITE)
        for k in range(frame):
            c.frame(x0 + k, top + k, x1 - k, bottom - k, BLACK)
        # From 48 pixels up the longest line keeps clear of the outline.
        start, end = x0 + 2 * frame, x1 - 2 * frame + 1 - (round(unit) - 1)
        for i, y in enumerate(rows):
            length = end - start - int((i * 3) % 5 * unit + 0.5)
            c.rect(start, y, start + length, y + stroke - 1, RED if i in marked else GREY)

    page(0, left_marked)
    page(size - width, right_marked)
    # The band spans the marked lines of each page with one frame's width of
    # air above and two below, from the left page's edge to the right's.
    def span(marked):
        return rows[marked[0]] - frame, rows[marked[-1]] + stroke - 1 + 2 * frame

    (a0, a1), (b0, b1) = span(left_marked), span(right_marked)
    xl, xr = width, size - width
    c.polygon([(xl, a0), (xr, b0), (xr, b1), (xl, a1)], RED)
    return c


def write_icon_png(size, canvas):
    """The icon theme's copy: a PNG with transparency, at its own size."""
    folder = os.path.join(ICONS, f"{size}x{size}")
    os.makedirs(folder, exist_ok=True)
    write_png(os.path.join(folder, "mivra.png"), canvas, 1, alpha=True)


# ------------------------------------------------------------------ logo ---

# Block capitals, 5 by 7, for the logo's name.
FONT = {
    "M": ["#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"],
    "I": ["#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "#####"],
    "V": ["#   #", "#   #", "#   #", "#   #", " # # ", " # # ", "  #  "],
    "R": ["#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"],
    "A": [" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"],
}


def text(c, x, y, word, scale, colour):
    for ch in word:
        for dy, row in enumerate(FONT[ch]):
            for dx, bit in enumerate(row):
                if bit == "#":
                    c.rect(x + dx * scale, y + dy * scale,
                           x + dx * scale + scale - 1, y + dy * scale + scale - 1, colour)
        x += 6 * scale


def logo():
    w, h = 130, 170
    c = Canvas(w, h, SILVER)
    # A navy panel with a bevelled rim.
    c.rect(4, 4, w - 5, h - 5, NAVY)
    c.bevel(3, 3, w - 4, h - 4, WHITE, BLACK)
    c.bevel(4, 4, w - 5, h - 5, GREY, BLUE)
    # Two pages side by side, the emblem of the program.
    left, right = (16, 54), (76, 114)
    top, bottom = 16, 110
    for x0, x1 in (left, right):
        c.rect(x0 + 3, top + 3, x1 + 3, bottom + 3, BLACK)
        c.rect(x0, top, x1, bottom, WHITE)
        c.frame(x0, top, x1, bottom, BLACK)
    lines = list(range(top + 8, bottom - 4, 7))
    hl_left = set(lines[4:7])
    hl_right = set(lines[7:11])
    for x0, x1, hl in ((left[0], left[1], hl_left), (right[0], right[1], hl_right)):
        for i, y in enumerate(lines):
            colour = RED if y in hl else GREY
            length = (x1 - x0 - 10) - (i * 7) % 12
            c.rect(x0 + 5, y, x0 + 5 + length, y + 2, colour)
    # The connector across the gap, joining the highlighted stretches.
    y0, y1 = min(hl_left) - 2, max(hl_left) + 4
    y2, y3 = min(hl_right) - 2, max(hl_right) + 4
    c.polygon([(left[1] + 1, y0), (right[0], y2), (right[0], y3), (left[1] + 1, y1)], RED)
    # A second, black connector further up, for a difference not current.
    a = lines[1]
    c.polygon([(left[1] + 1, a - 1), (right[0], a + 1), (right[0], a + 5), (left[1] + 1, a + 3)], BLACK)
    # The name.
    word = "MIVRA"
    scale = 4
    tw = (6 * len(word) - 1) * scale
    text(c, (w - tw) // 2 + 2, 128 + 2, word, scale, BLACK)
    text(c, (w - tw) // 2, 128, word, scale, YELLOW)
    return c


# The toolbar's order of the glyphs.
GLYPH_ORDER = ["open-files", "first-diff", "prev-diff", "next-diff", "last-diff",
               "hint-mode", "toolbar-pos"]

IMAGES = {
    "open-files": open_files,
    "first-diff": first_diff,
    "prev-diff": prev_diff,
    "next-diff": next_diff,
    "last-diff": last_diff,
    "hint-mode": hint_mode,
    "toolbar-pos": toolbar_pos,
    "mivra-icon": main_icon,
    "logo": logo,
}


def main(argv):
    preview = None
    if len(argv) == 3 and argv[1] == "--preview":
        preview = argv[2]
        os.makedirs(preview, exist_ok=True)
    elif len(argv) != 1:
        sys.exit(__doc__)
    os.makedirs(OUT, exist_ok=True)
    for name, draw in IMAGES.items():
        canvas = draw()
        write_xpm(name, canvas)
        if preview:
            write_png(os.path.join(preview, name + ".png"), canvas, 4 if canvas.w > 32 else 12)
    for size in ICON_SIZES:
        canvas = main_icon(size)
        write_icon_png(size, canvas)
        if preview:
            write_png(os.path.join(preview, f"mivra-{size}.png"), canvas, max(1, 512 // size))
    if preview:
        # All glyphs in a row, at toolbar size and enlarged, to compare them.
        glyphs = [IMAGES[n]() for n in GLYPH_ORDER]
        sheet = Canvas((GLYPH + 4) * len(glyphs), GLYPH + 4, GREY)
        for i, g in enumerate(glyphs):
            for y in range(GLYPH):
                for x in range(GLYPH):
                    sheet.set(i * (GLYPH + 4) + 2 + x, 2 + y, g.px[y][x])
        write_png(os.path.join(preview, "glyphs.png"), sheet, 6)
        write_png(os.path.join(preview, "glyphs-1x.png"), sheet, 1)


if __name__ == "__main__":
    main(sys.argv)

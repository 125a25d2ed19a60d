#!/usr/bin/env python3
"""Draws the icon strip of the main screen's icon bar and the two busy
animations. Our own simple flat drawings; run from this directory to write
them again.

Buttons.bmp (940 x 202, 8-bit): eight icons of 39 x 37 pixels, icon k
(0 .. 7) at source x 600 + 43 k, each in four frames at source y 51
(normal), 89 (hover), 127 (inactive) and 165 (pressed). Grey (192, 192, 192)
is the transparent colour of the icons. The rectangle x 6 .. 565, y 7 .. 60
holds the picture of the main screen's tab strip: six tabs of 56 pixels with
their names, on (219, 213, 203), the transparent colour of that picture. Icons, left to right: national annex,
print settings, preview, print, plans, save, help, end.

Anima2.bmp (1021 x 86): twelve pictures of 84 x 84 pixels, picture k at
x 1 + 85 k, y 1, of a turning wheel of spokes; yellow (255, 255, 0) is the
transparent colour.

animsandclock.bmp (372 x 61): twelve pictures of 31 x 61 pixels, picture k
at x 31 k, of a sand clock running down; grey (192, 192, 192) is the
transparent colour.
"""

import math
import struct

KEY = (192, 192, 192)
STRIP_KEY = (219, 213, 203)
YELLOW = (255, 255, 0)

BLACK = (0, 0, 0)
DARK = (64, 64, 64)
MID = (128, 128, 128)
LIGHT = (224, 224, 224)
WHITE = (255, 255, 255)
PAPER = (250, 250, 244)
BLUE = (0, 84, 166)
SKY = (120, 170, 220)
PALE = (214, 230, 247)
RED = (200, 30, 30)
GOLD = (240, 190, 0)
GREEN = (40, 140, 60)
WOOD = (150, 96, 44)
STEEL = (170, 176, 186)

# Button faces of the hover and pressed frames.
EDGE_LIGHT = (255, 255, 255)
EDGE_DARK = (96, 104, 120)
HOVER_FACE = (232, 240, 252)
HOVER_LINE = (70, 110, 170)
PRESSED_FACE = (196, 210, 232)


class Canvas:
    def __init__(self, w, h, ground):
        self.w, self.h = w, h
        self.px = [[ground] * w for _ in range(h)]

    def put(self, x, y, c):
        x, y = int(x), int(y)
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

    def get(self, x, y):
        return self.px[y][x]

    def rect(self, x0, y0, x1, y1, c):
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.put(x, y, c)

    def frame(self, x0, y0, x1, y1, c):
        for x in range(x0, x1 + 1):
            self.put(x, y0, c)
            self.put(x, y1, c)
        for y in range(y0, y1 + 1):
            self.put(x0, y, c)
            self.put(x1, y, c)

    def line(self, x0, y0, x1, y1, c, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        r = (width - 1) / 2.0
        for i in range(n + 1):
            t = i / n
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            for dy in range(-int(r), int(r) + 1):
                for dx in range(-int(r), int(r) + 1):
                    self.put(round(x + dx), round(y + dy), c)

    def disc(self, cx, cy, r, c, r_in=0.0):
        for y in range(int(cy - r) - 1, int(cy + r) + 2):
            for x in range(int(cx - r) - 1, int(cx + r) + 2):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if r_in <= d <= r:
                    self.put(x, y, c)

    def poly(self, pts, c):
        ys = [p[1] for p in pts]
        for y in range(int(min(ys)), int(max(ys)) + 1):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.put(x, y, c)

    def pattern(self, x0, y0, rows, c):
        """Pixels of a small picture: '#' takes the colour."""
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == "#":
                    self.put(x0 + i, y0 + j, c)

    def paste(self, other, x0, y0, skip=None):
        for y in range(other.h):
            for x in range(other.w):
                c = other.px[y][x]
                if c != skip:
                    self.put(x0 + x, y0 + y, c)

    def save(self, name):
        """8-bit BMP with a palette of the colours used."""
        colours = sorted({c for row in self.px for c in row})
        assert len(colours) <= 256, name
        index = {c: i for i, c in enumerate(colours)}
        pad = (4 - self.w % 4) % 4
        data = bytearray()
        for y in range(self.h - 1, -1, -1):
            data += bytes(index[c] for c in self.px[y])
            data += b"\0" * pad
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
        offset = 54 + len(palette)
        head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 8, 0, len(data), 2835, 2835,
                           len(colours), 0)
        with open(name, "wb") as f:
            f.write(head + info + palette + data)


# ---- The eight icons, drawn on a 39 x 37 canvas, the picture within 4 .. 34 ----

IW, IH = 39, 37


def printer(c, x, y, paper_lines=True):
    """A printer whose body spans x .. x + 24, y .. y + 20."""
    c.rect(x + 5, y, x + 19, y + 7, PAPER)          # sheet going in
    c.frame(x + 5, y, x + 19, y + 7, DARK)
    c.rect(x, y + 6, x + 24, y + 16, STEEL)         # body
    c.frame(x, y + 6, x + 24, y + 16, DARK)
    c.line(x + 1, y + 7, x + 23, y + 7, LIGHT)
    c.rect(x + 19, y + 9, x + 21, y + 10, GREEN)     # lamp
    c.rect(x + 4, y + 13, x + 20, y + 20, PAPER)     # sheet coming out
    c.frame(x + 4, y + 13, x + 20, y + 20, DARK)
    if paper_lines:
        for yy in (y + 16, y + 18):
            c.line(x + 6, yy, x + 18, yy, MID)


def gear(c, cx, cy, r, teeth, colour):
    for y in range(int(cy - r) - 2, int(cy + r) + 3):
        for x in range(int(cx - r) - 2, int(cx + r) + 3):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            d = math.hypot(dx, dy)
            a = math.atan2(dy, dx)
            tooth = math.cos(a * teeth) > 0.2
            outer = r if tooth else r - 2.2
            if r * 0.38 <= d <= outer:
                c.put(x, y, colour)


def icon_annex(c):
    c.rect(7, 4, 8, 33, DARK)                        # pole
    c.rect(4, 32, 12, 33, DARK)                      # foot
    c.rect(9, 6, 32, 11, BLACK)                      # flag in three bands
    c.rect(9, 12, 32, 17, RED)
    c.rect(9, 18, 32, 23, GOLD)
    c.frame(9, 6, 32, 23, DARK)
    # "EC" under the flag
    c.pattern(16, 26, ["####  ###",
                       "#    #   ",
                       "###  #   ",
                       "#    #   ",
                       "####  ###"], BLUE)


def icon_print_settings(c):
    printer(c, 3, 11)
    gear(c, 28, 10, 7, 8, BLUE)
    c.disc(28, 10, 2.2, PALE)


def icon_preview(c):
    c.poly([(6, 3), (24, 3), (30, 9), (30, 33), (6, 33)], PAPER)   # sheet, corner folded
    c.line(6, 3, 24, 3, DARK)
    c.line(24, 3, 30, 9, DARK)
    c.line(30, 9, 30, 33, DARK)
    c.line(30, 33, 6, 33, DARK)
    c.line(6, 33, 6, 3, DARK)
    c.line(24, 3, 24, 9, DARK)
    c.line(24, 9, 30, 9, DARK)
    for yy in range(8, 31, 3):
        c.line(9, yy, 21 if yy < 11 else 27, yy, MID)
    c.disc(18, 19, 7.5, BLUE, 5.6)                  # magnifier
    c.disc(18, 19, 5.6, PALE)
    c.line(23, 24, 31, 32, DARK, width=3)


def icon_print(c):
    printer(c, 6, 8)
    c.rect(6, 30, 30, 31, DARK)                      # table edge


def icon_plans(c):
    c.rect(4, 5, 34, 31, SKY)                        # plan sheet
    c.frame(4, 5, 34, 31, BLUE)
    # a wall panel in elevation: chords, ribs and a diagonal
    c.frame(8, 9, 30, 27, WHITE)
    for xx in (15, 23):
        c.line(xx, 9, xx, 27, WHITE)
    c.line(8, 27, 15, 9, PALE)
    # a pencil across the corner
    c.line(22, 34, 34, 22, GOLD, width=3)
    c.line(20, 35, 22, 33, DARK, width=2)


def icon_save(c):
    c.poly([(5, 4), (29, 4), (33, 8), (33, 33), (5, 33)], BLUE)    # disk
    c.rect(11, 4, 25, 13, STEEL)                     # shutter
    c.rect(20, 6, 23, 11, DARK)
    c.rect(9, 19, 29, 33, PAPER)                     # label
    for yy in (23, 26, 29):
        c.line(12, yy, 26, yy, MID)
    c.line(5, 4, 29, 4, DARK)
    c.line(29, 4, 33, 8, DARK)
    c.line(33, 8, 33, 33, DARK)
    c.line(5, 33, 33, 33, DARK)
    c.line(5, 4, 5, 33, DARK)


def icon_help(c):
    c.disc(19, 18, 14.5, BLUE)
    c.disc(19, 18, 14.5, DARK, 13.6)
    c.pattern(13, 7, ["  ######  ",
                      " ######## ",
                      "###    ###",
                      "###    ###",
                      "      ### ",
                      "     ###  ",
                      "    ###   ",
                      "    ###   ",
                      "    ###   ",
                      "          ",
                      "          ",
                      "    ###   ",
                      "    ###   ",
                      "    ###   "], WHITE)


def icon_end(c):
    c.rect(5, 4, 22, 33, DARK)                       # door frame
    c.poly([(7, 6), (18, 9), (18, 33), (7, 31)], WOOD)  # door, opened
    c.disc(16, 20, 1.2, GOLD)
    c.rect(5, 33, 26, 33, DARK)
    c.poly([(22, 16), (28, 16), (28, 11), (35, 19), (28, 27), (28, 22), (22, 22)], RED)  # arrow out


ICONS = [icon_annex, icon_print_settings, icon_preview, icon_print,
         icon_plans, icon_save, icon_help, icon_end]


def greyed(colour):
    """The inactive look: a light grey of the colour's brightness, never the key."""
    r, g, b = colour
    lum = 0.3 * r + 0.59 * g + 0.11 * b
    for limit, grey in ((60, 138), (130, 158), (200, 206), (256, 232)):
        if lum < limit:
            return (grey, grey, grey)
    return (232, 232, 232)


def button_face(c, face, light, dark, line):
    """Rounded button behind the picture: face, a line around it and a 3D edge."""
    c.rect(1, 1, IW - 2, IH - 2, face)
    c.frame(0, 0, IW - 1, IH - 1, line)
    c.line(1, 1, IW - 2, 1, light)
    c.line(1, 1, 1, IH - 2, light)
    c.line(1, IH - 2, IW - 2, IH - 2, dark)
    c.line(IW - 2, 1, IW - 2, IH - 2, dark)
    for x, y in ((0, 0), (IW - 1, 0), (0, IH - 1), (IW - 1, IH - 1)):
        c.put(x, y, KEY)


def icon_frames(draw):
    picture = Canvas(IW, IH, KEY)
    draw(picture)
    normal = picture
    hover = Canvas(IW, IH, KEY)
    button_face(hover, HOVER_FACE, EDGE_LIGHT, EDGE_DARK, HOVER_LINE)
    hover.paste(picture, 0, 0, skip=KEY)
    inactive = Canvas(IW, IH, KEY)
    for y in range(IH):
        for x in range(IW):
            colour = picture.get(x, y)
            if colour != KEY:
                inactive.put(x, y, greyed(colour))
    pressed = Canvas(IW, IH, KEY)
    button_face(pressed, PRESSED_FACE, EDGE_DARK, EDGE_LIGHT, HOVER_LINE)
    pressed.paste(picture, 1, 1, skip=KEY)            # pushed in by one pixel
    button_face_edges = Canvas(IW, IH, KEY)
    button_face(button_face_edges, PRESSED_FACE, EDGE_DARK, EDGE_LIGHT, HOVER_LINE)
    for y in range(IH):                              # keep the sunken edge on top
        for x in range(IW):
            if x <= 1 or y <= 1 or x >= IW - 2 or y >= IH - 2:
                pressed.put(x, y, button_face_edges.get(x, y))
    return normal, hover, inactive, pressed


ICON_X0 = 600
ICON_STEP = 43
FRAME_Y = (51, 89, 127, 165)


def buttons():
    c = Canvas(ICON_X0 + 7 * ICON_STEP + IW, FRAME_Y[-1] + IH, KEY)
    c.rect(6, 7, 565, 60, STRIP_KEY)
    tab_strip(c)
    for k, draw in enumerate(ICONS):
        for frame, y in zip(icon_frames(draw), FRAME_Y):
            c.paste(frame, ICON_X0 + k * ICON_STEP, y)
    c.save("Buttons.bmp")


# ---- The tab strip of the main screen ---------------------------------------------
# Six tabs of 56 pixels (screen x 4 + 56 k .. 59 + 56 k, y 6 .. 50), drawn into
# the strip rectangle whose corner (6, 7) lands on the screen's corner. Each
# tab carries a thin inner outline and its name in two lines of a small
# pixel font, drawn bold; everything else stays transparent.

# Glyphs of the pixel font: rows 0 .. 6 from the cap line to the baseline,
# rows 7 .. 8 for descenders; a glyph lists the rows it uses from its first.
GLYPHS = {
    "A": (0, [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"]),
    "B": (0, ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."]),
    "G": (0, [".###.", "#...#", "#....", "#..##", "#...#", "#...#", ".###."]),
    "L": (0, ["#...", "#...", "#...", "#...", "#...", "#...", "####"]),
    "R": (0, ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"]),
    "T": (0, ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."]),
    "Z": (0, ["#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"]),
    "a": (2, [".##.", "...#", ".###", "#..#", ".###"]),
    "c": (2, [".###", "#...", "#...", "#...", ".###"]),
    "e": (2, [".##.", "#..#", "####", "#...", ".###"]),
    "g": (2, [".###", "#..#", "#..#", "#..#", ".###", "...#", ".##."]),
    "h": (0, ["#...", "#...", "###.", "#..#", "#..#", "#..#", "#..#"]),
    "i": (0, ["#", ".", "#", "#", "#", "#", "#"]),
    "k": (0, ["#...", "#...", "#..#", "#.#.", "##..", "#.#.", "#..#"]),
    "l": (0, ["#.", "#.", "#.", "#.", "#.", "#.", ".#"]),
    "n": (2, ["###.", "#..#", "#..#", "#..#", "#..#"]),
    "p": (2, ["###.", "#..#", "#..#", "#..#", "###.", "#...", "#..."]),
    "r": (2, ["#.##", "##..", "#...", "#...", "#..."]),
    "s": (2, [".###", "#...", ".##.", "...#", "###."]),
    "t": (0, [".#.", ".#.", "###", ".#.", ".#.", ".#.", "..#"]),
    "u": (2, ["#..#", "#..#", "#..#", "#..#", ".###"]),
    "z": (2, ["####", "...#", ".##.", "#...", "####"]),
    "-": (4, ["###"]),
    ".": (6, ["#"]),
}

TAB_NAMES = (("Rippen", "Gurte"), ("Beplan-", "kung"), ("Lasten", "GZG"),
             ("Lasten", "GZT"), ("Lasten", "charakt."), ("Aus-", "nutzung"))
TAB_TEXT = (30, 30, 30)
TAB_LINE = (150, 150, 150)


def text_width(text):
    """Width of a text drawn bold: each glyph one pixel wider, one apart."""
    return sum(len(GLYPHS[ch][1][0]) + 2 for ch in text) - 1


def draw_text(c, x, y, text, colour):
    """The text bold with its cap line at y."""
    for ch in text:
        first, rows = GLYPHS[ch]
        for r, row in enumerate(rows):
            for i, bit in enumerate(row):
                if bit == "#":
                    c.put(x + i, y + first + r, colour)
                    c.put(x + i + 1, y + first + r, colour)
        x += len(rows[0]) + 2


def tab_strip(c):
    """The six tabs in the strip whose corner is (6, 7)."""
    for k, lines in enumerate(TAB_NAMES):
        x1, x2 = 6 + 4 + 56 * k, 6 + 59 + 56 * k
        y1, y2 = 7 + 6, 7 + 50
        c.line(x1 + 2, y1 + 2, x2 - 2, y1 + 2, TAB_LINE)
        c.line(x1 + 2, y1 + 2, x1 + 2, y2 - 2, TAB_LINE)
        c.line(x2 - 2, y1 + 2, x2 - 2, y2 - 2, TAB_LINE)
        for n, line in enumerate(lines):
            left = x1 + (x2 - x1 + 1 - text_width(line)) // 2
            draw_text(c, left, y1 + 10 + 13 * n, line, TAB_TEXT)


# ---- Busy animations ------------------------------------------------------------

def anima():
    n, size, step = 12, 84, 85
    c = Canvas(1 + step * n, size + 2, YELLOW)
    shades = [BLUE, (40, 110, 185), (80, 135, 200), (120, 160, 215), (160, 185, 228),
              (195, 210, 238)]
    for k in range(n):
        x0 = 1 + step * k
        cx, cy = x0 + size / 2.0, 1 + size / 2.0
        for s in range(n):
            # spoke s is drawn in the shade of its distance behind the head spoke k
            behind = (k - s) % n
            colour = shades[behind] if behind < len(shades) else (215, 224, 240)
            a = 2 * math.pi * s / n - math.pi / 2
            r0, r1 = 17, 36
            c.line(cx + r0 * math.cos(a), cy + r0 * math.sin(a),
                   cx + r1 * math.cos(a), cy + r1 * math.sin(a), colour, width=7)
        c.disc(cx, cy, 9, (60, 70, 90))
        c.disc(cx, cy, 6, PALE)
    c.save("Anima2.bmp")


def sand_clock():
    n, w, h = 12, 31, 61
    c = Canvas(w * n, h, KEY)
    sand = GOLD
    glass = (232, 242, 252)
    for k in range(n):
        x0 = w * k
        part = k / (n - 1)
        c.rect(x0 + 2, 0, x0 + 28, 4, WOOD)          # plates
        c.rect(x0 + 2, 56, x0 + 28, 60, WOOD)
        c.rect(x0 + 3, 5, x0 + 4, 55, DARK)           # posts
        c.rect(x0 + 26, 5, x0 + 27, 55, DARK)
        for y in range(5, 56):
            # half width of the glass: wide at the plates, narrow at the neck (y 30)
            t = abs(y - 30) / 25.0
            half = 1.5 + 8.5 * math.sin(t * math.pi / 2)
            xa, xb = x0 + 15 - half, x0 + 15 + half
            for x in range(int(round(xa)), int(round(xb)) + 1):
                c.put(x, y, glass)
            c.put(int(round(xa)) - 1, y, MID)
            c.put(int(round(xb)) + 1, y, MID)
            # sand: the top bulb empties from above, the bottom one fills from below
            top_level = 8 + 20 * part
            bottom_level = 53 - 20 * part
            if (y < 30 and y >= top_level) or (y > 30 and y >= bottom_level):
                for x in range(int(round(xa)) + 1, int(round(xb))):
                    c.put(x, y, sand)
        if k < n - 1:
            c.line(x0 + 15, 30, x0 + 15, 53, sand)    # falling stream
    c.save("animsandclock.bmp")


if __name__ == "__main__":
    buttons()
    anima()
    sand_clock()

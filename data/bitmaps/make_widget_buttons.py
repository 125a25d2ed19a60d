#!/usr/bin/env python3
"""Draws the pictures of the page buttons: the text-button faces, the
strip of the import and clear buttons, the tool's name and the browse
button. Our own simple flat drawings; run from this directory to write them
again.

TextButtonBg.bmp, TextButtonBg_ro.bmp (400 x 19): face of an enabled text
button and its rollover face; TextButtonBgInaktive.bmp and
TextButtonBgInaktive_ro.bmp: the greyed face (both alike). White
(255, 255, 255) is transparent: the corners.

SniGrImportButton.bmp (204 x 112): three rows of four frames of 51 pixels
(inactive, normal, hover, pressed): y 0 .. 32 import from a component
(white transparent), y 36 .. 71 clear all load collectives (transparent
(198, 222, 228)), y 76 .. 111 import from a text file (white transparent).

SniQ7.bmp (56 x 15): the tool family's mark in x 0 .. 19, the rest white
(transparent).

deskbuts.bmp (152 x 288): four frames of 38 x 38 at y 250 of a folder with
a magnifier (the file chooser); (255, 251, 240) is transparent.
"""

import struct

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
DARK = (64, 64, 64)
MID = (144, 144, 144)
LIGHT = (224, 224, 224)
GREY_TEXT = (198, 195, 198)
BLUE = (0, 84, 166)
SKY = (120, 170, 220)
PALE = (214, 230, 247)
RED = (200, 30, 30)
GOLD = (240, 190, 0)
PAPER = (250, 250, 244)
CLEAR_KEY = (198, 222, 228)
DESK_KEY = (255, 251, 240)


class Canvas:
    def __init__(self, w, h, ground):
        self.w, self.h = w, h
        self.px = [[ground] * w for _ in range(h)]

    def put(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y][x] = c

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

    def pattern(self, x0, y0, rows, c):
        for j, row in enumerate(rows):
            for i, ch in enumerate(row):
                if ch == "#":
                    self.put(x0 + i, y0 + j, c)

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


def mix(a, b, t):
    return tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3))


def face(top, bottom, edge):
    """A text-button face, 400 x 19, shaded from top to bottom, with
    transparent corners."""
    c = Canvas(400, 19, WHITE)
    for y in range(19):
        c.rect(0, y, 399, y, mix(top, bottom, y / 18))
    c.frame(0, 0, 399, 18, edge)
    for x, y in ((0, 0), (399, 0), (0, 18), (399, 18)):
        c.put(x, y, WHITE)
    return c


ARROW_DOWN = [
    "....###....",
    "....###....",
    "....###....",
    "....###....",
    "###########",
    ".#########.",
    "..#######..",
    "...#####...",
    ".....#.....",
]

CROSS = [
    "##.....##",
    ".##...##.",
    "..##.##..",
    "...###...",
    "..##.##..",
    ".##...##.",
    "##.....##",
]

Q7 = [
    ".###...#####",
    "#...#......#",
    "#...#.....#.",
    "#...#....#..",
    "#.#.#...#...",
    "#..##...#...",
    ".####...#...",
    ".....#......",
]


def button_frame(c, x0, y0, w, h, kind, ground):
    """The raised box of frame kind 0 inactive, 1 normal, 2 hover, 3 pressed."""
    fill = {0: LIGHT, 1: (236, 236, 236), 2: PALE, 3: (196, 210, 232)}[kind]
    c.rect(x0 + 1, y0 + 1, x0 + w - 2, y0 + h - 2, fill)
    lit, shade = (WHITE, MID) if kind != 3 else (MID, WHITE)
    if kind == 2:
        shade = BLUE
    for x in range(x0 + 1, x0 + w - 1):
        c.put(x, y0 + 1, lit)
        c.put(x, y0 + h - 2, shade)
    for y in range(y0 + 1, y0 + h - 1):
        c.put(x0 + 1, y, lit)
        c.put(x0 + w - 2, y, shade)
    for x, y in ((x0, y0), (x0 + w - 1, y0), (x0, y0 + h - 1), (x0 + w - 1, y0 + h - 1)):
        c.put(x, y, ground)


def import_strip():
    c = Canvas(204, 112, WHITE)
    c.rect(0, 36, 203, 71, CLEAR_KEY)
    for k in range(4):
        x0 = 51 * k
        ink = GREY_TEXT if k == 0 else BLUE
        shift = 1 if k == 3 else 0
        # Row 0: a component sheet with an arrow into it.
        button_frame(c, x0 + 2, 1, 47, 31, k, WHITE)
        c.rect(x0 + 26 + shift, 8 + shift, x0 + 40 + shift, 25 + shift, PAPER)
        c.frame(x0 + 26 + shift, 8 + shift, x0 + 40 + shift, 25 + shift, ink)
        c.pattern(x0 + 10 + shift, 9 + shift, ARROW_DOWN, GOLD if k else GREY_TEXT)
        # Row 36: a list with a red cross over it.
        button_frame(c, x0 + 2, 37, 47, 34, k, CLEAR_KEY)
        c.rect(x0 + 12 + shift, 45 + shift, x0 + 36 + shift, 63 + shift, PAPER)
        for y in range(48, 62, 4):
            c.rect(x0 + 15 + shift, y + shift, x0 + 33 + shift, y + shift, SKY if k else LIGHT)
        c.pattern(x0 + 20 + shift, 50 + shift, CROSS, RED if k else GREY_TEXT)
        # Row 76: a text file with an arrow out of it.
        button_frame(c, x0 + 2, 77, 47, 34, k, WHITE)
        c.rect(x0 + 10 + shift, 84 + shift, x0 + 26 + shift, 104 + shift, PAPER)
        c.frame(x0 + 10 + shift, 84 + shift, x0 + 26 + shift, 104 + shift, ink)
        for y in range(88, 102, 3):
            c.rect(x0 + 13 + shift, y + shift, x0 + 23 + shift, y + shift, DARK if k else LIGHT)
        c.pattern(x0 + 30 + shift, 88 + shift, ARROW_DOWN, GOLD if k else GREY_TEXT)
    return c


def tool_mark():
    c = Canvas(56, 15, WHITE)
    c.rect(0, 1, 19, 13, BLUE)
    c.pattern(4, 3, Q7, WHITE)
    return c


def desk_buttons():
    c = Canvas(152, 288, DESK_KEY)
    for k in range(4):
        x0, y0 = 38 * k, 250
        shift = 1 if k == 3 else 0
        button_frame(c, x0, y0, 38, 38, k, DESK_KEY)
        body = GREY_TEXT if k == 0 else GOLD
        c.rect(x0 + 7 + shift, y0 + 12 + shift, x0 + 17 + shift, y0 + 14 + shift, body)
        c.rect(x0 + 7 + shift, y0 + 14 + shift, x0 + 30 + shift, y0 + 29 + shift, body)
        c.frame(x0 + 7 + shift, y0 + 14 + shift, x0 + 30 + shift, y0 + 29 + shift, DARK if k else MID)
        ring = DARK if k else MID
        for dx, dy in ((0, -2), (1, -2), (2, -1), (2, 0), (2, 1), (1, 2), (0, 2), (-1, 2), (-2, 1), (-2, 0),
                       (-2, -1), (-1, -2)):
            c.put(x0 + 24 + shift + dx, y0 + 21 + shift + dy, ring)
        for t in range(4):
            c.put(x0 + 26 + shift + t, y0 + 23 + shift + t, ring)
    return c


if __name__ == "__main__":
    face((250, 250, 250), (214, 214, 214), MID).save("TextButtonBg.bmp")
    face((236, 244, 255), (188, 210, 240), BLUE).save("TextButtonBg_ro.bmp")
    face((240, 240, 240), (232, 232, 232), (196, 196, 196)).save("TextButtonBgInaktive.bmp")
    face((240, 240, 240), (232, 232, 232), (196, 196, 196)).save("TextButtonBgInaktive_ro.bmp")
    import_strip().save("SniGrImportButton.bmp")
    tool_mark().save("SniQ7.bmp")
    desk_buttons().save("deskbuts.bmp")

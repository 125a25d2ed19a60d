#!/usr/bin/env python3
"""Draws the flag strip EuroFlags.bmp of the annex selection sheet: our own
simple flag drawings, one cell per flag index, stacked from the top. A cell
is 26 pixels wide and 19 high (cell n at rows 19 n .. 19 n + 18); the flag
fills 25 x 18 pixels at its upper left, the rest of the cell is the
transparent colour (255, 251, 240). 24-bit BMP. Run from this directory to
write the picture again.

Cells: 0 Österreich, 1 Belgien, 2 Schweiz, 3 Tschechien, 4 Dänemark,
5 Spanien, 6 Finnland, 7 Frankreich, 8 Vereinigtes Königreich, 9 Italien,
10 Niederlande, 11 Norwegen, 12 Polen, 13 Schweden, 14 Luxemburg,
15 Irland, 16 Ungarn, 17 lokale Definitionen (neutral), 18 Deutschland,
19 Europa (Empfehlungen der Eurocodes)."""

import math
import struct

CELL_W, CELL_H = 26, 19
FLAG_W, FLAG_H = 25, 18
CELLS = 20
KEY = (255, 251, 240)

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (206, 17, 38)
BLUE = (0, 56, 168)
NAVY = (0, 36, 125)
YELLOW = (255, 206, 0)
GOLD = (255, 204, 0)
GREEN = (0, 146, 70)
ORANGE = (255, 130, 0)
SKY = (0, 161, 222)
GREY = (150, 150, 150)
LIGHT = (220, 220, 220)


def horizontal(*colours):
    def draw(x, y):
        return colours[min(len(colours) - 1, y * len(colours) // FLAG_H)]
    return draw


def vertical(*colours):
    def draw(x, y):
        return colours[min(len(colours) - 1, x * len(colours) // FLAG_W)]
    return draw


def nordic(field, cross, inner=None):
    def draw(x, y):
        if inner and (7 <= x <= 9 or 8 <= y <= 9):
            return inner
        if 6 <= x <= 10 or 7 <= y <= 10:
            return cross
        return field
    return draw


def swiss(x, y):
    cx, cy = FLAG_W // 2, FLAG_H // 2
    if (abs(x - cx) <= 1 and abs(y - cy) <= 5) or (abs(y - cy) <= 1 and abs(x - cx) <= 5):
        return WHITE
    return RED


def czech(x, y):
    # blue wedge from the hoist to the middle
    if x + 0.5 < (FLAG_W / 2) * (1 - abs(y + 0.5 - FLAG_H / 2) / (FLAG_H / 2)):
        return BLUE
    return WHITE if y < FLAG_H // 2 else RED


def union(x, y):
    cx, cy = (FLAG_W - 1) / 2, (FLAG_H - 1) / 2
    if abs(x - cx) <= 1 or abs(y - cy) <= 1:
        return RED
    if abs(x - cx) <= 2.5 or abs(y - cy) <= 2.5:
        return WHITE
    # diagonals
    d1 = abs((y - cy) * FLAG_W - (x - cx) * FLAG_H) / math.hypot(FLAG_W, FLAG_H)
    d2 = abs((y - cy) * FLAG_W + (x - cx) * FLAG_H) / math.hypot(FLAG_W, FLAG_H)
    if min(d1, d2) <= 0.7:
        return RED
    if min(d1, d2) <= 1.8:
        return WHITE
    return NAVY


def europe(x, y):
    cx, cy = (FLAG_W - 1) / 2, (FLAG_H - 1) / 2
    for k in range(12):
        a = 2 * math.pi * k / 12
        sx, sy = cx + 6 * math.sin(a), cy - 6 * math.cos(a)
        if math.hypot(x - sx, y - sy) <= 0.9:
            return GOLD
    return (0, 51, 153)


def neutral(x, y):
    if x in (0, FLAG_W - 1) or y in (0, FLAG_H - 1):
        return GREY
    # a question mark of pixels in the middle
    mark = ["0110", "1001", "0001", "0010", "0100", "0000", "0100"]
    mx, my = x - (FLAG_W // 2 - 2), y - (FLAG_H // 2 - 3)
    if 0 <= my < len(mark) and 0 <= mx < 4 and mark[my][mx] == "1":
        return (90, 90, 90)
    return LIGHT


FLAGS = [
    horizontal(RED, WHITE, RED),                       # 0 Österreich
    vertical(BLACK, YELLOW, RED),                      # 1 Belgien
    swiss,                                             # 2 Schweiz
    czech,                                             # 3 Tschechien
    nordic(RED, WHITE),                                # 4 Dänemark
    horizontal(RED, YELLOW, YELLOW, RED),              # 5 Spanien
    nordic(WHITE, (0, 47, 108)),                       # 6 Finnland
    vertical(BLUE, WHITE, RED),                        # 7 Frankreich
    union,                                             # 8 Vereinigtes Königreich
    vertical(GREEN, WHITE, RED),                       # 9 Italien
    horizontal(RED, WHITE, (33, 70, 139)),             # 10 Niederlande
    nordic(RED, WHITE, (0, 32, 91)),                   # 11 Norwegen
    horizontal(WHITE, RED),                            # 12 Polen
    nordic((0, 106, 167), YELLOW),                     # 13 Schweden
    horizontal(RED, WHITE, SKY),                       # 14 Luxemburg
    vertical(GREEN, WHITE, ORANGE),                    # 15 Irland
    horizontal(RED, WHITE, GREEN),                     # 16 Ungarn
    neutral,                                           # 17 lokale Definitionen
    horizontal(BLACK, RED, GOLD),                      # 18 Deutschland
    europe,                                            # 19 Europa
]


def main():
    width, height = CELL_W, CELL_H * CELLS
    pixels = [[KEY] * width for _ in range(height)]
    for n, draw in enumerate(FLAGS):
        for y in range(FLAG_H):
            for x in range(FLAG_W):
                pixels[CELL_H * n + y][x] = draw(x, y)
    row_bytes = (width * 3 + 3) & ~3
    data = bytearray()
    for y in range(height - 1, -1, -1):
        row = bytearray()
        for r, g, b in pixels[y]:
            row += bytes((b, g, r))
        row += bytes(row_bytes - len(row))
        data += row
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open("EuroFlags.bmp", "wb") as f:
        f.write(header + info + data)


if __name__ == "__main__":
    main()

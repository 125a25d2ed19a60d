#!/usr/bin/env python3
"""Draws Buttons.bmp, the button pictures of the annex selection sheet and
of the missing-annex warning: our own simple flat drawings. Run from this
directory to write it again.

Buttons.bmp, 160 x 61, three rows; each button has four frames side by side
(inactive, normal, hover, pressed), each frame as wide as the button:
  y 0 .. 7    42 x 8 at x 0: the dimmed mark left of the editor button (a
              pencil over a line), only drawn inactive; ground
              (212, 208, 200) transparent.
  y 10 .. 16  9 x 7: the editor button (a small arrow); ground
              (212, 208, 200) transparent.
  y 20 .. 60  40 x 41: the select button of the warning (a list of three
              flags with a pointer); ground (255, 251, 240) transparent.
  y 61 .. 80  20 x 20: "abbrechen" of the display options (a red cross);
              ground (255, 251, 240) transparent.
  y 81 .. 101 20 x 21: "ok" of the display options (a green tick); ground
              (255, 251, 240) transparent.
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "bitmaps"))
from make_widget_buttons import BLUE, DARK, GOLD, GREY_TEXT, MID, RED, Canvas, button_frame  # noqa: E402

STRIP_KEY = (212, 208, 200)
AREA_KEY = (255, 251, 240)
NAVY = (0, 100, 150)

PENCIL = [
    "..................................####....",
    "...............................#######....",
    "............................#######.......",
    ".........................#######..........",
    "......................#######.............",
    "....................#####.................",
    "....................##....................",
    "##########################################",
]

ARROW = [
    "#........",
    "###......",
    "#####....",
    "#######..",
    "#####....",
    "###......",
    "#........",
]

POINTER = [
    "#.......",
    "##......",
    "#.#.....",
    "#..#....",
    "#...#...",
    "#....#..",
    "#..###..",
    "##.#....",
    "#...#...",
    "....#...",
]


CROSS = [
    "##......##",
    "###....###",
    ".###..###.",
    "..######..",
    "...####...",
    "...####...",
    "..######..",
    ".###..###.",
    "###....###",
    "##......##",
]

TICK = [
    ".........##",
    "........###",
    ".......###.",
    "##....###..",
    "###..###...",
    ".#####.....",
    "..###......",
    "...#.......",
]

GREEN = (0, 140, 60)


def buttons():
    c = Canvas(160, 102, STRIP_KEY)
    c.rect(0, 20, 159, 101, AREA_KEY)
    c.pattern(0, 0, PENCIL, MID)
    for k in range(4):
        shift = 1 if k == 3 else 0
        ink = GREY_TEXT if k == 0 else (BLUE if k == 2 else NAVY)
        c.pattern(9 * k + shift, 10, ARROW, ink if k != 3 else DARK)
        x0 = 40 * k
        button_frame(c, x0, 20, 40, 41, k, AREA_KEY)
        for row, colour in enumerate(((0, 51, 153), (0, 0, 0), RED)):
            y = 26 + 9 * row + shift
            c.rect(x0 + 7 + shift, y, x0 + 16 + shift, y + 5, GREY_TEXT if k == 0 else colour)
            if k and row == 1:
                c.rect(x0 + 7 + shift, y + 2, x0 + 16 + shift, y + 3, RED)
                c.rect(x0 + 7 + shift, y + 4, x0 + 16 + shift, y + 5, GOLD)
            c.rect(x0 + 19 + shift, y + 2, x0 + 32 + shift, y + 3, GREY_TEXT if k == 0 else DARK)
        c.pattern(x0 + 26 + shift, 44 + shift, POINTER, GREY_TEXT if k == 0 else DARK)
        # The two buttons of the display options.
        button_frame(c, 20 * k, 61, 20, 20, k, AREA_KEY)
        c.pattern(20 * k + 5 + shift, 66 + shift, CROSS, GREY_TEXT if k == 0 else RED)
        button_frame(c, 20 * k, 81, 20, 21, k, AREA_KEY)
        c.pattern(20 * k + 4 + shift, 88 + shift, TICK, GREY_TEXT if k == 0 else GREEN)
    return c


if __name__ == "__main__":
    buttons().save("Buttons.bmp")

#!/usr/bin/env python3
"""Draws the small action button in front of a clickable line of a page
(e.g. "Vorbemerkungen" of the print settings), our own flat drawing:
act_but.bmp, 14 x 14: a raised blue square with a white triangle pointing
right. White (255, 255, 255) is transparent: the corners (the triangle is
paper white, which stays). Run from this
directory to write it again.
"""

from make_widget_buttons import BLUE, DARK, PAPER, SKY, WHITE, Canvas

TRIANGLE = [
    "#....",
    "##...",
    "###..",
    "####.",
    "#####",
    "####.",
    "###..",
    "##...",
    "#....",
]


def act_button():
    c = Canvas(14, 14, WHITE)
    c.rect(1, 1, 12, 12, BLUE)
    c.frame(0, 0, 13, 13, DARK)
    for x in range(1, 13):
        c.put(x, 1, SKY)
    for y in range(1, 13):
        c.put(1, y, SKY)
    c.pattern(5, 2, TRIANGLE, PAPER)
    for corner in ((0, 0), (13, 0), (0, 13), (13, 13)):
        c.put(corner[0], corner[1], WHITE)
    return c


if __name__ == "__main__":
    act_button().save("act_but.bmp")

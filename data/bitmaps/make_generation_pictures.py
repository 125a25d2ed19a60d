#!/usr/bin/env python3
"""Picture of the adoption sheet of the load-collective generation, our own
flat drawing (no picture of another program was used):

nchwgene.bmp  48 x 48: a generation rule, drawn as a sheet of rule lines
              with a blue cog before a stack of three collective tables;
              magenta (255, 0, 255) is transparent.
Run from this directory to write it again.
"""

import math

from make_actions_pictures import disc
from make_widget_buttons import BLUE, DARK, LIGHT, PAPER, SKY, WHITE, Canvas

MAGENTA_KEY = (255, 0, 255)


def table(c, x0, y0):
    """One collective table: a sheet with a head band and four rows."""
    c.rect(x0, y0, x0 + 23, y0 + 27, PAPER)
    c.frame(x0, y0, x0 + 23, y0 + 27, DARK)
    c.rect(x0 + 1, y0 + 1, x0 + 22, y0 + 5, SKY)
    for r in range(4):
        y = y0 + 10 + 5 * r
        c.rect(x0 + 3, y, x0 + 10, y, DARK)
        c.rect(x0 + 14, y, x0 + 20, y, DARK)


def cog(c, cx, cy):
    """A cog of eight teeth with a white hub."""
    for k in range(8):
        a = k * math.pi / 4
        for t in range(-2, 3):
            for r in range(8, 13):
                x = cx + round(r * math.cos(a) - t * math.sin(a))
                y = cy + round(r * math.sin(a) + t * math.cos(a))
                c.put(x, y, BLUE)
    disc(c, cx, cy, 9, BLUE)
    disc(c, cx, cy, 4, WHITE)


def generation_rule():
    c = Canvas(48, 48, MAGENTA_KEY)
    table(c, 22, 2)
    table(c, 18, 6)
    table(c, 14, 10)
    cog(c, 14, 33)
    return c


if __name__ == "__main__":
    generation_rule().save("nchwgene.bmp")

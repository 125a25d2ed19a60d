#!/usr/bin/env python3
"""Pictures of the actions management sheet "Verwaltung der Einwirkungen",
our own flat drawings (no picture of another program was used):

Einwbuts.bmp  610 x 33: the strip under the row of image buttons, one
              etched panel behind each group of buttons (new objects,
              comment and delete, views and checks, end of the sheet, the
              host's import); grey (192, 192, 192) is transparent.
infospot.bmp  64 x 64: a blue disc with a white "i", beside the notice that
              checks are already defined; cyan (0, 255, 255) is transparent.
Run from this directory to write them again.
"""

from make_actions_pictures import disc
from make_widget_buttons import BLUE, DARK, LIGHT, WHITE, Canvas, mix

GREY_KEY = (192, 192, 192)
CYAN_KEY = (0, 255, 255)
PANEL = (236, 233, 216)

# Button groups as x ranges of the strip (the buttons stand at offsets of
# the sheet's left edge; the strip starts 10 pixels right of it).
GROUPS = [(0, 182), (191, 264), (273, 454), (465, 574), (574, 599)]


def button_strip():
    c = Canvas(610, 33, GREY_KEY)
    for x0, x1 in GROUPS:
        c.rect(x0, 0, x1, 32, PANEL)
        c.frame(x0, 0, x1, 32, DARK)
        c.frame(x0 + 1, 1, x1 - 1, 31, LIGHT)
    return c


def info_spot():
    c = Canvas(64, 64, CYAN_KEY)
    disc(c, 32, 32, 30, mix(BLUE, (0, 0, 0), 0.3))
    disc(c, 32, 32, 27, BLUE)
    disc(c, 32, 17, 5, WHITE)
    c.rect(27, 27, 37, 50, WHITE)
    c.rect(23, 27, 27, 31, WHITE)
    c.rect(23, 47, 41, 51, WHITE)
    return c


if __name__ == "__main__":
    button_strip().save("Einwbuts.bmp")
    info_spot().save("infospot.bmp")

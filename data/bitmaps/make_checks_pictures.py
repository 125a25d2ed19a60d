#!/usr/bin/env python3
"""Pictures of the checks library's sheets, our own flat drawings (no
picture of another program was used):

nchwexud.bmp  88 x 90: a small factor table on a sheet of paper, a header
              row and six rows, ticks in the first column of the rows that
              take part and crosses in those that do not;
              beside the selection list of the sheets that generate a
              user-defined extremisation rule or a load-collective table;
              grey (192, 192, 192) is transparent.
Run from this directory to write it again.
"""

from make_actions_pictures import CROSS, GREEN, RED, TICK
from make_widget_buttons import BLUE, DARK, LIGHT, MID, PAPER, Canvas, mix

GREY_KEY = (192, 192, 192)
HEADER = (214, 230, 247)
LINE = (160, 160, 170)
TICKED_ROW = (226, 242, 214)

# Which of the six rows take part (a tick) and which not (a cross).
TAKING_PART = [True, True, False, True, False, True]


def table_picture():
    c = Canvas(88, 90, GREY_KEY)
    # The paper with a shadow.
    c.rect(6, 6, 79, 87, mix(DARK, GREY_KEY, 0.5))
    c.rect(3, 3, 76, 84, PAPER)
    c.frame(3, 3, 76, 84, DARK)
    # Header row and the rows of the table.
    x0, x1, top, row = 8, 71, 9, 11
    c.rect(x0, top, x1, top + row - 1, HEADER)
    for j in range(3):
        c.rect(x0 + 18 + 16 * j, top + 4, x0 + 26 + 16 * j, top + 5, BLUE)
    for k, taking_part in enumerate(TAKING_PART):
        y = top + row * (k + 1)
        if taking_part:
            c.rect(x0 + 1, y + 1, x1 - 1, y + row - 1, TICKED_ROW)
        c.frame(x0 + 3, y + 2, x0 + 10, y + 9, MID)
        if taking_part:
            c.pattern(x0 + 3, y + 3, TICK, GREEN)
        else:
            c.pattern(x0 + 3, y + 2, CROSS, RED)
        # Factors as short bars in three columns.
        for j in range(3):
            width = 6 + (k + 2 * j) % 3
            c.rect(x0 + 18 + 16 * j, y + 5, x0 + 18 + 16 * j + width, y + 6, DARK if taking_part else LIGHT)
    bottom = top + row * (len(TAKING_PART) + 1)
    for k in range(len(TAKING_PART) + 2):
        y = top + row * k
        c.rect(x0, y, x1, y, LINE)
    for x in (x0, x0 + 14, x1):
        c.rect(x, top, x, bottom, LINE)
    return c


if __name__ == "__main__":
    table_picture().save("nchwexud.bmp")

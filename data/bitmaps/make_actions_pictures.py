#!/usr/bin/env python3
"""Pictures of the actions library's sheets, our own flat drawings (no
picture of another program was used):

checkpic.bmp  73 x 56: a check list with ticks and a magnifier over it, for
              the legend of the status sheet; yellow (255, 255, 0) is
              transparent.
copysave.bmp  224 x 26: the strip under the title of the sheet of stored
              load schemes, four cells of 56 x 26, one per tab: save (a box
              of record cards with an arrow into it), load (an arrow out of
              it), rename (a label with a pencil), delete (a card with a red
              cross); white is transparent.
del_lpic.bmp  72 x 64: a beam under load arrows with a waste bin, for the
              warning before a load case with load pictures is deleted; red
              (255, 0, 0) is transparent.
Run from this directory to write them again.
"""

from make_widget_buttons import BLUE, DARK, LIGHT, MID, PAPER, WHITE, Canvas, mix

YELLOW_KEY = (255, 255, 0)
RED_KEY = (255, 0, 0)
GREEN = (0, 140, 60)
RED = (200, 30, 30)
CARD = (250, 246, 220)
BOX = (176, 132, 80)
GLASS = (200, 225, 245)
STEEL = (110, 110, 120)
LOAD = (0, 84, 166)

TICK = ["......##", ".....##.", "##..##..", ".####...", "..##...."]
CROSS = ["##....##", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "##....##"]
ARROW_DOWN = ["..###..", "..###..", "..###..", "#######", ".#####.", "..###..", "...#..."]
ARROW_UP = list(reversed(ARROW_DOWN))


def disc(c, cx, cy, r, ink):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                c.put(x, y, ink)


def ring(c, cx, cy, r, width, ink):
    for y in range(cy - r, cy + r + 1):
        for x in range(cx - r, cx + r + 1):
            d = (x - cx) ** 2 + (y - cy) ** 2
            if (r - width) ** 2 < d <= r * r:
                c.put(x, y, ink)


def check_picture():
    c = Canvas(73, 56, YELLOW_KEY)
    c.rect(4, 3, 44, 52, PAPER)
    c.frame(4, 3, 44, 52, DARK)
    for k in range(5):
        y = 9 + 9 * k
        c.frame(8, y, 13, y + 5, MID)
        if k != 3:
            c.pattern(9, y - 1, TICK, GREEN)
        else:
            c.rect(10, y + 2, 11, y + 3, RED)
        c.rect(17, y + 3, 39 - 4 * (k % 2), y + 3, LIGHT if k != 3 else RED)
    disc(c, 46, 30, 12, GLASS)
    ring(c, 46, 30, 13, 3, STEEL)
    for t in range(16):  # the handle
        for d in range(-2, 3):
            c.put(55 + t + d, 40 + t, DARK if abs(d) < 2 else STEEL)
    return c


def card_box(c, x0, y0):
    for k in range(3):
        c.rect(x0 + 4 + 2 * k, y0 + 2 + 3 * k, x0 + 22 - 2 * k, y0 + 12, CARD)
        c.frame(x0 + 4 + 2 * k, y0 + 2 + 3 * k, x0 + 22 - 2 * k, y0 + 12, MID)
    for y in range(y0 + 12, y0 + 22):
        c.rect(x0, y, x0 + 26, y, mix(BOX, (120, 84, 44), (y - y0 - 12) / 9))
    c.frame(x0, y0 + 12, x0 + 26, y0 + 21, DARK)


def copysave_strip():
    c = Canvas(224, 26, WHITE)
    # save: an arrow into the box
    card_box(c, 4, 3)
    c.rect(40, 3, 42, 12, GREEN)
    c.pattern(38, 12, ARROW_DOWN, GREEN)
    # load: an arrow out of the box
    card_box(c, 60, 3)
    c.pattern(94, 3, ARROW_UP, BLUE)
    c.rect(96, 10, 98, 19, BLUE)
    # rename: a label with a pencil across it
    c.rect(118, 8, 150, 18, PAPER)
    c.frame(118, 8, 150, 18, DARK)
    c.rect(121, 13, 138, 13, BLUE)
    for t in range(16):
        x, y = 144 + t, 22 - t
        for d in range(-1, 2):
            c.put(x + d, y, (230, 180, 40) if d == 0 else DARK)
    # delete: a card with a red cross over it
    c.rect(176, 4, 198, 22, CARD)
    c.frame(176, 4, 198, 22, MID)
    for y in range(8, 20, 4):
        c.rect(179, y, 195, y, LIGHT)
    c.pattern(196, 10, CROSS, RED)
    c.pattern(197, 10, CROSS, RED)
    return c


def delete_picture():
    c = Canvas(72, 64, RED_KEY)
    # the beam on two supports
    c.rect(4, 26, 50, 30, (176, 132, 80))
    c.frame(4, 26, 50, 30, DARK)
    for sx in (8, 46):
        for k in range(6):
            c.rect(sx - k, 31 + k, sx + k, 31 + k, STEEL)
    # the load arrows over it
    c.rect(4, 6, 50, 7, LOAD)
    for x in range(6, 50, 8):
        c.rect(x + 3, 8, x + 3, 19, LOAD)
        c.pattern(x, 18, ["#######", ".#####.", "..###..", "...#..."], LOAD)
    # the waste bin
    for y in range(40, 62):
        half = 9 - (y - 40) // 8
        c.rect(58 - half, y, 58 + half, y, mix((150, 150, 160), (90, 90, 100), (y - 40) / 21))
    c.rect(46, 37, 70, 39, DARK)
    c.rect(54, 34, 62, 36, DARK)
    for x in (54, 58, 62):
        c.rect(x, 43, x, 58, (200, 200, 210))
    # a card on its way into the bin
    c.rect(24, 40, 40, 56, WHITE)
    c.frame(24, 40, 40, 56, MID)
    c.rect(27, 45, 37, 45, LOAD)
    c.rect(27, 49, 35, 49, LOAD)
    return c


if __name__ == "__main__":
    check_picture().save("checkpic.bmp")
    copysave_strip().save("copysave.bmp")
    delete_picture().save("del_lpic.bmp")

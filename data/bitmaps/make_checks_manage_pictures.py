#!/usr/bin/env python3
"""Pictures of the checks management sheet "Verwaltung der Nachweise", our
own flat drawings (no picture of another program was used):

nchwbuts.bmp  440 x 33: the strip under the sheet's eleven picture
              buttons, one etched panel behind each group of buttons (new
              objects, comment and delete, settings and state, end of the
              sheet), with the 36 x 25 face of every button drawn where the
              button stands; the sheet takes the buttons' faces from it.
              Grey (192, 192, 192) is transparent.
nchwrule.bmp  120 x 100: a gear wheel over a stack of load-collective
              cards, on the page of a generation rule; grey is transparent.
Run from this directory to write them again.
"""

from make_actions_pictures import TICK, disc, ring
from make_widget_buttons import BLUE, DARK, LIGHT, MID, PAPER, RED, WHITE, Canvas

GREY_KEY = (192, 192, 192)
PANEL = (236, 233, 216)
FACE = (246, 244, 236)
GREEN = (0, 140, 60)
OLIVE = (128, 128, 0)
YELLOW = (250, 220, 60)

# Left edges of the buttons in the strip (the sheet's offsets less 10, the
# strip's place right of the sheet's edge) and the panels behind the groups.
BUTTONS = {"check": 1, "extr": 37, "lkom": 73, "generate": 109, "comment": 156, "delete": 192,
           "settings": 239, "state": 275, "cancel": 322, "help": 358, "end": 394}
PANELS = [(0, 148), (153, 231), (236, 314), (319, 435)]
TOP = 4  # the buttons stand four pixels below the strip's top

PLUS = ["..#..", "..#..", "#####", "..#..", "..#.."]
CROSS = ["##.....##", ".##...##.", "..##.##..", "...###...", "..##.##..", ".##...##.", "##.....##"]
QUESTION = [".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##.."]
BIG_TICK = ["..........##", ".........##.", "........##..", "##.....##...", ".##...##....",
            "..##.##.....", "...###......", "....#......."]


def thick(c, x0, y0, rows, ink):
    """A pattern drawn twice, one pixel apart, for bolder strokes."""
    c.pattern(x0, y0, rows, ink)
    c.pattern(x0 + 1, y0, rows, ink)


def sheet_with_tick(c, x, y):
    c.rect(x + 4, y + 1, x + 19, y + 19, PAPER)
    c.frame(x + 4, y + 1, x + 19, y + 19, DARK)
    c.pattern(x + 7, y + 8, TICK, GREEN)
    c.pattern(x + 7, y + 9, TICK, GREEN)


def factor_table(c, x, y):
    c.rect(x + 2, y + 2, x + 21, y + 18, WHITE)
    c.rect(x + 2, y + 2, x + 21, y + 5, BLUE)
    c.frame(x + 2, y + 2, x + 21, y + 18, DARK)
    for row in (9, 13):
        for xx in range(x + 3, x + 21):
            c.put(xx, y + row, MID)
    for col in (8, 15):
        for yy in range(y + 6, y + 18):
            c.put(x + col, yy, MID)


def load_arrows(c, x, y):
    for ax in (5, 11, 17):
        c.rect(x + ax, y + 2, x + ax, y + 9, RED)
        c.pattern(x + ax - 2, y + 8, ["#####", ".###.", "..#.."], RED)
    c.rect(x + 2, y + 13, x + 21, y + 15, MID)
    c.frame(x + 2, y + 13, x + 21, y + 15, DARK)
    c.pattern(x + 4, y + 16, ["#", "#"], DARK)
    c.pattern(x + 19, y + 16, ["#", "#"], DARK)


def gear(c, cx, cy, r, ink, hole):
    disc(c, cx, cy, r, ink)
    half = max(1, r // 4)
    for dx, dy in ((0, -1), (0, 1), (-1, 0), (1, 0), (-1, -1), (1, 1), (-1, 1), (1, -1)):
        step = r if dx == 0 or dy == 0 else (r * 3) // 4
        c.rect(cx + dx * step - half, cy + dy * step - half, cx + dx * step + half, cy + dy * step + half, ink)
    disc(c, cx, cy, max(1, r // 2), hole)


def bubble(c, x, y):
    c.rect(x + 3, y + 2, x + 27, y + 13, WHITE)
    c.frame(x + 3, y + 2, x + 27, y + 13, DARK)
    c.pattern(x + 8, y + 14, ["####", "###.", "##..", "#..."], DARK)
    for row in (6, 9):
        for xx in range(x + 7, x + 24):
            c.put(xx, y + row, BLUE)


def bin_picture(c, x, y):
    c.rect(x + 9, y + 5, x + 22, y + 19, LIGHT)
    c.frame(x + 9, y + 5, x + 22, y + 19, DARK)
    c.rect(x + 7, y + 3, x + 24, y + 4, DARK)
    c.rect(x + 13, y + 1, x + 18, y + 2, DARK)
    for col in (12, 15, 18):
        for yy in range(y + 7, y + 18):
            c.put(x + col, yy, MID)


def sliders(c, x, y):
    for k, knob in enumerate((8, 20, 13)):
        yy = y + 4 + 6 * k
        for xx in range(x + 4, x + 28):
            c.put(xx, yy, DARK)
        c.rect(x + knob, yy - 2, x + knob + 3, yy + 2, BLUE)


def state_check(c, x, y):
    ring(c, x + 15, y + 10, 9, 2, GREEN)
    thick(c, x + 9, y + 6, BIG_TICK, GREEN)


def button_face(c, name, draw):
    x = BUTTONS[name]
    c.rect(x, TOP, x + 35, TOP + 24, FACE)
    draw(c, x + 2, TOP + 2)


def button_strip():
    c = Canvas(440, 33, GREY_KEY)
    for x0, x1 in PANELS:
        c.rect(x0, 0, x1, 32, PANEL)
        c.frame(x0, 0, x1, 32, DARK)
        c.frame(x0 + 1, 1, x1 - 1, 31, LIGHT)

    def plus(draw):
        def both(c, x, y):
            draw(c, x, y)
            c.pattern(x + 25, y + 1, PLUS, GREEN)
        return both

    button_face(c, "check", plus(sheet_with_tick))
    button_face(c, "extr", plus(factor_table))
    button_face(c, "lkom", plus(load_arrows))
    button_face(c, "generate", lambda c, x, y: (gear(c, x + 12, y + 10, 6, OLIVE, FACE),
                                                 load_arrows_small(c, x + 21, y + 4)))
    button_face(c, "comment", bubble)
    button_face(c, "delete", bin_picture)
    button_face(c, "settings", sliders)
    button_face(c, "state", state_check)
    button_face(c, "cancel", lambda c, x, y: thick(c, x + 11, y + 7, CROSS, RED))
    button_face(c, "help", lambda c, x, y: thick(c, x + 12, y + 6, QUESTION, BLUE))
    button_face(c, "end", lambda c, x, y: thick(c, x + 9, y + 6, BIG_TICK, GREEN))
    return c


def load_arrows_small(c, x, y):
    for ax in (0, 4, 8):
        c.rect(x + ax, y, x + ax, y + 6, RED)
        c.pattern(x + ax - 1, y + 6, ["###", ".#."], RED)
    c.rect(x - 1, y + 10, x + 9, y + 11, DARK)


def rule_picture():
    c = Canvas(120, 100, GREY_KEY)
    # Three collective cards, one behind the other.
    for k in range(3):
        x0, y0 = 10 + 10 * k, 44 - 8 * k
        c.rect(x0, y0, x0 + 64, y0 + 46, PAPER)
        c.frame(x0, y0, x0 + 64, y0 + 46, DARK)
        c.rect(x0 + 1, y0 + 1, x0 + 63, y0 + 6, RED if k == 2 else MID)
        for row in range(12, 44, 7):
            for xx in range(x0 + 5, x0 + 60):
                c.put(xx, y0 + row, LIGHT)
    gear(c, 92, 30, 16, OLIVE, GREY_KEY)
    ring(c, 92, 30, 8, 2, YELLOW)
    return c


if __name__ == "__main__":
    button_strip().save("nchwbuts.bmp")
    rule_picture().save("nchwrule.bmp")

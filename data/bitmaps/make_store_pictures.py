#!/usr/bin/env python3
"""Pictures of the comment sheet and of the data-set store sheet, our own
flat drawings (no picture of another program was used):

Glory3.bmp         72 x 108: three buttons of 36 x 36, rows at y 0 (cancel,
                   a red cross), 36 (help, a question mark) and 72 (confirm,
                   a green tick); x 0..35 greyed, x 36..71 usable.
                   (255, 251, 240) is transparent.
UComment.bmp       62 x 66: a note sheet with lines and a pencil;
                   (255, 251, 240) is transparent.
Save_PSC_Data.bmp  121 x 173, Load_PSC_Data.bmp 139 x 173,
Work_PSC_Data.bmp  156 x 163: a box of record cards with an arrow into it,
                   out of it, or a pencil over it; white is transparent.
PSC_Entry.bmp      17 x 15: one record card; white is transparent.
Run from this directory to write them again.
"""

from make_widget_buttons import BLUE, DARK, DESK_KEY, LIGHT, MID, WHITE, Canvas, button_frame, mix

RED = (200, 30, 30)
GREEN = (0, 140, 60)
CARD = (250, 246, 220)
BOX = (176, 132, 80)

CROSS = ["##......##", ".##....##.", "..##..##..", "...####...", "....##....",
         "...####...", "..##..##..", ".##....##.", "##......##"]
QUESTION = [".####.", "##..##", "....##", "...##.", "..##..", "..##..", "......", "..##..", "..##.."]
TICK = [".........##", "........##.", ".......##..", "##....##...", ".##..##....",
        "..####.....", "...##......"]


def glory():
    c = Canvas(72, 108, DESK_KEY)
    for row, (sign, ink) in enumerate(((CROSS, RED), (QUESTION, BLUE), (TICK, GREEN))):
        for col in range(2):
            x0, y0 = 36 * col, 36 * row
            button_frame(c, x0, y0, 36, 36, 1 if col else 0, DESK_KEY)
            w, h = len(sign[0]), len(sign)
            c.pattern(x0 + (36 - w) // 2, y0 + (36 - h) // 2, sign, ink if col else MID)
    return c


def note():
    c = Canvas(62, 66, DESK_KEY)
    c.rect(6, 4, 46, 60, WHITE)
    c.frame(6, 4, 46, 60, DARK)
    for y in range(14, 56, 7):
        c.rect(11, y, 41, y, LIGHT)
    for t in range(30):  # the pencil, lying across the sheet
        x, y = 28 + t, 50 - t
        for d in range(-2, 3):
            c.put(x + d, y, (230, 180, 40) if abs(d) < 2 else DARK)
    c.rect(56, 18, 58, 20, RED)
    return c


def card_box(w, h, ground=WHITE):
    c = Canvas(w, h, ground)
    bx0, by0, bx1, by1 = 10, h - 70, w - 11, h - 8
    for k in range(5):
        y = by0 - 18 + 4 * k
        c.rect(bx0 + 8 + 2 * k, y, bx1 - 8 - 2 * k, by0 + 10, CARD)
        c.frame(bx0 + 8 + 2 * k, y, bx1 - 8 - 2 * k, by0 + 10, MID)
    for y in range(by0, by1 + 1):
        c.rect(bx0, y, bx1, y, mix(BOX, (120, 84, 44), (y - by0) / (by1 - by0)))
    c.frame(bx0, by0, bx1, by1, DARK)
    return c, (bx0 + bx1) // 2, by0 - 24


def arrow(c, x, y_top, y_bottom, down, ink):
    for y in range(y_top, y_bottom + 1):
        c.rect(x - 4, y, x + 4, y, ink)
    tip = y_bottom if down else y_top
    step = 1 if down else -1
    for k in range(12):
        c.rect(x - 12 + k, tip + step * k, x + 12 - k, tip + step * k, ink)


def store_picture(w, h, kind):
    c, cx, top = card_box(w, h)
    if kind == "save":
        arrow(c, cx, 6, top - 14, True, GREEN)
    elif kind == "load":
        arrow(c, cx, 10, top - 10, False, BLUE)
    else:
        for t in range(50):
            x, y = cx - 20 + t, top - 10 - t
            for d in range(-3, 4):
                c.put(x + d, y, (230, 180, 40) if abs(d) < 3 else DARK)
    return c


def entry():
    c = Canvas(17, 15, WHITE)
    c.rect(1, 2, 15, 13, CARD)
    c.frame(1, 2, 15, 13, DARK)
    for y in (5, 8, 11):
        c.rect(4, y, 12, y, MID)
    return c


if __name__ == "__main__":
    glory().save("Glory3.bmp")
    note().save("UComment.bmp")
    store_picture(121, 173, "save").save("Save_PSC_Data.bmp")
    store_picture(139, 173, "load").save("Load_PSC_Data.bmp")
    store_picture(156, 163, "work").save("Work_PSC_Data.bmp")
    entry().save("PSC_Entry.bmp")

#!/usr/bin/env python3
"""Draws the pictures of the panel program's input pages, our own simple flat
drawings; run from this directory to write them again.

V-Mittel.bmp (396 x 40): four frames of 99 x 40 side by side (inactive,
normal, hover, pressed) of the fastener button: a nail, a staple and a screw
over a board edge. White (255, 255, 255) is transparent.

Last_G.bmp (168 x 225) and Last_T.bmp (173 x 232): the loads of a wall panel
as the combination tables name them: the horizontal force F_v at the top, the
vertical line load from E_l to E_r, the point loads F_c,r on the edge rib and
F_c,i on an inner rib; subscripts k (characteristic, "G") or d (design, "T").
The ground (255, 251, 240) is the page background and transparent.
"""

from make_widget_buttons import BLACK, BLUE, DARK, GREY_TEXT, MID, WHITE, Canvas, button_frame

GROUND = (255, 251, 240)
TIMBER = (244, 210, 86)
BOARD = (237, 212, 120)
EDGE = (150, 150, 150)
RED = (200, 30, 30)
STEEL = (90, 90, 100)

# A 5 x 7 font for the capitals and a 3 x 5 font for subscripts.
BIG = {
    "F": ["#####", "#....", "#....", "####.", "#....", "#....", "#...."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
}
SMALL = {
    "v": ["...", "#.#", "#.#", "#.#", ".#."],
    "k": ["#..", "#.#", "##.", "#.#", "#.#"],
    "d": ["..#", ".##", "#.#", "#.#", ".##"],
    "l": ["#..", "#..", "#..", "#..", ".##"],
    "r": ["...", "#.#", "##.", "#..", "#.."],
    "c": ["...", ".##", "#..", "#..", ".##"],
    "i": ["#..", "...", "#..", "#..", "#.."],
    ",": ["...", "...", "...", ".#.", "#.."],
}


def label(c, x, y, capital, subscript, ink):
    """A capital at (x, y) (top left) with its subscript below right."""
    c.pattern(x, y, BIG[capital], ink)
    x += 6
    for ch in subscript:
        c.pattern(x, y + 4, SMALL[ch], ink)
        x += len(SMALL[ch][0]) + 1


def arrow_down(c, x, y_top, y_tip, ink):
    for y in range(y_top, y_tip + 1):
        c.put(x, y, ink)
    for t in range(1, 4):
        c.put(x - t, y_tip - t, ink)
        c.put(x + t, y_tip - t, ink)


def arrow_right(c, x_tail, x_tip, y, ink):
    for x in range(x_tail, x_tip + 1):
        c.put(x, y, ink)
        c.put(x, y + 1, ink)
    for t in range(1, 5):
        c.put(x_tip - t, y - t, ink)
        c.put(x_tip - t, y + 1 + t, ink)


def loads(w, h, sub):
    c = Canvas(w, h, GROUND)
    # The panel: sheathing, chords, two edge ribs and two inner ribs.
    left, right, top, bottom = 22, w - 22, 88, h - 16
    c.rect(left, top, right, bottom, BOARD)
    c.frame(left, top, right, bottom, EDGE)
    for y0 in (top, bottom - 6):
        c.rect(left, y0, right, y0 + 6, TIMBER)
        c.frame(left, y0, right, y0 + 6, EDGE)
    rib = 7
    span = right - left - rib
    for k in range(4):
        x0 = left + round(span * k / 3)
        c.rect(x0, top + 7, x0 + rib, bottom - 7, TIMBER)
        c.frame(x0, top + 7, x0 + rib, bottom - 7, EDGE)
    # Supports under the chord.
    for x in (left + 3, right - 3):
        for t in range(6):
            c.rect(x - t, bottom + 1 + t, x + t, bottom + 1 + t, DARK)
    # Line load: a trapezoid from E_l (high) to E_r (low) with arrows.
    base = top - 3
    high, low = 30, 14
    x_l, x_r = left, right
    for x in range(x_l, x_r + 1):
        t = (x - x_l) / (x_r - x_l)
        y = round(base - (high + (low - high) * t))
        c.put(x, y, BLUE)
    for k in range(7):
        x = x_l + round((x_r - x_l) * k / 6)
        t = (x - x_l) / (x_r - x_l)
        arrow_down(c, x, round(base - (high + (low - high) * t)) + 1, base, BLUE)
    label(c, x_l, base - high - 14, "E", sub[1], BLUE)
    label(c, x_r - 16, base - low - 14, "E", sub[2], BLUE)
    # Point loads on the edge rib (right) and on an inner rib.
    x_edge = right - rib // 2
    x_inner = left + round(span / 3) + rib // 2
    arrow_down(c, x_inner, 8, top - 1, RED)
    arrow_down(c, x_edge, 8, top - 1, RED)
    label(c, x_inner + 4, 2, "F", sub[4], RED)
    label(c, x_edge - 26, 2, "F", sub[3], RED)
    # The horizontal force at the top chord.
    arrow_right(c, 2, left - 1, top + 3, BLACK)
    label(c, 1, top + 9, "F", sub[0], BLACK)
    return c


def fastener_button():
    c = Canvas(396, 40, WHITE)
    for k in range(4):
        x0 = 99 * k
        shift = 1 if k == 3 else 0
        button_frame(c, x0, 0, 99, 40, k, WHITE)
        ink = GREY_TEXT if k == 0 else STEEL
        board = GREY_TEXT if k == 0 else TIMBER
        # A board edge across the button.
        c.rect(x0 + 8 + shift, 24 + shift, x0 + 90 + shift, 31 + shift, board)
        c.frame(x0 + 8 + shift, 24 + shift, x0 + 90 + shift, 31 + shift, MID)
        # A nail.
        c.rect(x0 + 18 + shift, 7 + shift, x0 + 26 + shift, 8 + shift, ink)
        c.rect(x0 + 21 + shift, 9 + shift, x0 + 23 + shift, 29 + shift, ink)
        c.put(x0 + 22 + shift, 30 + shift, ink)
        # A staple.
        c.rect(x0 + 40 + shift, 8 + shift, x0 + 56 + shift, 9 + shift, ink)
        c.rect(x0 + 40 + shift, 10 + shift, x0 + 41 + shift, 29 + shift, ink)
        c.rect(x0 + 55 + shift, 10 + shift, x0 + 56 + shift, 29 + shift, ink)
        # A screw with its thread.
        c.rect(x0 + 70 + shift, 6 + shift, x0 + 80 + shift, 8 + shift, ink)
        c.rect(x0 + 74 + shift, 9 + shift, x0 + 76 + shift, 29 + shift, ink)
        for y in range(13, 29, 3):
            c.rect(x0 + 72 + shift, y + shift, x0 + 78 + shift, y + shift, ink)
        c.put(x0 + 75 + shift, 30 + shift, ink)
        if k == 2:
            c.frame(x0 + 3, 3, x0 + 95, 36, BLUE)
    return c


if __name__ == "__main__":
    fastener_button().save("V-Mittel.bmp")
    loads(168, 225, ["vk", "kl", "kr", "c,kr", "c,ki"]).save("Last_G.bmp")
    loads(173, 232, ["vd", "dl", "dr", "c,dr", "c,di"]).save("Last_T.bmp")

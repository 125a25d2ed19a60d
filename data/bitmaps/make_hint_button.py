#!/usr/bin/env python3
"""Draws the button of the hint re-activation page, our own flat drawing:
but_hinweise_reaktivieren.bmp, 848 x 21: four frames of 212 x 21 side by
side (inactive, normal, hover, pressed), a circular arrow and the word
"AKTIVIEREN" in a 5 x 7 pixel font. (255, 251, 240) is transparent: the
corners. Run from this directory to write it again.
"""

from make_widget_buttons import BLUE, DARK, GREY_TEXT, Canvas, button_frame

KEY = (255, 251, 240)
GREEN = (0, 95, 0)

GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "T": ["#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."],
    "I": ["###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"],
    "V": ["#...#", "#...#", "#...#", "#...#", ".#.#.", ".#.#.", "..#.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "N": ["#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"],
}

ARROW = [
    "..####...",
    ".#....#.#",
    "#......##",
    "#.....###",
    "#........",
    "#.......#",
    ".#.....#.",
    "..#####..",
]


def hint_button():
    c = Canvas(848, 21, KEY)
    word = "AKTIVIEREN"
    width = sum(len(GLYPHS[ch][0]) + 1 for ch in word) - 1
    for k in range(4):
        x0 = 212 * k
        shift = 1 if k == 3 else 0
        button_frame(c, x0, 0, 212, 21, k, KEY)
        ink = GREY_TEXT if k == 0 else (BLUE if k == 2 else GREEN)
        left = x0 + (212 - (width + 14)) // 2 + shift
        c.pattern(left, 6 + shift, ARROW, ink)
        x = left + 14
        for ch in word:
            c.pattern(x, 7 + shift, GLYPHS[ch], ink if k == 0 else DARK if k == 3 else ink)
            x += len(GLYPHS[ch][0]) + 1
    return c


if __name__ == "__main__":
    hint_button().save("but_hinweise_reaktivieren.bmp")

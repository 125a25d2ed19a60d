#!/usr/bin/env python3
"""The big digits of the grouping panes in the generation dialog of load
collectives, our own flat drawing (no picture of another program was used):

bigdigit.bmp  432 x 64: the digits 1 to 9 side by side, each in a cell of
              48 pixels (cell n - 1 holds the digit n), drawn as rounded
              seven-segment figures in a pale slate blue so that the list
              entries stay readable over them; white (255, 255, 255) is
              transparent.
Run from this directory to write it again.
"""

from make_widget_buttons import WHITE, Canvas, mix

CELL = 48
HEIGHT = 64
FACE = (176, 190, 214)
EDGE = mix(FACE, (0, 0, 0), 0.25)

# Segments lit per digit: a top, b top right, c bottom right, d bottom,
# e bottom left, f top left, g middle.
SEGMENTS = {
    1: "bc", 2: "abged", 3: "abgcd", 4: "fgbc", 5: "afgcd",
    6: "afgedc", 7: "abc", 8: "abcdefg", 9: "abcdfg",
}

# Figure box inside a cell and the stroke width.
LEFT, RIGHT, TOP, BOTTOM, STROKE = 10, 37, 6, 57, 7
MIDDLE = (TOP + BOTTOM) // 2


def segment_boxes():
    h = STROKE // 2
    return {
        "a": (LEFT + 2, TOP, RIGHT - 2, TOP + STROKE - 1),
        "g": (LEFT + 2, MIDDLE - h, RIGHT - 2, MIDDLE + h),
        "d": (LEFT + 2, BOTTOM - STROKE + 1, RIGHT - 2, BOTTOM),
        "f": (LEFT, TOP + 2, LEFT + STROKE - 1, MIDDLE - 1),
        "b": (RIGHT - STROKE + 1, TOP + 2, RIGHT, MIDDLE - 1),
        "e": (LEFT, MIDDLE + 1, LEFT + STROKE - 1, BOTTOM - 2),
        "c": (RIGHT - STROKE + 1, MIDDLE + 1, RIGHT, BOTTOM - 2),
    }


def digits():
    c = Canvas(9 * CELL, HEIGHT, WHITE)
    boxes = segment_boxes()
    for n in range(1, 10):
        x0 = (n - 1) * CELL
        for s in SEGMENTS[n]:
            bx0, by0, bx1, by1 = boxes[s]
            c.rect(x0 + bx0, by0, x0 + bx1, by1, FACE)
            c.frame(x0 + bx0, by0, x0 + bx1, by1, EDGE)
    return c


if __name__ == "__main__":
    digits().save("bigdigit.bmp")

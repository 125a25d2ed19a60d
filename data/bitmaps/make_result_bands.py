#!/usr/bin/env python3
"""Draws the two bands under the fastener dialog's page: Results.bmp (784 x
125) behind the capacities and spacings, Errors.bmp (788 x 123) behind a
design error with a warning sign at the left. 24-bit BMP, our own plain
drawings; run from this directory to write them again."""

import struct


def write_bmp(name, width, height, pixel):
    row = (width * 3 + 3) // 4 * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):
        line = bytearray()
        for x in range(width):
            r, g, b = pixel(x, y)
            line += bytes((b, g, r))
        line += b"\0" * (row - width * 3)
        data += line
    header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(data), 2835, 2835, 0, 0)
    with open(name, "wb") as f:
        f.write(header + info + data)


def results(x, y):
    if y < 2:
        return (170, 200, 160)
    return (240, 250, 235)


def inside_triangle(x, y, cx, top, size):
    # An upright triangle of the given height, apex at (cx, top).
    if y < top or y > top + size:
        return False
    half = (y - top) * 0.58
    return abs(x - cx) <= half


def errors(x, y):
    if y < 2:
        return (210, 120, 100)
    cx, top, size = 55, 22, 70
    if inside_triangle(x, y, cx, top, size):
        border = not inside_triangle(x, y, cx, top + 9, size - 14)
        if border:
            return (200, 43, 43)
        # The exclamation mark.
        if abs(x - cx) <= 3 and (top + 26 <= y <= top + 48 or top + 53 <= y <= top + 59):
            return (40, 40, 40)
        return (255, 230, 120)
    return (255, 238, 232)


write_bmp("Results.bmp", 784, 125, results)
write_bmp("Errors.bmp", 788, 123, errors)

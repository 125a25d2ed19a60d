#!/usr/bin/env python3
"""Draws the fastener pictures of the fastener dialog (153 x 100 pixels,
8-bit BMP, white background as the transparent colour). Our own simple
line drawings; run from this directory to write them again."""

import math
import struct

W, H = 153, 100
WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
STEEL = (178, 184, 194)
DARK = (96, 100, 110)
LIGHT = (214, 219, 226)


class Canvas:
    def __init__(self):
        self.px = [[WHITE] * W for _ in range(H)]

    def put(self, x, y, c):
        x, y = int(round(x)), int(round(y))
        if 0 <= x < W and 0 <= y < H:
            self.px[y][x] = c

    def line(self, x0, y0, x1, y1, c=BLACK, width=1):
        n = int(max(abs(x1 - x0), abs(y1 - y0)) * 2) + 1
        r = (width - 1) / 2.0
        for i in range(n + 1):
            t = i / n
            x = x0 + (x1 - x0) * t
            y = y0 + (y1 - y0) * t
            for dy in range(-int(r), int(r) + 1):
                for dx in range(-int(r), int(r) + 1):
                    self.put(x + dx, y + dy, c)

    def poly(self, pts, fill=STEEL, outline=BLACK):
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(H, int(max(ys)) + 1)):
            yc = y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for a, b in zip(xs[0::2], xs[1::2]):
                for x in range(int(math.ceil(a - 0.5)), int(math.floor(b - 0.5)) + 1):
                    self.put(x, y, fill)
        if outline:
            for (xa, ya), (xb, yb) in zip(pts, pts[1:] + pts[:1]):
                self.line(xa, ya, xb, yb, outline)

    def rect(self, x0, y0, x1, y1, fill=STEEL, outline=BLACK):
        self.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], fill, outline)

    def ring(self, cx, cy, r_out, r_in=0.0, fill=STEEL, outline=BLACK, gap=None):
        """Disc or ring; gap = (start, end) angle in degrees left open."""
        for y in range(H):
            for x in range(W):
                d = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
                if d > r_out + 0.5 or d < r_in - 0.5:
                    continue
                if gap:
                    a = math.degrees(math.atan2(cy - y - 0.5, x + 0.5 - cx)) % 360
                    if gap[0] <= a <= gap[1]:
                        continue
                edge = d > r_out - 0.7 or (r_in > 0 and d < r_in + 0.7)
                self.put(x, y, outline if edge else fill)

    def save(self, name):
        """8-bit BMP with a palette of the colours used."""
        colours = sorted({c for row in self.px for c in row})
        index = {c: i for i, c in enumerate(colours)}
        pad = (4 - W % 4) % 4
        data = bytearray()
        for y in range(H - 1, -1, -1):
            data += bytes(index[c] for c in self.px[y])
            data += b"\0" * pad
        palette = b"".join(bytes((b, g, r, 0)) for r, g, b in colours)
        offset = 54 + len(palette)
        head = struct.pack("<2sIHHI", b"BM", offset + len(data), 0, 0, offset)
        info = struct.pack("<IiiHHIIiiII", 40, W, H, 1, 8, 0, len(data), 2835, 2835,
                           len(colours), 0)
        with open(name, "wb") as f:
            f.write(head + info + palette + data)


def shank(c, x0, x1, r, cy=50):
    c.rect(x0, cy - r, x1, cy + r)
    c.line(x0 + 1, cy - r + 1, x1 - 1, cy - r + 1, LIGHT)


def tip(c, x0, r, length, cy=50):
    c.poly([(x0, cy - r), (x0 + length, cy), (x0, cy + r)])


def thread(c, x0, x1, r, depth, pitch, cy=50):
    """Thread flanks drawn over a core of radius r - depth."""
    c.rect(x0, cy - r + depth, x1, cy + r - depth)
    x = x0
    while x + pitch <= x1:
        c.poly([(x, cy - r + depth), (x + pitch / 2, cy - r), (x + pitch, cy - r + depth)], STEEL)
        c.poly([(x + pitch / 2, cy + r - depth), (x + pitch, cy + r), (x + 1.5 * pitch, cy + r - depth)], STEEL)
        x += pitch


def countersunk_head(c, x, r_head, r_shank, length=9, cy=50):
    c.poly([(x, cy - r_head), (x + 3, cy - r_head), (x + length, cy - r_shank),
            (x + length, cy + r_shank), (x + 3, cy + r_head), (x, cy + r_head)])
    c.line(x + 1, cy - 2, x + 1, cy + 2, DARK, 2)


def nail():
    c = Canvas()
    c.rect(10, 36, 15, 64)
    shank(c, 15, 128, 4)
    tip(c, 128, 4, 14)
    c.save("Nagel.bmp")


def special_nail():
    c = Canvas()
    c.rect(10, 36, 15, 64)
    shank(c, 15, 128, 4)
    for x in range(60, 126, 5):
        c.poly([(x, 45), (x + 4, 44), (x + 4, 56), (x, 55)], LIGHT)
    tip(c, 128, 4, 14)
    c.save("SonderNagel.bmp")


def wood_screw():
    c = Canvas()
    countersunk_head(c, 10, 14, 5)
    shank(c, 19, 70, 5)
    thread(c, 70, 126, 7, 3, 6)
    tip(c, 126, 4, 16)
    c.save("Schraube.bmp")


def spax_part_countersunk():
    c = Canvas()
    countersunk_head(c, 8, 15, 5, 10)
    shank(c, 18, 78, 5)
    thread(c, 78, 128, 7, 3, 5)
    tip(c, 128, 4, 15)
    c.save("SPAX_Teil_Senk.bmp")


def spax_part_washer():
    c = Canvas()
    c.poly([(8, 27), (13, 27), (18, 45), (18, 55), (13, 73), (8, 73)])
    shank(c, 18, 78, 5)
    thread(c, 78, 128, 7, 3, 5)
    tip(c, 128, 4, 15)
    c.save("SPAX_Teil_Teller.bmp")


def spax_full():
    c = Canvas()
    countersunk_head(c, 8, 14, 6, 9)
    thread(c, 17, 128, 8, 3, 5)
    tip(c, 128, 5, 15)
    c.save("SPAX_Voll.bmp")


def dowel():
    c = Canvas()
    c.poly([(14, 42), (18, 38), (135, 38), (139, 42), (139, 58), (135, 62), (18, 62), (14, 58)])
    c.line(18, 40, 135, 40, LIGHT, 2)
    c.line(18, 38, 18, 62)
    c.line(135, 38, 135, 62)
    c.save("Stabduebel_G10.bmp")


def bolt():
    c = Canvas()
    c.rect(8, 32, 20, 68)
    c.line(8, 44, 20, 44)
    c.line(8, 56, 20, 56)
    c.rect(20, 28, 24, 72, LIGHT)
    shank(c, 24, 104, 7)
    thread(c, 96, 140, 8, 2, 3)
    c.rect(112, 28, 116, 72, LIGHT)
    c.rect(116, 32, 128, 68)
    c.line(116, 44, 128, 44)
    c.line(116, 56, 128, 56)
    c.save("Bolzen.bmp")


def toothed_teeth(c, cx, cy, r, n, size):
    for i in range(n):
        a = 2 * math.pi * i / n
        da = 2 * math.pi / n * 0.35
        p0 = (cx + r * math.cos(a - da), cy - r * math.sin(a - da))
        p1 = (cx + r * math.cos(a + da), cy - r * math.sin(a + da))
        p2 = (cx + (r + size) * math.cos(a), cy - (r + size) * math.sin(a))
        c.poly([p0, p2, p1], DARK)


def upright_side_view(c, x, h, both_sides, hub):
    """Side view at the right: the plate upright, teeth to one or both sides."""
    c.rect(x - h, 12, x + h, 88)
    for y in range(15, 84, 7):
        c.poly([(x - h, y), (x - h - 9, y + 2.5), (x - h, y + 5)], DARK)
        if both_sides:
            c.poly([(x + h, y), (x + h + 9, y + 2.5), (x + h, y + 5)], DARK)
    if hub:
        c.rect(x + h, 40, x + h + 10, 60, LIGHT)


def ring_connector():
    c = Canvas()
    c.ring(50, 50, 40, 33, gap=(80, 100))
    c.rect(108, 14, 122, 86)
    c.line(115, 14, 115, 86, DARK)
    c.save("Ringduebel_A1.bmp")


def connector_b1():
    c = Canvas()
    c.ring(50, 50, 40, 9)
    c.ring(50, 50, 31, 29, STEEL, DARK)
    c.rect(100, 12, 106, 88)
    c.rect(106, 30, 118, 70, LIGHT)
    c.save("Scheibenduebel_B1.bmp")


def round_toothed(name, hole, both_sides, hub):
    """Round toothed plate (C1, C2) or toothed ring (C10, C11)."""
    c = Canvas()
    c.ring(48, 50, 33, hole)
    toothed_teeth(c, 48, 50, 33, 16, 8)
    if hub:
        c.ring(48, 50, hole + 4, hole, LIGHT)
    upright_side_view(c, 118, 3, both_sides, hub)
    c.save(name)


def square_toothed():
    c = Canvas()
    c.rect(18, 17, 84, 83)
    c.ring(51, 50, 8, 0, WHITE, BLACK)
    for i in range(6):
        t = 22 + i * 11
        c.poly([(t, 17), (t + 4, 9), (t + 8, 17)], DARK)
        c.poly([(t, 83), (t + 4, 91), (t + 8, 83)], DARK)
    upright_side_view(c, 118, 3, True, False)
    c.save("Scheibenduebel_C5.bmp")


def main():
    nail()
    special_nail()
    wood_screw()
    spax_part_countersunk()
    spax_part_washer()
    spax_full()
    dowel()
    bolt()
    ring_connector()
    connector_b1()
    round_toothed("Scheibenduebel_C1.bmp", 8, True, False)
    round_toothed("Scheibenduebel_C2.bmp", 8, False, True)
    round_toothed("Scheibenduebel_C10.bmp", 20, True, False)
    round_toothed("Scheibenduebel_C11.bmp", 20, False, True)
    square_toothed()


if __name__ == "__main__":
    main()

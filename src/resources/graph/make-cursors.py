#!/usr/bin/env python3
"""Writes the two cursors of a study-list drag: DropAllowed.png (342), an
arrow with an insertion bar, and DropRefused.png (343), an arrow with a
no-entry sign. 32 x 32, the hot spot at the arrow's tip (0, 0).

Run once and commit the result; the build only compiles the pictures in.
"""
import struct
import sys
import zlib

SIZE = 32
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
RED = (200, 0, 0, 255)
CLEAR = (0, 0, 0, 0)


POINTER = [(0, 0), (0, 17), (4, 13), (7, 20), (10, 19), (7, 12), (12, 12)]


def inside(x, y):
    """Even-odd test of the pixel's centre against the pointer's outline."""
    px, py = x + 0.5, y + 0.5
    hit = False
    for (x1, y1), (x2, y2) in zip(POINTER, POINTER[1:] + POINTER[:1]):
        if (y1 > py) != (y2 > py) and px < x1 + (py - y1) * (x2 - x1) / (y2 - y1):
            hit = not hit
    return hit


def arrow(x, y):
    """The pointer: 0 outside, 1 outline, 2 fill."""
    if not inside(x, y):
        return 0
    edge = any(not inside(x + dx, y + dy) for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)))
    return 1 if edge or x == 0 or y == 0 else 2


def insertion_bar(x, y):
    # A bar with a notch at each end, as the list draws its insertion mark.
    if 24 <= y <= 26 and 14 <= x <= 30:
        return True
    return (22 <= y <= 28) and (x in (14, 15, 29, 30))


def no_entry(x, y):
    cx, cy, r = 23.0, 24.0, 6.5
    d = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    ring = r - 2.0 <= d <= r
    slash = abs((x - cx) + (y - cy)) <= 1.0 and d <= r
    return ring or slash


def picture(mark):
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            a = arrow(x, y)
            if a == 1:
                pixel = BLACK
            elif a == 2:
                pixel = WHITE
            elif mark(x, y):
                pixel = RED if mark is no_entry else BLACK
            else:
                pixel = CLEAR
            row.append(pixel)
        rows.append(row)
    return rows


def write_png(path, rows):
    raw = b"".join(b"\x00" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9))
                + chunk(b"IEND", b""))


def main(folder):
    write_png(folder + "/DropAllowed.png", picture(insertion_bar))
    write_png(folder + "/DropRefused.png", picture(no_entry))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else ".")

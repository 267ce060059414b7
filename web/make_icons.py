#!/usr/bin/python3
"""The game's home-screen icon: a wheel of 38 pockets on felt, as SVG and as PNGs.

    make_icons.py OUT_DIR

Writes icon.svg, icon-192.png and icon-512.png (full bleed: the felt reaches the edges, so a
phone's mask may round or cut the corners; the wheel stays inside the safe circle).
"""
import math
import os
import struct
import sys
import zlib

FELT = (12, 74, 40)
FELT_DARK = (8, 40, 24)
GOLD = (214, 172, 70)
RED = (178, 24, 28)
BLACK = (22, 22, 22)
GREEN = (10, 122, 58)
IVORY = (246, 238, 214)

POCKETS = 38
R_OUTER, R_POCKETS, R_INNER, R_HUB, R_BALL = 0.40, 0.375, 0.25, 0.12, 0.035
BALL_AT = (0.5 + 0.31 * math.cos(-1.1), 0.5 + 0.31 * math.sin(-1.1))


def pocket_colour(i):
    if i in (0, POCKETS // 2):
        return GREEN  # 0 and 00 face each other
    return RED if i % 2 else BLACK


def colour_at(x, y):
    """The colour at (x, y) in the unit square."""
    dx, dy = x - 0.5, y - 0.5
    r = math.hypot(dx, dy)
    if math.hypot(x - BALL_AT[0], y - BALL_AT[1]) < R_BALL:
        return IVORY
    if r > R_OUTER:
        t = min(1.0, (r - R_OUTER) / 0.3)
        return tuple(round(a + (b - a) * t) for a, b in zip(FELT, FELT_DARK))
    if r > R_POCKETS:
        return GOLD
    if r > R_INNER:
        a = (math.atan2(dy, dx) + math.pi / 2) % (2 * math.pi)
        i = int(a / (2 * math.pi) * POCKETS)
        # thin gold frets between the pockets
        frac = a / (2 * math.pi) * POCKETS - i
        if frac < 0.06 or frac > 0.94:
            return GOLD
        return pocket_colour(i)
    if r > R_INNER - 0.02:
        return GOLD
    if r > R_HUB:
        return FELT
    return GOLD


def png(size):
    # 3x3 supersampling for smooth edges.
    rows = []
    s = 3
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0, 0, 0]
            for sy in range(s):
                for sx in range(s):
                    c = colour_at((px + (sx + 0.5) / s) / size, (py + (sy + 0.5) / s) / size)
                    acc[0] += c[0]
                    acc[1] += c[1]
                    acc[2] += c[2]
            row += bytes(round(v / (s * s)) for v in acc)
        rows.append(bytes(row))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" +
            chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def svg():
    def hexc(c):
        return "#%02x%02x%02x" % c

    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">',
        '<defs><radialGradient id="f"><stop offset="0.8" stop-color="%s"/>'
        '<stop offset="1.1" stop-color="%s"/></radialGradient></defs>' % (hexc(FELT), hexc(FELT_DARK)),
        '<rect width="100" height="100" fill="url(#f)"/>',
        '<circle cx="50" cy="50" r="%g" fill="%s"/>' % (R_OUTER * 100, hexc(GOLD)),
    ]
    for i in range(POCKETS):
        a0 = 2 * math.pi * (i + 0.06) / POCKETS - math.pi / 2
        a1 = 2 * math.pi * (i + 0.94) / POCKETS - math.pi / 2
        ro, ri = R_POCKETS * 100, R_INNER * 100
        pts = [(50 + ro * math.cos(a0), 50 + ro * math.sin(a0)),
               (50 + ro * math.cos(a1), 50 + ro * math.sin(a1)),
               (50 + ri * math.cos(a1), 50 + ri * math.sin(a1)),
               (50 + ri * math.cos(a0), 50 + ri * math.sin(a0))]
        parts.append('<path d="M%.2f %.2f A%g %g 0 0 1 %.2f %.2f L%.2f %.2f A%g %g 0 0 0 %.2f %.2f Z" fill="%s"/>' % (
            pts[0][0], pts[0][1], ro, ro, pts[1][0], pts[1][1], pts[2][0], pts[2][1], ri, ri,
            pts[3][0], pts[3][1], hexc(pocket_colour(i))))
    parts += [
        '<circle cx="50" cy="50" r="%g" fill="%s"/>' % (R_INNER * 100, hexc(GOLD)),
        '<circle cx="50" cy="50" r="%g" fill="%s"/>' % ((R_INNER - 0.02) * 100, hexc(FELT)),
        '<circle cx="50" cy="50" r="%g" fill="%s"/>' % (R_HUB * 100, hexc(GOLD)),
        '<circle cx="%.2f" cy="%.2f" r="%g" fill="%s"/>' % (BALL_AT[0] * 100, BALL_AT[1] * 100, R_BALL * 100, hexc(IVORY)),
        '</svg>',
    ]
    return "\n".join(parts) + "\n"


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    with open(os.path.join(out, "icon.svg"), "w") as f:
        f.write(svg())
    for size in (192, 512):
        path = os.path.join(out, "icon-%d.png" % size)
        if not os.path.exists(path) or os.path.getmtime(path) < os.path.getmtime(__file__):
            with open(path, "wb") as f:
                f.write(png(size))
    return 0


if __name__ == "__main__":
    sys.exit(main())

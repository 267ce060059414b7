"""Pieces many pictures share: gold frames, glossy buttons, gems, chips, coins, stars."""
import math

from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_MID, Svg, circ, diamond, f, mix, polar,
                 pts_path, rrect, sector, shade, star_pts)


def gold_fill(s, x1, y1, x2, y2):
    return s.lin(GOLD, x1, y1, x2, y2)


def gold_frame(s, x, y, w, h, r, width=6, inner=None):
    """A rounded gold band; `inner` fill (or none) inside it."""
    s.path(rrect(x, y, w, h, r), fill=gold_fill(s, x, y, x, y + h))
    s.path(rrect(x + 1, y + 1, w - 2, h - 2, r - 1), fill="none", stroke=GOLD_LIGHT,
           stroke_width=1, stroke_opacity=0.7)
    ix, iy, iw, ih, ir = x + width, y + width, w - 2 * width, h - 2 * width, max(r - width, 2)
    s.path(rrect(ix - 1, iy - 1, iw + 2, ih + 2, ir + 1), fill=GOLD_DARK)
    if inner:
        s.path(rrect(ix, iy, iw, ih, ir), fill=inner)
    return ix, iy, iw, ih, ir


def gloss(s, x, y, w, h, r, strength=0.35):
    """A soft top highlight over a rounded shape."""
    g = s.lin([(0, "#ffffff", strength), (1, "#ffffff", 0)], 0, y, 0, y + h * 0.55)
    s.path(rrect(x + 2, y + 2, w - 4, h * 0.5, max(r - 2, 1)), fill=g)


def pill_button(s, x, y, w, h, base, pressed=False):
    """A glossy rounded button body with gold rim in colour `base`."""
    r = h / 2
    if not pressed:
        s.path(rrect(x + 1, y + 4, w - 2, h - 2, r), fill="#000000", opacity=0.35)
    dy = 2 if pressed else 0
    s.path(rrect(x, y + dy, w, h - 2, r), fill=gold_fill(s, 0, y, 0, y + h))
    top, bot = (shade(base, 0.25), shade(base, -0.35)) if not pressed else (
        shade(base, -0.2), shade(base, -0.45))
    s.path(rrect(x + 3, y + 3 + dy, w - 6, h - 8, r - 3),
           fill=s.lin([(0, top), (1, bot)], 0, y, 0, y + h))
    if not pressed:
        gloss(s, x + 3, y + 3, w - 6, h - 8, r - 3, 0.4)


def round_button(s, cx, cy, r, base, pressed=False):
    """A glossy round button with gold rim; returns the inner radius for an icon."""
    if not pressed:
        s.circle(cx, cy + 3, r, fill="#000000", opacity=0.35)
    dy = 2 if pressed else 0
    cy += dy
    s.circle(cx, cy, r, fill=gold_fill(s, 0, cy - r, 0, cy + r))
    s.circle(cx, cy, r - 1, fill="none", stroke=GOLD_LIGHT, stroke_width=1, stroke_opacity=0.6)
    ri = r * 0.84
    top, bot = (shade(base, 0.3), shade(base, -0.4)) if not pressed else (
        shade(base, -0.15), shade(base, -0.5))
    s.circle(cx, cy, ri + 1.5, fill=GOLD_DARK)
    s.circle(cx, cy, ri, fill=s.rad([(0, top), (1, bot)], cx, cy - ri * 0.4, ri * 1.5))
    if not pressed:
        s.ellipse(cx, cy - ri * 0.45, ri * 0.7, ri * 0.42,
                  fill=s.lin([(0, "#ffffff", 0.45), (1, "#ffffff", 0)], 0, cy - ri, 0, cy))
    return ri


def gem(s, cx, cy, r, col):
    """A faceted round gem."""
    s.circle(cx, cy, r, fill=s.rad([(0, shade(col, 0.5)), (0.6, col), (1, shade(col, -0.5))],
                                   cx - r * 0.3, cy - r * 0.3, r * 1.4))
    s.circle(cx - r * 0.35, cy - r * 0.35, r * 0.28, fill="#ffffff", opacity=0.75)


# --- chips -----------------------------------------------------------------------------------

# Chip designs by tray position: body colour, insert colour and the insert pattern, so each
# value differs in its edge pattern as well as its colour.
CHIPS = [
    ("#2f6fd8", "#ffffff", "bars6"),     # 1: blue, six white bars
    ("#c8202f", "#ffffff", "bars8"),     # 2: red, eight thin bars
    ("#1d9a4c", "#fff3c4", "blocks4"),   # 3: green, four wide blocks
    ("#24252b", "#e8c25a", "tri"),       # 4: black, gold triangles
    ("#7b35c4", "#ffe27a", "dots"),      # 5: purple, gold dots
]


def chip(s, cx, cy, r, idx, plain_centre=True):
    """A casino chip seen from above; the centre disc is left plain for the value text."""
    body, ins, pat = CHIPS[idx]
    s.circle(cx, cy + r * 0.06, r, fill="#000000", opacity=0.35)
    s.circle(cx, cy, r, fill=s.rad([(0, shade(body, 0.2)), (0.8, body), (1, shade(body, -0.45))],
                                   cx, cy - r * 0.3, r * 1.3))
    # edge inserts
    if pat.startswith("bars"):
        n = int(pat[4:])
        half = 9 if n == 6 else 6
        for i in range(n):
            a = i * 360 / n
            s.path(sector(cx, cy, r * 0.72, r * 0.97, a - half, a + half), fill=ins)
    elif pat == "blocks4":
        for i in range(4):
            a = i * 90 + 45
            s.path(sector(cx, cy, r * 0.72, r * 0.97, a - 20, a + 20), fill=ins)
            s.path(sector(cx, cy, r * 0.78, r * 0.91, a - 14, a + 14), fill=body)
            s.path(sector(cx, cy, r * 0.82, r * 0.87, a - 10, a + 10), fill=ins)
    elif pat == "tri":
        for i in range(8):
            a = i * 45
            p1 = polar(cx, cy, r * 0.97, a - 10)
            p2 = polar(cx, cy, r * 0.97, a + 10)
            p3 = polar(cx, cy, r * 0.72, a)
            s.poly([p1, p2, p3], fill=ins)
    elif pat == "dots":
        for i in range(10):
            x, y = polar(cx, cy, r * 0.845, i * 36)
            s.circle(x, y, r * 0.09, fill=ins)
    # inner ring and plain centre disc
    s.circle(cx, cy, r * 0.7, fill=shade(body, -0.35))
    s.circle(cx, cy, r * 0.66, fill="none", stroke=ins, stroke_width=r * 0.035,
             stroke_dasharray=f"{f(r * 0.12)},{f(r * 0.07)}", opacity=0.9)
    centre = s.rad([(0, shade(body, -0.05)), (1, shade(body, -0.3))], cx, cy - r * 0.2, r * 0.7)
    s.circle(cx, cy, r * 0.58, fill=centre if plain_centre else body)
    s.circle(cx, cy, r * 0.58, fill="none", stroke="#ffffff", stroke_width=r * 0.025,
             opacity=0.55)
    # sheen
    s.path(sector(cx, cy, r * 0.72, r * 0.97, -60, 20), fill="#ffffff", opacity=0.14)


def coin(s, cx, cy, r):
    """The gold coin used for balances and prices."""
    s.circle(cx, cy + r * 0.08, r, fill="#000000", opacity=0.3)
    s.circle(cx, cy, r, fill=s.lin(GOLD, cx - r, cy - r, cx + r * 0.6, cy + r))
    s.circle(cx, cy, r * 0.8, fill=s.lin([(0, "#b8862b"), (1, "#fff0a8")], 0, cy - r, 0, cy + r))
    s.circle(cx, cy, r * 0.7, fill=s.lin([(0, "#ffe98a"), (1, "#d9a431")], 0, cy - r, 0, cy + r))
    # a small diamond emblem, the game's mark
    s.poly(diamond(cx, cy, r * 0.3, r * 0.42), fill="#b07a1c")
    s.poly(diamond(cx - r * 0.03, cy - r * 0.04, r * 0.2, r * 0.3), fill="#fff4c0", opacity=0.8)
    s.path(sector(cx, cy, r * 0.82, r * 0.98, -70, 10), fill="#ffffff", opacity=0.35)


def star(s, cx, cy, r, on=True):
    pts = star_pts(cx, cy, r, r * 0.45)
    if on:
        s.path(pts_path(pts), fill=s.lin([(0, "#fff6b0"), (0.5, "#ffcc2e"), (1, "#d9860b")],
                                         0, cy - r, 0, cy + r), stroke="#8a5206",
               stroke_width=r * 0.08, stroke_linejoin="round")
        s.path(pts_path(star_pts(cx, cy - r * 0.05, r * 0.5, r * 0.22)), fill="#ffffff",
               opacity=0.45)
    else:
        s.path(pts_path(pts), fill="#3a3f48", stroke="#6d7480", stroke_width=r * 0.08,
               stroke_linejoin="round")


def sparkle(s, cx, cy, r, col="#fff6c8"):
    """Four-pointed glint used by particles and shines."""
    s.circle(cx, cy, r * 0.6, fill=s.rad([(0, col, 0.8), (1, col, 0)], cx, cy, r * 0.6))
    pts = []
    for i in range(8):
        pts.append(polar(cx, cy, r if i % 2 == 0 else r * 0.14, i * 45))
    s.path(pts_path(pts), fill=col)


def ribbon(s, x, y, w, h, col="#a3122a"):
    """A title ribbon with folded tails."""
    tail = h * 0.6
    dark = shade(col, -0.45)
    for side in (0, 1):
        if side == 0:
            pts = [(x, y + h * 0.3), (x + tail * 1.4, y + h * 0.3), (x + tail * 1.4, y + h * 1.15),
                   (x, y + h * 1.15), (x + tail * 0.5, y + h * 0.72)]
        else:
            pts = [(x + w, y + h * 0.3), (x + w - tail * 1.4, y + h * 0.3),
                   (x + w - tail * 1.4, y + h * 1.15), (x + w, y + h * 1.15),
                   (x + w - tail * 0.5, y + h * 0.72)]
        s.poly(pts, fill=dark)
    s.poly([(x + tail, y + h), (x + tail * 1.4, y + h * 1.15), (x + tail * 1.4, y + h)],
           fill="#2a0408")
    s.poly([(x + w - tail, y + h), (x + w - tail * 1.4, y + h * 1.15), (x + w - tail * 1.4, y + h)],
           fill="#2a0408")
    bx, bw = x + tail, w - 2 * tail
    s.path(f"M{f(bx)},{f(y)}H{f(bx + bw)}V{f(y + h)}H{f(bx)}Z",
           fill=s.lin([(0, shade(col, 0.25)), (0.5, col), (1, shade(col, -0.3))], 0, y, 0, y + h))
    s.rect(bx, y + 3, bw, 2, fill=GOLD_MID)
    s.rect(bx, y + h - 5, bw, 2, fill=GOLD_MID)
    s.rect(bx, y + 5, bw, h * 0.35, fill="#ffffff", opacity=0.12)

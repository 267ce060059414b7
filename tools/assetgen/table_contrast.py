"""High-contrast pictures of the table (Textures/Table/hc/), shown instead of the regular ones
while the player's high-contrast switch is on (ComfortLook in the table scene).

Same sizes and shape cues as the regular pieces: pure red and black cells with a bold white
border, red cells with white corner diamonds, black cells with a white double inset border,
green zeros; outside spots on near-black felt; a darker felt and board; and highlight squares
drawn as a thick bright yellow frame, so a lit cell reads at a glance whatever its colour.
White engine text on every cell stays above a 5:1 contrast ratio.
"""
from svg import Svg, circ, diamond, f, polar, rrect, sector
from table import (BLACK_NUMS, R_NUM_IN, R_NUM_OUT, R_POCK_IN, R_POCK_OUT, WC, WHEEL_SIZE,
                   gold_fill, turret)
from wheels import WHEELS, ZEROS

HC = "Textures/Table/hc/"
RED = "#c8001a"       # white text on it: about 5.9:1
BLACK = "#000000"
GREEN = "#00702c"     # white text on it: about 6.4:1
FELT = "#08130d"      # outside spots and the board
WHITE = "#ffffff"
LIT = "#ffe600"       # highlight frame


def framed(s, w, h, fill, r=6, border=3.5):
    """A flat cell: white border, flat fill."""
    s.path(rrect(0.5, 0.5, w - 1, h - 1, r), fill=WHITE)
    s.path(rrect(border, border, w - 2 * border, h - 2 * border, max(r - 2, 1)), fill=fill)


def number_cell(name, kind, doc):
    w, h = 68, 88
    s = Svg(w, h)
    framed(s, w, h, {"red": RED, "black": BLACK, "felt": FELT}[kind])
    if kind == "red":
        for cx, cy in ((12, 13), (w - 12, h - 13)):
            s.poly(diamond(cx, cy, 5.5, 7.5), fill=WHITE)
    elif kind == "black":
        s.path(rrect(8, 8, w - 16, h - 16, 3), fill="none", stroke=WHITE, stroke_width=2)
    s.save(HC + name, doc)


def zero_cell(name="cell_zero", h=132, doc="high contrast: 0 and 00 cells, flat green, white border"):
    w = 68
    s = Svg(w, h)
    s.poly([(18, 0.5), (w - 0.5, 0.5), (w - 0.5, h - 0.5), (18, h - 0.5), (0.5, h / 2)],
           fill=WHITE, stroke_linejoin="round")
    s.poly([(20, 4), (w - 4, 4), (w - 4, h - 4), (20, h - 4), (4.6, h / 2)], fill=GREEN)
    s.save(HC + name, doc)


def outside_spot(name, w, h, diamond_col=None, doc=""):
    s = Svg(w, h)
    framed(s, w, h, FELT, r=6, border=3)
    if diamond_col:
        cx, cy, rx, ry = w / 2, h / 2, h * 0.78, h * 0.38
        s.poly(diamond(cx, cy, rx + 3, ry + 3), fill=WHITE)
        s.poly(diamond(cx, cy, rx, ry), fill=RED if diamond_col == "red" else BLACK)
        if diamond_col == "black":
            s.poly(diamond(cx, cy, rx * 0.55, ry * 0.55), fill="none", stroke=WHITE,
                   stroke_width=2)
    s.save(HC + name, doc)


def mask(name, w, h, pointed=False):
    """A thick yellow frame with a black keyline inside and a faint wash that keeps the
    number under it readable."""
    s = Svg(w, h)
    if pointed:
        outer = [(18, 2.5), (w - 2.5, 2.5), (w - 2.5, h - 2.5), (18, h - 2.5), (2.5, h / 2)]
        inner = [(21, 8), (w - 8, 8), (w - 8, h - 8), (21, h - 8), (8.5, h / 2)]
        s.poly(outer, fill=LIT, fill_opacity=0.14, stroke=LIT, stroke_width=5,
               stroke_linejoin="round")
        s.poly(inner, fill="none", stroke=BLACK, stroke_width=1.5, stroke_linejoin="round")
    else:
        s.path(rrect(2.5, 2.5, w - 5, h - 5, 6), fill=LIT, fill_opacity=0.14, stroke=LIT,
               stroke_width=5)
        s.path(rrect(6, 6, w - 12, h - 12, 4), fill="none", stroke=BLACK, stroke_width=1.5)
    s.save(HC + name, "high contrast: \"mask_\" highlight, a thick yellow frame over the cell")


def board():
    w, h = 1000, 380
    s = Svg(w, h)
    s.path(rrect(0, 0, w, h - 4, 22), fill=WHITE)
    s.path(rrect(5, 5, w - 10, h - 14, 18), fill="#020604")
    s.save(HC + "layout_frame", "high contrast: near-black board with a white rail")


def felt():
    w, h = 1280, 720
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill=s.rad([(0, "#0b2015"), (1, "#020805")], w / 2, h * 0.45, w * 0.7))
    for y0, y1 in ((0, 14), (706, 720)):
        s.rect(0, y0, w, y1 - y0, fill="#1a0d05")
    s.rect(0, 14, w, 2, fill=WHITE, opacity=0.6)
    s.rect(0, 704, w, 2, fill=WHITE, opacity=0.6)
    s.save(HC + "bg_table", "high contrast: dark felt background, full screen")


def history_strip():
    w, h = 620, 58
    s = Svg(w, h)
    s.path(rrect(1, 1, w - 2, h - 2, 28), fill=BLACK, opacity=0.92, stroke=WHITE,
           stroke_width=2.5)
    s.save(HC + "history_strip", "high contrast: black plate behind the recent numbers")


def wheel_front(wheel):
    """The turning rotor with flat pocket colours and white frets and rings; same geometry as
    Textures/Table/wheel_front (pocket i centred (i + 0.5) * 360/pockets degrees clockwise)."""
    s = Svg(WHEEL_SIZE, WHEEL_SIZE)
    c = WC
    step = 360 / wheel.pockets
    s.circle(c, c, R_NUM_OUT + 3, fill=WHITE)
    for i, n in enumerate(wheel.order):
        fill = GREEN if n in ZEROS else (BLACK if n in BLACK_NUMS else RED)
        s.path(sector(c, c, R_NUM_IN, R_NUM_OUT, i * step, (i + 1) * step), fill=fill)
        s.path(sector(c, c, R_POCK_IN, R_POCK_OUT, i * step, (i + 1) * step), fill=fill)
    # the pockets a shade deeper than the number ring, so the two rings read apart
    s.path(circ(c, c, R_POCK_OUT) + circ(c, c, R_POCK_IN), fill_rule="evenodd", fill=BLACK,
           opacity=0.25)
    s.path(circ(c, c, R_NUM_IN) + circ(c, c, R_POCK_OUT), fill_rule="evenodd", fill="#1a1a1a")
    for r, wdt in ((R_NUM_OUT, 2.5), (R_NUM_IN, 2.5), (R_POCK_OUT, 2.5), (R_POCK_IN, 3)):
        s.circle(c, c, r, fill="none", stroke=WHITE, stroke_width=wdt)
    d = ""
    for i in range(wheel.pockets):
        x0, y0 = polar(c, c, R_POCK_IN, i * step)
        x1, y1 = polar(c, c, R_NUM_OUT, i * step)
        d += f"M{f(x0)},{f(y0)}L{f(x1)},{f(y1)}"
    s.path(d, fill="none", stroke=WHITE, stroke_width=1.6)
    s.circle(c, c, R_POCK_IN - 1.5, fill="#241307")
    for i in range(8):
        a = i * 45
        p = [polar(c, c, 30, a - 6), polar(c, c, R_POCK_IN - 8, a - 1.5),
             polar(c, c, R_POCK_IN - 8, a + 1.5), polar(c, c, 30, a + 6)]
        s.poly(p, fill=gold_fill(s, 0, c - 100, 0, c + 100))
    turret(s, c, c, 34)
    s.save(HC + "wheel_front" + wheel.suffix, f"high contrast: \"Front\" rotor of the {wheel.name} "
           "wheel, flat pocket colours, white frets and rings (same geometry as wheel_front"
           + wheel.suffix + ")")


def build():
    felt()
    board()
    number_cell("cell_red", "red", "high contrast: red number cell, white corner diamonds")
    number_cell("cell_black", "black", "high contrast: black number cell, white inset border")
    number_cell("cell_column", "felt", "high contrast: \"row_K\" (2 to 1) spot")
    zero_cell()
    zero_cell("cell_zero_eu", 264, "high contrast: the single-zero layout's 0 cell")
    outside_spot("cell_dozen", 272, 56, doc="high contrast: dozen spot")
    outside_spot("cell_outside", 136, 56, doc="high contrast: halves, even, odd spots")
    outside_spot("cell_red_spot", 136, 56, "red", "high contrast: \"red\" spot")
    outside_spot("cell_black_spot", 136, 56, "black", "high contrast: \"black\" spot")
    mask("mask_cell", 68, 88)
    mask("mask_zero", 68, 132, pointed=True)
    mask("mask_zero_eu", 68, 264, pointed=True)
    mask("mask_dozen", 272, 56)
    mask("mask_outside", 136, 56)
    history_strip()
    for wheel in WHEELS:
        wheel_front(wheel)

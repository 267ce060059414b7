"""The roulette table: felt, betting layout pieces, highlights, wheel, ball and chips."""
import math
import random

from common import CHIPS, chip, coin, gold_fill, gold_frame, sparkle
from svg import (BLACK, BLACK_DARK, FELT, FELT_DARK, FELT_LIGHT, GOLD, GOLD_DARK, GOLD_LIGHT,
                 GOLD_MID, GREEN, GREEN_DARK, RED, RED_DARK, Svg, circ, diamond, f, polar,
                 pts_path, rrect, sector, shade)

from wheels import AMERICAN, WHEELS, ZEROS

# The American wheel, clockwise from 12 o'clock in the picture.
WHEEL = AMERICAN.order
BLACK_NUMS = {2, 4, 6, 8, 10, 11, 13, 15, 17, 20, 22, 24, 26, 28, 29, 31, 33, 35}

# Wheel geometry in the pictures' own pixels (wheel pictures are 420 x 420, centred).
WHEEL_SIZE = 420
WC = WHEEL_SIZE / 2
R_TRACK = 186.0      # centre line of the ball track on the base
R_POCKET = 113.25    # centre of a resting ball in its pocket
R_NUM_IN, R_NUM_OUT = 130, 164   # number ring (engine text sits at its middle radius)
R_POCK_IN, R_POCK_OUT = 98, 128  # pocket ring
# The ball picture: a tall strip with the ball at its top. Turned about a pivot 0.3 of its
# height below its bottom edge, the ball runs on the track; with the pivot raised to 0.185 of
# its height it lies in the pockets.
BALL_W, BALL_H, BALL_D = 18, 150, 16


def felt_background(s, w, h, seed=1):
    s.rect(0, 0, w, h, fill=s.rad([(0, FELT_LIGHT), (0.55, FELT), (1, FELT_DARK)],
                                  w / 2, h * 0.45, max(w, h) * 0.7))
    # a faint woven diamond lattice
    step = 48
    d = ""
    for i in range(-h // step - 1, w // step + 2):
        x = i * step
        d += f"M{x},0L{x + h},{h}M{x + h},0L{x},{h}"
    s.path(d, fill="none", stroke="#ffffff", stroke_width=1, opacity=0.035)
    rnd = random.Random(seed)
    d = ""
    for _ in range(260):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h)
        d += f"M{f(x)},{f(y)}l{f(rnd.uniform(-3, 3))},{f(rnd.uniform(-3, 3))}"
    s.path(d, fill="none", stroke="#000000", stroke_width=1, opacity=0.08)
    # vignette
    s.rect(0, 0, w, h, fill=s.rad([(0, "#000000", 0), (0.7, "#000000", 0), (1, "#000000", 0.45)],
                                  w / 2, h / 2, max(w, h) * 0.62))


def table_bg():
    s = Svg(1280, 720, raster_scale=0.5)  # a soft felt the size of the screen
    felt_background(s, 1280, 720)
    # padded rail along the bottom and top edges
    for y0, y1 in ((0, 14), (706, 720)):
        s.rect(0, y0, 1280, y1 - y0, fill=s.lin([(0, "#3b1d0c"), (0.5, "#6b3a1a"),
                                                  (1, "#2a1306")], 0, y0, 0, y1))
    s.rect(0, 14, 1280, 2, fill=GOLD_MID)
    s.rect(0, 704, 1280, 2, fill=GOLD_MID)
    s.save("Textures/Table/bg_table", "table felt background (\"bg\"), full screen")


CELL_DOCS = {"red": "red number cell: gold diamonds in two corners", "black":
             "black number cell: double inset silver border", "green": "green number cell",
             "felt": "felt cell for the three \"row_K\" (2 to 1) spots"}


def cell(name, w, h, kind):
    """A number or outside cell; white engine text sits in the middle."""
    s = Svg(w, h)
    r = 6
    if kind == "red":
        top, bot = "#d4243a", RED_DARK
    elif kind == "black":
        top, bot = "#34353d", BLACK_DARK
    elif kind == "green":
        top, bot = "#1ea557", GREEN_DARK
    else:
        top, bot = shade(FELT, 0.08), shade(FELT, -0.25)
    s.path(rrect(0.5, 0.5, w - 1, h - 1, r), fill=gold_fill(s, 0, 0, 0, h))
    s.path(rrect(2.5, 2.5, w - 5, h - 5, r - 2), fill=s.lin([(0, top), (1, bot)], 0, 0, 0, h))
    s.path(rrect(3, 3, w - 6, h * 0.42, r - 2), fill=s.lin([(0, "#ffffff", 0.16),
                                                            (1, "#ffffff", 0)], 0, 3, 0, h * 0.45))
    if kind == "red":
        # red cells carry gold diamonds in two corners: a shape cue beside the colour
        for cx, cy in ((10, 11), (w - 10, h - 11)):
            s.poly(diamond(cx, cy, 5, 7), fill=GOLD_MID, stroke=GOLD_DARK, stroke_width=0.8)
            s.poly(diamond(cx - 0.6, cy - 1, 2.2, 3.4), fill=GOLD_LIGHT, opacity=0.8)
    elif kind == "black":
        # black cells carry a double inset border instead
        s.path(rrect(7, 7, w - 14, h - 14, 3), fill="none", stroke="#9aa0ad",
               stroke_width=1.2, opacity=0.75)
        s.path(rrect(10, 10, w - 20, h - 20, 2), fill="none", stroke="#9aa0ad",
               stroke_width=0.8, opacity=0.4)
    elif kind == "green":
        s.path(rrect(7, 7, w - 14, h - 14, 3), fill="none", stroke=GOLD_LIGHT, stroke_width=1,
               opacity=0.5)
    s.save("Textures/Table/" + name, CELL_DOCS[kind])


def zero_cell(name="cell_zero", h=132,
              doc="0 and 00 cells at the head of the layout, pointed outer edge (flipX not needed)"):
    """0 and 00 sit at the head of the layout: green, with a pointed outer edge (a single zero
    is twice as tall: it spans the three rows)."""
    w = 68
    s = Svg(w, h)
    pts = [(18, 0.5), (w - 0.5, 0.5), (w - 0.5, h - 0.5), (18, h - 0.5), (0.5, h / 2)]
    s.poly(pts, fill=gold_fill(s, 0, 0, 0, h), stroke_linejoin="round")
    inner = [(19.5, 3), (w - 3, 3), (w - 3, h - 3), (19.5, h - 3), (3.6, h / 2)]
    s.poly(inner, fill=s.lin([(0, "#22b05f"), (1, GREEN_DARK)], 0, 0, 0, h))
    s.poly([(20, 3.5), (w - 3.5, 3.5), (w - 3.5, h * 0.42), (12, h * 0.42)],
           fill="#ffffff", opacity=0.1)
    s.poly([(22, 8), (w - 8, 8), (w - 8, h - 8), (22, h - 8), (9, h / 2)], fill="none",
           stroke=GOLD_LIGHT, stroke_width=1, opacity=0.5)
    s.save("Textures/Table/" + name, doc)


SPOT_DOCS = {"cell_dozen": "dozen spot (\"column_1/13/25\"), label text on it",
             "cell_outside": "halves, even, odd spots, label text on it",
             "cell_red_spot": "\"red\" spot: red diamond", "cell_black_spot":
             "\"black\" spot: black diamond with silver inner outline"}


def outside_spot(name, w, h, diamond_col=None):
    """Felt outside cell; red and black spots carry a big diamond (no label needed)."""
    s = Svg(w, h)
    s.path(rrect(0.5, 0.5, w - 1, h - 1, 6), fill=gold_fill(s, 0, 0, 0, h))
    s.path(rrect(2.5, 2.5, w - 5, h - 5, 4),
           fill=s.lin([(0, shade(FELT, 0.1)), (1, shade(FELT, -0.3))], 0, 0, 0, h))
    s.path(rrect(3, 3, w - 6, h * 0.4, 4), fill="#ffffff", opacity=0.07)
    if diamond_col:
        cx, cy, rx, ry = w / 2, h / 2, h * 0.75, h * 0.36
        s.poly(diamond(cx, cy + 2, rx, ry), fill="#000000", opacity=0.35)
        s.poly(diamond(cx, cy, rx + 2.5, ry + 2), fill=gold_fill(s, 0, cy - ry, 0, cy + ry))
        if diamond_col == "red":
            fill = s.lin([(0, "#e8324a"), (1, RED_DARK)], 0, cy - ry, 0, cy + ry)
        else:
            fill = s.lin([(0, "#40424c"), (1, BLACK_DARK)], 0, cy - ry, 0, cy + ry)
        s.poly(diamond(cx, cy, rx, ry), fill=fill)
        s.poly([(cx - rx * 0.85, cy), (cx, cy - ry * 0.85), (cx + rx * 0.85, cy)],
               fill="#ffffff", opacity=0.16)
        if diamond_col == "black":
            # the black spot also has a silver inner diamond outline
            s.poly(diamond(cx, cy, rx * 0.6, ry * 0.6), fill="none", stroke="#b9bfcc",
                   stroke_width=1.2, opacity=0.8)
        else:
            s.poly(diamond(cx, cy, rx * 0.25, ry * 0.3), fill=GOLD_LIGHT, opacity=0.9)
    s.save("Textures/Table/" + name, SPOT_DOCS[name])


def mask(name, w, h, pointed=False):
    """The highlight square: a soft golden glow laid over a covered or winning cell."""
    s = Svg(w, h)
    glow = s.rad([(0, "#fff6c2", 0.55), (0.7, "#ffe27a", 0.45), (1, "#ffd23d", 0.25)],
                 w / 2, h / 2, max(w, h) * 0.62)
    if pointed:
        s.poly([(18, 1), (w - 1, 1), (w - 1, h - 1), (18, h - 1), (1, h / 2)], fill=glow,
               stroke="#fff3b0", stroke_width=2.5, stroke_linejoin="round")
    else:
        s.path(rrect(1, 1, w - 2, h - 2, 6), fill=glow, stroke="#fff3b0", stroke_width=2.5)
    s.save("Textures/Table/" + name, "\"mask_\" highlight glow, blinks over covered/winning cells")


def layout_frame():
    """A raised gold rail that frames the whole betting layout (cells go on top)."""
    w, h = 1000, 380
    s = Svg(w, h)
    s.path(rrect(4, 8, w - 8, h - 8, 22), fill="#000000", opacity=0.35)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 4, 22, width=7)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.rad([(0, "#0f6a3d"), (1, "#073c22")],
                                                 w / 2, h / 2, w * 0.6))
    s.save("Textures/Table/layout_frame", "gold-railed felt board behind the betting cells")


def chip_shadow():
    s = Svg(80, 80)
    s.ellipse(42, 46, 38, 34, fill=s.rad([(0, "#000000", 0.55), (0.75, "#000000", 0.35),
                                          (1, "#000000", 0)], 42, 46, 40))
    s.save("Textures/Table/chip_shadow", "soft shadow under a placed stack (draw at the chip's rect, behind it)")


def chips():
    for i in range(5):
        s = Svg(80, 80)
        chip(s, 40, 39, 37, i)
        s.save(f"Textures/Table/chip_{i + 1}", f"tray/drag/stack chip for tray position {i + 1} ({i + 1}chip); plain centre disc for the value text")
    # the selection ring around the picked tray chip
    s = Svg(100, 100)
    s.circle(50, 50, 46, fill="none", stroke=s.rad([(0, "#fff6c2", 0), (0.8, "#ffd23d", 0.6),
                                                    (1, "#ffd23d", 0)], 50, 50, 50),
             stroke_width=8)
    s.circle(50, 50, 44, fill="none", stroke=s.lin(GOLD, 0, 6, 0, 94), stroke_width=4)
    for i in range(8):
        x, y = polar(50, 50, 44, i * 45 + 22.5)
        s.poly(diamond(x, y, 3.5, 3.5), fill="#fff8d0")
    s.save("Textures/Table/chip_select", "selection ring \"selectBg\" around the picked tray chip (centre it on an 80 chip)")
    # the tray the five chips sit in
    w, h = 520, 110
    s = Svg(w, h)
    s.path(rrect(2, 6, w - 4, h - 6, 50), fill="#000000", opacity=0.4)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 4, 50, width=5)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#2a1408"), (0.5, "#4d2812"),
                                                  (1, "#1d0d04")], 0, iy, 0, iy + ih))
    for k in range(5):
        cx = w / 2 + (k - 2) * 96
        s.circle(cx, h / 2 - 1, 40, fill=s.rad([(0, "#000000", 0.5), (1, "#000000", 0.1)],
                                              cx, h / 2, 40))
        s.circle(cx, h / 2 - 1, 41, fill="none", stroke=GOLD_MID, stroke_width=1.5, opacity=0.55)
    s.save("Textures/Table/chip_tray", "tray \"chipBg\" with five wells 96 apart")
    # the cover laid over the tray while chips cannot be picked
    s = Svg(w, h)
    s.path(rrect(0, 0, w, h - 4, 50), fill="#05140c", opacity=0.55)
    s.save("Textures/Table/chip_tray_mask", "\"chipBgMask\": dark cover over the tray while picking is blocked")


def stack_label():
    """The small dark plate under a stack's amount text."""
    s = Svg(84, 30)
    s.path(rrect(1, 1, 82, 28, 14), fill="#0b0b0f", opacity=0.8, stroke=GOLD_MID,
           stroke_width=1.5)
    s.save("Textures/Table/stack_label", "\"numbg\": plate under a stack's amount text")


# --- wheel -----------------------------------------------------------------------------------


def pocket_colour(n):
    if n in ZEROS:
        return "green"
    return "black" if n in BLACK_NUMS else "red"


COL = {"red": (("#d8243a", "#8d0c1d")), "black": ("#30313a", "#08080b"),
       "green": ("#23b060", "#06441f")}


def wheel_base():
    """The bowl that stays still: wooden rim, gold trim, the ball track and diamonds."""
    s = Svg(WHEEL_SIZE, WHEEL_SIZE)
    c = WC
    s.circle(c, c + 4, 209, fill="#000000", opacity=0.45)
    s.circle(c, c, 208, fill=s.lin([(0, "#7a4420"), (0.5, "#4a230d"), (1, "#2a1206")],
                                   0, 0, WHEEL_SIZE, WHEEL_SIZE))
    # wood grain rings
    for r in (198, 192, 203):
        s.circle(c, c, r, fill="none", stroke="#000000", stroke_width=0.8, opacity=0.2)
    s.circle(c, c, 201.5, fill="none", stroke=gold_fill(s, 0, 0, 0, WHEEL_SIZE), stroke_width=3)
    # the ball track: a polished sloping groove
    s.circle(c, c, 199, fill=s.rad([(0, "#3a2a1c"), (0.82, "#5b4634"), (0.9, "#c9b79a"),
                                    (0.95, "#8a7458"), (1, "#3b2a1a")], c, c, 199))
    s.circle(c, c, R_TRACK, fill="none", stroke="#ffffff", stroke_width=1, opacity=0.12)
    s.circle(c, c, 170, fill="none", stroke=gold_fill(s, 0, 0, 0, WHEEL_SIZE), stroke_width=2.5)
    # deflector diamonds on the track
    for i in range(8):
        a = i * 45 + 22.5
        x, y = polar(c, c, 178, a)
        s.group(transform=f"rotate({f(a)} {f(x)} {f(y)})")
        s.poly(diamond(x, y, 4, 7), fill=gold_fill(s, x, y - 7, x, y + 7), stroke=GOLD_DARK,
               stroke_width=0.6)
        s.end()
    # dark hollow under the rotor
    s.circle(c, c, 168, fill="#0b0604")
    # light from above
    s.path(sector(c, c, 170, 206, -80, 40), fill="#ffffff", opacity=0.06)
    s.save("Textures/Table/wheel_base", "static wheel bowl: wooden rim, ball track (ball centre radius 186), deflectors")


def wheel_plate():
    """The wooden plate the wheel sits in ("roulettebg"), a little larger than the wheel."""
    w = 480
    s = Svg(w, w)
    c = w / 2
    s.path(rrect(8, 14, w - 16, w - 16, 60), fill="#000000", opacity=0.45)
    s.path(rrect(4, 4, w - 8, w - 12, 60), fill=gold_fill(s, 0, 0, 0, w))
    s.path(rrect(10, 10, w - 20, w - 24, 54), fill=s.lin([(0, "#5a2e12"), (0.5, "#3a1a08"),
                                                          (1, "#220e03")], 0, 0, w, w))
    for k in range(6):
        y = 40 + k * 72
        s.path(f"M20,{y}C160,{y - 14} 320,{y + 16} 460,{y}", fill="none", stroke="#000000",
               stroke_width=1.2, opacity=0.18)
    s.path(rrect(24, 24, w - 48, w - 52, 42), fill="none", stroke=GOLD_MID, stroke_width=1.5,
           opacity=0.6)
    for x, y in ((44, 44), (w - 44, 44), (44, w - 50), (w - 44, w - 50)):
        s.poly(diamond(x, y, 8, 8), fill=gold_fill(s, x, y - 8, x, y + 8))
    s.circle(c, c - 4, 218, fill=s.rad([(0, "#000000", 0.6), (0.9, "#000000", 0.5),
                                        (1, "#000000", 0)], c, c, 218))
    s.save("Textures/Table/wheel_plate", "\"roulettebg\": wooden plate under the wheel; the "
           "420 wheel sits centred at (240, 236)")


def wheel_front(wheel):
    """The turning rotor: number ring, the wheel's pockets with frets, cone and turret.

    Pocket i of the wheel's order is centred (i + 0.5) * 360/pockets degrees clockwise from
    12 o'clock, so a ball resting straight up at rotation 0 sits on the boundary between the
    last pocket and 0.
    """
    s = Svg(WHEEL_SIZE, WHEEL_SIZE)
    c = WC
    step = 360 / wheel.pockets
    s.circle(c, c, R_NUM_OUT + 3, fill=gold_fill(s, 0, c - 170, 0, c + 170))
    # number ring
    for i, n in enumerate(wheel.order):
        a0, a1 = i * step, (i + 1) * step
        top, bot = COL[pocket_colour(n)]
        s.path(sector(c, c, R_NUM_IN, R_NUM_OUT, a0, a1),
               fill=s.rad([(0, bot), (0.8, top), (1, top)], c, c, R_NUM_OUT))
    # pockets
    for i, n in enumerate(wheel.order):
        a0, a1 = i * step, (i + 1) * step
        top, bot = COL[pocket_colour(n)]
        s.path(sector(c, c, R_POCK_IN, R_POCK_OUT, a0, a1),
               fill=s.rad([(0, shade(top, 0.1)), (0.78, top), (1, bot)], c, c, R_POCK_OUT))
    # shading inside the pocket ring: pockets are hollows
    s.path(circ(c, c, R_POCK_OUT) + circ(c, c, R_POCK_IN), fill_rule="evenodd",
           fill=s.rad([(0, "#000000", 0.45), (0.5, "#000000", 0), (0.88, "#000000", 0),
                       (1, "#000000", 0.5)], c, c, R_POCK_OUT))
    # gold rings and frets
    gold = gold_fill(s, 0, c - 170, 0, c + 170)
    for r, wdt in ((R_NUM_OUT, 2.5), (R_NUM_IN, 2.5), (R_POCK_OUT, 3), (R_POCK_IN, 3)):
        s.circle(c, c, r, fill="none", stroke=gold, stroke_width=wdt)
    d = ""
    for i in range(wheel.pockets):
        a = i * step
        x0, y0 = polar(c, c, R_POCK_IN, a)
        x1, y1 = polar(c, c, R_NUM_OUT, a)
        d += f"M{f(x0)},{f(y0)}L{f(x1)},{f(y1)}"
    s.path(d, fill="none", stroke="#6b4a10", stroke_width=2.6)
    s.path(d, fill="none", stroke="#f2d27a", stroke_width=1.2)
    # cone: polished wood with gold spokes
    s.circle(c, c, R_POCK_IN - 1.5, fill=s.rad([(0, "#a0602a"), (0.6, "#6a3512"),
                                                (1, "#3a1a07")], c - 20, c - 30, 110))
    for i in range(8):
        a = i * 45
        p = [polar(c, c, 30, a - 6), polar(c, c, R_POCK_IN - 8, a - 1.5),
             polar(c, c, R_POCK_IN - 8, a + 1.5), polar(c, c, 30, a + 6)]
        s.poly(p, fill=gold_fill(s, 0, c - 100, 0, c + 100), opacity=0.9)
    s.circle(c, c, 56, fill="none", stroke=GOLD_MID, stroke_width=2, opacity=0.8)
    turret(s, c, c, 34)
    # shine
    s.path(sector(c, c, R_NUM_IN, R_NUM_OUT, -70, 10), fill="#ffffff", opacity=0.1)
    s.save("Textures/Table/wheel_front" + wheel.suffix, f"\"Front\": turning rotor of the {wheel.name} wheel, concentric with wheel_base; pocket i at (i+0.5)*360/{wheel.pockets} deg clockwise from 12 o'clock; number ring radius 130-164 (text at 147), pockets 98-128 (ball at 113)")


def turret(s, cx, cy, r):
    """The chrome-and-gold centre turret with its four arms."""
    s.circle(cx, cy + 3, r, fill="#000000", opacity=0.35)
    for a in (0, 90, 180, 270):
        p = [polar(cx, cy, r * 0.3, a - 25), polar(cx, cy, r * 1.45, a - 5),
             polar(cx, cy, r * 1.55, a), polar(cx, cy, r * 1.45, a + 5),
             polar(cx, cy, r * 0.3, a + 25)]
        s.poly(p, fill=s.lin(GOLD, cx - r, cy - r, cx + r, cy + r), stroke=GOLD_DARK,
               stroke_width=0.8)
        x, y = polar(cx, cy, r * 1.55, a)
        s.circle(x, y, r * 0.16, fill=s.rad([(0, "#ffffff"), (1, "#b8862b")], x - 1, y - 1,
                                            r * 0.18))
    s.circle(cx, cy, r * 0.62, fill=s.lin(GOLD, cx, cy - r, cx, cy + r))
    s.circle(cx, cy, r * 0.46, fill=s.rad([(0, "#ffffff"), (0.5, "#d8dce4"), (1, "#7a808c")],
                                          cx - r * 0.15, cy - r * 0.2, r * 0.6))
    s.circle(cx, cy, r * 0.18, fill=s.lin(GOLD, cx, cy - r * 0.2, cx, cy + r * 0.2))


def wheel_turret():
    s = Svg(110, 110)
    turret(s, 55, 55, 34)
    s.save("Textures/Table/wheel_turret", "centre turret alone (already drawn on wheel_front), for an overlay that does not turn")


def ball_face(s, cx, cy, r):
    s.circle(cx + r * 0.12, cy + r * 0.18, r, fill="#000000", opacity=0.35)
    s.circle(cx, cy, r, fill=s.rad([(0, "#ffffff"), (0.45, "#eef0f4"), (0.85, "#a7adb8"),
                                    (1, "#6b717c")], cx - r * 0.35, cy - r * 0.4, r * 1.3))
    s.circle(cx - r * 0.35, cy - r * 0.38, r * 0.22, fill="#ffffff", opacity=0.9)


def ball():
    # the running ball: a tall clear strip with the ball at its top (see the geometry above)
    s = Svg(BALL_W, BALL_H)
    ball_face(s, BALL_W / 2, 1 + BALL_D / 2, BALL_D / 2)
    s.save("Textures/Table/ball", "\"Ball\" strip: ball at its top; pivot (0.5,-0.3) puts it on the track (r 186), pivot y 0.185 in the pockets (r 113) when the wheel is at 420")
    s = Svg(24, 24)
    ball_face(s, 12, 11.5, 10.5)
    s.save("Textures/Table/ball_plain", "the ball alone")


def wheel_marker():
    """The gold pointer above the wheel that marks where the ball landed."""
    s = Svg(36, 44)
    s.path("M18,42L4,16A15,15 0 1 1 32,16Z", fill=s.lin(GOLD, 0, 2, 0, 42), stroke=GOLD_DARK,
           stroke_width=1.5, stroke_linejoin="round")
    s.circle(18, 15, 7, fill=s.rad([(0, "#ff8a9a"), (1, "#a3122a")], 16, 13, 8))
    s.circle(16, 13, 2.2, fill="#ffffff", opacity=0.8)
    s.save("Textures/Table/wheel_marker", "gold pointer with a ruby, points down at the rim")


def result_sign():
    """The small sign naming the number when the ball lands (engine text on it)."""
    w, h = 130, 56
    s = Svg(w, h)
    s.path(rrect(2, 5, w - 4, h - 5, 14), fill="#000000", opacity=0.4)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 3, 14, width=4)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#22252e"), (1, "#08080b")], 0, iy, 0,
                                                 iy + ih))
    s.save("Textures/Table/result_sign", "\"roulettebg/showresult\": small sign, number text on it")


def result_label():
    """The big medallion that pops up with the winning number in white on it, one per colour
    of the number, each with the board's shape cue: red with gold diamonds in two corners,
    black with a double silver inset ring, green (0 and 00) plain."""
    d = 200
    c = d / 2
    centres = {"red": ([(0, "#e8354a"), (1, RED_DARK)], "red centre, gold diamonds upper left and lower right"),
               "black": ([(0, "#2c2f3a"), (1, "#050507")], "dark centre, double silver inset ring"),
               "green": ([(0, "#22b25c"), (1, GREEN_DARK)], "green centre (0 and 00)")}
    for name, (stops, doc) in centres.items():
        s = Svg(d, d)
        s.circle(c, c, 98, fill=s.rad([(0, "#fff0a0", 0.7), (1, "#ffcc33", 0)], c, c, 98))
        for i in range(16):
            a = i * 22.5
            p = [polar(c, c, 62, a - 5), polar(c, c, 97, a), polar(c, c, 62, a + 5)]
            s.poly(p, fill="#fff2b0", opacity=0.55)
        s.circle(c, c, 70, fill=s.lin(GOLD, 0, c - 70, 0, c + 70))
        s.circle(c, c, 64, fill=GOLD_DARK)
        s.circle(c, c, 62, fill=s.rad(stops, c, c - 20, 80))
        for i in range(24):
            x, y = polar(c, c, 67, i * 15)
            s.circle(x, y, 1.6, fill="#fff6c8")
        if name == "red":
            for a in (315, 135):
                x, y = polar(c, c, 47, a)
                s.poly(diamond(x, y, 6, 8), fill=GOLD_MID, stroke=GOLD_DARK, stroke_width=0.8)
                s.poly(diamond(x - 0.6, y - 1, 2.4, 3.6), fill=GOLD_LIGHT, opacity=0.8)
        elif name == "black":
            for r in (57, 52):
                s.circle(c, c, r, fill="none", stroke="#b9bfcc", stroke_width=1.6, opacity=0.85)
        s.path(sector(c, c, 0, 62, -60, 60), fill="#ffffff", opacity=0.08)
        path = "Textures/Table/result_label" + ("" if name == "black" else "_" + name)
        s.save(path, "\"roulettebg/SpinResult\": big medallion with rays, white number text "
               f"on its {doc} (r 62)")


def result_banner():
    """The plate under the winning number that says what the round did (engine text on it)."""
    w, h = 380, 76
    s = Svg(w, h)
    s.path(rrect(3, 7, w - 6, h - 7, 24), fill="#000000", opacity=0.45)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 4, 24, width=4)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#1d2a22"), (1, "#050a07")], 0, iy, 0,
                                                 iy + ih))
    s.path(rrect(ix + 4, iy + 3, iw - 8, ih * 0.42, ir - 4), fill="#ffffff", opacity=0.06)
    for x in (ix + 16, ix + iw - 16):
        s.poly(diamond(x, iy + ih / 2, 5, 7), fill=gold_fill(s, x, iy + ih / 2 - 7, x,
                                                            iy + ih / 2 + 7))
    s.save("Textures/Table/result_banner", "\"roulettebg/ResultBanner\": plate for the round's "
           "result (\"WIN +3,500\", \"No win\"), plain dark centre for the text")


def big_win_rays():
    """The burst of light behind the medallion for a straight-up win."""
    d = 480
    c = d / 2
    s = Svg(d, d)
    s.circle(c, c, 236, fill=s.rad([(0, "#fff6c8", 0.85), (0.35, "#ffd54f", 0.45),
                                    (1, "#ffb300", 0)], c, c, 236))
    for i in range(24):
        a = i * 15
        long = 236 if i % 2 == 0 else 180
        p = [polar(c, c, 40, a - 4), polar(c, c, long, a), polar(c, c, 40, a + 4)]
        s.poly(p, fill="#fff4c0", opacity=0.5 if i % 2 == 0 else 0.3)
    s.save("Textures/Table/big_win_rays", "\"roulettebg/BigWin/rays\": light burst behind the "
           "medallion for a straight-up win (turned slowly)")


def track_panel():
    """The racetrack's dark panel over the wheel: its corners rounded so that it stays inside
    the wooden plate's rounded frame."""
    w, h = 456, 416
    s = Svg(w, h)
    s.path(rrect(0, 0, w, h, 26), fill="#071a10", opacity=0.96)
    s.path(rrect(3, 3, w - 6, h - 6, 23), fill="none", stroke=GOLD_MID, stroke_width=1.5,
           opacity=0.55)
    s.save("Textures/Table/track_panel", "\"Tools/track\": the racetrack's dark panel, "
           "rounded to sit inside the wheel plate's frame")


def history_tile():
    """A white rounded tile; the engine tints it red, black or green for hot/cold numbers."""
    s = Svg(64, 64)
    s.path(rrect(1, 1, 62, 62, 12), fill="#ffffff")
    s.path(rrect(1, 1, 62, 30, 12), fill="#ffffff")
    s.path(rrect(4, 4, 56, 56, 9), fill="none", stroke="#000000", stroke_width=2, opacity=0.25)
    s.save("Textures/Table/number_tile", "white tile tinted red/black/green for hot and cold numbers (HotNumberSprite)")
    # the strip of recent numbers along the table
    w, h = 620, 58
    s = Svg(w, h)
    s.path(rrect(0, 0, w, h, 29), fill="#04140b", opacity=0.72, stroke=GOLD_MID, stroke_width=2)
    s.save("Textures/Table/history_strip", "\"HistoryLayer\" plate behind the recent numbers")
    s = Svg(46, 46)
    s.circle(23, 23, 21, fill="#000000", opacity=0.55, stroke="#ffffff", stroke_width=1.2,
             stroke_opacity=0.25)
    s.save("Textures/Table/history_slot", "one \"History{n}\" slot; the engine colours its text")


def bet_panel():
    """The plate behind the total-bet text."""
    w, h = 240, 52
    s = Svg(w, h)
    s.path(rrect(1, 1, w - 2, h - 2, 26), fill="#061a0f", opacity=0.82, stroke=GOLD_MID,
           stroke_width=2)
    chip(s, 26, 26, 17, 3)
    s.save("Textures/Table/bet_panel", "\"betInfo\": plate behind the total bet text, chip at its left (text from x 50)")


def not_enough_tip():
    """The bubble above a tray chip that is worth more than the balance."""
    w, h = 230, 70
    s = Svg(w, h)
    s.path(f"{rrect(2, 2, w - 4, h - 16, 14)}", fill="#8d0c1d", stroke=GOLD_MID, stroke_width=2)
    s.poly([(w / 2 - 10, h - 15), (w / 2, h - 2), (w / 2 + 10, h - 15)], fill="#8d0c1d",
           stroke=GOLD_MID, stroke_width=2, stroke_linejoin="round")
    s.rect(w / 2 - 9, h - 17, 18, 3, fill="#8d0c1d")
    s.save("Textures/Table/tip_not_enough", "\"notEnoughTips\": red bubble pointing down at a tray chip")


def top_bar():
    """The strip along the table's top edge behind its buttons and the balance."""
    w, h = 1280, 84
    s = Svg(w, h)
    s.rect(0, 0, w, h - 6, fill=s.lin([(0, "#000000", 0.7), (1, "#000000", 0.35)], 0, 0, 0, h))
    s.rect(0, h - 8, w, 2.5, fill=GOLD_MID)
    s.rect(0, h - 4, w, 1, fill=GOLD_LIGHT, opacity=0.5)
    for x in range(20, w, 40):
        s.poly(diamond(x, h - 7, 4, 5), fill=GOLD_MID)
    s.save("Textures/Table/top_bar", "strip along the table's top (\"InfoParent\" buttons, "
           "balance, level)")


def build():
    table_bg()
    top_bar()
    for name, w, h, kind in (("cell_red", 68, 88, "red"), ("cell_black", 68, 88, "black"),
                             ("cell_green", 68, 88, "green"), ("cell_column", 68, 88, "felt")):
        cell(name, w, h, kind)
    zero_cell()
    zero_cell("cell_zero_eu", 264, "the single-zero layout's 0 cell, the three rows high, pointed outer edge")
    outside_spot("cell_dozen", 272, 56)
    outside_spot("cell_outside", 136, 56)
    outside_spot("cell_red_spot", 136, 56, "red")
    outside_spot("cell_black_spot", 136, 56, "black")
    mask("mask_cell", 68, 88)
    mask("mask_zero", 68, 132, pointed=True)
    mask("mask_zero_eu", 68, 264, pointed=True)
    mask("mask_dozen", 272, 56)
    mask("mask_outside", 136, 56)
    s = Svg(24, 24)  # a round glow for the small inside spots (splits, corners, streets)
    s.circle(12, 12, 11, fill=s.rad([(0, "#fff6c2", 0.9), (0.6, "#ffe27a", 0.6),
                                     (1, "#ffd23d", 0)], 12, 12, 12))
    s.save("Textures/Table/mask_spot", "round glow for small inside spots (splits, streets, corners, lines)")
    layout_frame()
    chip_shadow()
    chips()
    stack_label()
    wheel_plate()
    wheel_base()
    for wheel in WHEELS:
        wheel_front(wheel)
    wheel_turret()
    ball()
    wheel_marker()
    result_sign()
    result_label()
    result_banner()
    big_win_rays()
    track_panel()
    history_tile()
    bet_panel()
    not_enough_tip()

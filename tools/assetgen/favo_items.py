"""The 200 favo item drawings, by picture name, each in a 100 x 100 box.

Every item is a bold, outlined object on a clear background so it reads at thumbnail size;
the group's card (bg_card) lies behind it. Items of a group share a palette and style.
"""
import math

from svg import circ, f, polar, pts_path, rrect, sector, shade, star_pts, diamond

INK = "#2a1808"


def ol(w=2.5):
    return dict(stroke=INK, stroke_width=w, stroke_linejoin="round", stroke_linecap="round")


def grad(s, c, y0=10, y1=90, k=0.35):
    return s.lin([(0, shade(c, k)), (1, shade(c, -k))], 0, y0, 0, y1)


def rgrad(s, c, cx=40, cy=38, r=50):
    return s.rad([(0, shade(c, 0.55)), (0.5, c), (1, shade(c, -0.45))], cx, cy, r)


def shine(s, cx, cy, rx, ry, op=0.55):
    s.ellipse(cx, cy, rx, ry, fill="#ffffff", opacity=op)


def leaf(s, x, y, ang, size=14, col="#3aa64a"):
    s.group(transform=f"rotate({f(ang)} {f(x)} {f(y)})")
    s.path(f"M{f(x)},{f(y)}C{f(x + size * 0.5)},{f(y - size * 0.6)} {f(x + size * 1.2)},"
           f"{f(y - size * 0.4)} {f(x + size * 1.5)},{f(y)}C{f(x + size * 1.1)},{f(y + size * 0.45)}"
           f" {f(x + size * 0.4)},{f(y + size * 0.4)} {f(x)},{f(y)}Z", fill=grad(s, col, y - 8,
                                                                                 y + 8), **ol(2))
    s.end()


def star5(s, cx, cy, r, col="#ffd93b", w=2.5, rot=0):
    s.path(pts_path(star_pts(cx, cy, r, r * 0.45, rot=rot)), fill=grad(s, col, cy - r, cy + r),
           **ol(w))


def heart(cx, cy, r):
    return (f"M{f(cx)},{f(cy + r)}C{f(cx - r * 1.6)},{f(cy - r * 0.1)} {f(cx - r * 0.8)},"
            f"{f(cy - r * 1.3)} {f(cx)},{f(cy - r * 0.45)}C{f(cx + r * 0.8)},{f(cy - r * 1.3)} "
            f"{f(cx + r * 1.6)},{f(cy - r * 0.1)} {f(cx)},{f(cy + r)}Z")


def spade(cx, cy, r):
    return (f"M{f(cx)},{f(cy - r)}C{f(cx + r * 0.4)},{f(cy - r * 0.4)} {f(cx + r * 1.1)},"
            f"{f(cy - r * 0.1)} {f(cx + r * 0.9)},{f(cy + r * 0.45)}C{f(cx + r * 0.7)},"
            f"{f(cy + r * 0.85)} {f(cx + r * 0.2)},{f(cy + r * 0.7)} {f(cx)},{f(cy + r * 0.4)}"
            f"L{f(cx + r * 0.3)},{f(cy + r)}H{f(cx - r * 0.3)}L{f(cx)},{f(cy + r * 0.4)}"
            f"C{f(cx - r * 0.2)},{f(cy + r * 0.7)} {f(cx - r * 0.7)},{f(cy + r * 0.85)} "
            f"{f(cx - r * 0.9)},{f(cy + r * 0.45)}C{f(cx - r * 1.1)},{f(cy - r * 0.1)} "
            f"{f(cx - r * 0.4)},{f(cy - r * 0.4)} {f(cx)},{f(cy - r)}Z")


def club(s, cx, cy, r, col="#111114"):
    for dx, dy in ((0, -0.45), (-0.45, 0.1), (0.45, 0.1)):
        s.circle(cx + dx * r, cy + dy * r, r * 0.42, fill=col)
    s.poly([(cx, cy), (cx - r * 0.3, cy + r), (cx + r * 0.3, cy + r)], fill=col)


def diamond_suit(cx, cy, r):
    return pts_path([(cx, cy - r), (cx + r * 0.7, cy), (cx, cy + r), (cx - r * 0.7, cy)])


def ground(s, y=90, rx=34):
    s.ellipse(50, y, rx, 5, fill="#000000", opacity=0.25)


# --- group 0: fruit ---------------------------------------------------------------------------

def cherry(s):
    ground(s)
    s.path("M34,62C40,36 52,22 66,14M66,62C64,40 64,26 66,14", fill="none", stroke="#5a3a10",
           stroke_width=4, stroke_linecap="round")
    leaf(s, 66, 14, -20, 16)
    for x in (32, 66):
        s.circle(x, 70, 17, fill=rgrad(s, "#d01a30", x - 6, 62, 22), **ol())
        shine(s, x - 6, 63, 5, 3.5)


def lemon(s):
    ground(s)
    s.path("M14,56C14,38 34,26 52,28C72,30 88,42 88,56C88,72 70,82 50,82C30,82 14,72 14,56Z",
           fill=rgrad(s, "#ffdc2e", 40, 44, 50), **ol())
    s.path("M10,56L16,52M88,52L94,56", stroke=INK, stroke_width=3)
    shine(s, 38, 42, 12, 5)
    leaf(s, 50, 28, -60, 14)


def orange(s):
    ground(s)
    s.circle(50, 56, 32, fill=rgrad(s, "#ff8a1a", 40, 44, 40), **ol())
    for x, y in ((40, 50), (58, 62), (48, 70), (64, 46)):
        s.circle(x, y, 1.6, fill="#c25a00", opacity=0.6)
    leaf(s, 50, 25, -40, 16)
    s.circle(50, 25, 3, fill="#5a3a10")
    shine(s, 38, 44, 9, 6)


def plum(s):
    ground(s)
    s.path("M50,26C74,26 84,46 80,64C76,80 60,86 50,86C40,86 24,80 20,64C16,46 26,26 50,26Z",
           fill=rgrad(s, "#7a2a9a", 40, 44, 46), **ol())
    s.path("M50,28C46,48 46,68 50,84", fill="none", stroke="#4a0a6a", stroke_width=2, opacity=0.6)
    leaf(s, 50, 26, -70, 16)
    shine(s, 36, 44, 6, 10, 0.4)


def grape(s):
    ground(s)
    s.path("M50,20V10", stroke="#5a3a10", stroke_width=4, stroke_linecap="round")
    leaf(s, 50, 16, -10, 18)
    for row, n in enumerate((4, 3, 3, 2, 1)):
        for k in range(n):
            x = 50 + (k - (n - 1) / 2) * 15
            y = 30 + row * 12
            s.circle(x, y, 8.5, fill=rgrad(s, "#6a2ab0", x - 3, y - 3, 12), **ol(2))
            s.circle(x - 3, y - 3, 2, fill="#ffffff", opacity=0.6)


def watermelon(s):
    ground(s)
    s.path("M10,40A40,40 0 0 0 90,40Z", fill="#2a9a3a", **ol())
    s.path("M16,40A34,34 0 0 0 84,40Z", fill="#f8f8e8")
    s.path("M20,40A30,30 0 0 0 80,40Z", fill=s.lin([(0, "#ff5a6a"), (1, "#d01a30")], 0, 40, 0, 70))
    for x, y in ((36, 50), (50, 58), (64, 50), (44, 46), (58, 46)):
        s.ellipse(x, y, 2, 3, fill="#1a0e02")


def strawberry(s):
    ground(s)
    s.path("M50,88C30,74 18,56 20,42C22,30 36,28 50,32C64,28 78,30 80,42C82,56 70,74 50,88Z",
           fill=rgrad(s, "#e0283c", 42, 46, 46), **ol())
    for x, y in ((36, 46), (50, 44), (64, 46), (42, 58), (58, 58), (50, 70), (32, 56), (68, 56)):
        s.ellipse(x, y, 1.6, 2.4, fill="#ffe27a")
    for a in (-60, -20, 20, 60):
        leaf(s, 50, 32, -90 + a, 12, "#2a9a3a")


def pineapple(s):
    ground(s)
    for a in (-40, -15, 10, 35):
        leaf(s, 50, 34, -90 + a, 18, "#2a9a3a")
    s.ellipse(50, 62, 22, 28, fill=rgrad(s, "#f2b02e", 44, 54, 34), **ol())
    s.path("M32,46L64,86M42,36L72,74M28,62L54,90M68,46L36,86M58,36L28,74M72,62L46,90",
           stroke="#8a5a10", stroke_width=1.5, opacity=0.7)


def peach(s):
    ground(s)
    s.path("M50,30C70,20 86,40 82,60C78,80 60,88 50,84C40,88 22,80 18,60C14,40 30,20 50,30Z",
           fill=s.rad([(0, "#fff0c0"), (0.5, "#ffa46a"), (1, "#e0505a")], 36, 44, 52), **ol())
    s.path("M50,32C46,50 48,70 50,84", fill="none", stroke="#c04040", stroke_width=2, opacity=0.5)
    leaf(s, 52, 28, -30, 18)


def golden_apple(s):
    ground(s)
    s.path("M50,30C66,20 86,30 84,54C82,76 64,88 50,84C36,88 18,76 16,54C14,30 34,20 50,30Z",
           fill=s.rad([(0, "#fff8c0"), (0.45, "#f2c94c"), (1, "#a0700a")], 38, 42, 52), **ol())
    s.path("M50,30C50,22 52,16 56,12", stroke="#5a3a10", stroke_width=4, fill="none",
           stroke_linecap="round")
    leaf(s, 54, 20, -20, 16)
    shine(s, 34, 44, 7, 10, 0.6)
    star5(s, 76, 26, 7, "#ffffff", 1)


# --- group 1: lucky charms ---------------------------------------------------------------------

def horseshoe(s):
    s.path("M24,86L18,40C16,18 34,10 50,10C66,10 84,18 82,40L76,86H62L66,42C68,28 60,24 50,24"
           "C40,24 32,28 34,42L38,86Z", fill=grad(s, "#c9ccd4", 10, 86, 0.4), **ol())
    for x, y in ((25, 74), (22, 56), (23, 38), (75, 74), (78, 56), (77, 38)):
        s.circle(x, y, 2.4, fill=INK)


def four_leaf_clover(s):
    s.path("M52,52Q60,74 70,90", stroke="#1d6a2a", stroke_width=5, fill="none",
           stroke_linecap="round")
    for a in (0, 90, 180, 270):
        x, y = polar(50, 46, 16, a + 45)
        s.group(transform=f"rotate({a + 45} {f(x)} {f(y)})")
        s.path(heart(x, y - 2, 14), fill=grad(s, "#2abf5a", y - 16, y + 16), **ol(2))
        s.end()
    s.circle(50, 46, 4, fill="#1d6a2a")


def rabbit_foot(s):
    s.path("M40,90C30,90 28,78 32,66L40,34C42,18 62,16 64,32L70,66C74,80 68,90 58,90Z",
           fill=s.rad([(0, "#ffffff"), (1, "#d8d0c8")], 44, 40, 60), **ol())
    for x in (38, 50, 62):
        s.ellipse(x, 84, 6, 5, fill="#f0b0b8", **ol(1.5))
    s.path(rrect(38, 10, 24, 16, 4), fill=grad(s, "#f2c94c"), **ol(2))
    s.circle(50, 8, 5, fill="none", **ol(2.5))


def wishbone(s):
    s.path("M50,20C46,40 30,60 22,88M50,20C54,40 70,60 78,88", fill="none", stroke=INK,
           stroke_width=13, stroke_linecap="round")
    s.path("M50,20C46,40 30,60 22,88M50,20C54,40 70,60 78,88", fill="none", stroke="#f4e6c8",
           stroke_width=8, stroke_linecap="round")
    s.circle(50, 16, 9, fill="#f4e6c8", **ol())


def lucky_coin(s):
    s.circle(50, 52, 36, fill=s.lin([(0, "#fff4b8"), (0.5, "#f2c94c"), (1, "#8a5a10")], 20, 20,
                                     80, 84), **ol())
    s.circle(50, 52, 28, fill="none", stroke="#8a5a10", stroke_width=2)
    s.path(rrect(42, 44, 16, 16, 2), fill="#8a5a10")
    for a in range(0, 360, 45):
        x, y = polar(50, 52, 32, a)
        s.circle(x, y, 1.6, fill="#8a5a10")


def dreamcatcher(s):
    s.circle(50, 38, 26, fill="none", stroke="#8a5a2a", stroke_width=6)
    d = ""
    for k in range(8):
        x0, y0 = polar(50, 38, 24, k * 45)
        x1, y1 = polar(50, 38, 24, k * 45 + 135)
        d += f"M{f(x0)},{f(y0)}L{f(x1)},{f(y1)}"
    s.path(d, stroke="#f4e6c8", stroke_width=1.5)
    s.circle(50, 38, 4, fill="#2f6fd8")
    for x, c in ((30, "#e0283c"), (50, "#2f6fd8"), (70, "#1d9a4c")):
        s.path(f"M{x},58V74", stroke="#8a5a2a", stroke_width=2)
        s.path(f"M{x},72C{x - 8},82 {x - 2},94 {x},96C{x + 2},94 {x + 8},82 {x},72Z", fill=c,
               **ol(1.5))


def beckoning_cat(s):
    ground(s)
    s.path(rrect(26, 46, 48, 42, 14), fill="#fff8f0", **ol())
    s.circle(50, 40, 22, fill="#fff8f0", **ol())
    s.poly([(30, 28), (32, 10), (44, 22)], fill="#fff8f0", **ol())
    s.poly([(70, 28), (68, 10), (56, 22)], fill="#fff8f0", **ol())
    s.path(rrect(72, 18, 12, 30, 6), fill="#fff8f0", **ol())
    s.path("M40,38Q42,34 44,38M56,38Q58,34 60,38", fill="none", **ol(2))
    s.circle(50, 46, 2.5, fill="#e0283c")
    s.path("M30,60H70", stroke="#e0283c", stroke_width=4)
    s.circle(50, 64, 6, fill="#f2c94c", **ol(1.5))
    s.circle(36, 30, 4, fill="#ff9a3a", opacity=0.8)


def ladybug(s):
    ground(s)
    s.circle(50, 28, 12, fill="#1b1c22", **ol())
    s.path("M44,20L36,8M56,20L64,8", stroke=INK, stroke_width=2.5, stroke_linecap="round")
    s.ellipse(50, 58, 30, 32, fill=rgrad(s, "#e0283c", 42, 48, 40), **ol())
    s.path("M50,28V90", stroke=INK, stroke_width=2.5)
    for x, y, r in ((38, 46, 5), (62, 46, 5), (34, 66, 6), (66, 66, 6), (44, 80, 4), (56, 80, 4)):
        s.circle(x, y, r, fill="#1b1c22")
    shine(s, 38, 40, 6, 4, 0.4)


def shooting_star(s):
    s.path("M10,88C30,70 44,60 56,52", stroke="#ffe27a", stroke_width=10, stroke_linecap="round",
           fill="none", opacity=0.5)
    s.path("M18,90C34,76 46,66 58,58", stroke="#ffffff", stroke_width=4, stroke_linecap="round",
           fill="none", opacity=0.8)
    star5(s, 62, 40, 26, "#ffd93b", rot=10)
    s.circle(56, 38, 2.5, fill=INK)
    s.circle(68, 40, 2.5, fill=INK)
    s.path("M58,46Q62,50 66,46", fill="none", **ol(2))


def rainbow(s):
    cols = ["#e0283c", "#ff8a1a", "#ffd93b", "#2abf5a", "#2f6fd8", "#7a35c4"]
    for k, c in enumerate(cols):
        r = 42 - k * 5
        s.path(sector(50, 74, r - 5, r, -90, 90), fill=c)
    s.path(sector(50, 74, 12, 42, -90, 90), fill="none", **ol(2))
    for x in (14, 86):
        for dx, r in ((-6, 7), (2, 9), (10, 7)):
            s.circle(x + dx, 76, r, fill="#ffffff", **ol(1.5))


# --- group 2: cards ------------------------------------------------------------------------------

def card(s, x=22, y=12, w=56, h=78, rot=0, back=False):
    s.group(transform=f"rotate({rot} 50 50)")
    s.path(rrect(x + 2, y + 3, w, h, 6), fill="#000000", opacity=0.25)
    if back:
        s.path(rrect(x, y, w, h, 6), fill="#c0182d", **ol(2))
        s.path(rrect(x + 5, y + 5, w - 10, h - 10, 4), fill="none", stroke="#ffffff",
               stroke_width=1.5)
        for k in range(5):
            s.poly(diamond(x + w / 2, y + 14 + k * 12.5, 6, 6), fill="#ffffff", opacity=0.6)
    else:
        s.path(rrect(x, y, w, h, 6), fill="#fffdf6", **ol(2))
    s.end()


def ace_of_spades(s):
    card(s)
    s.path(spade(50, 50, 20), fill="#111114")
    s.path(spade(30, 22, 5), fill="#111114")
    s.path(spade(70, 80, 5), fill="#111114")


def face_card(s, suit_col, suit, crown_col, face_col="#f8d8b8"):
    card(s)
    # a simple royal face
    s.circle(50, 52, 14, fill=face_col, **ol(2))
    s.path("M36,40L38,28L44,36L50,26L56,36L62,28L64,40Z", fill=crown_col, **ol(2))
    s.circle(45, 51, 1.8, fill=INK)
    s.circle(55, 51, 1.8, fill=INK)
    s.path("M45,58Q50,62 55,58", fill="none", **ol(1.5))
    s.path("M34,88C34,72 42,66 50,66C58,66 66,72 66,88Z", fill=suit_col, **ol(2))
    suit(28, 22, 5)


def king_of_hearts(s):
    face_card(s, "#c0182d", lambda x, y, r: s.path(heart(x, y, r), fill="#c0182d"), "#f2c94c")


def queen_of_diamonds(s):
    face_card(s, "#c0182d", lambda x, y, r: s.path(diamond_suit(x, y, r), fill="#c0182d"),
              "#ff8ad8")


def jack_of_clubs(s):
    face_card(s, "#1b1c22", lambda x, y, r: club(s, x, y, r), "#2f6fd8")


def joker(s):
    card(s)
    s.circle(50, 58, 13, fill="#fff0e0", **ol(2))
    s.path("M36,50C30,30 40,22 50,40C60,22 70,30 64,50Z", fill="#7a35c4", **ol(2))
    s.path("M50,40C48,26 40,18 34,22M50,40C52,26 60,18 66,22", fill="none", **ol(2))
    s.circle(33, 22, 4, fill="#ffd93b", **ol(1.5))
    s.circle(67, 22, 4, fill="#ffd93b", **ol(1.5))
    s.circle(46, 57, 1.8, fill=INK)
    s.circle(54, 57, 1.8, fill=INK)
    s.path("M44,63Q50,69 56,63", fill="none", **ol(1.8))
    s.circle(50, 61, 2.5, fill="#e0283c")
    s.path("M38,76L44,70L50,76L56,70L62,76V86H38Z", fill="#2abf5a", **ol(2))


def card_deck(s):
    for k in range(4):
        card(s, 20 + k * 3, 16 - k * 2, 52, 72, back=True)
    s.path(rrect(32, 12, 52, 72, 6), fill="#fffdf6", **ol(2))
    s.path(heart(58, 46, 14), fill="#c0182d")


def royal_flush(s):
    for k, rot in enumerate((-30, -15, 0, 15, 30)):
        s.group(transform=f"rotate({rot} 50 92)")
        s.path(rrect(36, 14, 28, 42, 4), fill="#fffdf6", **ol(1.8))
        s.path(spade(50, 28, 6), fill="#111114")
        s.end()
    s.path(rrect(36, 60, 28, 10, 3), fill="#f2c94c", opacity=0)


def chip_stack(s):
    ground(s, 90, 30)
    for k in range(6):
        y = 84 - k * 9
        s.ellipse(50, y + 3, 28, 10, fill="#6e0815", **ol(2))
        s.rect(22, y - 3, 56, 6, fill="#b8162b")
        for dx in (-18, -4, 10, 22):
            s.rect(50 + dx - 2, y - 3, 4, 6, fill="#ffffff")
        s.ellipse(50, y - 3, 28, 10, fill="#d4243a", **ol(2))
    s.ellipse(50, 36, 16, 5, fill="#8d0c1d")


def dealer_button(s):
    ground(s)
    s.ellipse(50, 60, 36, 14, fill="#c9ccd4", **ol())
    s.rect(14, 50, 72, 10, fill="#e8e8ee")
    s.ellipse(50, 50, 36, 14, fill=s.rad([(0, "#ffffff"), (1, "#d8d8e0")], 44, 44, 40), **ol())
    s.path("M30,50L36,44H64L70,50L64,56H36Z", fill="#1b1c22")
    s.ellipse(50, 50, 30, 11, fill="none", stroke="#c0182d", stroke_width=2)


def wild_card(s):
    card(s, rot=-8)
    s.group(transform="rotate(-8 50 50)")
    for k, c in enumerate(("#e0283c", "#ffd93b", "#2abf5a", "#2f6fd8")):
        s.path(sector(50, 51, 0, 20, k * 90, k * 90 + 90), fill=c)
    s.circle(50, 51, 20, fill="none", **ol(2))
    star5(s, 50, 51, 9, "#ffffff", 1.5)
    s.end()


# --- group 3: games -----------------------------------------------------------------------------

def die(s, cx, cy, size, col, pips, rot=0, pip_col="#ffffff"):
    s.group(transform=f"rotate({rot} {f(cx)} {f(cy)})")
    h = size / 2
    s.path(rrect(cx - h + 3, cy - h + 4, size, size, size * 0.2), fill="#000000", opacity=0.25)
    s.path(rrect(cx - h, cy - h, size, size, size * 0.2), fill=grad(s, col, cy - h, cy + h),
           **ol())
    q = size * 0.27
    spots = {1: [(0, 0)], 2: [(-1, -1), (1, 1)], 3: [(-1, -1), (0, 0), (1, 1)],
             4: [(-1, -1), (1, -1), (-1, 1), (1, 1)], 5: [(-1, -1), (1, -1), (0, 0), (-1, 1),
                                                          (1, 1)],
             6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)]}[pips]
    for dx, dy in spots:
        s.circle(cx + dx * q, cy + dy * q, size * 0.085, fill=pip_col)
    s.path(rrect(cx - h + 4, cy - h + 3, size - 8, size * 0.3, size * 0.15), fill="#ffffff",
           opacity=0.25)
    s.end()


def red_die(s):
    die(s, 50, 52, 60, "#d4243a", 5, -8)


def blue_die(s):
    die(s, 50, 52, 60, "#2f6fd8", 3, 10)


def dice_pair(s):
    die(s, 34, 58, 42, "#fffdf6", 6, -14, "#1b1c22")
    die(s, 66, 44, 42, "#fffdf6", 1, 12, "#c0182d")


def domino(s):
    s.group(transform="rotate(-20 50 50)")
    s.path(rrect(30, 8, 40, 84, 8), fill="#fffdf6", **ol())
    s.path("M34,50H66", stroke=INK, stroke_width=2.5)
    for x, y in ((40, 20), (60, 40), (50, 30), (40, 62), (60, 62), (40, 80), (60, 80)):
        s.circle(x, y, 3.8, fill="#1b1c22")
    s.end()


def mahjong_tile(s):
    s.path(rrect(26, 14, 48, 72, 8), fill="#2a9a4a", **ol())
    s.path(rrect(26, 10, 48, 70, 8), fill="#fffdf6", **ol())
    s.circle(50, 45, 16, fill="none", stroke="#1d6a3e", stroke_width=5)
    s.circle(50, 45, 6, fill="#c0182d")
    for a in range(0, 360, 45):
        x, y = polar(50, 45, 11, a)
        s.circle(x, y, 1.5, fill="#2f6fd8")


def backgammon(s):
    s.path(rrect(12, 20, 76, 60, 6), fill="#8a4a1a", **ol())
    s.path(rrect(16, 24, 68, 52, 3), fill="#f4e0b0")
    for k in range(6):
        x = 18 + k * 11
        c = "#c0182d" if k % 2 == 0 else "#1b1c22"
        s.poly([(x, 24), (x + 10, 24), (x + 5, 46)], fill=c)
        s.poly([(x, 76), (x + 10, 76), (x + 5, 54)], fill="#1b1c22" if k % 2 == 0 else "#c0182d")
    s.rect(49, 24, 2, 52, fill="#8a4a1a")
    for x, c in ((34, "#fffdf6"), (66, "#1b1c22")):
        s.circle(x, 50, 8, fill=c, **ol(2))


def chess_knight(s):
    ground(s)
    s.path("M28,88H72V80H66C64,64 70,52 72,40C74,24 60,12 44,14L38,8L34,18C24,24 20,38 24,46"
           "L36,48C40,48 44,44 46,42C44,56 34,66 34,80H28Z", fill=grad(s, "#2a2b31", 8, 88, 0.45),
           **ol())
    s.circle(44, 26, 3, fill="#ffffff")
    s.path(rrect(26, 80, 48, 10, 3), fill="#3a3b42", **ol(2))


def chess_queen(s):
    ground(s)
    s.path("M30,88H70L64,74H36Z", fill="#fffdf6", **ol())
    s.path("M36,74L32,36L42,50L50,30L58,50L68,36L64,74Z", fill=grad(s, "#fffdf6", 30, 74, 0.2),
           **ol())
    for x, y in ((32, 32), (50, 26), (68, 32), (41, 44), (59, 44)):
        s.circle(x, y, 4, fill="#f2c94c", **ol(1.5))
    s.path(rrect(34, 70, 32, 6, 2), fill="#f2c94c", **ol(1.5))


def bingo_ball(s):
    ground(s)
    s.circle(50, 50, 34, fill=rgrad(s, "#2f6fd8", 38, 36, 44), **ol())
    s.circle(50, 50, 16, fill="#ffffff", **ol(2))
    star5(s, 50, 50, 9, "#e0283c", 1.5)
    shine(s, 36, 34, 9, 5)


def golden_dice(s):
    die(s, 36, 56, 42, "#f2c94c", 4, -12, "#8a1424")
    die(s, 66, 42, 42, "#f2c94c", 6, 14, "#8a1424")
    star5(s, 82, 74, 7, "#ffffff", 1)


# --- group 4: sea --------------------------------------------------------------------------------

def seashell(s):
    ground(s)
    pts = []
    for k in range(9):
        a = -80 + k * 20
        pts.append(polar(50, 80, 44, a))
    d = f"M50,86" + "".join(f"L{f(x)},{f(y)}" for x, y in pts) + "Z"
    s.path(d, fill=s.rad([(0, "#fff0e0"), (1, "#ff9a8a")], 50, 80, 44), **ol())
    for k in range(1, 8):
        x, y = polar(50, 80, 42, -70 + k * 17.5)
        s.path(f"M50,84L{f(x)},{f(y)}", stroke="#c0605a", stroke_width=1.8)
    s.path(rrect(40, 80, 20, 10, 3), fill="#ff9a8a", **ol(2))


def starfish(s):
    s.path(pts_path(star_pts(50, 52, 42, 18)), fill=s.rad([(0, "#ffd0a0"), (1, "#ff6a3a")], 50,
                                                           52, 44), **ol())
    for a in range(0, 360, 72):
        for r in (10, 20, 30):
            x, y = polar(50, 52, r, a)
            s.circle(x, y, 2, fill="#fff0e0")


def seahorse(s):
    s.path("M52,14C66,12 74,22 70,34C68,42 60,44 62,54C64,66 56,80 46,84C40,86 36,82 40,78"
           "C48,72 50,64 44,58C36,52 36,40 42,34L30,32C30,24 40,16 52,14Z",
           fill=grad(s, "#ff9a2e", 12, 86, 0.3), **ol())
    s.circle(56, 24, 3, fill=INK)
    for y in (40, 50, 60):
        s.path(f"M60,{y}L68,{y - 2}", stroke=INK, stroke_width=2)
    s.path("M46,84C56,90 62,82 56,78", fill="none", **ol(3))


def crab(s):
    ground(s)
    for side in (-1, 1):
        for k in range(3):
            s.path(f"M{50 + side * 18},{62 + k * 6}L{50 + side * 38},{68 + k * 8}", **ol(3))
        s.path(f"M{50 + side * 22},50L{50 + side * 34},34", **ol(4))
        s.path(f"M{50 + side * 34},34C{50 + side * 46},30 {50 + side * 46},16 {50 + side * 34},"
               f"16L{50 + side * 30},26Z", fill="#e0283c", **ol(2))
    s.ellipse(50, 60, 26, 18, fill=rgrad(s, "#e0283c", 44, 52, 30), **ol())
    for x in (42, 58):
        s.path(f"M{x},44V36", **ol(2))
        s.circle(x, 34, 4, fill="#ffffff", **ol(1.5))
        s.circle(x, 34, 1.6, fill=INK)


def octopus(s):
    for k in range(6):
        x = 22 + k * 11
        s.path(f"M{x + 4},56C{x - 2},70 {x + 8},80 {x},90", fill="none", stroke=INK,
               stroke_width=10, stroke_linecap="round")
        s.path(f"M{x + 4},56C{x - 2},70 {x + 8},80 {x},90", fill="none", stroke="#b04ad0",
               stroke_width=6, stroke_linecap="round")
    s.path("M20,58C18,30 34,14 50,14C66,14 82,30 80,58Z", fill=rgrad(s, "#b04ad0", 40, 30, 50),
           **ol())
    for x in (40, 60):
        s.circle(x, 40, 6, fill="#ffffff", **ol(1.5))
        s.circle(x + 1, 41, 2.5, fill=INK)
    s.path("M44,50Q50,54 56,50", fill="none", **ol(2))


def sea_turtle(s):
    for x, y, a in ((24, 38, -30), (76, 38, 30), (28, 74, 30), (72, 74, -30)):
        s.ellipse(x, y, 14, 7, fill="#5abf6a", transform=f"rotate({a} {x} {y})", **ol(2))
    s.circle(50, 20, 10, fill="#5abf6a", **ol(2))
    s.circle(46, 18, 1.8, fill=INK)
    s.circle(54, 18, 1.8, fill=INK)
    s.ellipse(50, 56, 26, 30, fill=rgrad(s, "#2a8a4a", 44, 46, 36), **ol())
    s.poly([(50, 36), (62, 46), (58, 62), (42, 62), (38, 46)], fill="#6abf5a", **ol(1.5))


def dolphin(s):
    s.path("M12,62C20,40 46,26 70,30C78,22 84,22 82,32C90,38 92,46 84,48C78,48 74,50 70,54"
           "C60,66 44,70 30,70L20,84L18,70C14,70 10,68 12,62Z", fill=grad(s, "#4a9ae0", 22, 84,
                                                                            0.3), **ol())
    s.path("M22,66C40,66 58,60 70,50", fill="none", stroke="#ffffff", stroke_width=3,
           opacity=0.6)
    s.circle(72, 38, 2.5, fill=INK)
    s.path("M46,34L54,20L58,34", fill="#4a9ae0", **ol(2))


def pearl_oyster(s):
    ground(s)
    s.path("M12,58C14,80 86,80 88,58Z", fill=s.lin([(0, "#b8a0c8"), (1, "#6a5080")], 0, 58, 0, 80),
           **ol())
    s.path("M12,54C10,20 90,20 88,54Z", fill=s.lin([(0, "#d8c0e8"), (1, "#8a70a0")], 0, 20, 0, 54),
           **ol())
    s.circle(50, 56, 12, fill=s.rad([(0, "#ffffff"), (0.6, "#f0e8f8"), (1, "#b8a8c8")], 46, 52,
                                    14), **ol(2))


def treasure_chest(s):
    ground(s)
    s.path(rrect(16, 48, 68, 38, 4), fill=grad(s, "#a0602a"), **ol())
    s.path("M16,48C16,26 84,26 84,48Z", fill=grad(s, "#b8702e", 28, 48), **ol())
    s.path("M16,48H84M30,30V86M70,30V86", stroke="#f2c94c", stroke_width=5)
    s.path(rrect(43, 44, 14, 16, 3), fill="#f2c94c", **ol(2))
    s.circle(50, 51, 2, fill=INK)


def anchor(s):
    s.circle(50, 18, 8, fill="none", **ol(5))
    s.path("M50,26V84M32,40H68", **ol(7))
    s.path("M50,26V84M32,40H68", stroke="#c9ccd4", stroke_width=3)
    s.path("M16,60C18,80 36,88 50,88C64,88 82,80 84,60", fill="none", **ol(7))
    s.path("M16,60C18,80 36,88 50,88C64,88 82,80 84,60", fill="none", stroke="#c9ccd4",
           stroke_width=3)
    s.poly([(10, 64), (20, 54), (24, 66)], fill="#c9ccd4", **ol(2))
    s.poly([(90, 64), (80, 54), (76, 66)], fill="#c9ccd4", **ol(2))


# --- group 5: space -------------------------------------------------------------------------------

def rocket(s):
    s.path("M40,70L30,88L46,80ZM60,70L70,88L54,80Z", fill="#e0283c", **ol(2))
    s.path("M50,8C66,22 66,56 60,76H40C34,56 34,22 50,8Z", fill=s.lin(
        [(0, "#ffffff"), (1, "#b8c0cc")], 34, 0, 66, 0), **ol())
    s.circle(50, 40, 8, fill="#4ab0ff", **ol(2))
    s.path("M42,76L46,90H54L58,76", fill="#ff8a1a", **ol(2))
    s.path("M50,8C56,14 58,20 59,24H41C42,20 44,14 50,8Z", fill="#e0283c", **ol(2))


def moon(s):
    s.path("M62,10C36,12 20,34 22,56C24,78 44,92 66,88C46,82 36,64 38,46C40,28 50,16 62,10Z",
           fill=s.rad([(0, "#fff8d0"), (1, "#f2c94c")], 30, 40, 60), **ol())
    for x, y, r in ((34, 52, 4), (44, 72, 3), (32, 36, 2.5)):
        s.circle(x, y, r, fill="#d8a830", opacity=0.6)
    star5(s, 74, 34, 7, "#ffffff", 1.2)


def ringed_planet(s):
    s.path("M6,70C-2,58 98,26 94,38", fill="none", stroke=INK, stroke_width=11,
           stroke_linecap="round")
    s.path("M6,70C-2,58 98,26 94,38", fill="none", stroke="#f2d27a", stroke_width=6,
           stroke_linecap="round")
    s.circle(50, 50, 30, fill=rgrad(s, "#ff9a4a", 40, 40, 40), **ol())
    s.path("M22,44C40,38 62,36 78,40", fill="none", stroke="#c0602a", stroke_width=3, opacity=0.6)
    s.path("M24,60C44,56 64,52 78,54", fill="none", stroke="#c0602a", stroke_width=3, opacity=0.6)
    # the front half of the ring passes over the planet
    s.path("M20,66C40,62 70,50 92,40", fill="none", stroke=INK, stroke_width=11,
           stroke_linecap="round")
    s.path("M20,66C40,62 70,50 92,40", fill="none", stroke="#f2d27a", stroke_width=6,
           stroke_linecap="round")
    shine(s, 38, 36, 8, 5, 0.5)


def comet(s):
    s.path("M12,18C30,30 48,44 58,56", stroke="#7ad0ff", stroke_width=16, stroke_linecap="round",
           opacity=0.45)
    s.path("M20,16C34,28 50,40 60,52", stroke="#ffffff", stroke_width=6, stroke_linecap="round",
           opacity=0.8)
    s.circle(64, 62, 18, fill=s.rad([(0, "#ffffff"), (0.5, "#bfe8ff"), (1, "#4a9ae0")], 60, 58,
                                    22), **ol())


def astronaut(s):
    ground(s)
    s.path(rrect(28, 52, 44, 36, 12), fill="#f4f4f8", **ol())
    s.circle(50, 36, 24, fill="#f4f4f8", **ol())
    s.path(rrect(32, 26, 36, 24, 12), fill=s.lin([(0, "#4ab0ff"), (1, "#1a3a8a")], 0, 26, 0, 50),
           **ol(2))
    shine(s, 42, 32, 6, 3, 0.7)
    s.path(rrect(40, 60, 20, 12, 3), fill="#e0283c", **ol(1.5))


def flying_saucer(s):
    s.path("M30,76L22,90M70,76L78,90", **ol(3))
    s.path("M36,44C36,24 64,24 64,44Z", fill=s.rad([(0, "#e0fff0"), (1, "#5acf9a")], 46, 32, 24),
           **ol())
    s.ellipse(50, 56, 40, 14, fill=s.lin([(0, "#e8ecf4"), (1, "#8a94a4")], 0, 42, 0, 70), **ol())
    for x in (26, 42, 58, 74):
        s.circle(x, 58, 3.5, fill="#ffd93b", **ol(1.2))
    s.path("M40,70L30,90H70L60,70Z", fill="#ffe27a", opacity=0.35)


def satellite(s):
    for x in (8, 64):
        s.path(rrect(x, 38, 28, 24, 2), fill="#2f5fae", **ol(2))
        s.path(f"M{x + 9},38V62M{x + 19},38V62M{x},50H{x + 28}", stroke="#8ac0ff",
               stroke_width=1.2)
    s.path(rrect(38, 34, 24, 32, 4), fill=grad(s, "#f2c94c", 34, 66), **ol())
    s.path("M50,34V20", **ol(2.5))
    s.path("M40,14C44,24 56,24 60,14Z", fill="#d8dce4", **ol(2))


def telescope(s):
    s.path("M50,56L34,90M50,56L66,90M50,56V90", **ol(3))
    s.group(transform="rotate(-28 50 46)")
    s.path(rrect(16, 38, 60, 18, 5), fill=grad(s, "#2f5fae", 38, 56), **ol())
    s.path(rrect(72, 34, 14, 26, 4), fill="#f2c94c", **ol(2))
    s.path(rrect(8, 41, 10, 12, 3), fill="#f2c94c", **ol(2))
    s.end()
    star5(s, 80, 14, 6, "#ffffff", 1)


def galaxy(s):
    s.circle(50, 50, 40, fill=s.rad([(0, "#ffffff", 0.9), (0.2, "#ff9ad8", 0.8),
                                     (0.6, "#6a3ac4", 0.6), (1, "#1a0a4a", 0)], 50, 50, 40))
    for k in range(3):
        a = k * 120
        pts = []
        for t in range(12):
            r = 4 + t * 3.2
            pts.append(polar(50, 50, r, a + t * 22))
        s.path(pts_path(pts, close=False), fill="none", stroke="#ffffff", stroke_width=3,
               stroke_linecap="round", opacity=0.8)
    for x, y in ((20, 22), (80, 26), (82, 78), (16, 74)):
        star5(s, x, y, 4, "#ffffff", 0.8)


def black_hole(s):
    s.circle(50, 50, 42, fill=s.rad([(0, "#000000"), (0.45, "#000000"), (0.55, "#ffb03a"),
                                     (0.75, "#a03a8a", 0.6), (1, "#1a0a4a", 0)], 50, 50, 42))
    s.ellipse(50, 50, 44, 10, fill="none", stroke="#ffd93b", stroke_width=4, opacity=0.9,
              transform="rotate(-15 50 50)")
    s.circle(50, 50, 18, fill="#000000", stroke="#ffe8a0", stroke_width=2)


# --- group 6: sweets ---------------------------------------------------------------------------

def cupcake(s):
    ground(s)
    s.path("M26,54L32,88H68L74,54Z", fill="#ff8ab0", **ol())
    for x in (38, 50, 62):
        s.path(f"M{x},56L{x + (x - 50) * 0.1},88", stroke="#d05a80", stroke_width=2)
    s.path("M22,56C16,44 28,34 36,36C38,22 62,22 64,36C72,34 84,44 78,56Z",
           fill=s.rad([(0, "#ffffff"), (1, "#fde0ea")], 46, 36, 36), **ol())
    s.circle(50, 22, 7, fill="#e0283c", **ol(2))
    for x, y, c in ((34, 46, "#2f6fd8"), (60, 42, "#2abf5a"), (48, 50, "#ffd93b")):
        s.rect(x, y, 6, 2.5, rx=1, fill=c)


def donut(s):
    ground(s)
    s.path(circ(50, 52, 36) + circ(50, 52, 12), fill="#d89a5a", fill_rule="evenodd", **ol())
    s.path("M18,50C18,28 82,28 82,50C84,62 72,60 70,68C62,70 60,64 52,70C44,72 40,62 32,66"
           "C24,66 16,60 18,50Z" + circ(50, 50, 13), fill="#ff6aa8", fill_rule="evenodd")
    s.circle(50, 52, 12, fill="none", **ol(2))
    for x, y, c in ((30, 42, "#ffffff"), (64, 38, "#ffd93b"), (70, 52, "#2f6fd8"),
                    (40, 32, "#2abf5a"), (36, 58, "#ffffff")):
        s.rect(x, y, 7, 2.5, rx=1.2, fill=c, transform=f"rotate({x * 7 % 90} {x} {y})")


def macaron(s):
    ground(s)
    for y, c in ((66, "#8ad0a0"), (40, "#ff9ac0")):
        s.path(rrect(16, y - 14, 68, 24, 12), fill=grad(s, c, y - 14, y + 10, 0.25), **ol())
    s.path(rrect(20, 48, 60, 10, 4), fill="#fff8ea", **ol(2))
    s.path(rrect(18, 74, 64, 8, 4), fill="#ff9ac0", **ol(2))


def ice_cream(s):
    s.path("M34,50L50,92L66,50Z", fill="#e8b070", **ol())
    s.path("M38,58L60,58M42,68L58,68M46,78L55,78", stroke="#b07a3a", stroke_width=2)
    s.circle(50, 34, 18, fill="#ff9ac0", **ol())
    s.circle(38, 48, 12, fill="#fff4d8", **ol())
    s.circle(62, 48, 12, fill="#8a4a2a", **ol())
    s.circle(50, 16, 5, fill="#e0283c", **ol(1.5))


def lollipop(s):
    s.path("M50,54V94", stroke=INK, stroke_width=7, stroke_linecap="round")
    s.path("M50,54V94", stroke="#ffffff", stroke_width=4, stroke_linecap="round")
    s.circle(50, 36, 28, fill="#ff4a7a", **ol())
    pts = []
    for t in range(30):
        pts.append(polar(50, 36, t * 0.9, t * 40))
    s.path(pts_path(pts, close=False), fill="none", stroke="#ffffff", stroke_width=5,
           stroke_linecap="round")


def cookie(s):
    ground(s)
    s.circle(50, 52, 36, fill=rgrad(s, "#d89a4a", 42, 44, 44), **ol())
    for x, y in ((36, 40), (58, 34), (64, 56), (44, 62), (30, 58), (54, 74), (70, 42)):
        s.ellipse(x, y, 4.5, 3.5, fill="#5a2a10")


def chocolate_bar(s):
    s.group(transform="rotate(-12 50 50)")
    s.path(rrect(26, 14, 48, 74, 4), fill="#6a3416", **ol())
    for r in range(4):
        for c in range(2):
            s.path(rrect(30 + c * 21, 18 + r * 17, 19, 15, 2), fill="#8a4a22")
            s.path(rrect(31 + c * 21, 19 + r * 17, 17, 5, 2), fill="#ffffff", opacity=0.15)
    s.path("M22,54H78V92H22Z", fill="#c0182d", **ol())
    s.path("M22,54L30,50L38,56L46,50L54,56L62,50L70,56L78,50V54H22Z", fill="#c0182d")
    s.rect(22, 64, 56, 8, fill="#f2c94c")
    s.end()


def cheesecake(s):
    ground(s)
    s.path("M12,58L80,34L88,58V78H12Z", fill="#fff0c0", **ol())
    s.path("M12,58H88", stroke="#e0b070", stroke_width=2)
    s.rect(12, 72, 76, 6, fill="#c08a4a")
    s.path("M12,58L80,34L88,58Z", fill="#e0283c", **ol(2))
    s.circle(70, 36, 7, fill="#e0283c", **ol(1.5))


def candy_cane(s):
    d = "M60,92V36C60,18 34,18 34,34"
    s.path(d, fill="none", stroke=INK, stroke_width=18, stroke_linecap="round")
    s.path(d, fill="none", stroke="#ffffff", stroke_width=13, stroke_linecap="round")
    s.path(d, fill="none", stroke="#e0283c", stroke_width=13, stroke_dasharray="8,8")
    leaf(s, 62, 56, -20, 12, "#2a9a3a")


def birthday_cake(s):
    ground(s)
    s.path(rrect(18, 56, 64, 32, 4), fill="#ff9ac0", **ol())
    s.path(rrect(26, 36, 48, 22, 4), fill="#fff4d8", **ol())
    s.path("M18,60C26,66 34,58 42,64C50,70 58,58 66,64C72,68 78,62 82,60", fill="none",
           stroke="#ffffff", stroke_width=4)
    for x in (38, 50, 62):
        s.rect(x - 2, 20, 4, 16, fill="#2f6fd8", **ol(1.2))
        s.path(f"M{x},10C{x + 5},16 {x + 3},20 {x},20C{x - 3},20 {x - 5},16 {x},10Z",
               fill="#ffd93b", **ol(1.2))


# --- group 7: music ----------------------------------------------------------------------------

def guitar(s):
    s.group(transform="rotate(35 50 50)")
    s.path(rrect(46, 4, 8, 50, 2), fill="#5a3a1a", **ol(2))
    s.path(rrect(43, 2, 14, 12, 3), fill="#3a2414", **ol(2))
    s.path("M50,46C64,46 68,56 62,64C72,70 70,94 50,94C30,94 28,70 38,64C32,56 36,46 50,46Z",
           fill=rgrad(s, "#e07a2a", 44, 66, 34), **ol())
    s.circle(50, 68, 6, fill=INK)
    s.path("M48,6V84M52,6V84", stroke="#f4e6c8", stroke_width=0.8)
    s.rect(42, 80, 16, 4, fill=INK)
    s.end()


def piano(s):
    ground(s)
    s.path("M12,40C12,20 40,14 60,20L88,30V60H12Z", fill="#1b1c22", **ol())
    s.path(rrect(12, 58, 76, 16, 2), fill="#fffdf6", **ol(2))
    for k in range(1, 8):
        s.rect(12 + k * 9.5, 58, 1, 16, fill=INK)
    for k in (0, 1, 3, 4, 5):
        s.rect(18 + k * 9.5, 58, 5, 9, fill=INK)
    s.path("M20,74V90M80,74V90", **ol(4))


def trumpet(s):
    s.path("M10,50H62", **ol(9))
    s.path("M10,50H62", stroke="#f2c94c", stroke_width=5)
    s.path("M60,50L88,30V70Z", fill=grad(s, "#f2c94c", 30, 70), **ol())
    s.path(rrect(28, 32, 26, 12, 6), fill="none", **ol(4))
    s.path(rrect(28, 32, 26, 12, 6), fill="none", stroke="#f2c94c", stroke_width=2)
    for x in (34, 42, 50):
        s.path(f"M{x},44V28", **ol(4))
        s.circle(x, 26, 3, fill="#fff4b8", **ol(1.2))
    s.path(rrect(6, 46, 6, 8, 2), fill="#f2c94c", **ol(1.5))


def saxophone(s):
    d = "M62,10L56,52C54,72 60,86 44,88C28,90 24,76 30,70"
    s.path(d, fill="none", stroke=INK, stroke_width=16, stroke_linecap="round")
    s.path(d, fill="none", stroke="#f2c94c", stroke_width=11, stroke_linecap="round")
    s.path("M22,64L38,60L36,76Z", fill="#f2c94c", **ol(2))
    for y in (30, 42, 54, 66):
        s.circle(60 - (y - 30) * 0.1, y, 3.5, fill="#fff4b8", **ol(1.2))
    s.path("M62,10L70,6", **ol(4))


def violin(s):
    s.group(transform="rotate(-30 50 50)")
    s.path(rrect(47, 2, 6, 36, 2), fill="#2a1a0a")
    s.path("M50,32C62,32 64,42 58,48C66,52 68,70 60,80C54,88 46,88 40,80C32,70 34,52 42,48"
           "C36,42 38,32 50,32Z", fill=rgrad(s, "#b8501a", 44, 52, 34), **ol())
    s.path("M44,56Q42,62 45,66M56,56Q58,62 55,66", fill="none", **ol(1.5))
    s.rect(44, 72, 12, 3, fill=INK)
    s.end()
    s.path("M16,88L84,18", stroke="#f4e6c8", stroke_width=2)
    s.path("M16,88L84,18", **ol(0.8))


def drum(s):
    ground(s)
    s.path("M18,36V72C18,84 82,84 82,72V36Z", fill="#c0182d", **ol())
    s.path("M18,44L34,76L50,44L66,76L82,44", fill="none", stroke="#f2c94c", stroke_width=2.5)
    s.ellipse(50, 36, 32, 10, fill="#fffdf6", **ol())
    s.path("M30,8L46,32M72,10L56,32", **ol(4))
    s.path("M30,8L46,32M72,10L56,32", stroke="#e8c08a", stroke_width=2)


def microphone(s):
    s.path("M50,60V86M36,88H64", **ol(5))
    s.path("M30,44C30,62 70,62 70,44", fill="none", **ol(4))
    s.path(rrect(36, 10, 28, 46, 14), fill=s.lin([(0, "#e8ecf4"), (1, "#8a94a4")], 36, 0, 64, 0),
           **ol())
    d = ""
    for y in (20, 28, 36):
        d += f"M38,{y}H62"
    s.path(d, stroke="#5a606c", stroke_width=1.5)
    s.rect(36, 40, 28, 5, fill="#c0182d")


def headphones(s):
    s.path("M20,60C16,20 84,20 80,60", fill="none", **ol(9))
    s.path("M20,60C16,20 84,20 80,60", fill="none", stroke="#3a3b42", stroke_width=5)
    for x in (20, 80):
        s.path(rrect(x - 11, 50, 22, 34, 9), fill=grad(s, "#e0283c", 50, 84), **ol())
        s.path(rrect(x - 6, 56, 12, 22, 5), fill="#1b1c22")


def vinyl_record(s):
    s.circle(50, 50, 40, fill="#1b1c22", **ol())
    for r in (34, 28, 22):
        s.circle(50, 50, r, fill="none", stroke="#3a3b42", stroke_width=1.2)
    s.circle(50, 50, 13, fill="#e0283c")
    s.circle(50, 50, 2.5, fill="#fffdf6")
    s.path(sector(50, 50, 16, 38, -60, -20), fill="#ffffff", opacity=0.15)


def golden_note(s):
    s.path("M40,76V20L80,12V66", fill="none", **ol(8))
    s.path("M40,76V20L80,12V66", fill="none", stroke="#f2c94c", stroke_width=4)
    s.path("M40,28L80,20", **ol(10))
    s.path("M40,28L80,20", stroke="#f2c94c", stroke_width=6)
    for x, y in ((30, 78), (70, 68)):
        s.ellipse(x, y, 13, 10, fill=s.rad([(0, "#fff4b8"), (1, "#c9952c")], x - 4, y - 3, 14),
                  **ol())
    star5(s, 20, 30, 6, "#ffffff", 1)


# --- group 8: sports ---------------------------------------------------------------------------

def soccer_ball(s):
    ground(s)
    s.circle(50, 50, 36, fill="#ffffff", **ol())
    s.poly([polar(50, 50, 12, a) for a in range(0, 360, 72)], fill="#1b1c22")
    for a in range(0, 360, 72):
        x, y = polar(50, 50, 30, a + 36)
        s.poly([polar(x, y, 8, b + a + 36) for b in range(0, 360, 72)], fill="#1b1c22")
        x0, y0 = polar(50, 50, 12, a)
        x1, y1 = polar(50, 50, 22, a)
        s.line(x0, y0, x1, y1, stroke="#1b1c22", stroke_width=2)


def basketball(s):
    ground(s)
    s.circle(50, 50, 36, fill=rgrad(s, "#ff7a1a", 40, 40, 44), **ol())
    s.path("M14,50H86M50,14V86M24,24C40,36 40,64 24,76M76,24C60,36 60,64 76,76", fill="none",
           stroke=INK, stroke_width=2.5)


def tennis_racket(s):
    s.group(transform="rotate(-35 50 50)")
    s.path(rrect(46, 58, 8, 36, 3), fill="#1b1c22", **ol(2))
    s.ellipse(50, 36, 22, 28, fill="none", **ol(8))
    s.ellipse(50, 36, 22, 28, fill="none", stroke="#e0283c", stroke_width=4)
    d = ""
    for k in range(-3, 4):
        d += f"M{50 + k * 6},{12}V{60}M{30},{36 + k * 7}H{70}"
    s.path(d, stroke="#fffdf6", stroke_width=1, opacity=0.8)
    s.end()
    s.circle(76, 76, 10, fill="#d8f04a", **ol(2))
    s.path("M68,72Q76,78 84,72", fill="none", stroke="#ffffff", stroke_width=1.5)


def baseball_glove(s):
    s.path("M24,86C14,70 14,50 20,40L22,20C22,12 32,12 32,20L34,34L36,12C36,4 46,4 46,12L48,30"
           "L52,10C52,2 62,2 62,10L62,32L68,18C70,10 80,12 78,20L72,44C84,44 88,56 80,62L68,86Z",
           fill=grad(s, "#b8702e", 4, 86), **ol())
    s.path("M30,50C40,56 56,56 66,48", fill="none", stroke="#6a3a10", stroke_width=2)
    s.circle(56, 66, 11, fill="#fffdf6", **ol(2))
    s.path("M48,60Q52,66 48,72M64,60Q60,66 64,72", fill="none", stroke="#e0283c", stroke_width=1.5)


def golf_club(s):
    s.path("M70,8L40,80", **ol(6))
    s.path("M70,8L40,80", stroke="#c9ccd4", stroke_width=3)
    s.path("M40,76L22,84C18,86 20,92 26,92L46,90Z", fill=grad(s, "#8a94a4", 76, 92), **ol(2))
    s.path(rrect(64, 6, 10, 16, 3), fill="#1b1c22", transform="rotate(22 70 14)")
    s.circle(70, 84, 7, fill="#ffffff", **ol(2))


def boxing_glove(s):
    s.path("M30,70C16,66 14,40 24,28C34,14 62,10 74,22C86,34 84,62 70,70Z",
           fill=rgrad(s, "#e0283c", 40, 34, 50), **ol())
    s.path("M24,44C30,40 38,42 40,50", fill="none", **ol(2))
    s.path(rrect(28, 68, 44, 20, 4), fill="#fffdf6", **ol())
    s.path("M30,76H70", stroke="#e0283c", stroke_width=3)
    shine(s, 50, 24, 12, 4, 0.4)


def hockey_stick(s):
    s.path("M68,8L44,78C42,84 36,88 30,88H14", fill="none", **ol(10))
    s.path("M68,8L44,78C42,84 36,88 30,88H14", fill="none", stroke="#d89a5a", stroke_width=6)
    s.path("M52,56L46,74", stroke="#1b1c22", stroke_width=6)
    s.ellipse(70, 84, 12, 5, fill="#1b1c22", **ol(2))


def bowling_pin(s):
    ground(s)
    s.path("M50,8C58,8 60,18 58,28C56,36 54,40 58,48C66,60 66,80 58,90H42C34,80 34,60 42,48"
           "C46,40 44,36 42,28C40,18 42,8 50,8Z", fill=s.lin([(0, "#ffffff"), (1, "#d8d8e0")], 36,
                                                            0, 64, 0), **ol())
    s.path("M43,32H57M42,38H58", stroke="#e0283c", stroke_width=3)


def surfboard(s):
    s.group(transform="rotate(30 50 50)")
    s.path("M50,4C64,22 66,70 56,94H44C34,70 36,22 50,4Z", fill=s.lin(
        [(0, "#2abfd0"), (0.5, "#ffffff"), (1, "#2abfd0")], 36, 0, 64, 0), **ol())
    s.path("M50,10V90", stroke="#e0283c", stroke_width=3)
    s.end()


def trophy(s):
    ground(s)
    s.path("M28,14H72V36C72,54 62,62 50,62C38,62 28,54 28,36Z",
           fill=s.lin([(0, "#fff4b8"), (0.5, "#f2c94c"), (1, "#a0700a")], 28, 0, 72, 0), **ol())
    s.path("M28,22H14C14,40 22,46 30,46M72,22H86C86,40 78,46 70,46", fill="none", **ol(5))
    s.path("M28,22H14C14,40 22,46 30,46M72,22H86C86,40 78,46 70,46", fill="none",
           stroke="#f2c94c", stroke_width=2)
    s.path(rrect(44, 60, 12, 14, 2), fill="#c9952c", **ol(2))
    s.path(rrect(30, 74, 40, 14, 3), fill="#5a3a1a", **ol(2))
    star5(s, 50, 34, 10, "#ffffff", 1.5)


# --- group 9: vehicles --------------------------------------------------------------------------

def wheel(s, x, y, r=9):
    s.circle(x, y, r, fill="#1b1c22", **ol(2))
    s.circle(x, y, r * 0.45, fill="#c9ccd4")


def vintage_car(s):
    s.path("M10,70V56C10,50 16,48 22,48L30,32H62L72,48H84C90,48 92,54 92,60V70Z",
           fill=grad(s, "#c0182d", 32, 70), **ol())
    s.path("M34,36H48V48H28ZM52,36H60L68,48H52Z", fill="#bfe8ff", **ol(1.5))
    s.rect(84, 52, 6, 6, fill="#ffd93b")
    wheel(s, 28, 72, 11)
    wheel(s, 74, 72, 11)


def race_car(s):
    s.path("M6,66L14,54H40L52,44H66L72,54H90L94,66Z", fill=grad(s, "#2f6fd8", 44, 66), **ol())
    s.path("M54,46H64L68,54H50Z", fill="#bfe8ff", **ol(1.2))
    s.path(rrect(4, 44, 10, 14, 2), fill="#1b1c22")
    s.rect(20, 58, 60, 3, fill="#ffffff")
    wheel(s, 24, 68, 10)
    wheel(s, 76, 68, 10)


def motorcycle(s):
    wheel(s, 22, 70, 14)
    wheel(s, 78, 70, 14)
    s.path("M22,70L40,52H62L78,70M50,52L44,36H34", fill="none", **ol(5))
    s.path("M36,50C40,40 60,40 66,50Z", fill="#e0283c", **ol(2))
    s.path(rrect(26, 42, 18, 8, 4), fill="#1b1c22")
    s.path("M62,48L72,36H80", fill="none", **ol(4))


def yacht(s):
    s.path("M6,74C20,74 30,80 50,80C70,80 80,74 94,74L86,90H14Z", fill="#2f6fd8", opacity=0.6)
    s.path("M12,66H88L78,82H22Z", fill=grad(s, "#ffffff", 66, 82, 0.15), **ol())
    s.path("M50,64V8", **ol(3))
    s.path("M52,10L84,60H52Z", fill="#fffdf6", **ol(2))
    s.path("M48,16L20,60H48Z", fill="#e0283c", **ol(2))


def jet_plane(s):
    s.path("M8,56C8,50 20,46 40,46H80C92,46 94,54 90,58L80,60H40C20,60 8,60 8,56Z",
           fill=grad(s, "#e8ecf4", 46, 60, 0.25), **ol())
    s.path("M46,48L64,18H74L62,48ZM46,58L64,86H74L62,58Z", fill="#c9ccd4", **ol(2))
    s.path("M12,50L6,34H14L24,48Z", fill="#e0283c", **ol(2))
    for x in (50, 58, 66, 74):
        s.circle(x, 52, 2, fill="#2f6fd8")


def hot_air_balloon(s):
    s.path("M50,6C76,6 86,28 80,46C76,58 62,64 58,72H42C38,64 24,58 20,46C14,28 24,6 50,6Z",
           fill=s.lin([(0, "#e0283c"), (0.25, "#e0283c"), (0.25, "#ffd93b"), (0.5, "#ffd93b"),
                       (0.5, "#e0283c"), (0.75, "#e0283c"), (0.75, "#ffd93b"), (1, "#ffd93b")],
                      20, 0, 80, 0), **ol())
    s.path("M42,72L40,80M58,72L60,80", **ol(1.5))
    s.path(rrect(38, 80, 24, 14, 3), fill="#a0602a", **ol(2))


def steam_train(s):
    s.path(rrect(8, 44, 54, 28, 4), fill="#1f5f3a", **ol())
    s.path(rrect(56, 30, 30, 42, 4), fill="#1f5f3a", **ol())
    s.path(rrect(62, 36, 18, 12, 2), fill="#ffe27a", **ol(1.5))
    s.path(rrect(16, 28, 12, 18, 2), fill="#1b1c22", **ol(2))
    for x, y, r in ((22, 18, 7), (30, 10, 5), (40, 6, 4)):
        s.circle(x, y, r, fill="#e8ecf4", opacity=0.9)
    s.poly([(4, 72), (8, 60), (8, 72)], fill="#c0182d", **ol(1.5))
    for x in (20, 40, 70):
        wheel(s, x, 76, 9)
    s.rect(16, 58, 46, 3, fill="#f2c94c")


def helicopter(s):
    s.path("M14,20H86", **ol(4))
    s.path("M50,20V30", **ol(3))
    s.path("M22,54C22,38 36,30 54,30C70,30 76,42 76,54C76,64 66,68 54,68H34C26,68 22,62 22,54Z",
           fill=grad(s, "#ffb02e", 30, 68), **ol())
    s.path("M56,36C66,36 70,44 70,52H56Z", fill="#bfe8ff", **ol(1.5))
    s.path("M22,52H6L4,44", fill="none", **ol(4))
    s.path("M30,68L26,80H74L70,68", fill="none", **ol(3))


def limousine(s):
    s.path("M4,66V56C4,52 8,50 14,50L24,40H74L84,50H90C94,50 96,54 96,58V66Z",
           fill=grad(s, "#1b1c22", 40, 66, 0.5), **ol())
    for x in (28, 42, 56, 68):
        s.path(rrect(x, 43, 11, 8, 1), fill="#8ac0ff")
    s.rect(4, 58, 92, 2, fill="#f2c94c")
    wheel(s, 20, 68, 9)
    wheel(s, 80, 68, 9)


def submarine(s):
    s.path("M10,56C10,42 26,38 50,38C74,38 90,42 90,56C90,70 74,74 50,74C26,74 10,70 10,56Z",
           fill=grad(s, "#ffd93b", 38, 74), **ol())
    s.path(rrect(40, 24, 22, 16, 4), fill="#ffd93b", **ol(2))
    s.path("M54,24V12H62", fill="none", **ol(3))
    for x in (32, 50, 68):
        s.circle(x, 56, 6, fill="#8ac0ff", **ol(2))
    s.path("M90,56L98,46V66Z", fill="#c9952c", **ol(2))


# --- group 10: jewels -------------------------------------------------------------------------

def gem_cut(s, col, shape="round", cx=50, cy=50, r=36):
    if shape == "round":
        pts = [polar(cx, cy, r, a) for a in range(0, 360, 45)]
        inner = [polar(cx, cy, r * 0.55, a + 22.5) for a in range(0, 360, 45)]
    elif shape == "emerald":
        pts = [(cx - r * 0.55, cy - r), (cx + r * 0.55, cy - r), (cx + r * 0.8, cy - r * 0.7),
               (cx + r * 0.8, cy + r * 0.7), (cx + r * 0.55, cy + r), (cx - r * 0.55, cy + r),
               (cx - r * 0.8, cy + r * 0.7), (cx - r * 0.8, cy - r * 0.7)]
        inner = [(x * 0.6 + cx * 0.4, y * 0.6 + cy * 0.4) for x, y in pts]
    elif shape == "heart":
        s.path(heart(cx, cy - 4, r * 0.75), fill=rgrad(s, col, cx - 10, cy - 14, r * 1.4), **ol())
        s.path(heart(cx, cy - 4, r * 0.4), fill="#ffffff", opacity=0.25)
        return
    elif shape == "drop":
        s.path(f"M{cx},{cy - r}C{cx + r * 0.9},{cy} {cx + r * 0.8},{cy + r} {cx},{cy + r}"
               f"C{cx - r * 0.8},{cy + r} {cx - r * 0.9},{cy} {cx},{cy - r}Z",
               fill=rgrad(s, col, cx - 8, cy - 4, r * 1.2), **ol())
        shine(s, cx - 6, cy, 5, 9, 0.45)
        return
    else:  # brilliant seen from the side
        pts = [(cx - r, cy - r * 0.3), (cx - r * 0.5, cy - r * 0.75), (cx + r * 0.5, cy - r * 0.75),
               (cx + r, cy - r * 0.3), (cx, cy + r)]
        s.poly(pts, fill=rgrad(s, col, cx - 10, cy - 10, r * 1.5), **ol())
        s.path(f"M{cx - r},{cy - r * 0.3}H{cx + r}M{cx - r * 0.5},{cy - r * 0.75}L{cx - r * 0.25},"
               f"{cy - r * 0.3}L{cx},{cy + r}L{cx + r * 0.25},{cy - r * 0.3}L{cx + r * 0.5},"
               f"{cy - r * 0.75}", fill="none", stroke="#ffffff", stroke_width=1.5, opacity=0.7)
        return
    s.poly(pts, fill=rgrad(s, col, cx - 10, cy - 12, r * 1.4), **ol())
    s.poly(inner, fill=shade(col, 0.25), stroke="#ffffff", stroke_width=1, stroke_opacity=0.6)
    for (x0, y0), (x1, y1) in zip(pts, inner):
        s.line(x0, y0, x1, y1, stroke="#ffffff", stroke_width=1, opacity=0.5)
    shine(s, cx - r * 0.3, cy - r * 0.35, r * 0.18, r * 0.1, 0.8)


def ruby(s):
    gem_cut(s, "#e0183a", "round")


def sapphire(s):
    gem_cut(s, "#1a4ad0", "emerald")


def emerald(s):
    gem_cut(s, "#12b050", "emerald", r=34)


def amethyst(s):
    gem_cut(s, "#9a3ad8", "drop")


def topaz(s):
    gem_cut(s, "#ffb01a", "brilliant")


def diamond_ring(s):
    s.circle(50, 62, 26, fill="none", **ol(10))
    s.circle(50, 62, 26, fill="none", stroke=s.lin([(0, "#fff4b8"), (1, "#c9952c")], 0, 36, 0,
                                                     88), stroke_width=6)
    gem_cut(s, "#d8f4ff", "brilliant", 50, 30, 18)


def pearl_necklace(s):
    for k in range(15):
        a = 100 + k * 11.5
        x, y = polar(50, 30, 36, a)
        s.circle(x, y, 6, fill=s.rad([(0, "#ffffff"), (1, "#d8d0e0")], x - 2, y - 2, 7), **ol(1.5))
    s.path(heart(50, 72, 9), fill="#e0183a", **ol(2))


def gold_bracelet(s):
    s.ellipse(50, 54, 38, 22, fill="none", **ol(14))
    s.ellipse(50, 54, 38, 22, fill="none", stroke=s.lin([(0, "#fff4b8"), (0.5, "#f2c94c"),
                                                         (1, "#8a5a10")], 0, 30, 0, 78),
              stroke_width=9)
    for x, c in ((24, "#e0183a"), (50, "#1a4ad0"), (76, "#12b050")):
        s.circle(x, 74 if x == 50 else 68, 5, fill=c, **ol(1.5))


def crown_item(s):
    pts = [(14, 76), (12, 30), (32, 52), (50, 20), (68, 52), (88, 30), (86, 76)]
    s.poly(pts, fill=s.lin([(0, "#fff4b8"), (0.5, "#f2c94c"), (1, "#a0700a")], 0, 20, 0, 80),
           **ol())
    s.path(rrect(12, 70, 76, 14, 3), fill="#c9952c", **ol(2))
    for x, c in ((28, "#1a4ad0"), (50, "#e0183a"), (72, "#12b050")):
        s.circle(x, 77, 4.5, fill=c, **ol(1.2))
    for x, y in ((12, 30), (50, 20), (88, 30)):
        s.circle(x, y, 4.5, fill="#fff4b8", **ol(1.5))


def tiara(s):
    s.path("M10,74C20,60 32,54 50,54C68,54 80,60 90,74", fill="none", **ol(9))
    s.path("M10,74C20,60 32,54 50,54C68,54 80,60 90,74", fill="none", stroke="#e8ecf4",
           stroke_width=5)
    s.path("M26,60L32,40L40,56L50,18L60,56L68,40L74,60", fill="#e8ecf4", **ol(2))
    gem_cut(s, "#ff6ab0", "drop", 50, 42, 10)
    for x, y in ((32, 44), (68, 44)):
        s.circle(x, y, 3.5, fill="#8ac0ff", **ol(1.2))


# --- group 11: animals (round faces) -----------------------------------------------------------

def face(s, col, eye_y=52, cheek=None, snout=None):
    s.circle(50, 54, 30, fill=rgrad(s, col, 42, 44, 40), **ol())
    for x in (40, 60):
        s.circle(x, eye_y, 4, fill=INK)
        s.circle(x + 1.2, eye_y - 1.2, 1.4, fill="#ffffff")
    if snout:
        s.ellipse(50, 64, 11, 8, fill=snout, **ol(1.5))
    s.path("M46,62Q50,66 54,62", fill="none", **ol(2))
    s.circle(50, 60, 2.6, fill=INK)
    if cheek:
        for x in (34, 66):
            s.ellipse(x, 62, 5, 3, fill=cheek, opacity=0.6)


def fox(s):
    for side in (-1, 1):
        s.poly([(50 + side * 10, 30), (50 + side * 30, 8), (50 + side * 28, 44)], fill="#ff7a1a",
               **ol())
    s.path("M20,50C20,36 34,26 50,26C66,26 80,36 80,50L50,86Z", fill=rgrad(s, "#ff7a1a", 44, 40,
                                                                           44), **ol())
    s.path("M26,56L50,86L74,56C64,60 56,64 50,70C44,64 36,60 26,56Z", fill="#fff8ee")
    for x in (40, 60):
        s.ellipse(x, 50, 3.5, 4.5, fill=INK)
    s.circle(50, 82, 4, fill=INK)


def owl(s):
    s.path("M24,26L34,34M76,26L66,34", **ol(4))
    s.ellipse(50, 56, 30, 34, fill=rgrad(s, "#a0703a", 42, 44, 44), **ol())
    s.ellipse(50, 68, 18, 18, fill="#f4e0b0")
    for x in (38, 62):
        s.circle(x, 44, 11, fill="#ffffff", **ol(2))
        s.circle(x, 44, 6, fill="#ffb01a")
        s.circle(x, 44, 3, fill=INK)
    s.poly([(46, 54), (54, 54), (50, 62)], fill="#ff9a1a", **ol(1.5))


def panda(s):
    for x in (28, 72):
        s.circle(x, 30, 10, fill="#1b1c22", **ol(2))
    s.circle(50, 54, 30, fill="#ffffff", **ol())
    for x in (39, 61):
        s.ellipse(x, 52, 8, 10, fill="#1b1c22", transform=f"rotate({(x - 50) * 3} {x} 52)")
        s.circle(x, 51, 3, fill="#ffffff")
    s.ellipse(50, 64, 5, 3.5, fill="#1b1c22")
    s.path("M46,70Q50,73 54,70", fill="none", **ol(2))


def lion(s):
    for k in range(12):
        x, y = polar(50, 54, 32, k * 30)
        s.circle(x, y, 12, fill="#c0601a", **ol(2))
    face(s, "#ffc24a", cheek="#ff8a6a", snout="#fff0c8")


def tiger(s):
    for x in (28, 72):
        s.circle(x, 30, 9, fill="#ff8a1a", **ol(2))
    face(s, "#ff8a1a", snout="#fff8ee")
    for side in (-1, 1):
        for k in range(3):
            y = 40 + k * 10
            s.path(f"M{50 + side * 30},{y}L{50 + side * 20},{y + 3}", stroke=INK, stroke_width=3,
                   stroke_linecap="round")
    s.path("M44,28L46,36M50,26V36M56,28L54,36", stroke=INK, stroke_width=3, stroke_linecap="round")


def elephant(s):
    for x in (18, 82):
        s.ellipse(x, 50, 16, 22, fill="#a8b0c0", **ol())
    s.circle(50, 48, 26, fill=rgrad(s, "#b8c0cc", 42, 40, 36), **ol())
    s.path("M44,60C44,76 40,84 32,88C30,90 34,94 38,92C48,88 56,78 56,60Z", fill="#b8c0cc",
           **ol(2))
    for x in (40, 60):
        s.circle(x, 44, 3.5, fill=INK)
    s.path("M38,62L32,70M62,62L68,70", stroke="#fffdf6", stroke_width=5, stroke_linecap="round")


def penguin(s):
    ground(s)
    s.ellipse(50, 56, 26, 34, fill="#1b1c22", **ol())
    s.ellipse(50, 62, 17, 26, fill="#ffffff")
    for x in (43, 57):
        s.circle(x, 40, 3.5, fill="#ffffff")
        s.circle(x, 40, 1.8, fill=INK)
    s.poly([(45, 46), (55, 46), (50, 54)], fill="#ff9a1a", **ol(1.5))
    for x in (40, 60):
        s.ellipse(x, 90, 8, 4, fill="#ff9a1a", **ol(1.5))


def koala(s):
    for x in (22, 78):
        s.circle(x, 38, 14, fill="#a8b0bc", **ol(2))
        s.circle(x, 38, 8, fill="#f0d8e0")
    s.circle(50, 54, 28, fill=rgrad(s, "#b8c0cc", 42, 46, 36), **ol())
    s.ellipse(50, 60, 8, 11, fill="#3a3b42")
    for x in (38, 62):
        s.circle(x, 48, 3.5, fill=INK)


def peacock(s):
    for k in range(9):
        a = -80 + k * 20
        x, y = polar(50, 78, 40, a)
        s.path(f"M50,78L{f(x)},{f(y)}", stroke="#2a8a5a", stroke_width=2)
        s.ellipse(x, y, 8, 10, fill="#1a9a8a", **ol(1.5), transform=f"rotate({a} {f(x)} {f(y)})")
        s.circle(x, y, 4, fill="#1a3ab0")
        s.circle(x, y, 1.8, fill="#ffd93b")
    s.path("M50,90C40,90 40,70 46,60C44,48 48,40 54,42C58,44 56,52 54,58C60,70 60,90 50,90Z",
           fill="#1a4ad0", **ol(2))
    s.circle(52, 46, 1.5, fill="#ffffff")
    s.path("M56,44L62,46", **ol(2))


def white_tiger(s):
    for x in (28, 72):
        s.circle(x, 30, 9, fill="#f4f4f8", **ol(2))
    s.circle(50, 54, 30, fill=s.rad([(0, "#ffffff"), (1, "#c8ccd8")], 42, 44, 40), **ol())
    for side in (-1, 1):
        for k in range(3):
            y = 40 + k * 10
            s.path(f"M{50 + side * 30},{y}L{50 + side * 20},{y + 3}", stroke="#2a2b31",
                   stroke_width=3, stroke_linecap="round")
    for x in (40, 60):
        s.circle(x, 52, 4, fill="#2a7ad0")
        s.circle(x, 52, 1.8, fill=INK)
    s.ellipse(50, 64, 11, 8, fill="#ffffff", **ol(1.5))
    s.path("M47,60H53L50,64Z", fill="#ff8ab0")
    s.path("M44,28L46,36M50,26V36M56,28L54,36", stroke="#2a2b31", stroke_width=3,
           stroke_linecap="round")


# --- group 12: city nights --------------------------------------------------------------------

def neon_sign(s):
    s.path(rrect(10, 22, 80, 56, 10), fill="#1a0a2a", **ol())
    s.path(rrect(16, 28, 68, 44, 8), fill="none", stroke="#ff4ad8", stroke_width=3)
    s.path(heart(36, 50, 10), fill="none", stroke="#4af0ff", stroke_width=3)
    star5(s, 64, 50, 10, "#ffe24a", 1)
    s.path("M30,22L40,8M70,22L60,8", **ol(2))


def skyscraper(s):
    s.path("M34,90V20L50,8L66,20V90Z", fill=grad(s, "#3a4a6a", 8, 90, 0.3), **ol())
    for r in range(8):
        for c in range(3):
            lit = (r * 3 + c) % 4 != 1
            s.rect(38 + c * 9, 26 + r * 8, 6, 5, fill="#ffe27a" if lit else "#1a2a3a")
    s.path("M50,8V2", **ol(2))


def taxi(s):
    s.path("M8,70V56C8,52 12,50 16,50L26,36H70L80,50H86C90,50 92,54 92,58V70Z",
           fill=grad(s, "#ffd01a", 36, 70), **ol())
    s.path("M30,40H46V50H24ZM50,40H66L74,50H50Z", fill="#bfe8ff", **ol(1.5))
    s.path(rrect(40, 26, 20, 10, 2), fill="#fffdf6", **ol(2))
    for k in range(8):
        s.rect(10 + k * 10, 58, 5, 5, fill="#1b1c22" if k % 2 == 0 else "#ffd01a")
    wheel(s, 26, 72, 10)
    wheel(s, 74, 72, 10)


def slot_machine(s):
    s.path(rrect(18, 20, 56, 70, 8), fill=grad(s, "#c0182d", 20, 90), **ol())
    s.path(rrect(18, 10, 56, 16, 8), fill="#f2c94c", **ol(2))
    s.path(rrect(24, 34, 44, 24, 3), fill="#fffdf6", **ol(2))
    for k, draw in enumerate(("cherry", "seven", "bar")):
        x = 31 + k * 15
        if draw == "cherry":
            s.circle(x, 48, 4, fill="#e0283c")
            s.circle(x + 3, 44, 3, fill="#e0283c")
        elif draw == "seven":
            s.path(f"M{x - 4},{40}H{x + 4}L{x - 1},{53}", fill="none", stroke="#e0283c",
                   stroke_width=3)
        else:
            s.rect(x - 5, 43, 10, 6, fill="#1b1c22")
    s.path("M74,40H84V24", fill="none", **ol(4))
    s.circle(84, 20, 6, fill="#e0283c", **ol(2))
    s.path(rrect(30, 66, 32, 8, 2), fill="#1b1c22")


def cocktail(s):
    s.path("M14,20H86L50,58Z", fill=s.lin([(0, "#ff6ab0", 0.9), (1, "#ff2a6a", 0.9)], 0, 20, 0,
                                            58), **ol())
    s.path("M50,58V86M32,88H68", **ol(4))
    s.circle(72, 16, 8, fill="#9ad83a", **ol(2))
    s.path("M36,8L56,40", **ol(2.5))
    s.circle(56, 40, 4, fill="#e0283c", **ol(1.5))


def fountain(s):
    s.path("M50,20C40,10 26,14 20,28M50,20C60,10 74,14 80,28", fill="none", stroke="#6ac8ff",
           stroke_width=4)
    s.path("M50,54V20", stroke="#6ac8ff", stroke_width=5)
    s.path("M30,54H70L64,62H36Z", fill="#e8ecf4", **ol(2))
    s.path("M46,62V76", **ol(6))
    s.path("M12,76H88L82,90H18Z", fill="#e8ecf4", **ol())
    s.path("M18,80H82", stroke="#6ac8ff", stroke_width=4)


def fireworks(s):
    for cx, cy, r, c in ((36, 36, 22, "#ff4ad8"), (68, 50, 18, "#ffe24a"), (44, 72, 14, "#4af0ff")):
        for a in range(0, 360, 30):
            x0, y0 = polar(cx, cy, r * 0.3, a)
            x1, y1 = polar(cx, cy, r, a)
            s.line(x0, y0, x1, y1, stroke=c, stroke_width=3, stroke_linecap="round")
            s.circle(x1, y1, 2, fill="#ffffff")
        s.circle(cx, cy, 3, fill="#ffffff")


def casino_door(s):
    s.path("M14,90V30C14,14 86,14 86,30V90Z", fill=grad(s, "#8a1424", 14, 90), **ol())
    s.path("M22,90V34C22,24 78,24 78,34V90Z", fill="#2a0a10")
    s.path("M24,90V38H49V90ZM51,90V38H76V90Z", fill=grad(s, "#c9952c", 38, 90), **ol(1.5))
    for x in (44, 56):
        s.circle(x, 64, 2.5, fill="#fff4b8")
    s.path(rrect(30, 4, 40, 14, 4), fill="#ffe27a", **ol(2))
    for k in range(5):
        s.circle(36 + k * 7, 11, 2, fill="#c0182d")


def spotlight(s):
    s.path("M36,40L4,96H96L64,40Z", fill=s.lin([(0, "#fff8d0", 0.7), (1, "#fff8d0", 0)], 0, 40, 0,
                                               96))
    s.path("M32,16H68L64,40H36Z", fill=grad(s, "#3a3b42", 16, 40), **ol())
    s.ellipse(50, 40, 14, 4, fill="#fff8d0", **ol(1.5))
    s.path("M40,16V8H60V16", fill="none", **ol(3))


def red_carpet(s):
    s.path("M30,30H70L90,92H10Z", fill=grad(s, "#c0182d", 30, 92, 0.3), **ol())
    s.path("M32,36H68M28,50H72M24,64H76M20,78H80", stroke="#f2c94c", stroke_width=1, opacity=0.6)
    for x in (12, 88):
        s.path(f"M{x},40V92", **ol(4))
        s.circle(x, 38, 5, fill="#f2c94c", **ol(1.5))
    s.path("M12,48C30,60 70,60 88,48", fill="none", stroke="#8a1424", stroke_width=4)


# --- group 13: flowers -----------------------------------------------------------------------

def petals(s, cx, cy, n, r, pr, col, centre="#ffd93b", rot=0):
    for k in range(n):
        x, y = polar(cx, cy, r, rot + k * 360 / n)
        s.ellipse(x, y, pr * 0.6, pr, fill=rgrad(s, col, x, y, pr * 1.3), **ol(1.8),
                  transform=f"rotate({f(rot + k * 360 / n)} {f(x)} {f(y)})")
    s.circle(cx, cy, r * 0.75, fill=centre, **ol(1.8))


def stem(s, top=50):
    s.path(f"M50,{top}V94", stroke="#2a8a3a", stroke_width=5, stroke_linecap="round")
    leaf(s, 50, 78, -150, 14, "#3aa64a")
    leaf(s, 50, 70, -30, 14, "#3aa64a")


def rose(s):
    stem(s, 50)
    s.circle(50, 36, 24, fill=rgrad(s, "#e0183a", 44, 30, 30), **ol())
    s.path("M36,34C40,20 60,20 64,34C58,44 42,44 36,34Z", fill="#f04a5a", **ol(1.5))
    s.path("M44,32C46,26 54,26 56,32C52,38 48,38 44,32Z", fill="#a00a1a")


def tulip(s):
    stem(s, 52)
    s.path("M30,22L40,34L50,16L60,34L70,22C74,44 66,58 50,58C34,58 26,44 30,22Z",
           fill=rgrad(s, "#ff4a8a", 44, 34, 34), **ol())


def sunflower(s):
    stem(s, 56)
    petals(s, 50, 38, 14, 20, 10, "#ffc21a", "#6a3a10")
    for k in range(6):
        x, y = polar(50, 38, 7, k * 60)
        s.circle(x, y, 1.5, fill="#3a2008")


def lotus(s):
    s.ellipse(50, 84, 40, 8, fill="#3aa64a", **ol(2))
    for a, rx in ((-50, 12), (50, 12), (-25, 12), (25, 12), (0, 12)):
        s.group(transform=f"rotate({a} 50 80)")
        s.path(f"M50,80C{50 - rx},64 {50 - rx * 0.6},40 50,30C{50 + rx * 0.6},40 {50 + rx},64 50,80Z",
               fill=s.lin([(0, "#ffffff"), (1, "#ff8ac0")], 0, 30, 0, 80), **ol(1.8))
        s.end()


def orchid(s):
    s.path("M50,60V94", stroke="#2a8a3a", stroke_width=4)
    for a in (0, 72, 144, 216, 288):
        x, y = polar(50, 44, 16, a)
        s.ellipse(x, y, 11, 15, fill=rgrad(s, "#c86ad8", x, y, 18), **ol(1.8),
                  transform=f"rotate({a} {f(x)} {f(y)})")
    s.path("M42,46C44,58 56,58 58,46C54,50 46,50 42,46Z", fill="#ffd93b", **ol(1.5))
    s.circle(50, 42, 5, fill="#8a2aa0")


def cactus(s):
    s.path("M30,74H70L66,92H34Z", fill="#c0602a", **ol())
    s.path("M42,74V26C42,16 58,16 58,26V74Z", fill=grad(s, "#2a9a4a", 16, 74), **ol())
    s.path("M42,50H32C26,50 24,46 24,40V34C24,28 32,28 32,34V42H42", fill="#2a9a4a", **ol(2))
    s.path("M58,44H68V30C68,24 76,24 76,30V40C76,48 72,52 66,52H58", fill="#2a9a4a", **ol(2))
    s.circle(50, 16, 5, fill="#ff6ab0", **ol(1.5))


def bonsai(s):
    s.path(rrect(24, 76, 52, 14, 3), fill="#2a5aa0", **ol())
    s.path("M50,76C46,64 56,56 50,46C46,40 40,38 36,36M50,56C58,52 64,50 70,42", fill="none",
           **ol(6))
    s.path("M50,76C46,64 56,56 50,46C46,40 40,38 36,36M50,56C58,52 64,50 70,42", fill="none",
           stroke="#8a5a2a", stroke_width=3)
    for x, y, r in ((34, 32, 14), (54, 26, 14), (72, 38, 12), (44, 20, 10)):
        s.circle(x, y, r, fill=rgrad(s, "#3aa64a", x - 4, y - 4, r * 1.4), **ol(1.8))


def cherry_blossom(s):
    s.path("M6,86C30,70 50,60 90,52", fill="none", stroke="#5a3a1a", stroke_width=5)
    petals(s, 40, 44, 5, 13, 11, "#ffb0d0", "#ff6a9a")
    petals(s, 74, 30, 5, 9, 8, "#ffc8dc", "#ff6a9a", rot=20)


def lavender(s):
    for dx, top in ((-14, 24), (0, 14), (14, 24)):
        s.path(f"M{50 + dx * 0.4},92L{50 + dx},{top + 30}", stroke="#3a8a3a", stroke_width=3)
        for k in range(6):
            y = top + k * 6
            s.ellipse(50 + dx - 3, y, 4, 3.2, fill="#9a6ad8", **ol(1))
            s.ellipse(50 + dx + 3, y + 3, 4, 3.2, fill="#b88ae8", **ol(1))
    s.path("M40,80H60", stroke="#c0182d", stroke_width=4)


def golden_rose(s):
    stem(s, 50)
    s.circle(50, 36, 24, fill=s.rad([(0, "#fff4b8"), (0.5, "#f2c94c"), (1, "#8a5a10")], 44, 30,
                                    30), **ol())
    s.path("M36,34C40,20 60,20 64,34C58,44 42,44 36,34Z", fill="#ffe27a", **ol(1.5))
    s.path("M44,32C46,26 54,26 56,32C52,38 48,38 44,32Z", fill="#c9952c")
    star5(s, 76, 18, 6, "#ffffff", 1)


# --- group 14: weather ------------------------------------------------------------------------

def cloud_shape(s, cx, cy, k=1.0, col="#ffffff"):
    s.path(f"M{cx - 30 * k},{cy + 12 * k}C{cx - 44 * k},{cy + 12 * k} {cx - 42 * k},{cy - 8 * k} "
           f"{cx - 28 * k},{cy - 6 * k}C{cx - 26 * k},{cy - 24 * k} {cx - 2 * k},{cy - 26 * k} "
           f"{cx + 4 * k},{cy - 12 * k}C{cx + 14 * k},{cy - 22 * k} {cx + 34 * k},{cy - 14 * k} "
           f"{cx + 30 * k},{cy}C{cx + 44 * k},{cy} {cx + 42 * k},{cy + 12 * k} {cx + 30 * k},"
           f"{cy + 12 * k}Z", fill=s.lin([(0, col), (1, shade(col, -0.2))], 0, cy - 26 * k, 0,
                                        cy + 12 * k), **ol())


def sun(s):
    for a in range(0, 360, 30):
        p = [polar(50, 50, 28, a - 8), polar(50, 50, 44, a), polar(50, 50, 28, a + 8)]
        s.poly(p, fill="#ffb01a", **ol(1.8))
    s.circle(50, 50, 24, fill=rgrad(s, "#ffd93b", 44, 44, 30), **ol())


def cloud(s):
    cloud_shape(s, 52, 60, 1.35)


def raindrop(s):
    s.path("M50,8C62,34 76,46 76,62C76,78 64,90 50,90C36,90 24,78 24,62C24,46 38,34 50,8Z",
           fill=rgrad(s, "#4ab0ff", 40, 54, 44), **ol())
    shine(s, 40, 60, 5, 10, 0.6)


def snowflake(s):
    d = ""
    for a in range(0, 360, 60):
        x, y = polar(50, 50, 40, a)
        d += f"M50,50L{f(x)},{f(y)}"
        for t, l in ((0.55, 12), (0.8, 8)):
            bx, by = polar(50, 50, 40 * t, a)
            for da in (-45, 45):
                ex, ey = polar(bx, by, l, a + da)
                d += f"M{f(bx)},{f(by)}L{f(ex)},{f(ey)}"
    s.path(d, stroke=INK, stroke_width=8, stroke_linecap="round")
    s.path(d, stroke="#bfe8ff", stroke_width=4.5, stroke_linecap="round")


def lightning(s):
    s.path("M58,6L24,54H46L36,94L78,40H54Z", fill=grad(s, "#ffd93b", 6, 94, 0.3), **ol())


def tornado(s):
    for k in range(6):
        w = 40 - k * 6
        y = 14 + k * 13
        s.ellipse(50 + (k % 2) * 4 - 2, y, w, 6, fill="#a8b0c0", **ol(2))
    s.path("M48,86L50,94", **ol(3))


def aurora(s):
    for k, c in enumerate(("#4af0a0", "#4ad0ff", "#c86ad8")):
        y = 30 + k * 14
        s.path(f"M6,{y + 10}C24,{y - 10} 40,{y + 20} 56,{y}C70,{y - 14} 84,{y + 6} 94,{y - 4}"
               f"L94,{y + 10}C84,{y + 20} 70,{y} 56,{y + 14}C40,{y + 34} 24,{y + 4} 6,{y + 24}Z",
               fill=c, opacity=0.75)
    s.path("M4,90L24,70L38,82L56,62L74,80L96,66V94H4Z", fill="#1a2a4a", **ol(2))
    star5(s, 20, 16, 4, "#ffffff", 0.8)
    star5(s, 78, 14, 5, "#ffffff", 0.8)


def umbrella(s):
    s.path("M50,50V84C50,92 38,92 38,84", fill="none", **ol(4))
    s.path("M8,50C8,24 28,12 50,12C72,12 92,24 92,50C86,44 78,44 72,50C66,44 56,44 50,50"
           "C44,44 34,44 28,50C22,44 14,44 8,50Z", fill=grad(s, "#e0283c", 12, 50), **ol())
    s.path("M50,12C40,24 36,38 36,48M50,12C60,24 64,38 64,48", fill="none", stroke=INK,
           stroke_width=1.5)
    for x, y in ((30, 70), (70, 66), (80, 84)):
        s.path(f"M{x},{y - 6}C{x + 4},{y} {x + 4},{y + 4} {x},{y + 4}C{x - 4},{y + 4} {x - 4},{y} "
               f"{x},{y - 6}Z", fill="#4ab0ff")


def windmill(s):
    s.path("M40,90L44,40H56L60,90Z", fill="#e8dcc8", **ol())
    s.path(rrect(46, 74, 8, 16, 3), fill="#8a5a2a")
    for a in (20, 110, 200, 290):
        x, y = polar(50, 38, 34, a)
        s.path(f"M50,38L{f(x)},{f(y)}", **ol(3))
        s.poly([polar(50, 38, 10, a + 4), polar(50, 38, 34, a + 4), polar(50, 38, 34, a + 16),
                polar(50, 38, 10, a + 12)], fill="#fffdf6", **ol(1.5))
    s.circle(50, 38, 4, fill="#c0182d", **ol(1.5))


def double_rainbow(s):
    cols = ["#e0283c", "#ff8a1a", "#ffd93b", "#2abf5a", "#2f6fd8"]
    for k, c in enumerate(cols):
        r = 44 - k * 4
        s.path(sector(50, 70, r - 4, r, -90, 90), fill=c, opacity=0.55)
        r = 24 - k * 3
        s.path(sector(50, 70, r - 3, r, -90, 90), fill=c)
    cloud_shape(s, 20, 74, 0.45)
    cloud_shape(s, 80, 74, 0.45)


# --- group 15: treasure --------------------------------------------------------------------------

def gold_bar(s):
    for k, (x, y) in enumerate(((16, 58), (50, 58), (33, 34))):
        s.path(f"M{x},{y + 22}L{x + 6},{y}H{x + 30}L{x + 36},{y + 22}Z",
               fill=s.lin([(0, "#fff4b8"), (0.5, "#f2c94c"), (1, "#a0700a")], 0, y, 0, y + 22),
               **ol(2))
        s.path(f"M{x + 8},{y + 4}H{x + 28}", stroke="#ffffff", stroke_width=2, opacity=0.6)


def silver_coin(s):
    s.circle(50, 52, 36, fill=s.lin([(0, "#ffffff"), (0.5, "#c9ccd4"), (1, "#6a707c")], 20, 20,
                                     80, 84), **ol())
    s.circle(50, 52, 28, fill="none", stroke="#6a707c", stroke_width=2)
    star5(s, 50, 52, 16, "#e8ecf4", 1.5)


def jeweled_chalice(s):
    s.path("M22,14H78C78,46 66,58 50,58C34,58 22,46 22,14Z",
           fill=s.lin([(0, "#fff4b8"), (0.5, "#f2c94c"), (1, "#a0700a")], 22, 0, 78, 0), **ol())
    s.path("M46,58H54V76H46Z", fill="#c9952c", **ol(2))
    s.path("M30,88C30,78 70,78 70,88Z", fill="#c9952c", **ol(2))
    for x, c in ((36, "#e0183a"), (50, "#1a4ad0"), (64, "#12b050")):
        s.circle(x, 30, 5, fill=c, **ol(1.2))


def pirate_map(s):
    s.path("M10,20L34,12L66,22L90,14V80L66,88L34,78L10,86Z", fill="#f0dca8", **ol())
    s.path("M34,12V78M66,22V88", stroke="#c9a870", stroke_width=2)
    s.path("M20,70C30,60 36,70 46,56C54,46 60,50 66,40", fill="none", stroke="#8a3a1a",
           stroke_width=2.5, stroke_dasharray="4,4")
    s.path("M66,32L78,44M78,32L66,44", stroke="#e0283c", stroke_width=4, stroke_linecap="round")


def compass(s):
    s.circle(50, 52, 38, fill=s.lin([(0, "#fff4b8"), (1, "#a0700a")], 0, 14, 0, 90), **ol())
    s.circle(50, 52, 30, fill="#fffdf6", **ol(2))
    s.poly([(50, 24), (57, 52), (50, 80), (43, 52)], fill="#1b1c22")
    s.poly([(50, 24), (57, 52), (43, 52)], fill="#e0283c")
    s.circle(50, 52, 4, fill="#f2c94c", **ol(1.2))
    s.circle(50, 12, 5, fill="none", **ol(3))


def spyglass(s):
    s.group(transform="rotate(-30 50 50)")
    s.path(rrect(8, 42, 26, 16, 3), fill="#8a5a2a", **ol())
    s.path(rrect(32, 40, 30, 20, 3), fill=grad(s, "#f2c94c", 40, 60), **ol())
    s.path(rrect(60, 36, 32, 28, 4), fill="#8a5a2a", **ol())
    s.rect(84, 36, 6, 28, fill="#f2c94c")
    s.end()


def gem_chest(s):
    treasure_chest(s)
    for x, y, c in ((32, 28, "#e0183a"), (50, 22, "#12b050"), (66, 28, "#1a4ad0")):
        s.poly(diamond(x, y, 7, 9), fill=c, **ol(1.5))


def magic_lamp(s):
    ground(s)
    s.path("M16,56C20,68 40,74 54,72C68,70 74,62 92,40C80,46 72,52 66,54C66,44 60,40 50,40"
           "C38,40 30,46 28,54C24,54 20,54 16,56Z", fill=s.lin(
               [(0, "#fff4b8"), (0.5, "#f2c94c"), (1, "#a0700a")], 0, 40, 0, 74), **ol())
    s.path("M34,76H66L60,86H40Z", fill="#c9952c", **ol(2))
    s.path("M42,40C42,32 58,32 58,40", fill="#c9952c", **ol(2))
    s.path("M92,40C96,30 88,20 80,24", fill="none", stroke="#c8a8ff", stroke_width=4,
           opacity=0.8)


def golden_key(s):
    s.path(circ(30, 50, 18) + circ(30, 50, 8), fill=s.lin([(0, "#fff4b8"), (1, "#a0700a")], 0,
                                                          32, 0, 68), fill_rule="evenodd", **ol())
    s.path("M46,46H90V54H84V66H76V54H68V62H60V54H46Z", fill=s.lin(
        [(0, "#fff4b8"), (1, "#a0700a")], 0, 46, 0, 66), **ol())


def ancient_crown(s):
    s.path("M14,80L18,36L34,52L50,24L66,52L82,36L86,80Z", fill=s.lin(
        [(0, "#e8c870"), (1, "#7a5a10")], 0, 24, 0, 80), **ol())
    s.path("M14,70H86", stroke="#5a3a10", stroke_width=2)
    for x in (30, 50, 70):
        s.circle(x, 62, 4.5, fill="#6a1a8a", **ol(1.2))
    s.path("M24,44L28,40M70,34L74,38", stroke="#5a3a10", stroke_width=2)


# --- group 16: landmarks -----------------------------------------------------------------------

def eiffel_tower(s):
    s.path("M50,4L58,40L68,62L82,92H66C62,80 56,74 50,74C44,74 38,80 34,92H18L32,62L42,40Z",
           fill=grad(s, "#8a6a4a", 4, 92, 0.3), **ol())
    s.path("M40,40H60M32,62H68", stroke=INK, stroke_width=3)


def pyramid(s):
    s.path("M50,12L92,86H8Z", fill=s.lin([(0, "#f4d890"), (1, "#c09040")], 8, 0, 92, 0), **ol())
    s.path("M50,12L60,86", stroke="#a07830", stroke_width=2)
    for y in (36, 54, 70):
        w = (y - 12) * 0.57
        s.path(f"M{50 - w},{y}H{50 + w}", stroke="#a07830", stroke_width=1.5)
    sun_small = (80, 20)
    s.circle(*sun_small, 7, fill="#ffb01a")


def clock_tower(s):
    s.path("M34,92V34H66V92Z", fill=grad(s, "#c0a070", 34, 92, 0.25), **ol())
    s.path("M30,34L50,6L70,34Z", fill="#5a6a7a", **ol())
    s.circle(50, 48, 11, fill="#fffdf6", **ol(2))
    s.path("M50,48V40M50,48L56,51", **ol(2))
    for y in (66, 80):
        s.rect(42, y, 6, 8, fill="#3a2a1a")
        s.rect(52, y, 6, 8, fill="#3a2a1a")


def liberty_statue(s):
    s.path("M36,92H64V80H36Z", fill="#6a9a8a", **ol(2))
    s.path("M40,80C38,60 40,46 50,40C60,46 62,60 60,80Z", fill=grad(s, "#6ac0a0", 40, 80), **ol())
    s.circle(50, 34, 8, fill="#6ac0a0", **ol(2))
    for a in (-60, -30, 0, 30, 60):
        x, y = polar(50, 32, 14, a)
        s.path(f"M50,30L{f(x)},{f(y)}", stroke="#6ac0a0", stroke_width=3)
    s.path("M58,44L66,14", **ol(5))
    s.path("M58,44L66,14", stroke="#6ac0a0", stroke_width=3)
    s.path("M62,14C62,4 70,4 70,14Z", fill="#ffb01a", **ol(1.5))


def colosseum(s):
    s.path("M8,86V40C8,28 92,28 92,40V86Z", fill=grad(s, "#e0c090", 30, 86, 0.25), **ol())
    for row, y in enumerate((44, 66)):
        for k in range(7):
            x = 14 + k * 11
            s.path(f"M{x},{y + 16}V{y + 6}C{x},{y} {x + 8},{y} {x + 8},{y + 6}V{y + 16}Z",
                   fill="#6a4a2a")
    s.path("M8,62H92", stroke=INK, stroke_width=2)
    s.path("M70,32L92,40V86H84V46Z", fill="#c0a070", opacity=0.6)


def domed_palace(s):
    s.path("M16,90V54H84V90Z", fill="#fffdf6", **ol())
    s.path("M28,54C28,30 40,22 50,10C60,22 72,30 72,54Z", fill=s.lin(
        [(0, "#ffffff"), (1, "#c8d0e0")], 28, 0, 72, 0), **ol())
    s.path("M50,10V2", **ol(2))
    for x in (8, 88):
        s.path(f"M{x - 4},90V36H{x + 4}V90Z", fill="#fffdf6", **ol(2))
        s.path(f"M{x - 5},36C{x - 5},30 {x + 5},30 {x + 5},36Z", fill="#fffdf6", **ol(1.5))
    s.path("M42,90V70C42,62 58,62 58,70V90Z", fill="#2a5aa0")


def great_wall(s):
    s.path("M4,70L30,54L56,64L96,40V58L56,82L30,72L4,88Z", fill=grad(s, "#c0a070", 40, 88, 0.25),
           **ol())
    for x, y in ((30, 54), (56, 64), (86, 46)):
        s.path(f"M{x - 7},{y + 2}V{y - 14}H{x + 7}V{y + 2}Z", fill="#a08050", **ol(2))
    d = ""
    for k in range(10):
        x = 6 + k * 9
        d += f"M{x},{72 - k * 3}v-4"
    s.path(d, stroke=INK, stroke_width=3)
    s.path("M4,96L30,80L56,90L96,66", fill="none", stroke="#3a8a3a", stroke_width=6, opacity=0.6)


def opera_house(s):
    s.path("M4,80H96V88H4Z", fill="#c0a070", **ol(2))
    for x, h, w in ((22, 40, 22), (44, 52, 26), (68, 44, 24)):
        s.path(f"M{x - w / 2},80C{x - w / 2},{80 - h} {x + w / 2},{80 - h * 0.9} {x + w / 2},80Z",
               fill=s.lin([(0, "#ffffff"), (1, "#c8d0e0")], x - w / 2, 0, x + w / 2, 0), **ol(2))
        s.path(f"M{x - w / 2 + 4},80C{x - w / 4},{80 - h * 0.6} {x + w / 4},{80 - h * 0.55} "
               f"{x + w / 2},80", fill="none", stroke="#a8b0c0", stroke_width=1.5)
    s.path("M4,92C20,88 30,96 50,92C70,88 80,96 96,92", fill="none", stroke="#4ab0ff",
           stroke_width=3)


def leaning_tower(s):
    s.group(transform="rotate(8 50 90)")
    s.path(rrect(34, 16, 32, 74, 4), fill="#fffdf6", **ol())
    for y in (28, 40, 52, 64, 76):
        s.path(f"M34,{y}H66", stroke="#a8b0c0", stroke_width=2)
        for x in (39, 47, 55, 63):
            s.rect(x - 2, y + 3, 3, 7, fill="#a8b0c0")
    s.path(rrect(38, 8, 24, 10, 3), fill="#fffdf6", **ol(2))
    s.end()
    ground(s, 92, 30)


def stone_head(s):
    ground(s)
    s.path("M30,90V40C30,18 40,8 52,8C64,8 70,18 70,30L72,56L66,60L68,74L58,80V90Z",
           fill=grad(s, "#8a8478", 8, 90, 0.3), **ol())
    s.path("M36,34H54", stroke=INK, stroke_width=4)
    s.path("M56,34L62,56L54,58", fill="none", **ol(3))
    s.path("M48,68H60", stroke=INK, stroke_width=3)
    s.path("M30,14C40,8 60,6 70,14L68,22H32Z", fill="#b0502a", **ol(2))


# --- group 17: fantasy --------------------------------------------------------------------------

def dragon(s):
    s.path("M18,84C18,60 30,52 44,52C40,40 46,26 60,24L64,12L70,24C80,26 88,34 86,44L76,46"
           "C74,54 66,58 58,60C64,70 62,84 54,90Z", fill=grad(s, "#2abf5a", 12, 90, 0.3), **ol())
    s.path("M44,52C30,40 20,22 26,10C32,22 42,28 52,34Z", fill="#1d8a3a", **ol(2))
    s.circle(70, 34, 3, fill="#ffd93b")
    s.path("M86,44C92,44 96,48 94,52", fill="none", stroke="#ff7a1a", stroke_width=4)
    for k in range(4):
        s.poly([(30 + k * 6, 62 - k * 3), (34 + k * 6, 54 - k * 3), (36 + k * 6, 62 - k * 3)],
               fill="#ffd93b")


def unicorn(s):
    s.path("M24,90C22,70 30,56 40,50C34,40 36,26 48,20L56,24C66,22 78,30 80,40C82,48 76,52 70,50"
           "C66,56 62,62 62,72L60,90Z", fill=s.rad([(0, "#ffffff"), (1, "#e0d8f0")], 50, 40, 50),
           **ol())
    s.path("M54,22L66,2L60,26Z", fill="#ffd93b", **ol(2))
    s.path("M40,50C30,44 26,32 34,22C38,30 44,32 48,30C42,36 42,44 48,48Z", fill="#ff8ad8",
           **ol(1.5))
    s.path("M30,60C24,56 24,46 28,42", fill="none", stroke="#8ad0ff", stroke_width=5)
    s.circle(66, 36, 3, fill=INK)


def phoenix(s):
    for side in (-1, 1):
        s.path(f"M50,50C{50 + side * 20},{30} {50 + side * 40},{24} {50 + side * 46},{8}"
               f"C{50 + side * 40},{36} {50 + side * 30},{48} 50,60Z",
               fill=s.lin([(0, "#ffd93b"), (1, "#e0283c")], 0, 8, 0, 60), **ol(2))
    s.path("M50,60C40,72 44,86 50,96C56,86 60,72 50,60Z", fill="#ff7a1a", **ol(2))
    s.ellipse(50, 50, 9, 14, fill="#ff7a1a", **ol(2))
    s.circle(50, 36, 7, fill="#ffb01a", **ol(2))
    s.poly([(50, 38), (56, 40), (50, 42)], fill="#ffd93b")


def wizard_hat(s):
    ground(s)
    s.ellipse(50, 82, 40, 10, fill="#2a2a8a", **ol())
    s.path("M24,80C30,60 38,30 56,10C58,30 66,60 76,80Z", fill=grad(s, "#3a3ab0", 10, 80), **ol())
    s.path("M28,72C40,76 60,76 72,72", fill="none", stroke="#ffd93b", stroke_width=5)
    star5(s, 50, 46, 8, "#ffd93b", 1.5)
    s.path("M54,22C56,26 62,24 62,20", fill="none", stroke="#ffd93b", stroke_width=2)


def magic_wand(s):
    s.path("M16,88L62,38", **ol(8))
    s.path("M16,88L62,38", stroke="#1b1c22", stroke_width=5)
    s.path("M20,84L26,78", stroke="#ffffff", stroke_width=5)
    star5(s, 68, 32, 18, "#ffd93b", rot=15)
    for x, y, r in ((40, 20, 4), (86, 56, 5), (84, 14, 3)):
        star5(s, x, y, r, "#ffffff", 1)


def crystal_ball(s):
    s.path("M26,92L32,74H68L74,92Z", fill="#8a5a2a", **ol())
    s.circle(50, 46, 32, fill=s.rad([(0, "#ffffff"), (0.4, "#d8b8ff"), (1, "#6a3ac4")], 40, 34,
                                    40), **ol())
    shine(s, 38, 32, 8, 5, 0.8)
    star5(s, 56, 52, 6, "#ffffff", 1)


def fairy(s):
    for side in (-1, 1):
        s.ellipse(50 + side * 18, 40, 16, 22, fill="#bfe8ff", opacity=0.8, **ol(1.8),
                  transform=f"rotate({side * 25} {50 + side * 18} 40)")
        s.ellipse(50 + side * 14, 62, 10, 14, fill="#ffc8e8", opacity=0.8, **ol(1.5),
                  transform=f"rotate({side * 40} {50 + side * 14} 62)")
    s.path("M42,86L50,50L58,86Z", fill="#ff8ad8", **ol(2))
    s.circle(50, 40, 9, fill="#ffe0c8", **ol(2))
    s.path("M41,38C40,28 60,28 59,38C56,32 44,32 41,38Z", fill="#ffd93b")
    star5(s, 74, 20, 6, "#ffd93b", 1)


def griffin(s):
    s.path("M20,86C18,68 26,58 40,56L56,58C64,60 70,70 70,86Z", fill=grad(s, "#c9952c", 56, 86),
           **ol())
    s.path("M40,58C24,44 22,24 30,12C36,28 48,36 56,42Z", fill="#fff4d8", **ol(2))
    s.path("M56,58C56,42 62,32 72,30C82,30 86,38 84,46L92,50L80,54C76,58 68,60 60,60Z",
           fill="#fffdf6", **ol())
    s.circle(74, 40, 2.8, fill=INK)
    s.poly([(84, 46), (94, 50), (84, 54)], fill="#ffb01a", **ol(1.5))


def mermaid(s):
    s.path("M44,50C40,66 46,78 60,86L74,80L66,92L80,94L70,84C58,78 54,66 58,50Z",
           fill=grad(s, "#2ac0a0", 50, 94), **ol())
    s.path("M42,50C42,40 58,40 58,50Z", fill="#ff8ab0", **ol(1.5))
    s.circle(50, 30, 10, fill="#ffe0c8", **ol(2))
    s.path("M40,28C40,14 60,14 60,28C64,40 62,54 56,60C58,44 56,34 50,24C44,34 42,44 44,60"
           "C38,54 36,40 40,28Z", fill="#e0283c", **ol(1.5))


def genie(s):
    s.path("M30,92C40,86 34,76 46,72C36,66 38,58 50,56C62,58 64,66 54,72C66,76 60,86 70,92Z",
           fill="#8ad0ff", opacity=0.8, **ol(1.5))
    s.path("M32,56C32,40 68,40 68,56Z", fill="#4a6ad8", **ol(2))
    s.circle(50, 32, 12, fill="#6a9aff", **ol(2))
    s.path("M38,26C38,12 62,12 62,26Z", fill="#e0283c", **ol(1.5))
    s.circle(50, 14, 3, fill="#ffd93b")
    s.path("M44,38Q50,42 56,38", fill="none", **ol(1.5))
    s.path("M26,52L18,40M74,52L82,40", **ol(4))


# --- group 18: time -----------------------------------------------------------------------------

def clock_face(s, cx, cy, r, rim="#f2c94c", face="#fffdf6", h=300, m=60):
    s.circle(cx, cy, r, fill=s.lin([(0, shade(rim, 0.4)), (1, shade(rim, -0.4))], 0, cy - r, 0,
                                   cy + r), **ol())
    s.circle(cx, cy, r * 0.8, fill=face, **ol(1.5))
    for k in range(12):
        x0, y0 = polar(cx, cy, r * 0.68, k * 30)
        x1, y1 = polar(cx, cy, r * 0.76, k * 30)
        s.line(x0, y0, x1, y1, stroke=INK, stroke_width=2)
    hx, hy = polar(cx, cy, r * 0.4, h)
    mx, my = polar(cx, cy, r * 0.6, m)
    s.path(f"M{f(cx)},{f(cy)}L{f(hx)},{f(hy)}M{f(cx)},{f(cy)}L{f(mx)},{f(my)}", **ol(3))
    s.circle(cx, cy, 2.5, fill="#c0182d")


def hourglass(s):
    s.path(rrect(22, 8, 56, 10, 3), fill="#8a5a2a", **ol(2))
    s.path(rrect(22, 82, 56, 10, 3), fill="#8a5a2a", **ol(2))
    s.path("M30,18H70C70,38 54,44 54,50C54,56 70,62 70,82H30C30,62 46,56 46,50C46,44 30,38 30,18Z",
           fill="#bfe8ff", opacity=0.7, **ol())
    s.path("M36,26H64C62,36 52,42 50,46C48,42 38,36 36,26Z", fill="#ffc24a")
    s.path("M36,80C40,68 46,66 50,64C54,66 60,68 64,80Z", fill="#ffc24a")
    s.path("M50,50V64", stroke="#ffc24a", stroke_width=2)


def pocket_watch(s):
    s.path("M50,16V6", **ol(3))
    s.circle(50, 6, 4, fill="none", **ol(2.5))
    s.path(rrect(44, 12, 12, 8, 2), fill="#f2c94c", **ol(1.5))
    clock_face(s, 50, 54, 34)
    s.path("M84,54C92,60 90,74 80,80", fill="none", stroke="#c9952c", stroke_width=3,
           stroke_dasharray="3,3")


def alarm_clock(s):
    for x in (24, 76):
        s.circle(x, 24, 11, fill="#f2c94c", **ol(2))
    s.path("M28,80L20,90M72,80L80,90", **ol(4))
    clock_face(s, 50, 54, 34, rim="#e0283c", h=240, m=0)
    s.path("M50,14V20", **ol(4))


def sundial(s):
    s.ellipse(50, 72, 42, 16, fill="#c0b8a8", **ol())
    s.ellipse(50, 68, 42, 16, fill="#e0d8c8", **ol())
    for k in range(9):
        a = -80 + k * 20
        x, y = 50 + 36 * math.sin(math.radians(a)), 68 - 12 * math.cos(math.radians(a))
        s.line(50, 68, x, y, stroke="#8a8478", stroke_width=1.2)
    s.path("M50,68L50,34L64,68Z", fill="#8a8478", **ol(2))
    s.path("M50,68L76,62", stroke="#5a5448", stroke_width=4, opacity=0.5)


def cuckoo_clock(s):
    s.path("M12,36L50,6L88,36Z", fill="#6a3a1a", **ol())
    s.path(rrect(20, 34, 60, 50, 3), fill="#a0602a", **ol())
    clock_face(s, 50, 60, 17, rim="#f2c94c")
    s.path(rrect(42, 18, 16, 14, 2), fill="#3a2010", **ol(1.5))
    s.circle(50, 26, 4, fill="#ffd93b")
    s.path("M38,84V94M62,84V90", **ol(2))
    s.circle(38, 94, 3, fill="#f2c94c")
    s.circle(62, 90, 3, fill="#f2c94c")


def stopwatch(s):
    s.path(rrect(42, 6, 16, 10, 2), fill="#c9ccd4", **ol(2))
    s.path("M74,24L80,18", **ol(4))
    clock_face(s, 50, 56, 34, rim="#c9ccd4", h=0, m=0)
    s.path("M50,56L62,34", stroke="#c0182d", stroke_width=3)


def calendar(s):
    s.path(rrect(16, 18, 68, 70, 8), fill="#fffdf6", **ol())
    s.path(rrect(16, 18, 68, 20, 8), fill="#e0283c", **ol(2))
    s.rect(16, 30, 68, 8, fill="#e0283c")
    for x in (30, 70):
        s.path(rrect(x - 3, 10, 6, 16, 3), fill="#8a94a4", **ol(1.5))
    for r in range(4):
        for c in range(5):
            s.rect(22 + c * 12, 44 + r * 10, 8, 6, rx=1, fill="#c9ccd4")
    s.circle(52, 57, 7, fill="none", stroke="#e0283c", stroke_width=3)


def wristwatch(s):
    s.path(rrect(36, 4, 28, 92, 8), fill="#5a3a1a", **ol())
    for y in (16, 24, 76, 84):
        s.circle(50, y, 2, fill="#f2c94c")
    clock_face(s, 50, 50, 24, rim="#c9ccd4", h=60, m=300)


def grandfather_clock(s):
    s.path("M30,92V36H70V92Z", fill=grad(s, "#6a3a1a", 36, 92), **ol())
    s.path("M26,36C26,14 74,14 74,36Z", fill="#8a4a22", **ol())
    clock_face(s, 50, 32, 14, rim="#f2c94c")
    s.path(rrect(40, 52, 20, 32, 3), fill="#2a1a0a", **ol(1.5))
    s.path("M50,52V74", stroke="#f2c94c", stroke_width=2)
    s.circle(50, 76, 6, fill="#f2c94c", **ol(1.5))


def time_machine(s):
    s.ellipse(50, 84, 40, 8, fill="#3a3b42", **ol())
    s.path("M24,82C20,56 34,40 50,40C66,40 80,56 76,82Z", fill="#8ac0ff", opacity=0.4, **ol())
    clock_face(s, 50, 24, 16, rim="#f2c94c", h=120, m=240)
    for k in range(3):
        s.path(f"M{30 + k * 10},{78 - k * 8}C{40 + k * 6},{60 - k * 4} {60 - k * 6},{60 - k * 4} "
               f"{70 - k * 10},{78 - k * 8}", fill="none", stroke="#ffd93b", stroke_width=2.5)
    s.path("M50,40V62", stroke="#ffd93b", stroke_width=3)


# --- group 19: roulette ------------------------------------------------------------------------

def roulette_wheel(s):
    from table import WHEEL, BLACK_NUMS
    from wheels import ZEROS
    s.circle(50, 50, 44, fill="#6a3a1a", **ol())
    step = 360 / len(WHEEL)
    for i, n in enumerate(WHEEL):
        col = "#1ea557" if n in ZEROS else ("#24252b" if n in BLACK_NUMS else "#d4243a")
        s.path(sector(50, 50, 26, 40, i * step, (i + 1) * step), fill=col)
    s.circle(50, 50, 40, fill="none", stroke="#f2c94c", stroke_width=2)
    s.circle(50, 50, 26, fill=rgrad(s, "#a0602a", 44, 44, 30), stroke="#f2c94c", stroke_width=2)
    for a in (0, 90, 180, 270):
        x, y = polar(50, 50, 20, a)
        s.line(50, 50, x, y, stroke="#f2c94c", stroke_width=3)
    s.circle(50, 50, 5, fill="#f2c94c", **ol(1.2))


def ivory_ball(s):
    ground(s)
    s.circle(50, 50, 32, fill=s.rad([(0, "#ffffff"), (0.6, "#f4ecd8"), (1, "#b8ac90")], 40, 38,
                                    40), **ol())
    shine(s, 38, 36, 9, 6, 0.9)


def croupier_rake(s):
    s.path("M14,90L66,30", **ol(7))
    s.path("M14,90L66,30", stroke="#c08a4a", stroke_width=4)
    s.path("M52,18L86,46L80,52L46,24Z", fill="#8a5a2a", **ol(2))
    s.circle(72, 68, 10, fill="#d4243a", **ol(2))
    s.circle(72, 68, 5, fill="#ffffff", opacity=0.7)


def chip_of(s, col, ins):
    ground(s)
    s.circle(50, 50, 36, fill=rgrad(s, col, 42, 40, 44), **ol())
    for k in range(8):
        s.path(sector(50, 50, 26, 35, k * 45 - 8, k * 45 + 8), fill=ins)
    s.circle(50, 50, 22, fill=shade(col, -0.3), stroke=ins, stroke_width=2,
             stroke_dasharray="4,3")
    s.poly(diamond(50, 50, 8, 11), fill=ins, opacity=0.9)


def chip_red(s):
    chip_of(s, "#d4243a", "#ffffff")


def chip_black(s):
    chip_of(s, "#2a2b31", "#f2c94c")


def chip_green(s):
    chip_of(s, "#1d9a4c", "#fff4c8")


def double_zero(s):
    # two green pockets side by side with a ball resting in one
    for x in (28, 72):
        s.path(rrect(x - 20, 22, 40, 56, 10), fill=grad(s, "#1ea557", 22, 78), **ol())
        s.path(circ(x, 50, 13) + circ(x, 50, 6), fill="#ffffff", fill_rule="evenodd")
    s.circle(72, 84, 8, fill="#ffffff", **ol(1.5))


def lucky_seven(s):
    s.path("M20,14H80V26L50,90H32L62,30H20Z", fill=grad(s, "#e0283c", 14, 90), **ol(3))
    s.path("M24,18H76", stroke="#ffffff", stroke_width=2, opacity=0.5)
    star5(s, 80, 76, 9, "#ffd93b", 1.5)


def jackpot(s):
    s.path(rrect(8, 28, 84, 44, 10), fill=grad(s, "#c0182d", 28, 72), **ol())
    for k in range(3):
        x = 22 + k * 28
        s.path(rrect(x - 11, 36, 22, 28, 3), fill="#fffdf6", **ol(1.5))
        s.path(f"M{x - 6},42H{x + 6}L{x - 1},58", fill="none", stroke="#e0283c", stroke_width=3)
    for k in range(7):
        s.circle(14 + k * 12, 22, 3.5, fill="#ffd93b", **ol(1))
        s.circle(14 + k * 12, 78, 3.5, fill="#ffd93b", **ol(1))


def golden_wheel(s):
    s.circle(50, 50, 44, fill=s.lin([(0, "#fff4b8"), (0.5, "#f2c94c"), (1, "#8a5a10")], 10, 6, 90,
                                     94), **ol())
    from wheels import AMERICAN
    step = 360 / AMERICAN.pockets
    for i in range(AMERICAN.pockets):
        s.path(sector(50, 50, 26, 38, i * step, (i + 1) * step),
               fill="#fff4b8" if i % 2 == 0 else "#c9952c")
    s.circle(50, 50, 26, fill="#a0700a", stroke="#fff4b8", stroke_width=2)
    star5(s, 50, 50, 14, "#fff4b8", 1.5)
    for x, y in ((14, 14), (86, 20), (84, 84)):
        star5(s, x, y, 5, "#ffffff", 0.8)


ITEMS = {name: fn for name, fn in globals().items() if callable(fn) and not name.startswith("_")}
ITEMS["crown"] = crown_item

"""Symbol icons drawn in a 100 x 100 box, placed on buttons with a transform.

Each icon draws with the given main colour (usually ivory) and a dark outline under it, so it
reads on any button colour.
"""
import math

from svg import circ, f, polar, pts_path, rrect, sector, star_pts

OUTLINE = "#1a0e02"


def place(s, name, x, y, size, col="#fff8e6", outline=True):
    """Draws icon `name` into the square at (x, y) of side `size`."""
    k = size / 100
    if outline:
        s.group(transform=f"translate({f(x + size * 0.02)} {f(y + size * 0.04)}) scale({f(k)})",
                opacity=0.45)
        ICONS[name](s, OUTLINE)
        s.end()
    s.group(transform=f"translate({f(x)} {f(y)}) scale({f(k)})")
    ICONS[name](s, col)
    s.end()


def _arc_arrow(s, col, a0, a1, r=32, w=11, cx=50, cy=50):
    """A thick arc from a0 to a1 (clockwise degrees) with an arrow head at a1."""
    s.path(sector(cx, cy, r - w / 2, r + w / 2, a0, a1), fill=col)
    tip = polar(cx, cy, r, a1 + 16)
    b1 = polar(cx, cy, r + w * 1.25, a1 - 1)
    b2 = polar(cx, cy, r - w * 1.25, a1 - 1)
    s.poly([b1, tip, b2], fill=col)


def spin(s, col):
    _arc_arrow(s, col, 30, 300)
    s.circle(50, 50, 9, fill=col)


def quick(s, col):
    """A lightning bolt: quick spin."""
    s.poly([(58, 8), (24, 56), (46, 56), (38, 92), (76, 40), (53, 40), (64, 8)], fill=col)


def rebet(s, col):
    _arc_arrow(s, col, 200, 340, r=30)
    _arc_arrow(s, col, 20, 160, r=30)
    s.circle(50, 50, 7, fill=col)


def clear(s, col):
    # a chip, struck out by a red cross badge
    pts = []
    s.circle(42, 50, 34, fill=col)
    for i in range(6):
        s.path(sector(42, 50, 24, 34, i * 60 - 10, i * 60 + 10), fill="#8d1a26", opacity=0.75)
    s.circle(42, 50, 17, fill="none", stroke="#8d1a26", stroke_width=3, opacity=0.75)
    s.circle(74, 72, 22, fill="#e0283c", stroke=col, stroke_width=5)
    s.path("M66,64L82,80M82,64L66,80", stroke=col, stroke_width=7, stroke_linecap="round")


def back(s, col):
    s.path("M14,50L46,20V36H84V64H46V80Z", fill=col, stroke=col, stroke_width=4,
           stroke_linejoin="round")


def paytable(s, col):
    for k, y in enumerate((24, 44, 64, 84)):
        s.circle(20, y - 4, 6, fill=col)
        s.path(rrect(32, y - 10, 54, 11, 5), fill=col)


def history(s, col):
    s.circle(50, 52, 36, fill="none", stroke=col, stroke_width=9)
    s.path("M50,30V52L66,62", fill="none", stroke=col, stroke_width=9, stroke_linecap="round",
           stroke_linejoin="round")
    s.poly([(6, 30), (26, 12), (30, 38)], fill=col)


def settings(s, col):
    pts = []
    for i in range(8):
        a = i * 45
        pts += [polar(50, 50, 33, a - 15), polar(50, 50, 45, a - 9), polar(50, 50, 45, a + 9),
                polar(50, 50, 33, a + 15)]
    s.path(pts_path(pts) + circ(50, 50, 13), fill=col, fill_rule="evenodd")


def shop(s, col):
    s.path("M6,18H20L32,62H78L88,30H26", fill="none", stroke=col, stroke_width=8,
           stroke_linejoin="round", stroke_linecap="round")
    s.path("M30,44H82", stroke=col, stroke_width=6)
    s.circle(38, 80, 8, fill=col)
    s.circle(72, 80, 8, fill=col)


def video(s, col):
    s.path(rrect(8, 24, 62, 52, 10), fill=col)
    s.poly([(72, 42), (94, 28), (94, 72), (72, 58)], fill=col)
    s.poly([(30, 36), (52, 50), (30, 64)], fill="#c0182d")


def bonus(s, col):
    s.circle(50, 54, 38, fill=col)
    s.circle(50, 54, 29, fill="#d69a1e")
    s.path("M50,34V56L64,64", fill="none", stroke=col, stroke_width=8, stroke_linecap="round",
           stroke_linejoin="round")
    s.path(rrect(40, 6, 20, 10, 3), fill=col)


def gift(s, col):
    s.path(rrect(12, 44, 76, 48, 6), fill=col)
    s.path(rrect(6, 30, 88, 18, 5), fill=col)
    s.rect(44, 30, 12, 62, fill="#c0182d")
    s.path("M50,30C38,8 14,14 24,28C28,32 40,31 50,30C60,31 72,32 76,28C86,14 62,8 50,30Z",
           fill="#c0182d")


def trophy(s, col):
    s.path("M26,10H74V34C74,54 62,64 50,64C38,64 26,54 26,34Z", fill=col)
    s.path("M26,18H10C10,38 20,44 28,44M74,18H90C90,38 80,44 72,44", fill="none", stroke=col,
           stroke_width=7)
    s.rect(44, 62, 12, 14, fill=col)
    s.path(rrect(28, 76, 44, 14, 4), fill=col)
    s.path(pts_path(star_pts(50, 32, 13, 5.5)), fill="#d69a1e")


def music(s, col):
    s.path("M36,70V20L82,10V60", fill="none", stroke=col, stroke_width=9, stroke_linejoin="round")
    s.ellipse(26, 72, 14, 11, fill=col)
    s.ellipse(72, 62, 14, 11, fill=col)
    s.path("M36,28L82,18", stroke=col, stroke_width=12)


def sound(s, col):
    s.poly([(10, 36), (30, 36), (52, 16), (52, 84), (30, 64), (10, 64)], fill=col)
    s.path(sector(52, 50, 16, 24, 50, 130), fill=col)
    s.path(sector(52, 50, 32, 40, 45, 135), fill=col)


def off_slash(s, col):
    s.path("M12,88L88,12", stroke="#e0283c", stroke_width=12, stroke_linecap="round")


def close(s, col):
    s.path("M24,24L76,76M76,24L24,76", stroke=col, stroke_width=15, stroke_linecap="round")


def plus(s, col):
    s.path("M50,18V82M18,50H82", stroke=col, stroke_width=15, stroke_linecap="round")


def left(s, col):
    s.path("M64,14L28,50L64,86", fill="none", stroke=col, stroke_width=15, stroke_linecap="round",
           stroke_linejoin="round")


def right(s, col):
    s.path("M36,14L72,50L36,86", fill="none", stroke=col, stroke_width=15, stroke_linecap="round",
           stroke_linejoin="round")


def tick(s, col):
    s.path("M16,52L40,76L86,24", fill="none", stroke=col, stroke_width=15, stroke_linecap="round",
           stroke_linejoin="round")


def lock(s, col):
    s.path("M30,44V32C30,8 70,8 70,32V44", fill="none", stroke=col, stroke_width=10)
    s.path(rrect(20, 42, 60, 48, 8), fill=col)
    s.circle(50, 62, 7, fill="#3a2a10")
    s.rect(47, 64, 6, 14, fill="#3a2a10")


def info(s, col):
    s.circle(50, 20, 10, fill=col)
    s.path(rrect(40, 36, 20, 52, 6), fill=col)


def mail(s, col):
    s.path(rrect(8, 22, 84, 58, 8), fill=col)
    s.path("M12,28L50,56L88,28", fill="none", stroke="#6b4a10", stroke_width=6,
           stroke_linejoin="round")


def heart(s, col):
    s.path("M50,86C20,62 6,46 6,30C6,14 20,6 32,8C42,10 48,18 50,24C52,18 58,10 68,8"
           "C80,6 94,14 94,30C94,46 80,62 50,86Z", fill=col)


def globe(s, col):
    s.circle(50, 50, 40, fill="none", stroke=col, stroke_width=7)
    s.ellipse(50, 50, 18, 40, fill="none", stroke=col, stroke_width=6)
    s.path("M12,38H88M12,62H88M50,10V90", stroke=col, stroke_width=6)


def book(s, col):
    s.path("M50,24C38,14 20,14 8,18V84C20,80 38,80 50,88C62,80 80,80 92,84V18C80,14 62,14 50,24Z",
           fill=col)
    s.path("M50,26V86", stroke="#6b4a10", stroke_width=4)


def grid(s, col):
    for x in (12, 54):
        for y in (12, 54):
            s.path(rrect(x, y, 34, 34, 8), fill=col)


def door(s, col):
    s.path("M20,10H70V90H20Z", fill="none", stroke=col, stroke_width=8, stroke_linejoin="round")
    s.poly([(20, 10), (56, 20), (56, 96), (20, 90)], fill=col)
    s.path("M66,50H94M82,38L94,50L82,62", fill="none", stroke=col, stroke_width=7,
           stroke_linecap="round", stroke_linejoin="round")


def star_icon(s, col):
    s.path(pts_path(star_pts(50, 54, 46, 19)), fill=col)


def chips_icon(s, col):
    for k in range(4):
        y = 78 - k * 14
        s.ellipse(50, y, 36, 12, fill="#7a5412")
        s.ellipse(50, y - 4, 36, 12, fill=col)
        for a in (-24, 0, 24):
            s.rect(50 + a - 3, y - 10, 6, 12, fill="#c0182d", opacity=0.8)


def hand(s, col):
    s.path("M38,92C30,80 16,66 12,58C8,50 16,44 24,50L34,60V18C34,8 48,8 48,18V46"
           "C48,38 60,38 60,46V50C60,42 72,42 72,50V54C72,46 84,46 84,54V72C84,82 78,92 72,92Z",
           fill=col, stroke="#6b4a10", stroke_width=3, stroke_linejoin="round")


def dice_rate(s, col):
    s.path(pts_path(star_pts(50, 52, 44, 18)), fill=col)
    s.path(pts_path(star_pts(50, 52, 26, 11)), fill="#d69a1e")


def warning(s, col):
    s.path("M50,8L94,86H6Z", fill=col, stroke=col, stroke_width=8, stroke_linejoin="round")
    s.path(rrect(44, 32, 12, 32, 5), fill="#c0182d")
    s.circle(50, 74, 6.5, fill="#c0182d")


def coins_empty(s, col):
    # an empty dish with an arrow into it: "not enough chips"
    s.path("M8,58Q50,98 92,58Z", fill=col)
    s.path("M50,10V44M36,32L50,46L64,32", fill="none", stroke=col, stroke_width=9,
           stroke_linecap="round", stroke_linejoin="round")


def undo(s, col):
    # an arrow turning back, anticlockwise
    s.path(sector(50, 54, 21, 33, 250, 470), fill=col)
    s.poly([(8, 44), (32, 44), (20, 22)], fill=col)


def double(s, col):
    # two chips, one over the other
    for cx, cy in ((40, 60), (60, 40)):
        s.circle(cx, cy, 27, fill=col, stroke="#1a0e02", stroke_width=3)
        for i in range(6):
            s.path(sector(cx, cy, 18, 27, i * 60 - 9, i * 60 + 9), fill="#7a4a12", opacity=0.8)


def track(s, col):
    # the oval of the racetrack with a pocket marked on it
    s.path("M30,22H70A28,28 0 0 1 70,78H30A28,28 0 0 1 30,22Z", fill="none", stroke=col,
           stroke_width=11)
    s.circle(70, 22, 9, fill="#e0283c", stroke=col, stroke_width=3)


def pencil(s, col):
    # a pencil lying from the lower left to the upper right: rename
    s.poly([(14, 86), (20, 64), (68, 16), (84, 32), (36, 80)], fill=col)
    s.poly([(14, 86), (20, 64), (36, 80)], fill="#d9b47a")
    s.poly([(14, 86), (17, 75), (25, 83)], fill="#1a0e02")
    s.poly([(62, 22), (68, 16), (84, 32), (78, 38)], fill="#c0182d")


def save_into(s, col):
    # an arrow down into an open tray: keep the chips on the table here
    s.path("M50,8V52M32,36L50,54L68,36", fill="none", stroke=col, stroke_width=11,
           stroke_linecap="round", stroke_linejoin="round")
    s.path("M12,58V86H88V58", fill="none", stroke=col, stroke_width=10, stroke_linecap="round",
           stroke_linejoin="round")


def autoplay(s, col):
    # a turning arrow round a play sign: rounds that play themselves
    _arc_arrow(s, col, 40, 320, r=36, w=9)
    s.poly([(40, 30), (40, 70), (72, 50)], fill=col, stroke=col, stroke_width=4,
           stroke_linejoin="round")


ICONS = {
    "spin": spin, "quick": quick, "rebet": rebet, "clear": clear, "back": back, "paytable": paytable,
    "history": history, "settings": settings, "shop": shop, "video": video, "bonus": bonus,
    "gift": gift, "trophy": trophy, "music": music, "sound": sound, "off": off_slash,
    "close": close, "plus": plus, "left": left, "right": right, "tick": tick, "lock": lock,
    "info": info, "mail": mail, "heart": heart, "globe": globe, "book": book, "grid": grid,
    "door": door, "star": star_icon, "chips": chips_icon, "hand": hand, "rate": dice_rate,
    "warning": warning, "coins_empty": coins_empty, "undo": undo, "double": double,
    "track": track, "pencil": pencil, "save_into": save_into, "autoplay": autoplay,
}

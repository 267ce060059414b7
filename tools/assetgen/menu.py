"""The menu: background, logo, room cards, album and more-games entries, cross-promotion."""
import math

from common import chip, coin, gem, gold_fill, gold_frame, sparkle, star
from icons import place
from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_MID, Svg, circ, diamond, f, polar, pts_path,
                 rrect, sector, shade, star_pts)
from table import WHEEL, BLACK_NUMS
from wheels import ZEROS


def menu_bg():
    w, h = 1280, 720
    s = Svg(w, h)
    s.rect(0, 0, w, h, fill=s.rad([(0, "#1c5a3a"), (0.5, "#0b3321"), (1, "#03120b")],
                                  w / 2, h * 0.35, w * 0.7))
    # a great faint wheel behind everything
    c = (w / 2, h * 0.55)
    step = 360 / len(WHEEL)
    for i, n in enumerate(WHEEL):
        col = "#2a8a4f" if n in ZEROS else ("#000000" if n in BLACK_NUMS else "#a3122a")
        s.path(sector(c[0], c[1], 430, 520, i * step, (i + 1) * step), fill=col, opacity=0.12)
    for r in (430, 520, 540):
        s.circle(c[0], c[1], r, fill="none", stroke=GOLD_MID, stroke_width=2, opacity=0.18)
    # art-deco rays from the top
    for i in range(-7, 8):
        a = 180 + i * 9
        p = [(w / 2, -40), polar(w / 2, -40, 900, a - 2.2), polar(w / 2, -40, 900, a + 2.2)]
        s.poly(p, fill="#fff2c0", opacity=0.035)
    s.circle(w / 2, -40, 460, fill=s.rad([(0, "#fff2c0", 0.2), (0.6, "#fff2c0", 0.07),
                                          (1, "#fff2c0", 0)], w / 2, -40, 460))
    # gold bands top and bottom with a diamond chain
    for y in (86, 636):
        s.rect(0, y, w, 3, fill=GOLD_MID, opacity=0.8)
        s.rect(0, y + 7, w, 1.2, fill=GOLD_LIGHT, opacity=0.5)
        for x in range(20, w, 40):
            s.poly(diamond(x, y + 1.5, 5, 6), fill=GOLD_MID, opacity=0.8)
    s.rect(0, 0, w, 86, fill="#000000", opacity=0.35)
    s.rect(0, 640, w, 80, fill="#000000", opacity=0.35)
    s.rect(0, 0, w, h, fill=s.rad([(0, "#000000", 0), (0.75, "#000000", 0), (1, "#000000", 0.5)],
                                  w / 2, h / 2, w * 0.62))
    s.save("Textures/Menu/bg_menu", "menu background, full screen; top bar 0..86, bottom bar "
           "640..720")


def logo():
    """Pocket 38 emblem: a stylised 3 and 8 drawn as strokes inside a gold wheel medallion."""
    w, h = 360, 200
    s = Svg(w, h)
    c = (w / 2, h / 2)
    step = 360 / len(WHEEL)
    s.ellipse(c[0], c[1] + 6, 170, 90, fill="#000000", opacity=0.35)
    s.path(rrect(10, 20, w - 20, h - 40, 80), fill=gold_fill(s, 0, 20, 0, h - 20))
    s.path(rrect(18, 28, w - 36, h - 56, 72), fill=s.lin([(0, "#1a1b22"), (1, "#050507")], 0, 28,
                                                         0, h - 28))
    # a ring of pockets along the plate's rim (tiny wheel motif at both ends), far enough out
    # that neither digit touches a wheel
    for side in (-1, 1):
        cx = c[0] + side * 122
        for i, n in enumerate(WHEEL):
            col = "#1ea557" if n in ZEROS else ("#26272e" if n in BLACK_NUMS else "#c0182d")
            s.path(sector(cx, c[1], 22, 34, i * step, (i + 1) * step), fill=col)
        s.circle(cx, c[1], 34, fill="none", stroke=GOLD_MID, stroke_width=2)
        s.circle(cx, c[1], 22, fill=s.rad([(0, "#a0602a"), (1, "#3a1a07")], cx, c[1], 22),
                 stroke=GOLD_MID, stroke_width=2)
        s.circle(cx, c[1], 7, fill=gold_fill(s, cx, c[1] - 7, cx, c[1] + 7))
        x, y = polar(cx, c[1], 28, 30 if side < 0 else 200)
        s.circle(x, y, 4, fill="#ffffff")
    # the "3" and the "8" as gold strokes, centred between the wheels (15 clear on each side)
    g = s.lin(GOLD, 0, 48, 0, 152)
    three = "M134,62C150,48 178,50 180,70C182,88 166,96 152,98C168,98 186,106 184,126" \
            "C182,150 148,154 130,138"
    eight = "M232,98C250,92 256,82 254,72C252,54 214,54 212,72C210,86 226,94 232,98" \
            "C244,104 260,112 258,128C256,150 210,152 206,128C204,114 218,104 232,98Z"
    for d in (three, eight):
        s.path(d, fill="none", stroke="#000000", stroke_width=20, stroke_linecap="round",
               stroke_linejoin="round", opacity=0.5, transform="translate(-15 4)")
        s.path(d, fill="none", stroke=g, stroke_width=16, stroke_linecap="round",
               stroke_linejoin="round", transform="translate(-15 0)")
        s.path(d, fill="none", stroke="#fffbe0", stroke_width=3, stroke_linecap="round",
               stroke_linejoin="round", opacity=0.55, transform="translate(-15 0)")
    sparkle(s, 235, 58, 12)
    sparkle(s, 117, 140, 8)
    s.save("Textures/Menu/logo", "Pocket 38 emblem (stylised 38 between two little wheels)")


ROOMS = [
    # felt colour, trim, chips shown, title
    ("#1d7a48", "bronze", 1, "low stakes: green felt, bronze trim, a single chip"),
    ("#1f4f9a", "silver", 3, "mid stakes: blue felt, silver trim, a short stack"),
    ("#9a1428", "gold", 6, "high stakes: red velvet, gold trim, two stacks"),
    ("#2a0f3f", "gold", 10, "high roller: black-violet, gold and gems, a crown and towers"),
]
TRIMS = {
    "bronze": [(0, "#f4c9a0"), (0.4, "#c27a3e"), (1, "#5a2e10")],
    "silver": [(0, "#ffffff"), (0.4, "#c2c8d2"), (1, "#5a606c")],
    "gold": GOLD,
}


def chip_stack(s, cx, base_y, n, idx, r=26):
    """A side view stack of n chips."""
    body = ["#2f6fd8", "#c8202f", "#1d9a4c", "#24252b", "#7b35c4"][idx]
    for k in range(n):
        y = base_y - k * 7
        s.ellipse(cx, y + 3, r, r * 0.38, fill=shade(body, -0.5))
        s.rect(cx - r, y - 3, 2 * r, 6, fill=shade(body, -0.2))
        for a in (-0.7, -0.2, 0.35, 0.8):
            s.rect(cx + a * r - 2.5, y - 3, 5, 6, fill="#ffffff", opacity=0.8)
        s.ellipse(cx, y - 3, r, r * 0.38, fill=body)
    top = base_y - (n - 1) * 7 - 3
    s.ellipse(cx, top, r * 0.62, r * 0.22, fill=shade(body, -0.3))
    # edge inserts on the top chip (dashes drawn as marks: nanosvg mis-dashes ellipses)
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        x, y = cx + r * 0.82 * math.cos(a), top + r * 0.38 * 0.82 * math.sin(a)
        s.ellipse(x, y, r * 0.12, r * 0.06, fill="#ffffff", opacity=0.85)


def room_card(i):
    felt, trim, nchips, doc = ROOMS[i]
    w, h = 260, 360
    s = Svg(w, h)
    s.path(rrect(6, 12, w - 12, h - 12, 24), fill="#000000", opacity=0.45)
    s.path(rrect(0, 0, w, h - 6, 24), fill=s.lin(TRIMS[trim], 0, 0, w * 0.3, h))
    s.path(rrect(8, 8, w - 16, h - 22, 18), fill=s.rad([(0, shade(felt, 0.25)), (0.7, felt),
                                                        (1, shade(felt, -0.55))],
                                                       w / 2, h * 0.35, h * 0.7))
    # spotlight
    s.ellipse(w / 2, 40, 120, 150, fill=s.rad([(0, "#ffffff", 0.25), (1, "#ffffff", 0)], w / 2,
                                              40, 150))
    # a small wheel as the card's medallion, richer by room
    cx, cy, R = w / 2, 118, 70 + i * 4
    step = 360 / len(WHEEL)
    s.circle(cx, cy + 4, R + 6, fill="#000000", opacity=0.35)
    s.circle(cx, cy, R + 6, fill=s.lin(TRIMS[trim], 0, cy - R, 0, cy + R))
    for k, n in enumerate(WHEEL):
        col = "#1ea557" if n in ZEROS else ("#26272e" if n in BLACK_NUMS else "#c0182d")
        s.path(sector(cx, cy, R * 0.62, R, k * step, (k + 1) * step), fill=col)
    s.circle(cx, cy, R * 0.62, fill=s.rad([(0, "#a0602a"), (1, "#3a1a07")], cx, cy, R * 0.62),
             stroke=GOLD_MID, stroke_width=2)
    for a in (0, 90, 180, 270):
        x, y = polar(cx, cy, R * 0.5, a)
        s.path(f"M{f(cx)},{f(cy)}L{f(x)},{f(y)}", stroke=GOLD_MID, stroke_width=4)
    s.circle(cx, cy, 9, fill=s.lin(TRIMS[trim], 0, cy - 9, 0, cy + 9))
    # chips in front
    if i == 0:
        chip(s, w / 2, 226, 30, 0)
    elif i == 1:
        chip_stack(s, w / 2, 240, 3, 0)
    elif i == 2:
        chip_stack(s, w / 2 - 34, 244, 4, 1)
        chip_stack(s, w / 2 + 34, 244, 6, 3)
    else:
        chip_stack(s, w / 2 - 56, 246, 5, 3, r=24)
        chip_stack(s, w / 2, 250, 8, 4, r=26)
        chip_stack(s, w / 2 + 56, 246, 6, 1, r=24)
        # a crown over the medallion
        crown(s, w / 2, 36, 34)
        for x, y in ((30, 60), (230, 74), (40, 200), (222, 190)):
            sparkle(s, x, y, 10)
    if i >= 2:
        for x, y in ((26, 26), (w - 26, 26)):
            gem(s, x, y, 7, "#e0283c" if i == 2 else "#a44dff")
    # stars: one per room level
    for k in range(i + 1 if i < 3 else 0):
        x = w / 2 + (k - i / 2) * 26
        star(s, x, 22, 10)
    # plate for the room's name and bet range (engine text)
    s.path(rrect(18, 270, w - 36, 66, 14), fill="#000000", opacity=0.55,
           stroke=s.lin(TRIMS[trim], 0, 270, 0, 336), stroke_width=2)
    s.path(f"M30,303H{w - 30}", stroke=GOLD_LIGHT, stroke_width=1, opacity=0.3)
    s.save(f"Textures/Menu/room_{i}", "room entry card " + str(i) + ": " + doc +
           "; text plate at y 270..336 (name above 303, bet range below)")


def crown(s, cx, cy, r):
    pts = [(cx - r, cy + r * 0.5), (cx - r, cy - r * 0.3), (cx - r * 0.5, cy + r * 0.05),
           (cx, cy - r * 0.6), (cx + r * 0.5, cy + r * 0.05), (cx + r, cy - r * 0.3),
           (cx + r, cy + r * 0.5)]
    s.poly(pts, fill=s.lin(GOLD, 0, cy - r * 0.6, 0, cy + r * 0.5), stroke=GOLD_DARK,
           stroke_width=1.5, stroke_linejoin="round")
    s.rect(cx - r, cy + r * 0.35, 2 * r, r * 0.25, fill=GOLD_DARK, opacity=0.6)
    for x, col in ((cx - r * 0.55, "#2f6fd8"), (cx, "#e0283c"), (cx + r * 0.55, "#1d9a4c")):
        gem(s, x, cy + r * 0.22, r * 0.12, col)
    for x, y in ((cx - r, cy - r * 0.3), (cx, cy - r * 0.6), (cx + r, cy - r * 0.3)):
        s.circle(x, y, r * 0.1, fill=GOLD_LIGHT)


def entry_card(name, base, draw, doc):
    w, h = 260, 360
    s = Svg(w, h)
    s.path(rrect(6, 12, w - 12, h - 12, 24), fill="#000000", opacity=0.45)
    s.path(rrect(0, 0, w, h - 6, 24), fill=s.lin(GOLD, 0, 0, w * 0.3, h))
    s.path(rrect(8, 8, w - 16, h - 22, 18), fill=s.rad([(0, shade(base, 0.3)), (0.7, base),
                                                        (1, shade(base, -0.55))], w / 2, h * 0.35,
                                                       h * 0.7))
    s.ellipse(w / 2, 40, 120, 150, fill=s.rad([(0, "#ffffff", 0.22), (1, "#ffffff", 0)], w / 2,
                                              40, 150))
    draw(s, w / 2, 140)
    s.path(rrect(18, 270, w - 36, 66, 14), fill="#000000", opacity=0.55, stroke=GOLD_MID,
           stroke_width=2)
    s.save(f"Textures/Menu/{name}", doc + "; text plate at y 270..336")


def draw_album(s, cx, cy):
    s.group(transform=f"rotate(-8 {f(cx)} {f(cy)})")
    s.path(rrect(cx - 74, cy - 86, 148, 180, 10), fill="#000000", opacity=0.35)
    s.path(rrect(cx - 78, cy - 92, 150, 180, 10), fill=s.lin([(0, "#b8243a"), (1, "#5a0a16")],
                                                             0, cy - 92, 0, cy + 88))
    s.rect(cx - 78, cy - 92, 18, 180, fill="#4a0812")
    s.path(rrect(cx - 48, cy - 66, 104, 128, 8), fill="none", stroke=GOLD_MID, stroke_width=3)
    s.path(pts_path(star_pts(cx + 4, cy - 2, 36, 15)), fill=gold_fill(s, 0, cy - 38, 0, cy + 34),
           stroke=GOLD_DARK, stroke_width=1.5)
    for k, y in enumerate((-80, -20, 40)):
        s.rect(cx - 82, cy + y, 8, 22, rx=3, fill=GOLD_MID)
    s.end()
    sparkle(s, cx + 70, cy - 80, 14)
    sparkle(s, cx - 80, cy + 70, 10)


def draw_more(s, cx, cy):
    cols = ["#c0182d", "#2f6fd8", "#1d9a4c", "#f2c94c"]
    for k, (dx, dy) in enumerate(((-44, -44), (44, -44), (-44, 44), (44, 44))):
        x, y = cx + dx, cy + dy
        s.path(rrect(x - 38, y - 38, 76, 76, 16), fill="#000000", opacity=0.3,
               transform="translate(0 4)")
        s.path(rrect(x - 38, y - 38, 76, 76, 16), fill=s.lin([(0, shade(cols[k], 0.3)),
                                                              (1, shade(cols[k], -0.3))],
                                                             0, y - 38, 0, y + 38),
               stroke=GOLD_LIGHT, stroke_width=2)
    # little symbols: a spade, a die face, a ball, a tile dot
    s.path(spade_path(cx - 44, cy - 46, 22), fill="#ffffff")
    for dx, dy in ((-12, -12), (12, 12), (0, 0), (12, -12), (-12, 12)):
        s.circle(cx + 44 + dx, cy - 44 + dy, 5, fill="#ffffff")
    s.circle(cx - 44, cy + 44, 22, fill="#ffffff")
    s.circle(cx - 44, cy + 44, 12, fill="#1d9a4c")
    s.path(pts_path(star_pts(cx + 44, cy + 46, 24, 10)), fill="#ffffff")


def spade_path(cx, cy, r):
    return (f"M{f(cx)},{f(cy - r)}C{f(cx + r * 0.4)},{f(cy - r * 0.4)} {f(cx + r * 1.1)},"
            f"{f(cy - r * 0.1)} {f(cx + r * 0.9)},{f(cy + r * 0.45)}C{f(cx + r * 0.7)},"
            f"{f(cy + r * 0.85)} {f(cx + r * 0.2)},{f(cy + r * 0.7)} {f(cx)},{f(cy + r * 0.4)}"
            f"L{f(cx + r * 0.3)},{f(cy + r)}H{f(cx - r * 0.3)}L{f(cx)},{f(cy + r * 0.4)}"
            f"C{f(cx - r * 0.2)},{f(cy + r * 0.7)} {f(cx - r * 0.7)},{f(cy + r * 0.85)} "
            f"{f(cx - r * 0.9)},{f(cy + r * 0.45)}C{f(cx - r * 1.1)},{f(cy - r * 0.1)} "
            f"{f(cx - r * 0.4)},{f(cy - r * 0.4)} {f(cx)},{f(cy - r)}Z")


def heart_path(cx, cy, r):
    return (f"M{f(cx)},{f(cy + r)}C{f(cx - r * 1.6)},{f(cy - r * 0.1)} {f(cx - r * 0.8)},"
            f"{f(cy - r * 1.3)} {f(cx)},{f(cy - r * 0.45)}C{f(cx + r * 0.8)},{f(cy - r * 1.3)} "
            f"{f(cx + r * 1.6)},{f(cy - r * 0.1)} {f(cx)},{f(cy + r)}Z")


# --- other games of the maker: icons for the more-games list and the promotion links ------

def game_art(s, kind, x, y, w, h):
    """Art for one of the maker's other games inside the box (x, y, w, h)."""
    cx, cy = x + w / 2, y + h / 2
    k = min(w, h) / 200
    if kind == "solitaire":
        base = "#1d6a3e"
    elif kind == "blackjack":
        base = "#14335e"
    elif kind == "keno":
        base = "#6a1a7a"
    else:
        base = "#7a1420"
    s.path(rrect(x, y, w, h, 20 * k), fill=s.rad([(0, shade(base, 0.35)), (1, shade(base, -0.5))],
                                                 cx, cy - h * 0.2, max(w, h) * 0.7))
    if kind in ("solitaire", "blackjack"):
        suits = [("spade", "#111114"), ("heart", "#c0182d"), ("spade", "#111114")]
        n = 3 if kind == "solitaire" else 2
        for i in range(n):
            a = (i - (n - 1) / 2) * 16
            s.group(transform=f"rotate({f(a)} {f(cx)} {f(cy + 120 * k)})")
            s.path(rrect(cx - 44 * k, cy - 62 * k, 88 * k, 124 * k, 10 * k), fill="#fffdf6",
                   stroke="#c9b98a", stroke_width=2 * k)
            kind_s, col = suits[i] if kind == "solitaire" else (("spade", "#111114"),
                                                               ("heart", "#c0182d"))[i]
            if kind_s == "spade":
                s.path(spade_path(cx, cy - 4 * k, 26 * k), fill=col)
            else:
                s.path(heart_path(cx, cy - 4 * k, 24 * k), fill=col)
            s.end()
        if kind == "blackjack":
            chip(s, cx + 62 * k, cy + 58 * k, 26 * k, 3)
    elif kind == "keno":
        cols = ["#e0283c", "#2f6fd8", "#f2c94c", "#1d9a4c", "#ff7a1a", "#ffffff"]
        for i in range(6):
            bx, by = cx + ((i % 3) - 1) * 52 * k, cy + ((i // 3) - 0.5) * 56 * k
            s.circle(bx, by, 24 * k, fill=s.rad([(0, "#ffffff"), (0.3, cols[i]),
                                                 (1, shade(cols[i], -0.5))],
                                                bx - 8 * k, by - 8 * k, 30 * k))
            s.circle(bx, by, 11 * k, fill="#ffffff", opacity=0.9)
    else:
        for i in range(3):
            tx = cx + (i - 1) * 56 * k
            s.path(rrect(tx - 26 * k, cy - 38 * k + 4 * k, 52 * k, 76 * k, 8 * k), fill="#3a7a4a")
            s.path(rrect(tx - 26 * k, cy - 38 * k, 52 * k, 72 * k, 8 * k), fill="#fbf7ea",
                   stroke="#c9b98a", stroke_width=2 * k)
            if i == 0:
                s.circle(tx, cy - 2 * k, 16 * k, fill="none", stroke="#1d6a3e", stroke_width=6 * k)
                s.circle(tx, cy - 2 * k, 5 * k, fill="#c0182d")
            elif i == 1:
                for j in range(3):
                    s.rect(tx - 5 * k, cy - 28 * k + j * 20 * k, 10 * k, 14 * k, rx=3 * k,
                           fill="#1d6a3e")
            else:
                s.path(f"M{f(tx)},{f(cy - 26 * k)}V{f(cy + 22 * k)}M{f(tx - 14 * k)},"
                       f"{f(cy - 10 * k)}H{f(tx + 14 * k)}", stroke="#c0182d", stroke_width=6 * k)
    s.path(rrect(x + 3, y + 3, w - 6, h * 0.42, 18 * k), fill="#ffffff", opacity=0.1)
    s.path(rrect(x, y, w, h, 20 * k), fill="none", stroke=GOLD_MID, stroke_width=max(2, 4 * k))


GAMES = ["solitaire", "blackjack", "keno", "mahjong"]


def more_games():
    for g in GAMES:
        s = Svg(200, 200)
        game_art(s, g, 4, 4, 192, 192)
        s.save(f"Textures/MoreGame/moregame_{g}", f"more-games entry picture for {g} "
               "(MoreGameInfo Icon)")
    # the three cross-promotion link buttons of the menu list (SceneIndex 6, 7, 8)
    for i, g in enumerate(GAMES[:3]):
        w, h = 260, 360
        s = Svg(w, h)
        s.path(rrect(6, 12, w - 12, h - 12, 24), fill="#000000", opacity=0.45)
        s.path(rrect(0, 0, w, h - 6, 24), fill=s.lin(GOLD, 0, 0, w * 0.3, h))
        game_art(s, g, 8, 8, w - 16, h - 22)
        s.path(rrect(18, 270, w - 36, 66, 14), fill="#000000", opacity=0.55, stroke=GOLD_MID,
               stroke_width=2)
        s.circle(w - 34, 34, 18, fill="#1d9a4c", stroke="#ffffff", stroke_width=2.5)
        s.path(f"M{w - 34},{24}V{42}M{w - 42},{35}L{w - 34},{43}L{w - 26},{35}", fill="none",
               stroke="#ffffff", stroke_width=4, stroke_linecap="round", stroke_linejoin="round")
        s.save(f"Textures/Menu/promo_{i}", f"cross-promotion link card {i} ({g}); text plate "
               "at y 270..336")


def ad_pictures():
    """Full-size cross-promotion pictures for the quit dialog (AD/AdConfig names them)."""
    names = {"brightfen_en": "blackjack", "promo_solitaire": "solitaire",
             "promo_blackjack": "blackjack", "promo_keno": "keno", "promo_mahjong": "mahjong"}
    for name, g in names.items():
        w, h = 560, 300
        s = Svg(w, h)
        s.path(rrect(0, 0, w, h, 26), fill=s.lin(GOLD, 0, 0, 0, h))
        s.path(rrect(6, 6, w - 12, h - 12, 22), fill=s.lin([(0, "#14161c"), (1, "#050507")],
                                                           0, 0, 0, h))
        game_art(s, g, 20, 20, 260, 260)
        # right side: rays, chips and a play badge (the dialog writes the game's name)
        for k in range(9):
            a = 90 + (k - 4) * 12
            p = [(420, 150), polar(420, 150, 200, a - 3), polar(420, 150, 200, a + 3)]
            s.poly(p, fill="#fff2c0", opacity=0.05)
        chip(s, 360, 220, 30, 1)
        chip(s, 420, 236, 30, 3)
        chip(s, 480, 216, 30, 4)
        s.circle(420, 110, 52, fill=s.rad([(0, "#3ee07a"), (1, "#0f6a32")], 410, 96, 60),
                 stroke=GOLD_LIGHT, stroke_width=4)
        s.poly([(404, 82), (448, 110), (404, 138)], fill="#ffffff")
        sparkle(s, 500, 60, 14)
        s.save(f"AD/Full/{name}", f"quit-dialog promotion picture ({g} game)")


def more_arrow():
    """A round dark plate with a gold rim and a gold chevron pointing right (mirrored for left)."""
    w = h = 80
    s = Svg(w, h)
    c = w / 2
    s.circle(c, c + 2, 36, fill="#000000", opacity=0.35)
    s.circle(c, c, 36, fill=gold_fill(s, 0, 4, 0, 76))
    s.circle(c, c, 31, fill=s.rad([(0, "#1f6a45"), (1, "#07301c")], c, c - 8, 34))
    chevron = [(c - 8, c - 17), (c + 12, c), (c - 8, c + 17), (c - 15, c + 11), (c + 1, c),
               (c - 15, c - 11)]
    s.poly(chevron, fill=GOLD_LIGHT)
    s.poly([(x + 0.5, y + 1.5) for x, y in chevron], fill=GOLD_DARK, opacity=0.35)
    s.poly(chevron, fill=GOLD_LIGHT)
    s.save("Textures/Menu/more_arrow", "room list: more entries that way (points right; the "
           "left one is it mirrored)")


def build():
    menu_bg()
    more_arrow()
    logo()
    for i in range(4):
        room_card(i)
    entry_card("entry_favo", "#7a1a4a", draw_album, "favo collection entry card")
    entry_card("entry_moregames", "#1f3f7a", draw_more, "more games entry card")
    more_games()
    ad_pictures()

"""Rewards: favo box and its three choices, free bonus, gift box, achievements, level up."""
from common import chip, coin, gem, gloss, gold_fill, gold_frame, ribbon, round_button, sparkle, star
from icons import place
from menu import chip_stack, crown, heart_path, spade_path
from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_MID, Svg, circ, diamond, f, polar, pts_path,
                 rrect, sector, shade, star_pts)

BOX_COLOURS = [("#c0182d", "#f2c94c"), ("#1f5fae", "#f2c94c"), ("#6a2a9a", "#f2c94c")]


def box_bottom(s, cx, by, w, h, col, ribbon_col):
    """The body of a gift box, its bottom edge at by."""
    x, y = cx - w / 2, by - h
    s.ellipse(cx, by + 2, w * 0.55, h * 0.12, fill="#000000", opacity=0.35)
    s.path(rrect(x, y, w, h, 6), fill=s.lin([(0, shade(col, 0.1)), (1, shade(col, -0.45))], x, 0,
                                            x + w, 0))
    s.rect(cx - w * 0.09, y, w * 0.18, h, fill=s.lin([(0, shade(ribbon_col, 0.3)),
                                                      (1, shade(ribbon_col, -0.3))], cx - w * 0.09,
                                                     0, cx + w * 0.09, 0))
    s.rect(x, y, w, h * 0.12, fill="#000000", opacity=0.2)


def box_lid(s, cx, ly, w, h, col, ribbon_col, bow=True):
    """The lid, its bottom edge at ly."""
    x, y = cx - w / 2, ly - h
    s.path(rrect(x, y, w, h, 6), fill=s.lin([(0, shade(col, 0.3)), (1, shade(col, -0.2))], 0, y,
                                            0, ly))
    s.rect(cx - w * 0.085, y, w * 0.17, h, fill=shade(ribbon_col, 0.1))
    s.path(rrect(x + 3, y + 2, w - 6, h * 0.4, 4), fill="#ffffff", opacity=0.25)
    if bow:
        rc = ribbon_col
        s.path(f"M{f(cx)},{f(y)}C{f(cx - w * 0.45)},{f(y - h * 1.6)} {f(cx - w * 0.5)},"
               f"{f(y + h * 0.1)} {f(cx)},{f(y)}Z", fill=s.lin([(0, shade(rc, 0.35)),
                                                              (1, shade(rc, -0.3))], 0, y - h, 0,
                                                             y), stroke=shade(rc, -0.45),
               stroke_width=1.5)
        s.path(f"M{f(cx)},{f(y)}C{f(cx + w * 0.45)},{f(y - h * 1.6)} {f(cx + w * 0.5)},"
               f"{f(y + h * 0.1)} {f(cx)},{f(y)}Z", fill=s.lin([(0, shade(rc, 0.35)),
                                                              (1, shade(rc, -0.3))], 0, y - h, 0,
                                                             y), stroke=shade(rc, -0.45),
               stroke_width=1.5)
        s.circle(cx, y, h * 0.3, fill=shade(rc, -0.1), stroke=shade(rc, -0.45), stroke_width=1.5)


def favo_boxes():
    # the table's favo box button, closed and open
    for state in ("closed", "open"):
        s = Svg(140, 140)
        col, rc = "#7a1a4a", "#f2c94c"
        if state == "open":
            s.circle(70, 60, 62, fill=s.rad([(0, "#fff6c2", 0.9), (1, "#ffd23d", 0)], 70, 60, 62))
            for i in range(10):
                a = -90 + i * 20
                p = [(70, 80), polar(70, 80, 70, a - 4), polar(70, 80, 70, a + 4)]
                s.poly(p, fill="#fff6c2", opacity=0.5)
        box_bottom(s, 70, 128, 96, 62, col, rc)
        if state == "closed":
            box_lid(s, 70, 70, 108, 22, col, rc)
            s.poly(diamond(70, 100, 10, 14), fill="#ffffff", opacity=0.25)
        else:
            s.group(transform="rotate(-28 22 62)")
            box_lid(s, 62, 48, 108, 22, col, rc)
            s.end()
            sparkle(s, 70, 52, 18)
            for x, y, r in ((40, 40, 8), (100, 30, 10), (96, 60, 6)):
                sparkle(s, x, y, r)
        s.save(f"Textures/FavoBox/favobox_{state}", f"table favo box button, {state} "
               "(BoxAnimator idle / reward)")
    w, h = 130, 24
    s = Svg(w, h)
    s.path(rrect(0, 0, w, h, 12), fill="#000000", opacity=0.6, stroke=GOLD_MID, stroke_width=2)
    s.save("Textures/FavoBox/bar_back", "favo box energy bar trough (BarText on it)")
    s = Svg(w - 6, h - 6)
    s.path(rrect(0, 0, w - 6, h - 6, 9), fill=s.lin([(0, "#ff8ad8"), (1, "#b0207a")], 0, 0, 0,
                                                     h - 6))
    s.path(rrect(3, 2, w - 12, 6, 3), fill="#ffffff", opacity=0.4)
    s.save("Textures/FavoBox/bar_front", "\"barFront\": favo box energy fill (fill amount)")
    # the three boxes of the opening: cover (lid) and bottom as separate pictures
    for i, (col, rc) in enumerate(BOX_COLOURS):
        s = Svg(200, 90)
        box_lid(s, 100, 86, 190, 40, col, rc)
        s.save(f"Textures/FavoBox/box_cover_{i}", f"box {i} lid (CoverImage); lies on "
               f"box_bottom_{i} with its bottom edge on the body's top edge")
        s = Svg(200, 150)
        box_bottom(s, 100, 144, 170, 140, col, rc)
        s.save(f"Textures/FavoBox/box_bottom_{i}", f"box {i} body (BottomImage)")
        s = Svg(220, 250)
        s.circle(110, 130, 108, fill=s.rad([(0, "#fff6c2", 0.7), (1, "#ffd23d", 0)], 110, 130,
                                           108))
        box_bottom(s, 110, 238, 170, 140, col, rc)
        box_lid(s, 110, 100, 190, 40, col, rc)
        s.save(f"Textures/FavoBox/box_{i}", f"box {i} closed, whole, with its glow (ShowLighGo)")
    s = Svg(160, 160)
    chip_stack(s, 56, 124, 4, 1, r=30)
    chip_stack(s, 104, 128, 6, 3, r=30)
    coin(s, 80, 136, 16)
    s.save("Textures/FavoBox/chip_prize", "\"ChipSprite\": a pile of chips shown as a chip prize")


def bonus():
    for ready in (True, False):
        s = Svg(150, 150)
        if ready:
            s.circle(75, 75, 74, fill=s.rad([(0, "#fff6c2", 0.7), (1, "#ffd23d", 0)], 75, 75, 74))
        ri = round_button(s, 75, 73, 60, "#1d8a45" if ready else "#3a3f4a")
        # a stopwatch over a coin
        coin(s, 92, 96, 22)
        s.circle(64, 66, 32, fill="#fff8e6", stroke=GOLD_DARK, stroke_width=2)
        s.circle(64, 66, 26, fill="none", stroke="#d4a437", stroke_width=2)
        for k in range(12):
            x0, y0 = polar(64, 66, 22, k * 30)
            x1, y1 = polar(64, 66, 25, k * 30)
            s.line(x0, y0, x1, y1, stroke="#6b4a10", stroke_width=2)
        s.path("M64,66V48M64,66L76,72", stroke="#c0182d", stroke_width=4, stroke_linecap="round")
        s.path(rrect(56, 28, 16, 8, 2), fill=gold_fill(s, 0, 28, 0, 36))
        s.save(f"Textures/Bonus/btn_bonus{'' if ready else '_wait'}",
               "free bonus button, " + ("ready to collect" if ready else "counting down"))
    s = Svg(180, 52)
    s.path(rrect(0, 0, 180, 52, 26), fill="#000000", opacity=0.7, stroke=GOLD_MID, stroke_width=2)
    s.save("Textures/Bonus/countdown_plate", "plate under the bonus countdown text")
    for k in range(4):
        s = Svg(170, 170)
        for i in range(12):
            a = i * 30 + k * 7.5
            x, y = polar(85, 85, 76, a)
            s.circle(x, y, 4 if i % 2 == 0 else 2.5, fill="#fff6c2", opacity=0.9)
        s.circle(85, 85, 80, fill="none", stroke="#ffd23d", stroke_width=3, opacity=0.5 + 0.1 * k)
        s.save(f"Textures/Bonus/bonus_frame_{k}", f"bonus ready frame animation, frame {k}")


def gift_box():
    s = Svg(110, 110)
    s.circle(55, 58, 52, fill=s.rad([(0, "#fff6c2", 0.5), (1, "#ffd23d", 0)], 55, 58, 52))
    box_bottom(s, 55, 100, 70, 46, "#1d9a4c", "#c0182d")
    box_lid(s, 55, 56, 80, 16, "#1d9a4c", "#c0182d")
    s.save("Textures/Gift/giftbox", "table gift box badge (count text on its badge)")
    s = Svg(220, 220)
    s.circle(110, 110, 108, fill=s.rad([(0, "#fff6c2", 0.8), (1, "#ffd23d", 0)], 110, 110, 108))
    for i in range(14):
        a = (i - 6.5) * 14
        p = [(110, 130), polar(110, 130, 106, a - 4), polar(110, 130, 106, a + 4)]
        s.poly(p, fill="#fff6c2", opacity=0.45)
    box_bottom(s, 110, 206, 140, 92, "#1d9a4c", "#c0182d")
    chip_stack(s, 84, 126, 4, 1, r=20)
    chip_stack(s, 128, 122, 6, 3, r=20)
    coin(s, 106, 116, 14)
    s.group(transform="rotate(-24 30 100)")
    box_lid(s, 96, 92, 156, 30, "#1d9a4c", "#c0182d")
    s.end()
    for x, y, r in ((40, 60, 10), (180, 46, 14), (170, 100, 8)):
        sparkle(s, x, y, r)
    s.save("Textures/Gift/giftbox_open", "gift box opened, chips inside (gift panel, payouts)")
    s = Svg(44, 44)
    s.circle(22, 22, 20, fill=s.rad([(0, "#ff5a6a"), (1, "#a3122a")], 18, 16, 24),
             stroke="#ffffff", stroke_width=2.5)
    s.save("Textures/Gift/gift_badge", "count badge on the gift box")


# --- achievements ----------------------------------------------------------------------------

def cells(s, n_cols, n_rows, hl, x=26, y=30, cw=16, ch=20, cols=None):
    """A small grid of layout cells with the highlighted ones glowing."""
    for r in range(n_rows):
        for c in range(n_cols):
            k = r * n_cols + c
            col = cols[k] if cols else ("#c0182d" if (r + c) % 2 == 0 else "#24252b")
            s.path(rrect(x + c * (cw + 2), y + r * (ch + 2), cw, ch, 2), fill=col,
                   stroke="#ffe27a" if k in hl else "#000000", stroke_width=2 if k in hl else 0.5)
            if k in hl:
                s.path(rrect(x + c * (cw + 2), y + r * (ch + 2), cw, ch, 2), fill="#fff2b0",
                       opacity=0.35)


def ach_symbol(s, i):
    """Achievement i's symbol inside a 100 x 100 box."""
    if i == 0:  # straight up: one chip on one number
        cells(s, 3, 3, {4}, x=23, y=18, cw=16, ch=20)
        chip(s, 50, 50, 13, 1)
    elif i == 1:  # split: a banana over two cells
        cells(s, 2, 1, {0, 1}, x=24, y=46, cw=24, ch=30)
        s.path("M22,38C34,58 70,60 84,30C86,26 80,24 78,28C68,46 44,48 30,34Z",
               fill="#ffd93b", stroke="#8a6a10", stroke_width=2)
        s.path("M78,28L84,22", stroke="#5a3a10", stroke_width=4, stroke_linecap="round")
    elif i == 2:  # street: three in a row, a lamp post
        cells(s, 3, 1, {0, 1, 2}, x=20, y=60, cw=18, ch=24)
        s.path("M50,58V22M50,22H64", stroke="#2a2b31", stroke_width=4, fill="none")
        s.path("M58,22H72L68,32H62Z", fill="#2a2b31")
        s.circle(65, 35, 5, fill="#ffe27a")
    elif i == 3:  # corner
        cells(s, 2, 2, {0, 1, 2, 3}, x=28, y=26, cw=20, ch=22)
        chip(s, 49, 50, 12, 2)
    elif i == 4:  # six line
        cells(s, 3, 2, {0, 1, 2, 3, 4, 5}, x=22, y=28, cw=16, ch=20)
        s.path("M22,80H78", stroke="#ffe27a", stroke_width=5, stroke_linecap="round")
    elif i == 5:  # trio: three chips in a triangle
        for x, y, k in ((50, 30, 0), (34, 60, 1), (66, 60, 2)):
            chip(s, x, y, 15, k)
    elif i == 6:  # top line: a bar along the top of five cells
        cells(s, 5, 1, {0, 1, 2, 3, 4}, x=16, y=44, cw=12, ch=28,
              cols=["#1d9a4c", "#c0182d", "#24252b", "#c0182d", "#1d9a4c"])
        s.path("M16,36H84", stroke="#ffe27a", stroke_width=6, stroke_linecap="round")
    elif i == 7:  # rows: three long bars
        for k in range(3):
            s.path(rrect(18, 26 + k * 18, 64, 12, 4), fill=["#c0182d", "#24252b", "#c0182d"][k],
                   stroke="#ffe27a" if k == 1 else "none", stroke_width=2)
        s.poly([(70, 72), (86, 80), (70, 88)], fill="#ffe27a")
    elif i == 8:  # dozen: an egg box of twelve
        s.path(rrect(16, 34, 68, 40, 8), fill="#c9a06a", stroke="#7a5a2a", stroke_width=2)
        for r in range(2):
            for c in range(6):
                s.ellipse(24 + c * 10.5, 46 + r * 16, 4.5, 6, fill="#fff8ea")
    elif i in (9, 10):  # halves: 1-18 left, 19-36 right
        s.path(rrect(18, 30, 64, 40, 6), fill="#24252b", stroke="#ffe27a", stroke_width=1.5)
        x = 18 if i == 9 else 50
        s.path(rrect(x, 30, 32, 40, 6), fill="#ffe27a", opacity=0.8)
        s.circle(x + 16, 50, 9, fill="#c0182d" if i == 9 else "#1d9a4c")
    elif i == 11:  # break even: balanced scales
        s.path("M50,22V78M30,80H70M22,34H78", stroke="#ffe27a", stroke_width=5,
               stroke_linecap="round")
        for x in (22, 78):
            s.path(f"M{x - 14},54Q{x},66 {x + 14},54Z", fill="#ffe27a")
            s.path(f"M{x},34L{x - 12},54M{x},34L{x + 12},54", stroke="#ffe27a", stroke_width=2)
    elif i == 12:  # odd man out: one different among four
        for k, x in enumerate((20, 40, 60, 80)):
            y = 50 if k != 2 else 36
            s.circle(x, y, 9, fill="#ffe27a" if k != 2 else "#c0182d", stroke="#1a0e02",
                     stroke_width=1.5)
    elif i == 13:  # red as a rose
        s.path("M50,56V88", stroke="#1d7a3a", stroke_width=5)
        s.path("M50,74C40,66 30,70 28,76C38,80 46,78 50,74Z", fill="#2a9a4a")
        s.circle(50, 40, 20, fill="#c0182d")
        s.path("M36,36C42,26 58,26 64,36C58,46 42,46 36,36Z", fill="#e0283c")
        s.path("M44,38C46,32 54,32 56,38C52,44 48,44 44,38Z", fill="#8d0c1d")
    elif i == 14:  # black as a crow
        s.path("M22,60C30,40 52,30 66,36L80,30L74,42C78,54 66,70 46,70L30,80L34,68C28,68 24,64 "
               "22,60Z", fill="#1b1c22", stroke="#6d7480", stroke_width=1.5)
        s.circle(66, 42, 3, fill="#ffe27a")
    elif i in (15, 16):  # zero hero / zero in: a green pocket with a star or a target
        s.path(rrect(26, 22, 48, 56, 10), fill="#1d9a4c", stroke="#ffe27a", stroke_width=3)
        if i == 15:
            s.path(pts_path(star_pts(50, 50, 18, 7)), fill="#ffe27a")
        else:
            for r, col in ((18, "#ffffff"), (12, "#c0182d"), (6, "#ffffff")):
                s.circle(50, 50, r, fill=col)
    elif i == 17:  # too lucky: four-leaf clover
        s.path("M50,50Q56,70 66,84", stroke="#1d7a3a", stroke_width=4, fill="none")
        for a in (45, 135, 225, 315):
            x, y = polar(50, 46, 12, a)
            s.circle(x, y, 12, fill="#2abf5a", stroke="#1d7a3a", stroke_width=1.5)
        s.circle(50, 46, 5, fill="#1d7a3a")
    elif i == 18:  # love roulette: a heart with a little wheel
        s.path(heart_path(50, 52, 32), fill="#e0283c")
        s.circle(50, 46, 14, fill="#24252b", stroke="#ffe27a", stroke_width=3)
        s.circle(50, 46, 4, fill="#ffe27a")
    elif i == 19:  # spin fever: a wheel in flames
        s.path("M50,12C62,30 80,34 76,60C74,78 26,78 24,60C22,40 40,34 50,12Z", fill="#ff7a1a")
        s.path("M50,30C58,42 68,46 64,62C60,72 40,72 36,62C34,48 46,44 50,30Z", fill="#ffd93b")
        s.circle(50, 60, 14, fill="#24252b", stroke="#ffe27a", stroke_width=3)
        s.circle(50, 60, 4, fill="#c0182d")
    elif i == 20:  # month streak: a calendar with ticks
        s.path(rrect(22, 24, 56, 56, 8), fill="#fff8ea")
        s.path(rrect(22, 24, 56, 16, 8), fill="#c0182d")
        for r in range(3):
            for c in range(4):
                s.rect(28 + c * 12, 46 + r * 10, 8, 6, fill="#1d9a4c" if r * 4 + c < 9 else
                       "#c9b98a")
        for x in (34, 66):
            s.rect(x - 2, 18, 4, 12, rx=2, fill="#6d7480")
    elif i == 21:  # lucky duck
        s.ellipse(48, 62, 26, 18, fill="#ffd93b")
        s.circle(64, 38, 14, fill="#ffd93b")
        s.poly([(76, 38), (88, 42), (76, 46)], fill="#ff8a1a")
        s.circle(68, 35, 2.5, fill="#1a0e02")
        s.path("M30,60C38,70 52,70 60,60", fill="none", stroke="#e0b020", stroke_width=3)
    elif i == 22:  # the black sheep
        for x, y in ((34, 46), (46, 38), (60, 40), (70, 50), (58, 58), (40, 58)):
            s.circle(x, y, 12, fill="#2a2b31")
        s.ellipse(78, 46, 10, 8, fill="#1b1c22")
        s.circle(80, 44, 2, fill="#ffffff")
        for x in (38, 50, 60, 68):
            s.rect(x - 2, 64, 4, 16, fill="#1b1c22")
    else:  # video lover: a play button with a heart
        s.path(rrect(20, 28, 60, 44, 10), fill="#c0182d")
        s.poly([(42, 38), (62, 50), (42, 62)], fill="#ffffff")
        s.path(heart_path(76, 30, 9), fill="#ff8ab0", stroke="#ffffff", stroke_width=1.5)


ACHIEVEMENTS = ["GetitStraight", "BananaSplit", "Streetalicious", "TheCornerist", "SixSigma",
                "TheTrioh", "TopoftheLine", "DodgetheColumns", "BytheDozen", "FirstEighteenMatch",
                "SecondEighteenMatch", "BreakEven", "OddManOut", "RedasARose", "BlackasACrow",
                "ZeroHero", "ZeroIn", "TooLucky", "LoveRoulette", "SpinFever", "AMonthStreak",
                "LuckyDuck", "TheBlackSheep", "VideoLover"]

FRAMES = [("bronze", [(0, "#f4c9a0"), (0.4, "#c27a3e"), (1, "#5a2e10")]),
          ("silver", [(0, "#ffffff"), (0.4, "#c2c8d2"), (1, "#5a606c")]),
          ("gold", GOLD)]


def achievements():
    for i in range(24):
        s = Svg(120, 120)
        s.circle(60, 62, 56, fill="#000000", opacity=0.35)
        s.circle(60, 60, 56, fill=s.lin(GOLD, 0, 4, 0, 116))
        s.circle(60, 60, 50, fill=s.rad([(0, "#2a7a55"), (1, "#06301a")], 50, 44, 64))
        s.group(transform="translate(10 10)")
        ach_symbol(s, i)
        s.end()
        s.path(sector(60, 60, 0, 50, -60, 60), fill="#ffffff", opacity=0.07)
        s.save(f"Textures/Achievement/achieve_{i}", f"achievement {i} icon ({ACHIEVEMENTS[i]})")
    for k, (name, grad) in enumerate(FRAMES):
        s = Svg(136, 136)
        pts = star_pts(68, 68, 66, 58, 16)
        s.path(pts_path(pts), fill=s.lin(grad, 0, 2, 0, 134))
        s.circle(68, 68, 57, fill="none", stroke="#000000", stroke_width=2, opacity=0.3)
        s.save(f"Textures/Achievement/frame_{k}", f"{name} rosette behind an achievement icon "
               f"(step {k + 1}); the icon is 120 centred on it")
    s = Svg(120, 120)
    s.circle(60, 60, 56, fill="#3a3f48")
    s.circle(60, 60, 50, fill="#1b1e24")
    place(s, "lock", 30, 28, 60, col="#6d7480")
    s.save("Textures/Achievement/achieve_locked", "achievement icon with nothing finished yet")
    s = Svg(640, 110)
    s.path(rrect(2, 6, 636, 104, 20), fill="#000000", opacity=0.4)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, 640, 104, 20, width=5)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#1f2430"), (1, "#07080b")], 0, iy, 0,
                                                 iy + ih))
    s.circle(60, 52, 40, fill=s.lin(GOLD, 0, 12, 0, 92))
    place(s, "trophy", 30, 22, 60, col="#fff8e6")
    s.save("Textures/Achievement/banner", "new-step banner (AchieveFinishController): trophy at "
           "left, title text x 120..520, three stars at the right")


def level_up():
    s = Svg(600, 160)
    ribbon(s, 0, 40, 600, 80, col="#1f5fae")
    crown(s, 300, 34, 42)
    for x in (120, 480):
        star(s, x, 80, 16)
    s.save("Textures/LevelUp/banner", "level-up title banner (topBg); text at y 80")
    s = Svg(260, 260)
    s.path(pts_path(star_pts(130, 134, 124, 96, 12)), fill=s.lin(GOLD, 0, 10, 0, 250),
           stroke=GOLD_DARK, stroke_width=2)
    s.circle(130, 132, 88, fill=s.rad([(0, "#2f6fd8"), (1, "#0e2a66")], 110, 100, 110),
             stroke=GOLD_LIGHT, stroke_width=4)
    s.path(sector(130, 132, 0, 88, -60, 60), fill="#ffffff", opacity=0.12)
    s.save("Textures/LevelUp/badge", "big level badge; level number text in its blue centre")


def build():
    favo_boxes()
    bonus()
    gift_box()
    achievements()
    level_up()

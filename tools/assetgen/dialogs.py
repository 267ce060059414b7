"""Dialog pieces: panel frames, close button, ribbon, rows, toggles, scroll bar, bubbles, the
tutorial's hand and guide, settings pictures, small badges and the statistics pages' parts."""
from common import coin, gloss, gold_fill, gold_frame, gem, pill_button, ribbon, round_button, star
from icons import place
from svg import (FELT, FELT_DARK, GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_MID, GREEN,
                 GREEN_DARK, RED, RED_DARK, Svg, circ, diamond, f, polar, pts_path, rrect, sector,
                 shade, star_pts)


def panel(name, w, h, doc):
    s = Svg(w, h)
    r = 28
    s.path(rrect(6, 12, w - 12, h - 12, r), fill="#000000", opacity=0.45)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 6, r, width=9)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.rad([(0, "#13693f"), (0.7, FELT), (1, FELT_DARK)],
                                                 w / 2, h * 0.35, max(w, h) * 0.7))
    # faint lattice on the felt
    d = ""
    step = 36
    for i in range(-int(ih // step) - 1, int(iw // step) + 2):
        x = ix + i * step
        d += f"M{f(x)},{f(iy + 8)}L{f(x + ih - 16)},{f(iy + ih - 8)}"
    s.path(d, fill="none", stroke="#ffffff", stroke_width=1, opacity=0.03)
    # inner hairline and corner diamonds
    s.path(rrect(ix + 8, iy + 8, iw - 16, ih - 16, max(ir - 6, 4)), fill="none",
           stroke=GOLD_LIGHT, stroke_width=1.2, opacity=0.45)
    for cx, cy in ((ix + 8, iy + 8), (ix + iw - 8, iy + 8), (ix + 8, iy + ih - 8),
                   (ix + iw - 8, iy + ih - 8)):
        s.poly(diamond(cx, cy, 9, 9), fill=gold_fill(s, cx, cy - 9, cx, cy + 9), stroke=GOLD_DARK,
               stroke_width=1)
        gem(s, cx, cy, 3.6, "#c0182d")
    s.path(rrect(ix, iy, iw, ih * 0.18, ir), fill="#ffffff", opacity=0.05)
    s.save(f"Textures/Dialog/{name}", doc)


def close_button():
    for pressed in (False, True):
        s = Svg(72, 72)
        ri = round_button(s, 36, 34, 32, "#b8162b", pressed)
        place(s, "close", 36 - ri * 0.6, 34 + (2 if pressed else 0) - ri * 0.6, ri * 1.2)
        s.save(f"Textures/Dialog/btn_close{'_pressed' if pressed else ''}",
               "dialog close button" + (" (pressed)" if pressed else ""))


def title_ribbon():
    s = Svg(560, 96)
    ribbon(s, 0, 6, 560, 66)
    for x in (118, 442):
        s.poly(diamond(x, 39, 7, 9), fill=GOLD_LIGHT, opacity=0.9)
    s.save("Textures/Dialog/title_ribbon", "red title ribbon across a panel's top edge; title "
           "text between x 130 and 430, y 39")


def list_row():
    w, h = 820, 110
    s = Svg(w, h)
    s.path(rrect(2, 4, w - 4, h - 4, 16), fill="#000000", opacity=0.3)
    s.path(rrect(0, 0, w, h - 4, 16), fill=s.lin([(0, "#e9d9a8"), (1, "#a8874a")], 0, 0, 0, h))
    s.path(rrect(3, 3, w - 6, h - 10, 13), fill=s.lin([(0, "#0f4a2c"), (1, "#072a18")], 0, 0, 0,
                                                      h))
    s.path(rrect(3, 3, w - 6, (h - 10) * 0.45, 13), fill="#ffffff", opacity=0.05)
    s.save("Textures/Dialog/list_row", "row background for lists (achievements, pay table, shop)")
    s = Svg(w, 56)
    s.path(rrect(0, 0, w, 56, 10), fill="#000000", opacity=0.28)
    s.save("Textures/Dialog/list_row_thin", "thin dark stripe for alternating text rows")
    s = Svg(w, 56)
    s.path(rrect(0, 0, w, 56, 10), fill="#ffffff", opacity=0.06)
    s.save("Textures/Dialog/list_row_thin_alt", "thin light stripe for alternating text rows")


def toggles():
    for on in (True, False):
        w, h = 120, 56
        s = Svg(w, h)
        s.path(rrect(0, 2, w, h - 4, 26), fill=gold_fill(s, 0, 0, 0, h))
        col = ("#2bd46a", "#0c6a2f") if on else ("#5a5f68", "#24272d")
        s.path(rrect(4, 6, w - 8, h - 12, 22), fill=s.lin([(0, col[1]), (1, col[0])], 0, 6, 0,
                                                         h - 6))
        kx = w - 28 if on else 28
        s.circle(kx, h / 2 + 2, 21, fill="#000000", opacity=0.3)
        s.circle(kx, h / 2, 21, fill=s.rad([(0, "#ffffff"), (1, "#c9ccd4")], kx - 5, h / 2 - 6,
                                           26), stroke=GOLD_MID, stroke_width=2)
        if on:
            place(s, "tick", 14, 14, 28, outline=False)
        s.save(f"Textures/Dialog/toggle_{'on' if on else 'off'}",
               f"switch, {'on' if on else 'off'}")


def scroll_bar():
    s = Svg(16, 400)
    s.path(rrect(2, 0, 12, 400, 6), fill="#000000", opacity=0.45)
    s.save("Textures/Dialog/scroll_track", "scroll bar track")
    s = Svg(16, 120)
    s.path(rrect(1, 0, 14, 120, 7), fill=gold_fill(s, 0, 0, 16, 0))
    s.rect(5, 8, 2, 104, fill="#ffffff", opacity=0.4)
    s.save("Textures/Dialog/scroll_thumb", "scroll bar thumb (stretch lengthwise)")


def bubbles():
    w, h = 420, 150
    s = Svg(w, h)
    body = rrect(4, 4, w - 8, h - 34, 22)
    s.path(rrect(6, 9, w - 8, h - 34, 22), fill="#000000", opacity=0.3)
    s.path(body, fill=s.lin([(0, "#fffdf4"), (1, "#efe2bb")], 0, 0, 0, h), stroke=GOLD_MID,
           stroke_width=3)
    s.poly([(70, h - 32), (60, h - 4), (104, h - 32)], fill="#efe2bb", stroke=GOLD_MID,
           stroke_width=3, stroke_linejoin="round")
    s.rect(66, h - 36, 36, 6, fill="#efe2bb")
    s.save("Textures/Dialog/tip_bubble", "light notice bubble with a tail at lower left; dark "
           "text inside (x 24..396, y 20..100)")
    s = Svg(w, h)
    s.path(rrect(6, 9, w - 8, h - 34, 22), fill="#000000", opacity=0.3)
    s.path(body, fill=s.lin([(0, "#1f2430"), (1, "#0a0c10")], 0, 0, 0, h), stroke=GOLD_MID,
           stroke_width=3)
    s.poly([(70, h - 32), (60, h - 4), (104, h - 32)], fill="#0a0c10", stroke=GOLD_MID,
           stroke_width=3, stroke_linejoin="round")
    s.rect(66, h - 36, 36, 6, fill="#0a0c10")
    s.save("Textures/Dialog/tip_bubble_dark", "dark notice bubble (white text), tail lower left")
    # a plain notice plate (AlertPanel, MessagePanel) smaller than the small panel
    s = Svg(600, 120)
    s.path(rrect(4, 8, 592, 112, 24), fill="#000000", opacity=0.4)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, 600, 114, 24, width=5)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#1f2430"), (1, "#07080b")], 0, iy, 0,
                                                 iy + ih))
    s.save("Textures/Dialog/notice_plate", "dark plate for one-line notices (toasts)")


def hand_pointer():
    s = Svg(96, 110)
    s.group(transform="translate(2 2) scale(0.92) rotate(-18 45 50)")
    s.path("M38,92C30,80 16,66 12,58C8,50 16,44 24,50L34,60V18C34,8 48,8 48,18V46"
           "C48,38 60,38 60,46V50C60,42 72,42 72,50V54C72,46 84,46 84,54V72C84,82 78,92 72,92Z",
           fill="#000000", opacity=0.3, transform="translate(3 5)")
    s.path("M38,92C30,80 16,66 12,58C8,50 16,44 24,50L34,60V18C34,8 48,8 48,18V46"
           "C48,38 60,38 60,46V50C60,42 72,42 72,50V54C72,46 84,46 84,54V72C84,82 78,92 72,92Z",
           fill=s.lin([(0, "#fff4e4"), (1, "#f0cfa8")], 0, 8, 0, 92), stroke="#8a5a2a",
           stroke_width=2.5, stroke_linejoin="round")
    s.path("M48,46V60M60,50V62M72,54V64", stroke="#c99a6a", stroke_width=2,
           stroke_linecap="round")
    s.path(rrect(36, 86, 46, 16, 5), fill="#c0182d", stroke="#6e0815", stroke_width=2)
    s.path(rrect(36, 86, 46, 5, 3), fill="#ffffff", opacity=0.25)
    s.end()
    s.save("Textures/Dialog/hand", "tutorial pointing hand; fingertip at about (30, 10)")


def guide():
    """A friendly dealer: vest, bow tie, visor; shown beside the tutorial's pages."""
    w, h = 260, 340
    s = Svg(w, h)
    cx = 130
    # body: white shirt, red vest, black jacket
    s.path(f"M30,340C30,260 60,230 {cx},224C200,230 230,260 230,340Z",
           fill=s.lin([(0, "#24252b"), (1, "#07070a")], 0, 224, 0, 340))
    s.path(f"M86,340L98,236C110,230 150,230 162,236L174,340Z",
           fill=s.lin([(0, "#c0182d"), (1, "#6e0815")], 0, 230, 0, 340))
    s.path(f"M108,236L{cx},300L152,236C145,232 115,232 108,236Z", fill="#fbf7ee")
    for y in (290, 312, 334):
        s.circle(cx, y, 4, fill=gold_fill(s, 0, y - 4, 0, y + 4))
    # bow tie
    s.poly([(cx, 246), (108, 234), (108, 258)], fill="#111114")
    s.poly([(cx, 246), (152, 234), (152, 258)], fill="#111114")
    s.circle(cx, 246, 6, fill="#2a2b31")
    # neck and head
    s.path(rrect(114, 196, 32, 40, 10), fill="#e8b48c")
    s.ellipse(cx, 150, 58, 64, fill=s.rad([(0, "#fbd6b4"), (1, "#e0a47c")], cx - 16, 130, 80))
    s.ellipse(74, 156, 10, 16, fill="#e8b48c")
    s.ellipse(186, 156, 10, 16, fill="#e8b48c")
    # hair
    s.path("M72,140C66,92 96,78 130,78C166,78 196,92 188,140C180,118 160,108 130,108"
           "C100,108 80,118 72,140Z", fill="#3a2414")
    # visor (green dealer's visor with gold rim)
    s.path("M64,122C80,100 180,100 196,122L204,134C170,122 90,122 56,134Z",
           fill=s.lin([(0, "#2bbf6a", 0.95), (1, "#0a5a2c", 0.95)], 0, 100, 0, 134),
           stroke=GOLD_MID, stroke_width=2)
    # face
    s.ellipse(108, 156, 7, 9, fill="#2a1a10")
    s.ellipse(152, 156, 7, 9, fill="#2a1a10")
    s.circle(110, 153, 2.5, fill="#ffffff")
    s.circle(154, 153, 2.5, fill="#ffffff")
    s.path("M96,140Q108,134 120,140M140,140Q152,134 164,140", fill="none", stroke="#3a2414",
           stroke_width=4, stroke_linecap="round")
    s.path("M110,182Q130,200 150,182", fill="none", stroke="#9a3a2a", stroke_width=5,
           stroke_linecap="round")
    s.ellipse(94, 176, 10, 6, fill="#f08a8a", opacity=0.45)
    s.ellipse(166, 176, 10, 6, fill="#f08a8a", opacity=0.45)
    s.path("M126,160Q130,172 136,168", fill="none", stroke="#c07a5a", stroke_width=3,
           stroke_linecap="round")
    # a chip held up in a raised hand
    s.path("M206,330C214,280 222,250 230,226", stroke="#111114", stroke_width=26,
           stroke_linecap="round", fill="none")
    s.circle(232, 214, 16, fill="#e8b48c")
    from common import chip
    chip(s, 236, 188, 22, 1)
    s.save("Textures/Dialog/guide_dealer", "tutorial guide: a friendly dealer holding a chip")


def guide_panel():
    """The tutorial's small page: a dark plate with room for the dealer at its left."""
    w, h = 760, 200
    s = Svg(w, h)
    s.path(rrect(4, 10, w - 8, h - 10, 26), fill="#000000", opacity=0.45)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 6, 26, width=6)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#1f2430"), (1, "#07080b")], 0, iy, 0,
                                                 iy + ih))
    s.path(rrect(ix, iy, iw, ih * 0.35, ir), fill="#ffffff", opacity=0.05)
    s.circle(100, h / 2 - 3, 74, fill=s.rad([(0, "#1d7a48"), (1, "#06301a")], 90, 70, 90),
             stroke=GOLD_MID, stroke_width=3)
    s.save("Textures/Dialog/guide_panel", "tutorial step page (NextPanel): dealer medallion at "
           "left (centre 100, 97, r 74), title and text x 200..730")


def page_dots():
    s = Svg(20, 20)
    s.circle(10, 10, 7, fill="#000000", opacity=0.45, stroke="#ffffff", stroke_width=1.5,
             stroke_opacity=0.4)
    s.save("Textures/Dialog/dot_off", "page dot, other pages")
    s = Svg(20, 20)
    s.circle(10, 10, 8, fill=gold_fill(s, 0, 2, 0, 18))
    s.save("Textures/Dialog/dot_on", "page dot, current page")


def badges():
    s = Svg(40, 40)
    s.circle(20, 20, 18, fill=s.rad([(0, "#ff5a6a"), (1, "#a3122a")], 16, 14, 22),
             stroke="#ffffff", stroke_width=2.5)
    s.save("Textures/Dialog/badge_count", "red count badge (achievements claimable); number text")
    s = Svg(200, 200)
    c = 100
    pts = star_pts(c, c, 96, 84, 24)
    s.path(pts_path(pts), fill=gold_fill(s, 0, 4, 0, 196), stroke=GOLD_DARK, stroke_width=2)
    s.circle(c, c, 70, fill=s.rad([(0, "#d4243a"), (1, "#6e0815")], c - 20, c - 24, 90),
             stroke=GOLD_LIGHT, stroke_width=3)
    s.circle(c, c, 58, fill="none", stroke=GOLD_LIGHT, stroke_width=2, stroke_dasharray="6,5")
    place(s, "tick", c - 40, c - 40, 80)
    s.save("Textures/Dialog/stamp_complete", "\"complete\" stamp: gold seal with a tick")
    s = Svg(300, 34)
    s.path(rrect(0, 0, 300, 34, 17), fill="#000000", opacity=0.5, stroke=GOLD_MID,
           stroke_width=2)
    s.save("Textures/Dialog/progress_track", "progress bar trough (achievement rows)")
    s = Svg(292, 26)
    s.path(rrect(0, 0, 292, 26, 13), fill=s.lin([(0, "#ffe98a"), (1, "#d18a16")], 0, 0, 0, 26))
    s.path(rrect(4, 3, 284, 9, 5), fill="#ffffff", opacity=0.45)
    s.save("Textures/Dialog/progress_fill", "progress bar fill, horizontal fill amount")
    for on in (True, False):
        s = Svg(48, 48)
        star(s, 24, 25, 22, on)
        s.save(f"Textures/Dialog/star_{'on' if on else 'off'}",
               "rating/step star, " + ("earned" if on else "not yet"))


def settings_pictures():
    for name, icon in (("sp_music", "music"), ("sp_sound", "sound")):
        for off in (False, True):
            s = Svg(96, 96)
            base = "#1d8a45" if not off else "#5a5f68"
            ri = round_button(s, 48, 46, 44, base)
            place(s, icon, 48 - ri * 0.6, 46 - ri * 0.6, ri * 1.2)
            if off:
                place(s, "off", 48 - ri * 0.62, 46 - ri * 0.62, ri * 1.24, outline=False)
            s.save(f"Textures/Setting/{name}{'_off' if off else ''}",
                   f"settings {icon} button, {'off' if off else 'on'}")
    # language pictures: flag-like badges (the engine writes the language name beside them)
    s = Svg(96, 64)
    flag_base(s)
    s.path(rrect(4, 4, 88, 56, 8), fill="#1d3f8f")
    s.path("M4,4L92,60M92,4L4,60", stroke="#ffffff", stroke_width=12)
    s.path("M4,4L92,60M92,4L4,60", stroke="#c8202f", stroke_width=4)
    s.path("M48,4V60M4,32H92", stroke="#ffffff", stroke_width=16)
    s.path("M48,4V60M4,32H92", stroke="#c8202f", stroke_width=9)
    flag_gloss(s)
    s.save("Textures/Setting/English", "language picture for English")
    s = Svg(96, 64)
    flag_base(s)
    s.path(rrect(4, 4, 88, 56, 8), fill="#d7262e")
    s.path(pts_path(star_pts(22, 20, 10, 4)), fill="#ffd93b")
    for k, (x, y) in enumerate(((38, 10), (44, 17), (44, 26), (38, 32))):
        s.path(pts_path(star_pts(x, y, 3.6, 1.5, rot=20 + k * 15)), fill="#ffd93b")
    flag_gloss(s)
    s.save("Textures/Setting/Chinese", "language picture for Simplified Chinese")
    s = Svg(96, 64)
    flag_base(s)
    s.path(rrect(4, 4, 88, 56, 8), fill=s.lin([(0, "#8a1424"), (1, "#5a0a16")], 0, 4, 0, 60))
    # a plum blossom in gold: a neutral emblem for traditional characters
    for i in range(5):
        x, y = polar(48, 32, 11, i * 72)
        s.circle(x, y, 8, fill="#f2c94c")
    s.circle(48, 32, 6, fill="#8a1424")
    for i in range(5):
        x, y = polar(48, 32, 4, i * 72 + 36)
        s.circle(x, y, 1.3, fill="#f2c94c")
    s.path(rrect(10, 10, 76, 44, 5), fill="none", stroke="#f2c94c", stroke_width=1.5,
           opacity=0.7)
    flag_gloss(s)
    s.save("Textures/Setting/Traditional", "language picture for Traditional Chinese")
    s = Svg(48, 48)
    s.circle(24, 24, 21, fill=s.rad([(0, "#3ee07a"), (1, "#0f6a32")], 20, 18, 26),
             stroke="#ffffff", stroke_width=3)
    place(s, "tick", 10, 10, 28, outline=False)
    s.save("Textures/Setting/select_tick", "tick on the chosen language (SelectImage)")


def flag_base(s):
    s.path(rrect(0, 0, 96, 64, 11), fill=gold_fill(s, 0, 0, 0, 64))


def flag_gloss(s):
    s.path(rrect(4, 4, 88, 24, 8), fill="#ffffff", opacity=0.18)


def statistics_parts():
    """The history dialog's pages: tabs, the chart's plate and bars, the shares' bars and
    marks, the session's cards and meters."""
    w, h = 200, 52
    for on in (True, False):
        s = Svg(w, h)
        s.path(rrect(1, 4, w - 2, h - 4, 20), fill="#000000", opacity=0.35)
        if on:
            s.path(rrect(0, 0, w, h - 3, 20), fill=gold_fill(s, 0, 0, 0, h))
            s.path(rrect(3, 3, w - 6, h - 9, 17), fill=s.lin([(0, "#ffe99a"), (1, "#d9a53a")],
                                                             0, 3, 0, h - 6))
            gloss(s, 3, 3, w - 6, h - 9, 17, 0.45)
        else:
            s.path(rrect(0, 0, w, h - 3, 20), fill=s.lin([(0, "#0e3d25"), (1, "#04170c")], 0, 0,
                                                         0, h))
            s.path(rrect(1, 1, w - 2, h - 5, 19), fill="none", stroke=GOLD_MID, stroke_width=2,
                   opacity=0.7)
            s.path(rrect(4, 4, w - 8, (h - 10) * 0.45, 15), fill="#ffffff", opacity=0.05)
        s.save(f"Textures/Dialog/tab_{'on' if on else 'off'}",
               f"page tab of a dialog, {'open page (dark text)' if on else 'other pages (light text)'}")
    w, h = 900, 360
    s = Svg(w, h)
    s.path(rrect(0, 0, w, h, 18), fill="#000000", opacity=0.32)
    s.path(rrect(1, 1, w - 2, h - 2, 17), fill="none", stroke=GOLD_LIGHT, stroke_width=1.5,
           opacity=0.35)
    s.save("Textures/Dialog/chart_plate", "dark plate behind a chart or a group of bars")
    w, h = 17, 290
    looks = {"red": ("#ff5a5f", RED, RED_DARK, None),
             "black": ("#767a88", "#393b45", "#141519", "#c9ced8"),
             "green": ("#3fd47a", GREEN, GREEN_DARK, None)}
    for name, (light, mid, dark, edge) in looks.items():
        s = Svg(w, h)
        s.rect(0, 0, w, h, fill=s.lin([(0, light), (0.45, mid), (1, dark)], 0, 0, w, 0))
        s.rect(3, 0, 2, h, fill="#ffffff", opacity=0.35)
        if edge:
            s.rect(0, 0, 1.5, h, fill=edge, opacity=0.8)
            s.rect(w - 1.5, 0, 1.5, h, fill=edge, opacity=0.8)
        s.save(f"Textures/Dialog/chart_bar_{name}",
               f"chart bar of a {name} pocket (vertical fill amount; the top is cut flat)")
    s = Svg(100, 30)
    s.rect(0, 0, 100, 30, fill=s.lin([(0, "#ffffff"), (1, "#a9a9a9")], 0, 0, 0, 30))
    s.rect(0, 2, 100, 9, fill="#ffffff", opacity=0.35)
    s.rect(0, 28, 100, 2, fill="#000000", opacity=0.25)
    s.save("Textures/Dialog/bar_segment", "white bar piece, tinted by the image colour; stretch "
           "lengthwise (segments of a split bar, meter fills)")
    for name, w in (("share_track", 700), ("meter_track", 500)):
        h = 34
        s = Svg(w, h)
        s.path(rrect(0, 0, w, h, 6), fill=gold_fill(s, 0, 0, 0, h))
        s.path(rrect(2, 2, w - 4, h - 4, 4), fill=s.lin([(0, "#020c06"), (1, "#0b2a19")], 0, 2,
                                                        0, h - 2))
        s.save(f"Textures/Dialog/{name}", f"gold-rimmed trough {w} wide; the bar inside is "
               f"{w - 4} x 30")
    w, h = 16, 42
    s = Svg(w, h)
    s.rect(w / 2 - 2, 8, 4, h - 8, fill="#2a1a04", opacity=0.8)
    s.rect(w / 2 - 1, 8, 2, h - 9, fill=GOLD_LIGHT)
    s.poly([(1, 1), (w - 1, 1), (w / 2, 12)], fill=gold_fill(s, 0, 0, 0, 12), stroke="#2a1a04",
           stroke_width=1.5, stroke_linejoin="round")
    s.save("Textures/Dialog/share_mark", "expected-share mark: gold pointer on top of a thin line "
           "(centred on the boundary; the pointer, 12 high, over a 30-high bar)")
    w, h = 270, 112
    s = Svg(w, h)
    s.path(rrect(2, 5, w - 4, h - 5, 16), fill="#000000", opacity=0.35)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 4, 16, width=3)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#0f4a2c"), (1, "#041a0e")], 0, iy, 0,
                                                 iy + ih))
    s.path(rrect(ix, iy, iw, ih * 0.42, ir), fill="#ffffff", opacity=0.05)
    s.save("Textures/Dialog/stat_card", "plate of one figure: caption above, value below")


def build():
    panel("panel_large", 960, 600, "large dialog frame (album, achievements, shop, settings)")
    panel("panel_medium", 720, 460, "medium dialog frame (level up, history, pay table)")
    panel("panel_small", 540, 340, "small dialog frame (alert, message, quit, rate us)")
    close_button()
    title_ribbon()
    list_row()
    toggles()
    scroll_bar()
    bubbles()
    hand_pointer()
    guide()
    guide_panel()
    page_dots()
    badges()
    settings_pictures()
    statistics_parts()

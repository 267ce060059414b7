"""Buttons, the level bar, the balance display, icons and effect sprites."""
from common import (chip, coin, gloss, gold_fill, gold_frame, pill_button, round_button, sparkle,
                    star)
from icons import ICONS, place
from svg import (GOLD, GOLD_DARK, GOLD_LIGHT, GOLD_MID, Svg, diamond, f, polar, pts_path, rrect,
                 sector, shade, star_pts)

# Round table and menu buttons: name, body colour, icon, what it is for.
ROUND = [
    ("btn_clear", "#8d1a26", "clear", "\"clearbetBtn\": take all bets off"),
    ("btn_rebet", "#1f5fae", "rebet", "\"rebetBtn\": repeat the last bets"),
    ("btn_back", "#3a3f4a", "back", "\"backBtn\": leave the table / go back"),
    ("btn_paytable", "#5a3a8a", "paytable", "\"payTableBtn\": open the pay table"),
    ("btn_history", "#245f73", "history", "history dialog button"),
    ("btn_settings", "#3a3f4a", "settings", "settings button (menu)"),
    ("btn_shop", "#1d8a45", "shop", "shop button"),
    ("btn_video", "#b8401d", "video", "rewarded video button"),
    ("btn_achievement", "#7a4a12", "trophy", "achievements button (menu)"),
    ("btn_quit", "#3a3f4a", "door", "quit button (menu)"),
    ("btn_undo", "#3a3f4a", "undo", "table tools: take the last chip back"),
    ("btn_double", "#7a4a12", "double", "table tools: double every stack"),
    ("btn_track", "#1d6a45", "track", "table tools: open the racetrack"),
    ("btn_quick", "#3a3f4a", "quick", "table: quick spin switch, off"),
    ("btn_quick_on", "#c98a12", "quick", "table: quick spin switch, on"),
]


# The table's buttons that can have nothing to act on: they get a greyed picture too, in the
# spin button's disabled colours.
WITH_DISABLED = {"btn_clear", "btn_rebet", "btn_undo", "btn_double"}


def round_btn(name, base, icon, doc, size=96):
    states = ("", "_pressed", "_disabled") if name in WITH_DISABLED else ("", "_pressed")
    for state in states:
        s = Svg(size, size)
        c = size / 2
        pressed = state == "_pressed"
        body = "#5a5f68" if state == "_disabled" else base
        ri = round_button(s, c, c - 2, c - 4, body, pressed)
        dy = 2 if pressed else 0
        col = "#b4b8bf" if state == "_disabled" else "#fff8e6"
        place(s, icon, c - ri * 0.62, c - 2 + dy - ri * 0.62, ri * 1.24, col)
        s.save(f"Textures/UI/{name}{state}",
               doc + {"": "", "_pressed": " (pressed)", "_disabled": " (nothing to act on)"}[state])


def spin_button():
    """The big spin button: red lacquer in a gold ring, with a wheel-star and an arrow."""
    for state in ("", "_pressed", "_disabled"):
        size = 160
        s = Svg(size, size)
        c = size / 2
        base = {"": "#c0182d", "_pressed": "#a01425", "_disabled": "#5a5f68"}[state]
        ri = round_button(s, c, c - 3, c - 6, base, state == "_pressed")
        dy = 2 if state == "_pressed" else 0
        # a ring of small diamonds like a wheel's deflectors
        for i in range(12):
            x, y = polar(c, c - 3 + dy, ri * 0.86, i * 30)
            s.poly(diamond(x, y, 3, 4.5), fill=GOLD_LIGHT, opacity=0.8)
        place(s, "spin", c - ri * 0.55, c - 3 + dy - ri * 0.55, ri * 1.1)
        s.save(f"Textures/UI/btn_spin{state}", "\"spinBtn\": big spin button" +
               {"": "", "_pressed": " (pressed)", "_disabled": " (no bets yet)"}[state])


PILLS = [("green", "#1d8a45"), ("red", "#b8162b"), ("gold", "#c98a16"), ("blue", "#1f5fae"),
         ("grey", "#5a5f68")]


def generic_buttons():
    for col, base in PILLS:
        for pressed in (False, True):
            w, h = 220, 76
            s = Svg(w, h)
            pill_button(s, 0, 0, w, h, base, pressed)
            s.save(f"Textures/UI/btn_pill_{col}{'_pressed' if pressed else ''}",
                   f"generic {col} pill button, label text on it" + (" (pressed)" if pressed
                                                                    else ""))
            s = Svg(96, 96)
            r = 18
            if not pressed:
                s.path(rrect(2, 6, 92, 88, r), fill="#000000", opacity=0.35)
            dy = 2 if pressed else 0
            s.path(rrect(0, dy, 96, 92, r), fill=gold_fill(s, 0, 0, 0, 96))
            s.path(rrect(4, 4 + dy, 88, 84, r - 4), fill=s.lin(
                [(0, shade(base, 0.25 if not pressed else -0.2)),
                 (1, shade(base, -0.35 if not pressed else -0.5))], 0, 0, 0, 96))
            if not pressed:
                gloss(s, 4, 4, 88, 84, r - 4, 0.35)
            s.save(f"Textures/UI/btn_square_{col}{'_pressed' if pressed else ''}",
                   f"generic {col} square button, icon or text on it" + (" (pressed)"
                                                                         if pressed else ""))


def icons():
    for name in ICONS:
        s = Svg(64, 64)
        place(s, name, 4, 4, 56)
        s.save(f"Textures/UI/Icons/icon_{name}", f"{name} symbol, ivory with shadow, for any button")


def level_bar():
    w, h = 300, 48
    s = Svg(w, h)
    s.path(rrect(30, 10, w - 34, 30, 15), fill="#000000", opacity=0.35)
    s.path(rrect(28, 8, w - 32, 30, 15), fill=gold_fill(s, 0, 8, 0, 38))
    s.path(rrect(32, 12, w - 40, 22, 11), fill="#0c0f14")
    # the star badge that carries the level number
    s.path(pts_path(star_pts(26, 24, 24, 15, 10)), fill=gold_fill(s, 0, 0, 0, 48),
           stroke=GOLD_DARK, stroke_width=1.2, stroke_linejoin="round")
    s.circle(26, 24, 14, fill=s.rad([(0, "#2f6fd8"), (1, "#0e2a66")], 22, 18, 18))
    s.save("Textures/UI/level_frame", "level badge frame: star (level text at x 26) and the bar "
           "trough (fill area x 32..292, y 12..34)")
    w2, h2 = 260, 22
    s = Svg(w2, h2)
    s.path(rrect(0, 0, w2, h2, 11), fill=s.lin([(0, "#7cf0ff"), (0.5, "#22a8e8"),
                                                (1, "#1464c8")], 0, 0, 0, h2))
    s.path(rrect(3, 2, w2 - 6, 8, 4), fill="#ffffff", opacity=0.4)
    s.save("Textures/UI/level_fill", "\"LevelBar\": experience fill, drawn with a horizontal "
           "fill amount inside level_frame")


def balance():
    w, h = 300, 64
    s = Svg(w, h)
    s.path(rrect(2, 6, w - 4, h - 6, 29), fill="#000000", opacity=0.35)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 4, 30, width=4)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#1b1d24"), (1, "#050507")], 0, iy, 0,
                                                 iy + ih))
    # the "+" that says tapping opens the shop
    s.circle(w - 30, 30, 17, fill=s.rad([(0, "#3ee07a"), (1, "#0f6a32")], w - 34, 24, 20),
             stroke=GOLD_LIGHT, stroke_width=1.5)
    place(s, "plus", w - 42, 18, 24, outline=False)
    s.save("Textures/UI/balance_frame", "chip balance plate (ChipInfo); coin icon goes at x 32, "
           "text from x 64 to 250, plus sign at the right opens the shop")
    s = Svg(64, 64)
    coin(s, 32, 31, 28)
    s.save("Textures/UI/coin", "gold coin: the balance \"Icon\", prices, rewards")
    # the shimmer frames the balance icon flashes through when chips arrive
    for k in range(4):
        s = Svg(64, 64)
        coin(s, 32, 31, 28)
        a = -60 + k * 40
        s.path(sector(32, 31, 0, 28, a, a + 22), fill="#ffffff", opacity=0.55)
        sparkle(s, *polar(32, 31, 18, a + 40), 9 + k)
        s.save(f"Textures/UI/coin_shine_{k}", f"balance icon shimmer frame {k} (ChipFrameImage)")


def effects():
    s = Svg(48, 48)
    sparkle(s, 24, 24, 22)
    s.save("Textures/Effects/sparkle", "four-pointed glint particle")
    s = Svg(48, 48)
    star(s, 24, 25, 21)
    s.save("Textures/Effects/star_particle", "gold star particle (level up, favo finish)")
    s = Svg(64, 64)
    s.circle(32, 32, 31, fill=s.rad([(0, "#fff8d0", 0.95), (0.35, "#ffd23d", 0.6),
                                     (1, "#ffb000", 0)], 32, 32, 32))
    s.save("Textures/Effects/glow", "round golden glow (bar fill end, meteor heads)")
    s = Svg(120, 24)
    s.path("M0,12C30,4 80,6 120,12C80,18 30,20 0,12Z",
           fill=s.lin([(0, "#ffd23d", 0), (1, "#fffbe0", 1)], 0, 0, 120, 0))
    s.circle(108, 12, 8, fill=s.rad([(0, "#ffffff"), (1, "#ffe27a", 0)], 108, 12, 10))
    s.save("Textures/Effects/meteor", "streak of light with a bright head")
    s = Svg(400, 400)
    c = 200
    for i in range(18):
        a = i * 20
        s.path(sector(c, c, 0, 198, a - 4.5, a + 4.5),
               fill=s.rad([(0, "#fff6c2", 0.85), (1, "#ffd23d", 0)], c, c, 198))
    s.circle(c, c, 90, fill=s.rad([(0, "#fffbe6", 0.8), (1, "#ffe27a", 0)], c, c, 90))
    s.save("Textures/Effects/light_rays", "rotating light behind rewards (lightbg, LighTransform)")
    # frames of a flying chip turning over
    for k, sx in enumerate((1.0, 0.7, 0.25, 0.7)):
        s = Svg(48, 48)
        s.group(transform=f"translate({f(24 - 24 * sx)} 0) scale({f(sx)} 1)")
        chip(s, 24, 24, 22, 3 if k != 2 else 3)
        s.end()
        if k == 2:
            s.rect(24 - 3, 2, 6, 44, rx=3, fill="#8a6a1a")
        s.save(f"Textures/Effects/chip_spin_{k}", f"flying chip frame {k} (FrameImageChip)")
    s = Svg(48, 48)
    coin(s, 24, 24, 21)
    s.save("Textures/Effects/coin_particle", "coin for chip-collect bursts")
    # a darkening cover for the whole screen (tutorial mask, dialogs)
    s = Svg(64, 64)
    s.rect(0, 0, 64, 64, fill="#000000", opacity=0.62)
    s.save("Textures/UI/dim", "screen-darkening cover; stretch over the screen")


def autoplay_parts():
    """The autoplay button beside the total, its chooser's option chips and the running
    banner."""
    w, h = 160, 56
    for pressed in (False, True):
        s = Svg(w, h)
        pill_button(s, 0, 0, w, h, "#2a4fb0", pressed)
        dy = 2 if pressed else 0
        place(s, "autoplay", 12, 7 + dy, 40)
        s.save(f"Textures/UI/btn_autoplay{'_pressed' if pressed else ''}",
               "table: autoplay button right of the total (icon at x 12..52, label text "
               "x 56..150)" + (" (pressed)" if pressed else ""))
    for col, base in (("gold", "#c98a16"), ("grey", "#5a5f68")):
        w, h, r = 110, 56, 14
        s = Svg(w, h)
        s.path(rrect(1, 4, w - 2, h - 4, r), fill="#000000", opacity=0.35)
        s.path(rrect(0, 0, w, h - 3, r), fill=gold_fill(s, 0, 0, 0, h))
        s.path(rrect(3, 3, w - 6, h - 9, r - 3), fill=s.lin(
            [(0, shade(base, 0.25)), (1, shade(base, -0.35))], 0, 0, 0, h))
        gloss(s, 3, 3, w - 6, h - 9, r - 3, 0.3)
        s.save(f"Textures/UI/btn_choice_{col}",
               f"option chip, {'chosen' if col == 'gold' else 'not chosen'} (autoplay chooser); "
               "label text on it")
    w, h = 440, 48
    s = Svg(w, h)
    s.path(rrect(2, 4, w - 4, h - 4, 22), fill="#000000", opacity=0.35)
    ix, iy, iw, ih, ir = gold_frame(s, 0, 0, w, h - 3, 22, width=3)
    s.path(rrect(ix, iy, iw, ih, ir), fill=s.lin([(0, "#1d2a4a"), (1, "#0a0f1c")], 0, iy, 0,
                                                 iy + ih))
    place(s, "autoplay", 10, 6, 34)
    s.save("Textures/UI/autoplay_banner", "autoplay banner (rounds left, tap to stop): icon at "
           "x 10..44, text x 52..430")


def screen_fit_pictures():
    """The pictures the game shows instead of the table when the screen will not hold it: a
    phone turned from upright to sideways, and a window pushed larger."""
    w, h = 300, 240

    def phone(s, x, y, pw, ph, ghost=False):
        op = 0.35 if ghost else 1
        s.path(rrect(x, y, pw, ph, 14), fill="#0d1f16" if not ghost else "none",
               stroke=GOLD_MID, stroke_width=5, opacity=op)
        if not ghost:
            s.path(rrect(x + 8, y + 8, pw - 16, ph - 16, 8), fill=s.lin(
                [(0, "#1d8a45"), (1, "#0b4a26")], x, y, x, y + ph))
            r = min(pw, ph) * 0.22
            s.circle(x + pw / 2, y + ph / 2, r, fill="none", stroke=GOLD_LIGHT, stroke_width=3)
            s.circle(x + pw / 2, y + ph / 2, r * 0.3, fill=GOLD_LIGHT)

    s = Svg(w, h)
    phone(s, 40, 24, 92, 170, ghost=True)  # upright, where it was
    phone(s, 110, 100, 170, 92)  # sideways, where it goes
    # the turning arrow from the upright phone's top round to the sideways one
    s.path("M150,40C205,30 250,52 262,86", fill="none", stroke=GOLD_LIGHT, stroke_width=7,
           stroke_linecap="round")
    s.poly([(275, 78), (262, 100), (246, 80)], fill=GOLD_LIGHT)
    s.save("Textures/UI/turn_device", "shown instead of the table on an upright screen: a "
           "phone turned sideways")

    s = Svg(w, h)
    s.path(rrect(80, 70, 140, 100, 10), fill="#0d1f16", stroke=GOLD_MID, stroke_width=5)
    s.rect(85, 75, 130, 16, fill=GOLD_DARK)
    s.path(rrect(92, 98, 116, 64, 6), fill=s.lin([(0, "#1d8a45"), (1, "#0b4a26")], 0, 98, 0,
                                                 162))
    for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)):
        cx, cy = 150 + dx * 100, 120 + dy * 82
        tip = (cx + dx * 18, cy + dy * 18)
        s.line(cx - dx * 14, cy - dy * 14, tip[0], tip[1], stroke=GOLD_LIGHT, stroke_width=7,
               stroke_linecap="round")
        s.poly([tip, (tip[0] - dx * 20, tip[1]), (tip[0], tip[1] - dy * 20)], fill=GOLD_LIGHT)
    s.save("Textures/UI/window_larger", "shown instead of the table in a window too small to "
           "read: a window with arrows pushing it larger")


def build():
    spin_button()
    for name, base, icon, doc in ROUND:
        round_btn(name, base, icon, doc)
    generic_buttons()
    icons()
    level_bar()
    balance()
    effects()
    autoplay_parts()
    screen_fit_pictures()

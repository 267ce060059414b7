#!/usr/bin/env python3
"""Writes the table scenes (output committed): assets/Scenes/PlayScene.json for the American
wheel and assets/Scenes/PlaySceneEuropean.json for the single-zero one.

    python3 tools/assetgen/scenes/play_scene.py

The two differ in the wheel (its pockets and picture), the zeros' end of the board (one tall
0 with its splits, trios and the first four, or 0 and 00 with the top line) and the
racetrack's ring.

Every placement is written in 1280 x 720 reference units with the origin at the screen
centre and y up. Groups hang from an anchor of the table so that other screens spread the
parts apart: the wheel keeps to the left edge, the spin button to the right, the top bar to
the top and the tray row to the bottom. On screens wider than 16:9 the controller shifts its
drag chips right by (1 - RatioScreen_Original) * 787; the table's TableWideShift moves the
tray, the betting board and their neighbours by the same, so a picked chip comes up where
its tray chip sits.

The spots are named by the bet keys of the rules code (game::Wheel::LayoutKeys(), repeated by
spots() below and checked against it by tests/table/PlaySceneLayoutTest.cpp).
"""
import json
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
sys.path.insert(0, os.path.dirname(HERE))
from table import BLACK_NUMS  # noqa: E402
from wheels import AMERICAN, EUROPEAN, WHEELS, num_text  # noqa: E402,F401
from scene_nodes import image, level_bar_effects, node  # noqa: E402,F401

# Whether the controller's components are in the build: they carry the buttons' calls and
# the scene references. Without them the scene holds engine components only.
WITH_CONTROLLER = True

T = "Textures/Table/"
HC = T + "hc/"  # the high-contrast pictures (tools/assetgen/table_contrast.py)
U = "Textures/UI/"
BOLD = "Fonts/NotoSansCJK-Bold.ttc"
CLEAR = "#00000000"

# ---- Where things are (16:9 reference, centre origin, y up) ------------------------------
# Wheel: the plate's 420 wheel centre. The wheel parent sits so that the ball's local
# position (-3, 5) is that centre.
WHEEL_C = (-400.0, 22.0)
WHEEL_PARENT = (WHEEL_C[0] + 3, WHEEL_C[1] - 5)
# Board: a 12 x 3 grid of numbers with the zero column at its left and the "2 to 1" column
# at its right; the dozens and the outside row below it.
CW, CH = 48, 76            # number cell
ZW = 44                    # zero column width
RW = 46                    # "2 to 1" column width
GX0 = -92.0                # left edge of the number grid (the zeros end here)
GY0 = 200.0                # top edge of the grid
GY1 = GY0 - 3 * CH         # bottom edge of the grid (the outer edge with streets, six lines)
DH = 50                    # height of the dozen and outside rows
K = 20                     # side of a crossing spot; splits leave room for it at both ends
# Tray row
TRAY_C = (150.0, -288.0)
TRAY_STEP = 96
TIP_Y = TRAY_C[1] + 84
BET_INFO = (150.0, -180.0)
# The room's limits: a small plate above the board's top left corner, under the top bar
# (clear of the autoplay banner at the right) and, on screens wider than 16:9, where the board
# has moved right, under the video button's price, which it keeps clear of.
LIMITS = (-32.0, 237.0)
SPIN = (548.0, -272.0)
REBET = (-560.0, -284.0)
CLEAR_BTN = (-462.0, -284.0)
# The tools row continues the rebet / clear row: undo, double, the racetrack.
UNDO_BTN = (-364.0, -284.0)
DOUBLE_BTN = (-266.0, -284.0)
TRACK_BTN = (-168.0, -284.0)
# Autoplay: a pill right of the total, clear of the board above, the tray's hop below and
# the spin button; its banner sits under the top bar at the right, clear of the wheel when
# the table slides.
AUTOPLAY_BTN = (390.0, -180.0)
AUTOPLAY_BANNER = (-250.0, -110.0)  # from the top right corner
# The racetrack: a ring of 40-unit pockets in wheel order over the wheel, 11 across and 10
# down, clockwise from the top left; the neighbour choice sits inside the ring.
TRACK_CELL = 40
TRACK_COLS, TRACK_ROWS = 11, 10
# The recent results: a column right of the board, oldest at the top; the controller sets
# each number in one of three lanes by colour (red left, green middle, black right).
HISTORY = (592.0, 36.0)
HISTORY_SLOTS = 10
HISTORY_ROW = 32
HISTORY_WIDE = 90          # the strip's width with larger numbers (78 otherwise)
STACK = 44                 # a placed stack (a copy of a drag chip), inside a number cell

# The betting side is centred; TableWideShift moves it on wide screens.
BOARD_ANCHOR = 0.5
# What TableWideShift moves, under the table.
SHIFTED = ["board", "MaskLayer", "ColliderLayer", "HistoryLayer", "betInfo", "chipBg",
           "chipBgMask", "notEnoughTips", "Favourites/favBtn", "autoplayBtn", "limits"]

# The wheel's column, which TableWideShift centres in the spare width left of the board.
COLUMN = ["Wheel", "rebetBtn", "clearbetBtn", "Tools/undoBtn", "Tools/doubleBtn",
          "Tools/trackBtn", "Tools/track"]

# The wheel of the scene being written (scene() sets it).
WH = AMERICAN


def nm(n):
    return num_text(n)


def cell_xy(n):
    """Centre of the number cell n (1 to 36): 3, 6 .. 36 along the top row, 1 .. 34 along
    the bottom (row_3 at the top, row_1 at the bottom)."""
    c, r = (n - 1) // 3, 2 - (n - 1) % 3
    return GX0 + CW * c + CW / 2, GY0 - CH * r - CH / 2


def zero_rect(n):
    """(x, y, w, h) of 0 (lower) or 00 (upper): 0 borders 1 and half of 2, 00 borders 3 and
    the other half of 2. A single zero spans the three rows."""
    x = GX0 - ZW / 2
    if len(WH.zeros) == 1:
        return x, GY1 + CH * 1.5, ZW, CH * 3
    if n == 0:
        return x, GY1 + CH * 0.75, ZW, CH * 1.5
    return x, GY0 - CH * 0.75, ZW, CH * 1.5


def outside_rects():
    """(key, label key, x, y, w, h) of the twelve outside spots."""
    out = []
    for k, key in enumerate(("row_3", "row_2", "row_1")):
        out.append((key, "Table.Column", GX0 + 12 * CW + RW / 2, GY0 - CH * k - CH / 2, RW, CH))
    dy = GY1 - DH / 2
    for d, key in enumerate(("column_1", "column_13", "column_25")):
        out.append((key, f"Table.Dozen{d + 1}", GX0 + CW * (4 * d + 2), dy, CW * 4, DH))
    oy = GY1 - DH - DH / 2
    for k, key in enumerate(("18_1", "even", "red", "black", "odd", "18_19")):
        label = {"18_1": "", "even": "Table.Even", "odd": "Table.Odd", "18_19": ""}.get(key)
        out.append((key, label, GX0 + CW * (2 * k + 1), oy, CW * 2, DH))
    return out


def spots():
    """(group, key, x, y, w, h): every spot with its hit box. Later groups lie on top, so a
    small spot on a line wins over the cells it straddles."""
    s = []
    for n in range(1, 37):
        x, y = cell_xy(n)
        s.append(("Straight", f"1_{n}", x, y, CW, CH))
    for n in WH.zeros:
        s.append(("Straight", f"1_{n}", *zero_rect(n)))
    for key, _, x, y, w, h in outside_rects():
        s.append(("Outside", key, x, y, w, h))
    # Splits beside the zeros: on the line between the zero column and the grid.
    zx = GX0
    b12, b23 = GY1 + CH, GY1 + 2 * CH      # row boundaries 1|2 and 2|3
    mid = GY1 + CH * 1.5                   # where 0 meets 00
    dz = WH.zeros[-1]                      # 00, or on a single-zero layout none
    s.append(("Split", "2_0_1", zx, GY1 + CH / 2, K, CH - K))
    if WH is AMERICAN:
        s.append(("Split", "2_0_2", zx, (b12 + mid) / 2, K, CH / 2 - K))
        s.append(("Split", f"2_0_{dz}", GX0 - ZW / 2 - 4, mid, ZW - K - 8, K))
        s.append(("Split", f"2_2_{dz}", zx, (mid + b23) / 2, K, CH / 2 - K))
        s.append(("Split", f"2_3_{dz}", zx, GY0 - CH / 2, K, CH - K))
    else:
        s.append(("Split", "2_0_2", zx, mid, K, CH - K))
        s.append(("Split", "2_0_3", zx, GY0 - CH / 2, K, CH - K))
    for street in range(1, 35, 3):
        for a in (street, street + 1):  # a below, a + 1 above: a horizontal line
            x, y = cell_xy(a)
            s.append(("Split", f"2_{a}_{a + 1}", x, y + CH / 2, CW - K, K))
    for n in range(1, 34):              # n and n + 3 side by side: a vertical line
        x, y = cell_xy(n)
        s.append(("Split", f"2_{n}_{n + 3}", x + CW / 2, y, K, CH - K))
    for street in range(1, 35, 3):      # on the outer edge below the street's bottom cell
        x, _ = cell_xy(street)
        s.append(("Street", f"3_{street}", x, GY1, CW - K, K))
    s.append(("Trio", "3_0_1_2", zx, b12, K, K))
    if WH is AMERICAN:
        s.append(("Trio", f"3_0_2_{dz}", zx, mid, K, K))
        s.append(("Trio", f"3_2_3_{dz}", zx, b23, K, K))
    else:
        s.append(("Trio", "3_0_2_3", zx, b23, K, K))
    for street in range(1, 32, 3):
        for a in (street, street + 1):
            x, y = cell_xy(a)
            s.append(("Corner", f"4_{a}_{a + 3}", x + CW / 2, y + CH / 2, K, K))
    # The four numbers at the zeros' end, on the outer edge: the top line with 00, or the
    # single-zero layout's first four (a corner of 0 to 3).
    if WH is AMERICAN:
        s.append(("TopLine", "5_0", GX0, GY1, K, K))
    else:
        s.append(("Corner", "4_0_2", GX0, GY1, K, K))
    for street in range(1, 32, 3):
        x, _ = cell_xy(street)
        s.append(("SixLine", f"6_{street}_{street + 3}", x + CW / 2, GY1, K, K))
    return s


# ---- Node helpers ------------------------------------------------------------------------
# node() and image() come from scene_nodes.


def text(s, size=24, color="#ffffff", font=BOLD, outline=None, **fields):
    c = {"type": "Text", "text": s, "fontSize": size, "color": color, "font": font}
    if outline:
        c["outline"] = True
        c["outlineColor"] = outline
    c.update(fields)
    return c


def look(**fields):
    """How a picture or text changes under the player's comfort switches (ComfortLook):
    contrastSprite / contrastOutline in high contrast, largeFontSize with larger numbers."""
    return [{"type": "ComfortLook", **fields}] if WITH_CONTROLLER else []


def number_text(s, size, large, outlined=True, **fields):
    """A number drawn larger with the larger-numbers switch and (when `outlined`) with a solid
    outline in high contrast. Its box stays as it is (the larger number still fits its width,
    see tests/table/LargerNumbersLayoutTest.cpp), so the table looks the same without it."""
    return [text(s, size, **fields)] + look(largeFontSize=large, contrastOutline=outlined)


def label(key, fallback, size, color="#ffffff", outline=None, **fields):
    """A text from the language files, `fallback` shown until the language service runs."""
    return [text(fallback, size, color, outline=outline, **fields),
            {"type": "LanguageText", "File": "Common", "Key": key}]


def button(sprite, pressed=None, disabled=None, calls=None, interactable=True):
    b = {"type": "Button", "transition": "SpriteSwap" if pressed else "ColorTint"}
    if pressed:
        b["pressedSprite"] = pressed
    if disabled:
        b["disabledSprite"] = disabled
    else:
        b["disabledColor"] = "#8a8a8aff"
    if not interactable:
        b["interactable"] = False
    if calls is not None and WITH_CONTROLLER:
        b["onClick"] = calls
    return b


def base_click(index):
    return [{"target": "Canvas", "method": "OnBaseClick", "arg": index}]


def group(name, anchor, kids, **extra):
    """An empty container whose origin is the 16:9 screen centre, hung from `anchor` (x, y
    fractions of the table) so that its children follow that side on other screens."""
    ax, ay = anchor
    return node(name, -(ax - 0.5) * 1280, -(ay - 0.5) * 720, 0, 0, kids=kids,
                anchor=[ax, ay], **extra)


# ---- The parts ---------------------------------------------------------------------------
def background():
    """The felt, reaching 480 beyond the left edge: the table slides 450 to the right during
    a spin, and "bg" slides with it. One picture over the whole width keeps its light and
    rails without a seam."""
    return node("bg", comps=[image(T + "bg_table")] + look(contrastSprite=HC + "bg_table"),
                anchor="stretch", offsetMin=[-480, 0])


def wheel():
    cx, cy = -3.0, 5.0  # the wheel centre in its parent, where the ball's pivot sits
    numbers = []
    for i, n in enumerate(WH.order):
        a = WH.pocket_angle(i)  # clockwise from 12 o'clock, the pocket's centre
        numbers.append(node(f"num{nm(n)}", 147 * math.sin(math.radians(a)),
                            147 * math.cos(math.radians(a)), 30, 20,
                            comps=number_text(nm(n), 14, 17, outline="#000000aa"),
                            rotation=round(-a, 4)))
    result_sign = node("showresult", cx, cy - 236, 130, 56, comps=[image(T + "result_sign")],
                       kids=[node("Text", 0, 1, 110, 48,
                                  comps=number_text("0", 32, 40, outline="#000000"))],
                       active=False)
    spin_result = node("SpinResult", cx, cy, 200, 200, comps=[image(T + "result_label")],
                       kids=[node("Text", 0, 2, 130, 100,
                                  comps=number_text("0", 72, 84, outline="#000000"))],
                       active=False)
    # What the round did, under the winning number on the wheel's lower half: nowhere near
    # the bets, the Favourites button or the paid chips' path (top left to the board, then to
    # the balance).
    result_banner = node("ResultBanner", cx, cy - 150, 340, 68,
                         comps=[image(T + "result_banner"), {"type": "CanvasGroup"}]
                         + ([{"type": "ResultBanner"}] if WITH_CONTROLLER else []),
                         kids=[node("Text", 0, 2, 300, 52,
                                    comps=label("Table.ResultNoWin", "", 34, "#ffd54f", "#000000",
                                                wrap=False, bestFit=True, minFontSize=18))],
                         active=False)
    # A straight-up win's or a big win's moment: a light burst behind the number, chips thrown
    # from it and its title over them.
    big_chips = [node(f"chip{k}", 0, 0, 44, 44, comps=[image(T + f"chip_{k % 5 + 1}")],
                      active=False) for k in range(12)]
    big_win = node("BigWin", cx, cy, 480, 480, active=False, comps=[{"type": "CanvasGroup"}],
                   kids=[node("rays", 0, 0, 480, 480, comps=[image(T + "big_win_rays")]),
                         node("chips", 0, 0, 0, 0, kids=big_chips),
                         node("title", 0, 150, 360, 56,
                              comps=label("Table.StraightUp", "STRAIGHT UP!", 40, "#fff4c0",
                                          "#5a3a00", wrap=False, bestFit=True,
                                          minFontSize=20))])
    kids = [
        node("plate", cx, cy - 4, 480, 480, comps=[image(T + "wheel_plate")]),
        node("wheelBase", cx, cy, 420, 420, comps=[image(T + "wheel_base")]),
        node("Front", cx, cy, 420, 420,
             comps=[image(T + "wheel_front" + WH.suffix)]
             + look(contrastSprite=HC + "wheel_front" + WH.suffix),
             kids=numbers),
        node("Ball", cx, cy, 18, 150, comps=[image(T + "ball")], pivot=[0.5, -0.3]),
        node("marker", cx, cy + 222, 36, 44, comps=[image(T + "wheel_marker")]),
        # the result pictures lie above the wheel: an empty frame of the wheel parent's size
        node("roulettebg", 0, 0, 480, 480,
             kids=[big_win, result_sign, spin_result, result_banner]),
    ]
    x, y = WHEEL_PARENT
    return node("Wheel", x + 640, y, 480, 480, anchor=[0, 0.5], kids=kids)


def board():
    """The picture of the layout: frame, cells, numbers and labels (not hit by the pointer)."""
    left, right = GX0 - ZW - 14, GX0 + 12 * CW + RW + 14
    top, bottom = GY0 + 14, GY1 - 2 * DH - 14
    kids = [node("frame", (left + right) / 2, (top + bottom) / 2, right - left, top - bottom,
                 comps=[image(T + "layout_frame")] + look(contrastSprite=HC + "layout_frame"))]
    for n in range(1, 37):
        x, y = cell_xy(n)
        sprite = "cell_black" if n in BLACK_NUMS else "cell_red"
        kids.append(node(f"cell{n}", x, y, CW, CH,
                         comps=[image(T + sprite)] + look(contrastSprite=HC + sprite),
                         kids=[node("Text", 0, 0, CW, 40,
                                    comps=number_text(str(n), 26, 32, outline="#00000088"))]))
    zero = "cell_zero" + WH.suffix
    for n in WH.zeros:
        x, y, w, h = zero_rect(n)
        kids.append(node(f"cell{nm(n)}", x, y, w, h,
                         comps=[image(T + zero)] + look(contrastSprite=HC + zero),
                         kids=[node("Text", 4, 0, w, 40,
                                    comps=number_text(nm(n), 28, 29, outline="#00000088"))]))
    for key, lab, x, y, w, h in outside_rects():
        if key.startswith("row_"):
            sprite, size, rot = "cell_column", 17, 90
        elif key.startswith("column_"):
            sprite, size, rot = "cell_dozen", 22, 0
        elif key == "red":
            sprite, size, rot = "cell_red_spot", 0, 0
        elif key == "black":
            sprite, size, rot = "cell_black_spot", 0, 0
        else:
            sprite, size, rot = "cell_outside", 22, 0
        kid = []
        fixed = {"18_1": "1-18", "18_19": "19-36"}.get(key)
        if fixed:
            kid = [node("Text", 0, 0, w, 36, comps=[text(fixed, size)] + look(contrastOutline=True))]
        elif lab:
            fallback = {"Table.Column": "2 to 1", "Table.Dozen1": "1st 12",
                        "Table.Dozen2": "2nd 12", "Table.Dozen3": "3rd 12",
                        "Table.Even": "EVEN", "Table.Odd": "ODD"}[lab]
            tw, th = (h, 30) if rot else (w, 36)
            kid = [node("Text", 0, 0, tw, th,
                        comps=label(lab, fallback, size) + look(contrastOutline=True),
                        **({"rotation": rot} if rot else {}))]
        kids.append(node(f"cell_{key}", x, y, w, h,
                         comps=[image(T + sprite)] + look(contrastSprite=HC + sprite), kids=kid))
    return group("board", (BOARD_ANCHOR, 0.5), kids)


def masks():
    """A highlight square for every number and every outside spot, all hidden."""
    kids = []
    for n in range(1, 37):
        x, y = cell_xy(n)
        kids.append(node(f"mask_{n}", x, y, CW, CH,
                         comps=[image(T + "mask_cell")] + look(contrastSprite=HC + "mask_cell"),
                         active=False))
    zero = "mask_zero" + WH.suffix
    for n in WH.zeros:
        kids.append(node(f"mask_{n}", *zero_rect(n),
                         comps=[image(T + zero)] + look(contrastSprite=HC + zero),
                         active=False))
    for key, _, x, y, w, h in outside_rects():
        sprite = "mask_cell" if key.startswith("row_") else (
            "mask_dozen" if key.startswith("column_") else "mask_outside")
        kids.append(node(f"mask_{key}", x, y, w, h,
                         comps=[image(T + sprite)] + look(contrastSprite=HC + sprite),
                         active=False))
    return group("MaskLayer", (BOARD_ANCHOR, 0.5), kids)


def colliders():
    """The spots by group: a clear picture (the tap's target), a box for the drag's ray
    cast, and a button that bets the picked chip."""
    order = ["Straight", "Outside", "Split", "Street", "Trio", "Corner", "TopLine", "SixLine"]
    groups = {g: [] for g in order}
    for g, key, x, y, w, h in spots():
        b = {"type": "Button", "transition": "None"}
        if WITH_CONTROLLER:
            b["onClick"] = "Canvas:OnBetClick"
        groups[g].append(node(key, x, y, w, h,
                              comps=[image("", color=CLEAR, ray=True), {"type": "BoxCollider"},
                                     b]))
    kids = [node(g, kids=groups[g]) for g in order]
    return group("ColliderLayer", (BOARD_ANCHOR, 0.5), kids)


def history():
    h = HISTORY_SLOTS * HISTORY_ROW + 16
    # With larger numbers the plate and the row stripes widen toward the board (which ends
    # at 544), so the colour lanes keep the bigger numbers inside.
    kids = [node("plate", 0, 0, h, 78,
                 comps=[image(T + "history_strip")] + look(contrastSprite=HC + "history_strip",
                                                           largeSize=[h, HISTORY_WIDE]),
                 rotation=90)]
    for i in range(HISTORY_SLOTS):
        y = ((HISTORY_SLOTS - 1) / 2 - i) * HISTORY_ROW
        newest = i == HISTORY_SLOTS - 1
        stripe = "#f2c94c40" if newest else ("#ffffff12" if i % 2 else "#00000000")
        kids.append(node(f"History{i}", 0, y, 68, HISTORY_ROW - 4,
                         comps=[image("", color=stripe)] + look(
                             largeSize=[HISTORY_WIDE - 8, HISTORY_ROW - 4]),
                         kids=[node("Text", 0, 0, 40, HISTORY_ROW,
                                    comps=number_text("", 22 if newest else 19,
                                                      28 if newest else 25, outlined=False,
                                                      outline="#000000"))]))
    return node("HistoryLayer", HISTORY[0], HISTORY[1], 78, h, kids=kids)


def tray():
    chips = []
    for k in range(5):
        # the value on the chip's centre disc (about 44 across): one line, drawn smaller
        # when it is long ("100K", "500K") rather than broken in two
        kids = [node("Text", 0, 0, 50, 30,
                     comps=[text("", 22, outline="#000000", wrap=False, bestFit=True,
                                 minFontSize=14)])]
        if k == 0:
            kids.append(node("selectBg", 0, 0, 100, 100, comps=[image(T + "chip_select")],
                             active=False))
        chips.append(node(f"{k + 1}chip", (k - 2) * TRAY_STEP, 0, 80, 80,
                          comps=[image(T + f"chip_{k + 1}"), {"type": "BoxCollider"}],
                          kids=kids))
    ax = BOARD_ANCHOR
    x, y = TRAY_C
    pos = dict(anchor=[ax, 0])
    tray_node = node("chipBg", x - (ax - 0.5) * 1280, y + 360, 520, 110,
                     comps=[image(T + "chip_tray")], kids=chips, **pos)
    mask = node("chipBgMask", x - (ax - 0.5) * 1280, y + 360, 520, 110,
                comps=[image(T + "chip_tray_mask", ray=True)], active=False, **pos)
    tip = node("notEnoughTips", x - (ax - 0.5) * 1280, TIP_Y + 360, 230, 70,
               comps=[image(T + "tip_not_enough")], active=False, **pos,
               kids=[node("Text", 0, 6, 210, 40,
                          comps=label("Table.NotEnough", "Not enough chips", 20))])
    return [tray_node, mask, tip]


def bet_info():
    ax = BOARD_ANCHOR
    x, y = BET_INFO
    return node("betInfo", x - (ax - 0.5) * 1280, y + 360, 300, 52,
                comps=[image(T + "bet_panel")], anchor=[ax, 0],
                kids=[node("betTitle", -46, 0, 130, 30,
                           comps=label("Table.TotalBet", "Total Bet", 18, "#f3dc9a",
                                       alignment="MiddleRight")),
                      node("betText", 108, 0, 140, 36,
                           comps=[text("0", 26, alignment="MiddleLeft")])])


def limits():
    """The room's limits over the board's top left corner ("Limits 10–20K"; the controller
    writes the text)."""
    x, y = LIMITS
    return group("limits", (BOARD_ANCHOR, 0.5), [
        node("plate", x, y, 236, 34, comps=[image(T + "bet_panel")],
             kids=[node("Text", 0, 0, 220, 28,
                        comps=label("Table.Limits", "Limits", 17, "#f3dc9a",
                                    wrap=False))])])


def table_buttons():
    def small(name, sprite, xy, index, anchor_x, caption_key, caption):
        x, y = xy
        return node(name, x - (anchor_x - 0.5) * 1280, y + 360, 80, 80,
                    comps=[image(U + sprite, ray=True),
                           button(U + sprite, U + sprite + "_pressed", U + sprite + "_disabled",
                                  base_click(index), interactable=False)],
                    anchor=[anchor_x, 0],
                    kids=[node("Text", 0, -50, 120, 26,
                               comps=label(caption_key, caption, 18, "#f3dc9a", "#000000"))])
    spin = node("spinBtn", SPIN[0] - 640, SPIN[1] + 360, 150, 150,
                comps=[image(U + "btn_spin", ray=True),
                       button(U + "btn_spin", U + "btn_spin_pressed", U + "btn_spin_disabled",
                              base_click(7), interactable=False)],
                anchor=[1, 0])
    # Quick spin beside the spin button, in the gap between it and the tray on every shape
    # (the tray and the spin button keep about 60 apart): the menu's setting, one tap away.
    quick_call = [{"target": "Canvas/TableParent/quickBtn", "component": "QuickSpinSwitch",
                   "method": "OnClick"}]
    quick = node("quickBtn", -200, 44, 54, 54,
                 comps=[image(U + "btn_quick", ray=True),
                        button(U + "btn_quick", U + "btn_quick_pressed", None, quick_call)]
                 + ([{"type": "QuickSpinSwitch"}] if WITH_CONTROLLER else []),
                 anchor=[1, 0],
                 kids=[node("Text", 0, 42, 90, 24,
                            comps=label("Table.Quick", "Quick", 16, "#f3dc9a", "#000000"))])
    return [small("rebetBtn", "btn_rebet", REBET, 8, 0, "Table.Rebet", "Rebet"),
            small("clearbetBtn", "btn_clear", CLEAR_BTN, 9, 0, "Table.Clear", "Clear"), spin,
            quick]


TOOLS = "Canvas/TableParent/Tools"


def tools_call(method, arg=None):
    c = {"target": TOOLS, "method": method}
    if arg is not None:
        c["arg"] = arg
    return [c]


def track_ring():
    """The pockets' places around the ring, in wheel order: clockwise from the top left."""
    cols, rows = TRACK_COLS, TRACK_ROWS
    places = [(c, 0) for c in range(cols)]
    places += [(cols - 1, r) for r in range(1, rows - 1)]
    places += [(c, rows - 1) for c in range(cols - 1, -1, -1)]
    left = [(0, r) for r in range(rows - 2, 0, -1)]
    # 37 pockets leave one place of the ring: the left side's pockets spread over its length.
    spare = len(places) + len(left) - WH.pockets
    if spare:
        n = len(left) - spare
        left = [(0, (rows - 2) - k * (rows - 3) / (n - 1)) for k in range(n)]
    places += left
    assert len(places) == WH.pockets
    return places


def racetrack():
    cell = TRACK_CELL
    w, h = TRACK_COLS * cell, TRACK_ROWS * cell
    cells = []
    for n, (c, r) in zip(WH.order, track_ring()):
        x = -w / 2 + cell * (c + 0.5)
        y = h / 2 - cell * (r + 0.5)
        colour = "#1d8a45" if n in WH.zeros else ("#15171c" if n in BLACK_NUMS else "#c0182d")
        # in high contrast the board's flat colours (tools/assetgen/table_contrast.py)
        strong = "#00702cff" if n in WH.zeros else ("#000000ff" if n in BLACK_NUMS
                                                   else "#c8001aff")
        # a gold rim under each pocket, as on the layout's cells (white in high contrast)
        cells.append(node(f"num{nm(n)}", x, y, cell - 2, cell - 2,
                          comps=[image(T + "number_tile", "#c9a24a", ray=True),
                                 button(T + "number_tile", None, None,
                                        tools_call("OnTrackNumber", n))]
                          + look(contrastColor="#ffffffff"),
                          kids=[node("face", 0, 0, cell - 6, cell - 6,
                                     comps=[image(T + "number_tile", colour)]
                                     + look(contrastColor=strong)),
                                node("Text", 0, 0, cell, cell,
                                     comps=number_text(nm(n), 17, 21, outline="#000000"))]))
    choice = []
    for k in range(1, 5):
        choice.append(node(f"n{k}", (k - 2.5) * 62, -20, 54, 54,
                           comps=[image(U + "btn_square_grey", ray=True),
                                  button(U + "btn_square_grey", None, None,
                                         tools_call("OnNeighbours", k))],
                           kids=[node("Text", 0, 2, 50, 40,
                                      comps=[text(str(k), 28, outline="#000000")])]))
    inner = [node("title", 0, 60, 300, 40,
                  comps=label("Table.Neighbours", "Neighbours", 24, "#f3dc9a", "#000000")),
             node("hint", 0, -80, 300, 30,
                  comps=label("Table.TrackHint", "Tap a number", 18, "#ffffff", "#000000"))]
    close = node("close", w / 2 + 4, h / 2 + 4, 44, 44,
                 comps=[image(U + "btn_back", ray=True),
                        button(U + "btn_back", U + "btn_back_pressed", None, tools_call("OnTrack"))])
    return node("track", 0, 0, w + 16, h + 16, active=False,
                comps=[image(T + "track_panel", ray=True)],
                kids=[node("cells", kids=cells)] + inner + choice + [close])


def tools():
    """The tools row's buttons and the racetrack over the wheel (TableTools)."""
    def small(name, sprite, xy, method, caption_key, caption, greys=True):
        # Undo and double grey out while there is nothing to act on (the controller says).
        x, y = xy
        disabled = U + sprite + "_disabled" if greys else None
        return node(name, x + 640, y + 360, 80, 80,
                    comps=[image(U + sprite, ray=True),
                           button(U + sprite, U + sprite + "_pressed", disabled,
                                  tools_call(method))],
                    anchor=[0, 0],
                    kids=[node("Text", 0, -50, 120, 26,
                               comps=label(caption_key, caption, 18, "#f3dc9a", "#000000"))])
    x, y = WHEEL_C
    track = racetrack()
    track["pos"] = [x + 640, y]
    track["anchor"] = [0, 0.5]
    comps = [{"type": "TableTools"}] if WITH_CONTROLLER else []
    return node("Tools", anchor="stretch", comps=comps,
                kids=[small("undoBtn", "btn_undo", UNDO_BTN, "OnUndo", "Table.Undo", "Undo"),
                      small("doubleBtn", "btn_double", DOUBLE_BTN, "OnDouble", "Table.Double",
                            "Double"),
                      small("trackBtn", "btn_track", TRACK_BTN, "OnTrack", "Table.Track",
                            "Track", greys=False),
                      track])


AUTOPLAY = "Canvas/Autoplay"


def autoplay_button():
    """The autoplay button beside the total: it opens the chooser (AutoplayController)."""
    ax = BOARD_ANCHOR
    x, y = AUTOPLAY_BTN
    calls = [{"target": AUTOPLAY, "method": "OnOpen"}]
    return node("autoplayBtn", x - (ax - 0.5) * 1280, y + 360, 160, 56,
                comps=[image(U + "btn_autoplay", ray=True),
                       button(U + "btn_autoplay", U + "btn_autoplay_pressed", None, calls,
                              interactable=False)],
                anchor=[ax, 0],
                kids=[node("Text", 26, 1, 96, 40,
                           comps=label("Table.Autoplay", "Autoplay", 19, "#ffffff", "#0a1a40",
                                       wrap=False))])


def autoplay():
    """While autoplay runs: a clear catcher over the whole table that takes every tap, and
    the banner with the rounds left. Last in the canvas, under the dialogs."""
    catcher = node("catcher", comps=[image("", color=CLEAR, ray=True)], anchor="stretch",
                   offsetMin=[-100, -100], offsetMax=[100, 100], active=False)
    bx, by = AUTOPLAY_BANNER
    banner = node("banner", bx, by, 440, 48, comps=[image(U + "autoplay_banner")],
                  anchor=[1, 1], active=False,
                  kids=[node("label", 22, 2, 370, 40,
                             comps=label("Autoplay.Title", "Autoplay", 18, "#ffffff",
                                         "#000000", wrap=False))])
    comps = []
    if WITH_CONTROLLER:
        comps = [{"type": "AutoplayController",
                  "OpenButton": "Canvas/TableParent/autoplayBtn",
                  "Catcher": AUTOPLAY + "/catcher", "Banner": AUTOPLAY + "/banner",
                  "BannerText": AUTOPLAY + "/banner/label"}]
    return node("Autoplay", anchor="stretch", comps=comps, kids=[catcher, banner])


def table():
    kids = [board(), masks(), history(), colliders(), bet_info(), limits()]
    kids += table_buttons()
    kids.append(autoplay_button())
    kids += tray()
    # last: the winning-number label pops up over the board as the table slides back
    kids.append(wheel())
    # over the wheel: the racetrack covers it while it stands still
    kids.append(tools())
    # the favourite bets: a button left of the total bet, a drawer over the wheel
    if WITH_CONTROLLER:
        kids.append(node("Favourites", anchor="stretch", layout="Prefabs/UI/FavouritesPanel"))
    shift = {"type": "TableWideShift", "targets": ["Canvas/TableParent/" + n for n in SHIFTED],
             "column": ["Canvas/TableParent/" + n for n in COLUMN]}
    return node("TableParent", anchor="stretch", kids=kids, comps=[shift])


def move_layer():
    """The drag chips, one over each tray chip; a placed stack is a copy of one of them."""
    kids = []
    ax = 0.5
    for k in range(5):
        x = TRAY_C[0] + (k - 2) * TRAY_STEP
        chip = node("chip", 0, 0, STACK, STACK,
                    comps=[image(T + f"chip_{k + 1}", ray=True),
                           {"type": "Button", "transition": "None"}])
        # the shadow lies under the chip: drawn first
        shadow = node("shadow", 2, -4, STACK + 4, STACK + 4, comps=[image(T + "chip_shadow")])
        # the amount label; BetInfo sizes it to its amount and moves it off the other labels
        numbg = node("numbg", 0, STACK / 2 + 12, 60, 24, comps=[image(T + "stack_label")],
                     active=False,
                     kids=[node("betNum", 0, 0, 56, 22, comps=[text("", 18)])])
        kids.append(node(f"{k + 1}chip", x - (ax - 0.5) * 1280, TRAY_C[1] + 360, STACK, STACK,
                         anchor=[ax, 0], active=False, kids=[shadow, chip, numbg]))
    return node("MoveLayer", anchor="stretch", kids=kids)


def top_bar():
    bar = node("topBar", 0, 0, 0, 84, comps=[image(T + "top_bar")], anchorMin=[0, 1],
               anchorMax=[1, 1], pivot=[0.5, 1])

    def btn(name, sprite, x, index, anchor_x):
        return node(name, x, -42, 72, 72,
                    comps=[image(U + sprite, ray=True),
                           button(U + sprite, U + sprite + "_pressed", None, base_click(index))],
                    anchor=[anchor_x, 1])
    info = node("InfoParent", anchor="stretch",
                kids=[btn("backBtn", "btn_back", 48, 0, 0),
                      btn("historyBtn", "btn_history", -450, 12, 1),
                      btn("payTableBtn", "btn_paytable", -370, 3, 1)])
    return [bar, info]


def level_info():
    """The level badge at the top left: star with the level, experience bar. LevelInfo
    follows the record, spins the badge on a level-up and opens the level tip (button 2)."""
    at = "Canvas/LevelInfo/"
    glow, sparkle = level_bar_effects(at)
    return node("LevelInfo", 250, -42, 300, 48, anchor=[0, 1],
                comps=[image(U + "level_frame", ray=True),
                       button(U + "level_frame", None, None, base_click(2)),
                       {"type": "LevelInfo", "LevelText": at + "badge/LevelText",
                        "LevelBar": at + "LevelBar", "CurLevelEffectBe": at + "LevelBar/glow",
                        "LevelParticleMeteor": at + "sparkle"}],
                kids=[node("LevelBar", 22, 1, 260, 22,
                           comps=[image(U + "level_fill", imageType="Filled", fillAmount=0)],
                           kids=[glow]),
                      node("badge", -124, 0, 44, 44,
                           # Four-digit levels shrink to stay on the badge.
                           kids=[node("LevelText", 0, 0, 34, 30,
                                      comps=[text("1", 20, outline="#000000", wrap=False,
                                                  bestFit=True, minFontSize=12)])]),
                      sparkle,
                      node("ExpText", 22, 1, 240, 22, comps=[text("", 15, outline="#000000")])])


def video_ad():
    """The rewarded-video button: it waits above the top edge and slides down into the bar
    while a video is available (VideoAdController); two rays turn behind it."""
    rays = "Textures/Effects/light_rays"
    me = "Canvas/VideoAdController"
    return node("VideoAdController", 105, 60, 64, 64, anchor=[0.5, 1],
                comps=[{"type": "VideoAdController", "z1": me + "/z1", "z2": me + "/z2",
                        "coinText": me + "/coin/label"}],
                kids=[node("z1", 0, 0, 130, 130, comps=[image(rays, "#ffe08a90")]),
                      node("z2", 0, 0, 100, 100, rotation=15, comps=[image(rays, "#fff4c080")]),
                      node("btn", comps=[image(U + "btn_video", ray=True),
                                         button(U + "btn_video", U + "btn_video_pressed",
                                                calls=[{"target": me,
                                                        "component": "VideoAdController",
                                                        "method": "OnClick"}])],
                           anchor="stretch"),
                      # The price over the button's lower edge, clear of the limits plate.
                      node("coin", 0, -38, 84, 26,
                           comps=[image("Textures/Dialog/notice_plate")],
                           kids=[node("label", comps=[text("", 18, "#ffe082", outline="#1b1208",
                                                           wrap=False)],
                                      anchor="stretch")])])


def chip_info():
    """The balance at the top right (the display shared with the menu); its coin is where
    paid chips fly."""
    if WITH_CONTROLLER:
        return node("ChipInfo", -180, -42, anchor=[1, 1], layout="Prefabs/UI/ChipInfo")
    return node("ChipInfo", -180, -42, 300, 64, anchor=[1, 1],
                comps=[image(U + "balance_frame", ray=True)],
                kids=[node("Icon", -118, 0, 48, 48, comps=[image(U + "coin")]),
                      node("ChipText", 7, 0, 186, 40, comps=[text("0", 28)])])


def scene(wheel=AMERICAN):
    global WH
    WH = wheel
    canvas_comps = [{"type": "Canvas"}]
    if WITH_CONTROLLER:
        canvas_comps.append({
            "type": "PlayScene",
            "Ball": "Canvas/TableParent/Wheel/Ball",
            "Front": "Canvas/TableParent/Wheel/Front",
            "MoveLayer_PlaceHolder": "Canvas/MoveLayer_PlaceHolder",
            "ChipInfo": "Canvas/ChipInfo",
            "LevelInfo": "Canvas/LevelInfo",
            "GiftBoxController": "Canvas/GiftBoxController",
            "FavoBoxController": "Canvas/FavoBoxController",
            "VideoAdController": "Canvas/VideoAdController",
        })
    kids = [background(), table(), move_layer()] + top_bar() + [
        level_info(), chip_info(), node("MoveLayer_PlaceHolder", 0, 0, 10, 10)]
    # The reward widgets: favo box and gift box in the top bar between the level badge and the
    # history button, and the achievement banner.
    kids += [node("FavoBoxController", -100, -44, anchor=[0.5, 1], scale=0.6,
                  layout="Prefabs/UI/FavoBoxController"),
             node("GiftBoxController", 10, -42, anchor=[0.5, 1], scale=0.7,
                  layout="Prefabs/UI/GiftBoxController"),
             node("AchieveFinishBanner", layout="Prefabs/UI/AchieveFinishBanner")]
    kids.append(autoplay())
    if WITH_CONTROLLER:  # beside the gift box, under the balance in draw order
        kids.insert(kids.index(next(k for k in kids if k["name"] == "ChipInfo")), video_ad())
    canvas = node("Canvas", comps=canvas_comps, kids=kids)
    roots = [canvas]
    if WITH_CONTROLLER:  # the drag threshold for the screen's density
        roots.append(node("EventSystem", comps=[{"type": "DragCorrector"}]))
    return {"//": "Made by tools/assetgen/scenes/play_scene.py; edit that, not this file.",
            "roots": roots}


# The scene of each wheel (the game's table scene names, TableSceneName in the rules).
SCENES = {AMERICAN.name: "PlayScene", EUROPEAN.name: "PlaySceneEuropean"}


def main():
    for wheel in WHEELS:
        out = os.path.join(ROOT, "assets", "Scenes", SCENES[wheel.name] + ".json")
        with open(out, "w") as fh:
            json.dump(scene(wheel), fh, indent=1)
            fh.write("\n")
        print(out, len(spots()), "spots")


if __name__ == "__main__":
    main()

"""The favo album: group icons, page and card backgrounds, and the 200 item pictures.

Item names and groups come from the shipped configuration (assets/Data/config.xml), so the
pictures always match the album: "Textures/FavoPanel/Group{g}/{Name}".
"""
import os
import xml.etree.ElementTree as ET

import favo_items
from common import gem, gold_fill, sparkle, star
from svg import (GOLD, mix, GOLD_DARK, GOLD_LIGHT, GOLD_MID, ROOT, Svg, diamond, f, polar, pts_path,
                 rrect, shade, star_pts)

# Per group: theme, main colour, second colour, the item whose drawing is the group's icon.
GROUPS = [
    ("fruit", "#c0182d", "#ffd93b", "cherry"),
    ("lucky charms", "#1d8a45", "#ffd93b", "four_leaf_clover"),
    ("cards", "#24252b", "#c0182d", "ace_of_spades"),
    ("games", "#1f5fae", "#ffffff", "dice_pair"),
    ("sea", "#0a7a9a", "#7ae0ff", "seashell"),
    ("space", "#1a1450", "#b08aff", "ringed_planet"),
    ("sweets", "#d04a8a", "#ffe0ec", "cupcake"),
    ("music", "#5a2a8a", "#ffd93b", "golden_note"),
    ("sports", "#2a7a3a", "#ffffff", "soccer_ball"),
    ("vehicles", "#b8401d", "#ffd93b", "vintage_car"),
    ("jewels", "#6a1a7a", "#ff8ad8", "diamond_ring"),
    ("animals", "#8a5a1a", "#ffd08a", "panda"),
    ("city nights", "#2a1a5a", "#ff4ad8", "neon_sign"),
    ("flowers", "#3a8a3a", "#ffb0d0", "rose"),
    ("weather", "#2a6ab0", "#bfe8ff", "sun"),
    ("treasure", "#7a4a12", "#ffd93b", "treasure_chest"),
    ("landmarks", "#6a5a3a", "#f4d890", "eiffel_tower"),
    ("fantasy", "#4a1a8a", "#8ad0ff", "unicorn"),
    ("time", "#3a4a5a", "#f2c94c", "hourglass"),
    ("roulette", "#0d5c36", "#f2c94c", "roulette_wheel"),
]

ITEM_SIZE = 140


def config_items():
    path = os.path.join(ROOT, "assets", "Data", "config.xml")
    root = ET.parse(path).getroot()
    return [(int(e.get("Id")), e.get("Name"), int(e.get("Group")), int(e.get("Star")))
            for e in root.iter("FavoInfo")]


def draw_item(s, name, x, y, size):
    s.group(transform=f"translate({f(x)} {f(y)}) scale({f(size / 100)})")
    favo_items.ITEMS[name](s)
    s.end()


def item_picture(g, name):
    s = Svg(ITEM_SIZE, ITEM_SIZE)
    draw_item(s, name, 10, 10, 120)
    s.save(f"Textures/FavoPanel/Group{g}/{name}", f"favo item \"{name}\" ({GROUPS[g][0]})")


def group_icon(g):
    theme, main, second, sig = GROUPS[g]
    s = Svg(128, 128)
    s.circle(64, 67, 60, fill="#000000", opacity=0.35)
    s.circle(64, 64, 60, fill=s.lin(GOLD, 0, 4, 0, 124))
    s.circle(64, 64, 54, fill=s.rad([(0, shade(main, 0.35)), (0.7, main), (1, shade(main, -0.5))],
                                    54, 48, 70))
    s.circle(64, 64, 48, fill="none", stroke=second, stroke_width=1.5, opacity=0.5,
             stroke_dasharray="3,4")
    draw_item(s, sig, 24, 22, 80)
    s.save(f"Textures/FavoPanel/GroupIcon/favoIcon_{g}", f"group {g} icon ({theme}): its "
           "album tile, page badge and the grey placeholder of its unowned items")


def pattern(s, x, y, w, h, g, col, op):
    """A light repeating motif for the group's backgrounds."""
    theme = GROUPS[g][0]
    step = 56
    d = ""
    for i in range(int(w // step) + 1):
        for j in range(int(h // step) + 1):
            cx = x + i * step + (step / 2 if j % 2 else 0)
            cy = y + j * step + step / 2
            if cx > x + w or cy > y + h:
                continue
            d += pts_path(diamond(cx, cy, 6, 8))
    s.path(d, fill=col, opacity=op)


def bg_book(g):
    """The group page background (the album's open page for group g)."""
    theme, main, second, sig = GROUPS[g]
    w, h = 900, 520
    s = Svg(w, h)
    s.path(rrect(0, 0, w, h, 22), fill=s.lin([(0, shade(main, -0.2)), (1, shade(main, -0.6))],
                                             0, 0, 0, h))
    # two pages of the open book
    for px in (18, w / 2 + 6):
        s.path(rrect(px, 16, w / 2 - 24, h - 32, 14),
               fill=s.lin([(0, "#fffaf0"), (1, mix("#f4ead4", second, 0.22))], px, 0,
                          px + w / 2, 0))
        pattern(s, px + 10, 26, w / 2 - 44, h - 52, g, main, 0.07)
    s.path(f"M{w / 2},16V{h - 16}", stroke=shade(main, -0.4), stroke_width=4, opacity=0.5)
    s.rect(w / 2 - 22, 16, 44, h - 32, fill=s.lin([(0, "#000000", 0), (0.5, "#000000", 0.18),
                                                   (1, "#000000", 0)], w / 2 - 22, 0, w / 2 + 22,
                                                  0))
    for cx, cy in ((34, 32), (w - 34, 32), (34, h - 32), (w - 34, h - 32)):
        s.poly(diamond(cx, cy, 8, 8), fill=gold_fill(s, cx, cy - 8, cx, cy + 8))
    s.save(f"Textures/FavoPanel/Group{g}/bg_book", f"group {g} page background ({theme}), an "
           "open book")


def bg_card(g):
    """The card behind one item slot (and the favo item card's background)."""
    theme, main, second, sig = GROUPS[g]
    w, h = 180, 230
    s = Svg(w, h)
    s.path(rrect(3, 6, w - 6, h - 6, 16), fill="#000000", opacity=0.35)
    s.path(rrect(0, 0, w, h - 4, 16), fill=s.lin(GOLD, 0, 0, 0, h))
    s.path(rrect(5, 5, w - 10, h - 14, 12), fill=s.rad([(0, shade(main, 0.45)), (0.7, main),
                                                        (1, shade(main, -0.5))], w / 2, h * 0.4,
                                                       h * 0.7))
    pattern(s, 10, 10, w - 20, h - 24, g, second, 0.12)
    s.ellipse(w / 2, 100, 70, 62, fill=s.rad([(0, "#ffffff", 0.35), (1, "#ffffff", 0)], w / 2, 100,
                                             70))
    s.path(rrect(14, 176, w - 28, 34, 10), fill="#000000", opacity=0.4)
    s.save(f"Textures/FavoPanel/Group{g}/bg_card", f"group {g} item card ({theme}); item "
           "picture 140 centred at y 100, count plate at y 176..210, stars along the top")


def build():
    items = config_items()
    missing = [n for _, n, _, _ in items if n not in favo_items.ITEMS]
    if missing:
        raise SystemExit("favo items without a drawing: " + ", ".join(missing))
    for g in range(len(GROUPS)):
        group_icon(g)
        bg_book(g)
        bg_card(g)
    for _, name, g, _ in items:
        item_picture(g, name)
